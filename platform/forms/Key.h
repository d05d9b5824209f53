// The keys of a keyboard as the toolkit names them. Letters, digits and punctuation are the
// ones the layout types (P on any layout; a key that types "ů" is none of them), so that a
// letter's command follows what is printed on the key.
#pragma once

enum class TKey {
    None,    // no key, or one a handler has already used
    Other,   // a key the toolkit has no name for (a modifier alone, a national letter)
    Tab, Space, Enter, Escape, Backspace, Insert, Delete,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Period, Comma, Minus, Plus, Equals, Slash, Backslash, Semicolon, Apostrophe,
    LeftBracket, RightBracket, Backquote,
};

// The key that types the character (a letter in either case), or Other.
TKey KeyTyping(char32_t c);
// The character the key types (a letter in capitals), or 0 for a key that types none.
char KeyCharacter(TKey key);
// F1 to F12 by their number, Other for any other.
TKey FunctionKey(int number);
// The key's number among F1 to F12, or 0.
int FunctionKeyNumber(TKey key);
// The toolkit's own keys, which move the focus and work the controls.
bool ControlsKey(TKey key);
