// Looking the keyboard's commands up.
#include "app/KeyCommands.h"

#include <stdexcept>

namespace {

const char* KeyName(TKey key)
{
    switch (key) {
    case TKey::PageDown: return "Page Down";
    case TKey::PageUp: return "Page Up";
    case TKey::F1: return "F1";
    case TKey::F5: return "F5";
    case TKey::Right: return "→";
    case TKey::Escape: return "Esc";
    case TKey::Period: return "tečka";
    case TKey::A: return "A";
    case TKey::B: return "B";
    case TKey::E: return "E";
    case TKey::P: return "P";
    case TKey::Digit1: return "1";
    case TKey::Digit2: return "2";
    case TKey::Digit3: return "3";
    default: throw std::logic_error("a key of the table without a name");
    }
}

}  // namespace

const KeyLine& LineOf(KeyCommand command)
{
    for (const KeyLine& line : kKeyLines)
        for (int i = 0; i < line.count; ++i)
            if (line.bindings[std::size_t(i)].command == command) return line;
    throw std::logic_error("a command without a line");
}

const KeyBinding* BindingOf(TKey key)
{
    for (const KeyLine& line : kKeyLines)
        for (int i = 0; i < line.count; ++i)
            if (line.bindings[std::size_t(i)].key == key) return &line.bindings[std::size_t(i)];
    return nullptr;
}

std::string KeysText(const KeyLine& line)
{
    std::string text;
    for (int i = 0; i < line.count; ++i) text += (i ? ", " : "") + std::string(KeyName(line.bindings[std::size_t(i)].key));
    if (line.button) text += std::string(", ") + line.button;
    return text;
}
