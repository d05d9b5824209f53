// The C++20 library pieces that the C++ library of Debian's Emscripten (3.1.6) declares but does
// not provide: std::bit_cast and std::to_chars of floating-point numbers at a given precision.
// Force-included into every C++ source of the browser build, so the code uses the standard names.
#pragma once

#include <charconv>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <version>

namespace std {

#ifndef __cpp_lib_bit_cast
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept
{
    static_assert(sizeof(To) == sizeof(From), "bit_cast needs types of one size");
    return __builtin_bit_cast(To, from);
}
#endif

// printf's conversions are exactly the ones to_chars specifies for a given precision.
inline to_chars_result __zakon_to_chars(char* first, char* last, long double value,
                                        chars_format format, int precision)
{
    // printf's hexadecimal form has a "0x" that to_chars leaves out; nothing here needs it.
    if (format == chars_format::hex) return {last, errc::not_supported};
    const char* conversion = format == chars_format::fixed        ? "%.*Lf"
                             : format == chars_format::scientific ? "%.*Le"
                                                                  : "%.*Lg";
    const int size = snprintf(nullptr, 0, conversion, precision, value);
    if (size < 0 || size > last - first) return {last, errc::value_too_large};
    // snprintf ends with a NUL that need not fit into [first, last).
    const unique_ptr<char[]> text(new char[size_t(size) + 1]);
    snprintf(text.get(), size_t(size) + 1, conversion, precision, value);
    return {copy(text.get(), text.get() + size, first), errc{}};
}

inline to_chars_result to_chars(char* first, char* last, float value, chars_format format, int precision)
{
    return __zakon_to_chars(first, last, value, format, precision);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision)
{
    return __zakon_to_chars(first, last, value, format, precision);
}
inline to_chars_result to_chars(char* first, char* last, long double value, chars_format format, int precision)
{
    return __zakon_to_chars(first, last, value, format, precision);
}

}  // namespace std
