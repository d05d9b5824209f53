// Looks resources up in the table the generated sources place in the section zakon_resources;
// the linker marks its start and end.
#include "platform/resources/Resources.h"

#include <algorithm>
#include <cctype>
#include <cstring>

extern "C" {
// Weak: a program without resources has no such section, and both are null.
extern const TResourceEntry __start_zakon_resources[] __attribute__((weak));
extern const TResourceEntry __stop_zakon_resources[] __attribute__((weak));
}

namespace {

bool SameName(std::string_view a, const char* b)
{
    return a.size() == std::strlen(b)
        && std::equal(a.begin(), a.end(), b, [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}

std::span<const std::uint8_t> FindResource(std::string_view name, std::string_view type)
{
    for (const TResourceEntry* e = __start_zakon_resources; e != __stop_zakon_resources; ++e)
        if (SameName(name, e->Name) && SameName(type, e->Type)) return {e->Begin, e->End};
    return {};
}
