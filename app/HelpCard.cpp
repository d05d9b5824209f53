// The help card: the keys and the mouse where the program runs, a line each, the key in bold and what it does beside it.
#include "app/HelpCard.h"

#include "app/KeyCommands.h"

#include "platform/forms/Application.h"
#include "platform/forms/Look.h"
#include "platform/text/Text.h"
#include "words/Words.h"

namespace {


// Which platforms have a line: all, or those whose window system gives its key.
enum class Where { Everywhere, AltF4Closes, NoAltF4, FKeyFullScreen };

// The card's own lines, besides the table of commands: what the controls, the window system
// and the mouse do; the last says where the lesson's printed sheets are. The controls' keys
// stand before the help's own line, the others after the table's lines.
struct HelpLine {
    const char* keys = nullptr;     // the keys of the keys' text
    const char* action = nullptr;   // and of what they do
    Where where = Where::Everywhere;
};
constexpr HelpLine kControlsLines[] = {
    {WordKey("help.keys.press"), WordKey("help.press")},
    {WordKey("help.keys.tab"), WordKey("help.tab")},
    {WordKey("help.keys.arrows"), WordKey("help.arrows")},
};
constexpr HelpLine kLastLines[] = {
    {WordKey("help.keys.fullscreen"), WordKey("help.fullscreen"), Where::FKeyFullScreen},
    {WordKey("help.keys.close"), WordKey("help.close"), Where::AltF4Closes},
    {WordKey("help.keys.close.button"), WordKey("help.close"), Where::NoAltF4},
    {WordKey("help.keys.click"), WordKey("help.click")},
    {WordKey("help.keys.drag"), WordKey("help.drag")},
    {WordKey("help.keys.planet"), WordKey("help.planet")},
    {WordKey("help.keys.worksheet"), WordKey("help.worksheet")},
};

bool Given(Where where, const Backend& backend)
{
    switch (where) {
    case Where::AltF4Closes: return backend.AltF4Closes();
    case Where::NoAltF4: return !backend.AltF4Closes();
    case Where::FKeyFullScreen: return backend.FKeyFullScreen();
    case Where::Everywhere: break;
    }
    return true;
}

constexpr int kMargin = 16;      // units from the card's edge to its text
constexpr int kKeysWidth = 168;  // the column of the keys

}  // namespace

void THelpCard::Loaded()
{
    lines_.clear();
    const Backend& backend = Application->CurrentBackend();
    auto add = [&](const auto& own) {
        for (const HelpLine& help : own)
            if (Given(help.where, backend)) lines_.push_back({Text(help.keys), Text(help.action)});
    };
    for (const KeyLine& keys : kKeyLines) {
        if (&keys == &LineOf(KeyCommand::Help)) add(kControlsLines);
        lines_.push_back({KeysText(keys), Text(keys.action)});
    }
    add(kLastLines);
    // The title and the closing line, half a line after the title and before the closing one.
    const int line = TextHeight(Font());
    const int height = 2 * kMargin + line * (static_cast<int>(lines_.size()) + 2) + 2 * (line / 2);
    SetBounds(Left(), Top(), Width(), height);
}

void THelpCard::PaintTo(const TPaintTarget& target)
{
    const TRect card = BoundsRect();
    FillArea(target, card, clWindow);
    const TRect pixels = target.Rect(card);
    Frame3D(target.pixels, pixels, target.Pen(2), clBlack, clBlack);

    TFont bold = Font();
    bold.Bold = true;
    // Lines are placed in units, one caption line apart, so they stand alike at every scale.
    const int line = TextHeight(Font());
    const int left = card.Left + kMargin, right = card.Right - kMargin;
    int top = card.Top + kMargin;
    DrawCaption(target, {left, top, right, top + line}, Text("help.title"), bold, TAlignment::Center, true, false);
    top += line + line / 2;
    for (const Line& help : lines_) {
        DrawCaption(target, {left, top, left + kKeysWidth, top + line}, help.keys, bold, TAlignment::LeftJustify,
                    true, false);
        DrawCaption(target, {left + kKeysWidth, top, right, top + line}, help.action, Font(),
                    TAlignment::LeftJustify, true, false);
        top += line;
    }
    top += line / 2;
    DrawCaption(target, {left, top, right, top + line}, Text("help.closing"), Font(), TAlignment::Center, true, false);
}

std::optional<TAccessible> THelpCard::Describe() const
{
    TAccessible node;
    node.role = TAccessRole::Dialog;
    node.name = Text("help.title");
    for (const Line& help : lines_) node.valueText += help.keys + ": " + help.action + ". ";
    node.valueText += Text("help.closing");
    return node;
}
