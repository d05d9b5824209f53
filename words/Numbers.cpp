// Numbers with units in the current language's plural forms.
#include "words/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "words/Words.h"

namespace {

// The form follows the number as it is written, not the value before rounding.
std::string WithUnit(const std::string& number, std::string_view separator, std::string_view unit, std::string_view fraction)
{
    if (number.find(separator) != std::string::npos) return number + " " + Text(fraction);
    long whole = 0;
    std::from_chars(number.data() + (number[0] == '-'), number.data() + number.size(), whole);
    return number + " " + Plural(unit, whole);
}

}  // namespace

std::string Decimal(double value, int decimals, std::string_view separator)
{
    // The value's digits as written to twelve significant digits, d₁d₂… × 10^(exponent − 11).
    char written[32];
    const auto end = std::to_chars(written, written + sizeof written, std::fabs(value), std::chars_format::scientific, 11).ptr;
    const std::string_view text(written, std::size_t(end - written));
    const std::size_t e = text.find('e');
    std::string digits(1, text[0]);
    digits += text.substr(2, e - 2);
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);

    // Kept: the digits down to 10^−decimals, rounded half up on the next one.
    const int kept = exponent + 1 + decimals;   // how many of the written digits stay
    std::string whole;                          // the kept digits, as an integer of units 10^−decimals
    bool up = false;
    if (kept <= 0) {
        whole = "0";
        up = kept == 0 && digits[0] >= '5';
    } else {
        whole = digits.substr(0, std::min<std::size_t>(std::size_t(kept), digits.size()));
        if (std::size_t(kept) > digits.size()) whole.append(std::size_t(kept) - digits.size(), '0');
        up = std::size_t(kept) < digits.size() && digits[std::size_t(kept)] >= '5';
    }
    if (up) {
        std::size_t i = whole.size();
        while (i > 0 && whole[i - 1] == '9') whole[--i] = '0';
        if (i == 0) whole.insert(0, "1");
        else ++whole[i - 1];
    }
    if (whole.size() < std::size_t(decimals) + 1) whole.insert(0, std::size_t(decimals) + 1 - whole.size(), '0');

    const bool zero = whole.find_first_not_of('0') == std::string::npos;
    std::string result = value < 0 && !zero ? "-" : "";
    result += whole.substr(0, whole.size() - std::size_t(decimals));
    if (decimals > 0) result += std::string(separator) + whole.substr(whole.size() - std::size_t(decimals));
    return result;
}

std::string Days(double days, int decimals, std::string_view separator)
{
    return WithUnit(Decimal(days, decimals, separator), separator, WordKey("unit.days"), WordKey("unit.days.fraction"));
}

std::string Years(double years, int decimals, std::string_view separator)
{
    return WithUnit(Decimal(years, decimals, separator), separator, WordKey("unit.years"), WordKey("unit.years.fraction"));
}

std::string Duration(double days, double daysPerYear, std::string_view separator)
{
    if (days < 2.0 * daysPerYear) return Days(days, 1, separator);
    return Years(days / daysPerYear, 1, separator);
}
