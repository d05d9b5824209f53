// The GNU .mo format: a header of 32-bit words (magic, revision, count, the offsets of the
// tables of keys and of texts), each table a row of (length, offset) pairs; a key with plural
// forms is "key\0plural key", its text the forms joined by "\0".
#include "words/Catalogue.h"

#include <cstdint>

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;

std::uint32_t Word(std::span<const unsigned char> bytes, std::size_t at, bool swapped)
{
    const std::uint32_t w = std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 |
                            std::uint32_t(bytes[at + 2]) << 16 | std::uint32_t(bytes[at + 3]) << 24;
    if (!swapped) return w;
    return (w >> 24) | ((w >> 8) & 0xff00) | ((w << 8) & 0xff0000) | (w << 24);
}

std::vector<std::string> Split(std::string_view joined)
{
    std::vector<std::string> parts;
    for (;;) {
        const std::size_t zero = joined.find('\0');
        parts.emplace_back(joined.substr(0, zero));
        if (zero == std::string_view::npos) return parts;
        joined.remove_prefix(zero + 1);
    }
}

}  // namespace

Catalogue::Catalogue(std::span<const unsigned char> mo, PluralRule plural) : plural_(plural)
{
    if (mo.size() < 28) return;
    const std::uint32_t magic = Word(mo, 0, false);
    if (magic != kMagic && magic != kMagicSwapped) return;
    const bool swapped = magic == kMagicSwapped;
    const std::uint32_t count = Word(mo, 8, swapped);
    const std::uint32_t keys = Word(mo, 12, swapped);
    const std::uint32_t texts = Word(mo, 16, swapped);
    // A string of the table at `table`, row i, or nothing when it lies outside the file.
    const auto string = [&](std::uint32_t table, std::uint32_t i) -> std::optional<std::string_view> {
        const std::size_t row = std::size_t(table) + 8 * std::size_t(i);
        if (row + 8 > mo.size()) return std::nullopt;
        const std::size_t length = Word(mo, row, swapped), offset = Word(mo, row + 4, swapped);
        if (offset > mo.size() || length > mo.size() - offset) return std::nullopt;
        return std::string_view(reinterpret_cast<const char*>(mo.data()) + offset, length);
    };
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto key = string(keys, i), text = string(texts, i);
        if (!key || !text) return;
        if (key->empty()) continue;   // the header
        texts_.emplace(Split(*key).front(), Split(*text));
    }
}

const std::string* Catalogue::Find(std::string_view key) const
{
    const auto found = texts_.find(key);
    return found == texts_.end() ? nullptr : &found->second.front();
}

const std::string* Catalogue::FindPlural(std::string_view key, long n) const
{
    const auto found = texts_.find(key);
    if (found == texts_.end()) return nullptr;
    const std::vector<std::string>& forms = found->second;
    const int index = plural_(n);
    if (index < 0 || std::size_t(index) >= forms.size()) return &forms.back();
    return &forms[std::size_t(index)];
}
