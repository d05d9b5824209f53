// Looking the keyboard's commands up.
#include "app/KeyCommands.h"

#include <stdexcept>

#include "words/Words.h"

namespace {

// Names that differ by language come from the word table, the others are fixed here. A key with no
// case, function number or character throws, and since the help card names every row through
// KeysText, a new row with such a key fails when the card loads.
std::string KeyName(TKey key)
{
    switch (key) {
    case TKey::PageDown: return "Page Down";
    case TKey::PageUp: return "Page Up";
    case TKey::Left: return "←";
    case TKey::Right: return "→";
    case TKey::Up: return "↑";
    case TKey::Down: return "↓";
    case TKey::Escape: return "Esc";
    case TKey::Space: return Text("key.space");
    case TKey::Period: return Text("key.period");
    case TKey::Comma: return Text("key.comma");
    case TKey::Tab: return "Tab";
    case TKey::Enter: return "Enter";
    case TKey::Backspace: return "Backspace";
    case TKey::Insert: return "Insert";
    case TKey::Delete: return "Delete";
    case TKey::Home: return "Home";
    case TKey::End: return "End";
    default: break;
    }
    // Zero from either lookup means no such name, so F5 gives "F5" here and a letter key falls
    // through to its character.
    if (const int number = FunctionKeyNumber(key)) return "F" + std::to_string(number);
    if (const char c = KeyCharacter(key)) return std::string(1, c);
    throw std::logic_error("a key of the table without a name");
}

}  // namespace

// Returns the table's own row, not a copy: the help card compares its address to find where the
// controls' lines go.
const KeyLine& LineOf(KeyCommand command)
{
    for (const KeyLine& line : kKeyLines)
        for (int i = 0; i < line.count; ++i)
            if (line.bindings[std::size_t(i)].command == command) return line;
    throw std::logic_error("a command without a line");
}

const KeyBinding* BindingOf(TKey key)
{
    // Stops at count because the unused slots of bindings are zero-filled, not real keys. The
    // first match wins, so a key entered twice would reach only its first command.
    for (const KeyLine& line : kKeyLines)
        for (int i = 0; i < line.count; ++i)
            if (line.bindings[std::size_t(i)].key == key) return &line.bindings[std::size_t(i)];
    return nullptr;
}

std::vector<TKey> KeysOfControl(std::string_view control)
{
    std::vector<TKey> keys;
    for (const KeyLine& line : kKeyLines)
        for (int i = 0; i < line.count; ++i) {
            const KeyBinding& binding = line.bindings[std::size_t(i)];
            // The null test must come first, as a string_view cannot be compared with a null
            // pointer. "btnStart" yields F5 alone, though Page Up shares its row.
            if (binding.control && binding.control == control) keys.push_back(binding.key);
        }
    return keys;
}

std::vector<TKey> CommandKeys()
{
    std::vector<TKey> keys;
    for (const KeyLine& line : kKeyLines)
        for (int i = 0; i < line.count; ++i) keys.push_back(line.bindings[std::size_t(i)].key);
    return keys;
}

std::string KeysSaid(KeyCommand command)
{
    const KeyLine& line = LineOf(command);
    std::string said;
    for (int i = 0; i < line.count; ++i) {
        // Null marks the last of several keys, which gets the word for "or": three keys read "1, 2
        // or 3", two read "B or period", and a single key takes the empty string.
        const char* between = i == 0 ? "" : i + 1 < line.count ? ", " : nullptr;
        said += (between ? std::string(between) : " " + Text("keys.or") + " ") + KeyName(line.bindings[std::size_t(i)].key);
    }
    return said;
}

std::string KeysText(const KeyLine& line)
{
    std::string text;
    for (int i = 0; i < line.count; ++i) text += (i ? ", " : "") + std::string(KeyName(line.bindings[std::size_t(i)].key));
    if (line.button) text += ", " + Text(line.button);
    return text;
}
