// Numbers as the panel and the live line write them, with Czech units and plurals.
#include "app/CzechNumbers.h"

#include <array>
#include <cassert>
#include <cmath>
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
    // Rounds once, on the whole scaled number, so a carry reaches the whole part: 1.996 to two
    // places is 200, written "2,00".
    const long long scaled = std::llround(std::fabs(value) * std::pow(10.0, decimals));
    long long unit = 1;
    for (int i = 0; i < decimals; ++i) unit *= 10;
    // A value that rounds to zero loses its minus: -0.001 to two places is "0,00".
    std::string text = (value < 0 && scaled != 0 ? "-" : "") + std::to_string(scaled / unit);
    if (decimals > 0) {
        std::string fraction = std::to_string(scaled % unit);
        // The remainder has lost its leading zeros: 1.05 gives 105, whose remainder 5 has to
        // become "05".
        fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text += std::string(separator) + fraction;
    }
    return text;
}

std::string Count(double value, int decimals, std::string_view separator)
{
    std::string text = Decimal(value, decimals, separator);
    const std::size_t point = text.rfind(separator);
    // A whole number leaves here, before zeros are stripped, or 10 would become 1.
    if (decimals == 0 || point == std::string::npos) return text;
    std::size_t end = text.size();
    while (end > point + separator.size() && text[end - 1] == '0') --end;
    // Only zeros stood after the separator, so it goes too.
    if (end == point + separator.size()) end = point;
    text.resize(end);
    return text;
}

std::string Days(double days, int decimals, std::string_view separator)
{
    return WithForm(Count(days, decimals, separator), separator, kDayForms);
}

std::string Years(double years, int decimals, std::string_view separator)
{
    return WithForm(Count(years, decimals, separator), separator, kYearForms);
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
