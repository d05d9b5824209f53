// Numbers as the panel and the live line write them: a given decimal sign (the readouts take
// the user's), and units in the current language's plural forms.
#pragma once

#include <string>
#include <string_view>

// The value rounded to `decimals` places and written with the separator, the trailing zeros
// of the fraction kept: Decimal(0.5, 2, ",") is "0,50". A value is rounded as it is written to
// twelve significant digits, half away from zero, so that a sum such as 121.74999999999993,
// which is 121.75 to every digit a table keeps, is "121,8". Not through the C library's number
// formatting, whose decimal point follows the C locale on some systems.
std::string Decimal(double value, int decimals, std::string_view separator);

// A count of days or years with `decimals` places and the form its number takes as written
// (the catalogue's "unit.days" and "unit.years", and "unit.days.fraction" and
// "unit.years.fraction" after a number with a fraction): "1 den", "2 dny", "5 dní", "1,5 dne", "8,0 dne"; "1 rok", "3 roky", "5 let", "0,5 roku".
std::string Days(double days, int decimals, std::string_view separator);
std::string Years(double years, int decimals, std::string_view separator);

// A time in days up to two years, else in years; to a tenth, the tenth always shown.
std::string Duration(double days, double daysPerYear, std::string_view separator);
