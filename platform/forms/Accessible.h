// What a screen reader learns of a control, and what it may ask of it: the toolkit's description
// of a form, which a backend may mirror in the platform's accessibility interface.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/Key.h"
#include "platform/graphics/Geometry.h"

// Picture: what a picture shows, in words. Dialog: a card over the window, named by its title,
// its text in valueText.
enum class TAccessRole { Button, CheckBox, Slider, ImageButton, Text, Picture, ListBox, Dialog };

// Carried out through the same paths as a click or a key, so a control behaves the same
// however it was reached.
enum class TAccessAction {
    Press,      // a button, an image button or a check box, as a click
    SetValue,   // a slider to a position or a list to a row, as its keys move it
    Focus,      // the keyboard focus to a control that takes it
};

struct TAccessible {
    std::string id;             // the control's name, the same while it lives
    TAccessRole role = TAccessRole::Text;
    std::string name;           // what is read out: the caption, or the name a picture was given
    bool enabled = true;
    bool checked = false;       // a check box's state
    int value = 0;              // a slider's position in min … max, a list's chosen row (-1 none)
    int min = 0;
    int max = 0;
    std::string valueText;      // a slider's position in words, where it has them; a list's chosen row;
                                // a dialog's text
    std::vector<std::string> options;   // a list's rows
    std::vector<TKey> keys;     // the keys that do the same as a press wherever the focus is
    bool live = false;          // text read out whenever it changes
    bool focused = false;
    TRect bounds;               // in the form's client pixels
    int group = 0;              // the control's reading group: read after those of lower ones

    bool operator==(const TAccessible&) const = default;
};
