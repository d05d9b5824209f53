// The keyboard's keys by the characters they type.
#include "platform/forms/Key.h"

namespace {

// Maps characters to keys and back, and picks out the function keys and the keys that work the
// controls. Letters, digits and function keys are reckoned as offsets within their runs in TKey,
// so A to Z, Digit0 to Digit9 and F1 to F12 must stay unbroken and in order there. Punctuation
// goes through one table read in both directions, in which each key and each character stands
// once.
constexpr struct {
    char character;
    TKey key;
} kPunctuation[] = {
    {'.', TKey::Period},     {',', TKey::Comma},       {'-', TKey::Minus},       {'+', TKey::Plus},
    {'=', TKey::Equals},     {'/', TKey::Slash},       {'\\', TKey::Backslash},  {';', TKey::Semicolon},
    {'\'', TKey::Apostrophe}, {'[', TKey::LeftBracket}, {']', TKey::RightBracket}, {'`', TKey::Backquote},
};

TKey Offset(TKey first, int by) { return TKey(int(first) + by); }
int Since(TKey first, TKey key) { return int(key) - int(first); }

}  // namespace

TKey KeyTyping(char32_t c)
{
    // 'c' is 2 past 'a', so it gives TKey::C, the same key as 'C'.
    if (c >= 'a' && c <= 'z') return Offset(TKey::A, int(c - 'a'));
    if (c >= 'A' && c <= 'Z') return Offset(TKey::A, int(c - 'A'));
    if (c >= '0' && c <= '9') return Offset(TKey::Digit0, int(c - '0'));
    if (c == ' ') return TKey::Space;
    for (const auto& p : kPunctuation)
        if (char32_t(p.character) == c) return p.key;
    // Signs not in the table, such as ':', end here too.
    return TKey::Other;
}

char KeyCharacter(TKey key)
{
    if (key >= TKey::A && key <= TKey::Z) return char('A' + Since(TKey::A, key));
    if (key >= TKey::Digit0 && key <= TKey::Digit9) return char('0' + Since(TKey::Digit0, key));
    if (key == TKey::Space) return ' ';
    for (const auto& p : kPunctuation)
        if (p.key == key) return p.character;
    return 0;
}

// The range check keeps the offset inside the run: 12 gives F12, while 0 and 13 give Other.
TKey FunctionKey(int number) { return number >= 1 && number <= 12 ? Offset(TKey::F1, number - 1) : TKey::Other; }

int FunctionKeyNumber(TKey key) { return key >= TKey::F1 && key <= TKey::F12 ? Since(TKey::F1, key) + 1 : 0; }

bool ControlsKey(TKey key)
{
    switch (key) {
    case TKey::Tab:
    case TKey::Space:
    case TKey::Enter:
    case TKey::Escape:
    case TKey::Left:
    case TKey::Right:
    case TKey::Up:
    case TKey::Down:
    case TKey::Home:
    case TKey::End:
    case TKey::PageUp:
    case TKey::PageDown:
    case TKey::F4: return true;
    default: return false;
    }
}
