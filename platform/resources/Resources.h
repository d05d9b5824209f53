// Files compiled into the executable, found by name and type. CMake's zakon_add_resources
// (cmake/Resources.cmake) embeds them and lists them in the table FindResource searches.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The section that gathers the rows. ELF linkers mark its start and end; PE linkers instead sort
// the sections of one name by what follows its '$', so the rows go between two markers ($a, $z).
#ifdef _WIN32
#define ZAKON_RESOURCE_SECTION ".rdata$zakon_resources$m"
#else
#define ZAKON_RESOURCE_SECTION "zakon_resources"
#endif

// The bytes of the resource; names and types compare without regard to ASCII case. Empty
// when there is no such resource. The bytes live as long as the process.
std::span<const std::uint8_t> FindResource(std::string_view name, std::string_view type);

// One row of the table, as the generated sources write it into ZAKON_RESOURCE_SECTION. Every
// row starts on the same boundary, whatever file it comes from, so the linker leaves no gap
// between the rows of different files. A file a browser page carries outside the program
// (zakon_add_resources … LATE) has a row without bytes: FindResource asks the page for them.
struct alignas(32) TResourceEntry {
    const char* Name;
    const char* Type;
    const std::uint8_t* Begin;
    const std::uint8_t* End;
};
