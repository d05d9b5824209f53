// The standard control classes and the named colours, by the names layouts use.
#include "platform/forms/LayoutRegistry.h"

#include <utility>

#include "platform/forms/Button.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Look.h"
#include "platform/forms/Shape.h"
#include "platform/forms/Timer.h"
#include "platform/forms/TrackBar.h"

namespace {

// Gives the layout reader its two shared look-ups: from a kind's name to a function that makes it,
// and from a colour's name to its value. Factory wraps one class's constructor, so a class listed
// here must derive from TComponent and be constructible from its owner alone. Nothing is made
// until the reader calls the function with the form as owner.
template <class T>
TComponentFactory Factory()
{
    return [](TComponent* owner) -> TComponent* { return new T(owner); };
}

}  // namespace

const std::map<std::string, TComponentFactory>& StandardClasses()
{
    // Built at the first call and kept for the life of the program, so the reference returned and
    // the iterators into it stay good.
    static const std::map<std::string, TComponentFactory> classes{
        {"TImage", Factory<TImage>()},         {"TShape", Factory<TShape>()},
        {"TLabel", Factory<TLabel>()},         {"TButton", Factory<TButton>()},
        {"TTrackBar", Factory<TTrackBar>()},   {"TCheckBox", Factory<TCheckBox>()},
        {"TTimer", Factory<TTimer>()},         {"TListBox", Factory<TListBox>()},
        {"TComboBox", Factory<TComboBox>()},
    };
    return classes;
}

std::optional<TColor> NamedColor(std::string_view name)
{
    static constexpr std::pair<std::string_view, TColor> colors[] = {
        {"clBlack", clBlack},   {"clMaroon", clMaroon}, {"clGreen", clGreen},     {"clOlive", clOlive},
        {"clNavy", clNavy},     {"clPurple", clPurple}, {"clTeal", clTeal},       {"clGray", clGray},
        {"clSilver", clSilver}, {"clRed", clRed},       {"clLime", clLime},       {"clYellow", clYellow},
        {"clBlue", clBlue},     {"clFuchsia", clFuchsia}, {"clAqua", clAqua},     {"clWhite", clWhite},
        {"clBtnFace", clBtnFace}, {"clWindow", clWindow},
    };
    // Names are compared exactly, capitals included. For an unknown one the empty result lets
    // TLayoutReader::Color word the error.
    for (const auto& [known, color] : colors)
        if (name == known) return color;
    return std::nullopt;
}
