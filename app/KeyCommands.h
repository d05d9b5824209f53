// The commands the keyboard gives, in one table: each with its keys, the button that does the
// same, and what its line on the help card says. The window's keys, the help card (its lines in
// the table's order) and the keys a page leaves to the program read it. A new command is a value
// of KeyCommand, a row here and its case in TfrmMain::Command; any key of TKey will do.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/Backend.h"

enum class KeyCommand {
    Next,           // Start, then Pauza and Pokračovat in turn: the presenter's next step
    Start,
    Stop,
    Step,
    ToPerihelion,
    ToAphelion,
    Blank,
    StopCommentary,
    Help,
    Explore,
    FirstLaw,       // the first law over the picture, on and off
    ThirdLaw,       // the third law's card
    SelectStretch,  // the next placed stretch selected, none after the last
    StretchBack,    // the selected stretch's start back; → moves it on instead of a step
    AreaTick,       // the tick at each area's start on or off
    Answer,         // the question's answer: the binding's area
};

struct KeyBinding {
    TKey key;
    KeyCommand command;
    int area = 0;                    // for Answer: 0 orange, 1 green, 2 red
    const char* control = nullptr;   // the window's control a press of which does the same: a
                                     // reader names the key with it
};

// One line of the help card: its keys in the order the card names them, then the button.
struct KeyLine {
    std::array<KeyBinding, 3> bindings;
    int count;
    const char* button;   // the button that does the same, or nullptr
    const char* action;
};

inline constexpr KeyLine kKeyLines[] = {
    {{{{TKey::PageDown, KeyCommand::Next}}}, 1, nullptr, "Start, Pauza, Pokračovat: další krok výkladu"},
    {{{{TKey::F5, KeyCommand::Start, 0, "btnStart"}, {TKey::PageUp, KeyCommand::Stop, 0, "btnReset"}}},
     2,
     nullptr,
     "Start, Stop"},
    {{{{TKey::Right, KeyCommand::Step, 0, "btnKrok"}}}, 1, "Krok", "jeden krok planety, když stojí"},
    {{{{TKey::P, KeyCommand::ToPerihelion}, {TKey::A, KeyCommand::ToAphelion}}},
     2,
     nullptr,
     "planeta doběhne do perihélia, resp. afélia, a zastaví se"},
    {{{{TKey::B, KeyCommand::Blank}, {TKey::Period, KeyCommand::Blank}}}, 2, nullptr, "zatemní obraz a zase ho vrátí"},
    {{{{TKey::Escape, KeyCommand::StopCommentary}}}, 1, nullptr, "zastaví komentář"},
    {{{{TKey::F1, KeyCommand::Help, 0, "btnNapoveda"}}}, 1, "?", "tato nápověda"},
    {{{{TKey::E, KeyCommand::Explore, 0, "btnProzkoumat"}}}, 1, "Prozkoumat", "otevře a zavře panel s jinými drahami"},
    {{{{TKey::O, KeyCommand::FirstLaw, 0, "chbPrvniZakon"}}}, 1, "První zákon", "ukáže a skryje ohniska, poloosy a, b a r1 + r2 = 2a"},
    {{{{TKey::T, KeyCommand::ThirdLaw, 0, "btnTretiZakon"}}}, 1, "Třetí zákon", "tabulka a, T a T²/a³ všech těles"},
    {{{{TKey::V, KeyCommand::SelectStretch}, {TKey::Left, KeyCommand::StretchBack}}},
     2,
     nullptr,
     "vybere další vlastní plochu, ← a → ji posunou, Esc výběr zruší"},
    {{{{TKey::Z, KeyCommand::AreaTick, 0, "chbZvukPlochy"}}}, 1, nullptr, "zapne a vypne zvuk na začátku každé plochy"},
    {{{{TKey::Digit1, KeyCommand::Answer, 0}, {TKey::Digit2, KeyCommand::Answer, 1},
       {TKey::Digit3, KeyCommand::Answer, 2}}},
     3,
     nullptr,
     "odpoví na otázku: oranžová, zelená, červená"},
};

// The line of the table that holds the command.
const KeyLine& LineOf(KeyCommand command);
// The binding of a key, if the table has one.
const KeyBinding* BindingOf(TKey key);
// The keys whose command a press of the window's control of this name does.
std::vector<TKey> KeysOfControl(std::string_view control);
// Every key of the table, for the host to leave to the program.
std::vector<TKey> CommandKeys();
// The keys as the help card names them: "F5, Page Up", "→, Krok".
std::string KeysText(const KeyLine& line);
// The keys of the command's line as a sentence names them: "B nebo tečka".
std::string KeysSaid(KeyCommand command);
