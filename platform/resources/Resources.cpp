// Looks resources up in the table the generated sources place in ZAKON_RESOURCE_SECTION,
// between the start and end the linker marks (ELF) or the markers of ResourceBounds.cpp (PE).
// In a browser, the bytes of a row without them come from the page (PageResources.js).
#include "platform/resources/Resources.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>

#ifdef _WIN32
extern "C" const TResourceEntry zakon_resources_begin[], zakon_resources_end[];
#define ZAKON_RESOURCES_BEGIN (zakon_resources_begin + 1)
#define ZAKON_RESOURCES_END zakon_resources_end
#else
extern "C" {
// Weak: a program without resources has no such section, and both are null.
extern const TResourceEntry __start_zakon_resources[] __attribute__((weak));
extern const TResourceEntry __stop_zakon_resources[] __attribute__((weak));
}
#define ZAKON_RESOURCES_BEGIN __start_zakon_resources
#define ZAKON_RESOURCES_END __stop_zakon_resources
#endif

#ifdef __EMSCRIPTEN__
extern "C" const std::uint8_t* zakon_page_resource(const char* name, const char* type, std::size_t* size);
#endif

namespace {

bool SameName(std::string_view a, const char* b)
{
    return a.size() == std::strlen(b)
        && std::equal(a.begin(), a.end(), b, [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::span<const std::uint8_t> Bytes(const TResourceEntry& entry)
{
#ifdef __EMSCRIPTEN__
    if (!entry.Begin) {
        std::size_t size = 0;
        const std::uint8_t* bytes = zakon_page_resource(entry.Name, entry.Type, &size);
        return bytes ? std::span{bytes, size} : std::span<const std::uint8_t>{};
    }
#endif
    return {entry.Begin, entry.End};
}

}

std::span<const std::uint8_t> FindResource(std::string_view name, std::string_view type)
{
    for (const TResourceEntry* e = ZAKON_RESOURCES_BEGIN; e != ZAKON_RESOURCES_END; ++e)
        if (SameName(name, e->Name) && SameName(type, e->Type)) return Bytes(*e);
    return {};
}
