// Files compiled into the executable, found by name and type. CMake's zakon_add_resources
// (cmake/Resources.cmake) embeds them and lists them in the table FindResource searches.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The bytes of the resource; names and types compare without regard to ASCII case. Empty
// when there is no such resource. The bytes live as long as the process.
std::span<const std::uint8_t> FindResource(std::string_view name, std::string_view type);

// One row of the table, as the generated sources write it into the section zakon_resources.
struct TResourceEntry {
    const char* Name;
    const char* Type;
    const std::uint8_t* Begin;
    const std::uint8_t* End;
};
