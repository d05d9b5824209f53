// Numbers as the panel and the live line write them, with Czech units and plurals.
#include "app/CzechNumbers.h"

#include <array>
#include <cassert>
#include <cmath>
#include <charconv>
#include <cstdint>

#include "sim/Bodies.h"

namespace {

// One unit's forms; WithForm picks among them by the written number.
struct Forms {
    std::string_view one;        // 1
    std::string_view few;        // 2, 3, 4
    std::string_view many;       // 0 and 5 on
    std::string_view fraction;   // a number written with a fraction
};

constexpr Forms kDayForms{"den", "dny", "dní", "dne"};
constexpr Forms kYearForms{"rok", "roky", "let", "roku"};

// The form follows the number as it is written, not the value before rounding.
std::string WithForm(const std::string& number, std::string_view separator, const Forms& forms)
{
    std::string_view form = forms.many;
    // Tested first, as a written fraction overrides the count. Days(0.96, 1, ",") is written "1"
    // and so gives "1 den", while 1.5 gives "1,5 dne". Numbers such as 21 or 22 take the form for
    // many.
    if (number.find(separator) != std::string::npos) form = forms.fraction;
    else if (number == "1") form = forms.one;
    else if (number == "2" || number == "3" || number == "4") form = forms.few;
    return number + " " + std::string(form);
}

// Indexed by the count, 1 to 12.
constexpr std::array<std::string_view, 13> kCountWords{
    "", "jedna", "dvě", "tři", "čtyři", "pět", "šest", "sedm", "osm", "devět", "deset", "jedenáct", "dvanáct"};
constexpr std::array<std::string_view, 13> kOutOfWords{
    "",       "z jedné", "ze dvou", "ze tří",   "ze čtyř",     "z pěti",      "ze šesti",
    "ze sedmi", "z osmi", "z devíti", "z deseti", "z jedenácti", "ze dvanácti"};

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
    return WithForm(Decimal(days, decimals, separator), separator, kDayForms);
}

std::string Years(double years, int decimals, std::string_view separator)
{
    return WithForm(Decimal(years, decimals, separator), separator, kYearForms);
}

std::string Duration(double days, std::string_view separator)
{
    // The unit is chosen from the value before rounding.
    if (days < 2.0 * kDaysInYear) return Days(days, 1, separator);
    return Years(days / kDaysInYear, 1, separator);
}

std::string_view CountWord(int count)
{
    // Where asserts are compiled out, 0 gives an empty word and anything else outside the range
    // makes at() throw.
    assert(count >= 1 && count <= 12 && "a count of areas, 1 to 12");
    return kCountWords.at(static_cast<std::size_t>(count));
}

std::string_view OutOfWord(int count)
{
    // The same bounds as in CountWord.
    assert(count >= 1 && count <= 12 && "a count of areas, 1 to 12");
    return kOutOfWords.at(static_cast<std::size_t>(count));
}
