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
#include "words/Words.h"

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
    const char* button;   // the key of the caption of the button that does the same, or nullptr
    const char* action;   // the key of what the card says it does
};

inline constexpr KeyLine kKeyLines[] = {
    {{{{TKey::PageDown, KeyCommand::Next}}}, 1, nullptr, WordKey("help.next")},
    {{{{TKey::F5, KeyCommand::Start, 0, "btnStart"}, {TKey::PageUp, KeyCommand::Stop, 0, "btnReset"}}},
     2,
     nullptr,
     WordKey("help.start.stop")},
    {{{{TKey::Right, KeyCommand::Step, 0, "btnKrok"}}}, 1, WordKey("main.step"), WordKey("help.step")},
    {{{{TKey::P, KeyCommand::ToPerihelion}, {TKey::A, KeyCommand::ToAphelion}}},
     2,
     nullptr,
     WordKey("help.apsis")},
    {{{{TKey::B, KeyCommand::Blank}, {TKey::Period, KeyCommand::Blank}}}, 2, nullptr, WordKey("help.blank")},
    {{{{TKey::Escape, KeyCommand::StopCommentary}}}, 1, nullptr, WordKey("help.commentary")},
    {{{{TKey::F1, KeyCommand::Help, 0, "btnNapoveda"}}}, 1, WordKey("main.help.button"), WordKey("help.help")},
    {{{{TKey::E, KeyCommand::Explore, 0, "btnProzkoumat"}}}, 1, WordKey("panel.explore"), WordKey("help.explore")},
    {{{{TKey::O, KeyCommand::FirstLaw, 0, "chbPrvniZakon"}}}, 1, WordKey("firstlaw.check"), WordKey("help.firstlaw")},
    {{{{TKey::T, KeyCommand::ThirdLaw, 0, "btnTretiZakon"}}}, 1, WordKey("thirdlaw.button"), WordKey("help.thirdlaw")},
    {{{{TKey::V, KeyCommand::SelectStretch}, {TKey::Left, KeyCommand::StretchBack}}},
     2,
     nullptr,
     WordKey("help.stretch")},
    {{{{TKey::Z, KeyCommand::AreaTick, 0, "chbZvukPlochy"}}}, 1, nullptr, WordKey("help.tick")},
    {{{{TKey::Digit1, KeyCommand::Answer, 0}, {TKey::Digit2, KeyCommand::Answer, 1},
       {TKey::Digit3, KeyCommand::Answer, 2}}},
     3,
     nullptr,
     WordKey("help.answer")},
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
