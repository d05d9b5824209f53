// The third law's card: a table of the bodies, a line each, over the picture.
#include "app/ThirdLawCard.h"

#include <optional>

#include "words/Numbers.h"
#include "words/Words.h"
#include "platform/forms/Look.h"
#include "platform/text/Text.h"
#include "sim/Bodies.h"

namespace {


constexpr int kMargin = 16;   // units from the card's edge to its text
// The names at the left, then the right-hand edges of the columns a, T and T²/a³, in units from
// the text's left edge.
constexpr int kNameWidth = 200;
constexpr int kColumnRights[] = {330, 490, 688};
constexpr int kPlaces = 3;    // every number to a thousandth

int LineHeight(const TFont& font) { return TextHeight(font); }

}  // namespace

void TThirdLawCard::SetSeparator(const std::string& separator)
{
    rows_.clear();
    for (int i = 0; i < int(kBodies.size()); ++i) {
        const Body* body = RealBody(i);
        if (!body) continue;
        const double ratio = body->periodYears * body->periodYears /
                             (body->semiMajorAu * body->semiMajorAu * body->semiMajorAu);
        rows_.push_back({i, std::string(body->name), Decimal(body->semiMajorAu, kPlaces, separator),
                         Decimal(body->periodYears, kPlaces, separator), Decimal(ratio, kPlaces, separator)});
    }
    // The title and the headings, half a line after the title and before the closing line.
    const int line = LineHeight(Font());
    const int height = 2 * kMargin + line * (int(rows_.size()) + 3) + 2 * (line / 2);
    SetBounds(Left(), Top(), Width(), height);
}

void TThirdLawCard::SetChosen(int body)
{
    if (body == chosen_) return;
    chosen_ = body;
    Invalidate();
}

void TThirdLawCard::PaintTo(const TPaintTarget& target)
{
    const TRect card = BoundsRect();
    FillArea(target, card, clWindow);
    Frame3D(target.pixels, target.Rect(card), target.Pen(2), clBlack, clBlack);

    TFont bold = Font();
    bold.Bold = true;
    const int line = LineHeight(Font());
    const int left = card.Left + kMargin, right = card.Right - kMargin;
    int top = card.Top + kMargin;
    DrawCaption(target, {left, top, right, top + line}, Text("thirdlaw.title"), bold, TAlignment::Center, true, false);
    top += line + line / 2;

    // A row's cells: the name at the left, the numbers right-aligned in their columns.
    auto cells = [&](const std::string (&texts)[4], const TFont& font) {
        DrawCaption(target, {left, top, left + kNameWidth, top + line}, texts[0], font, TAlignment::LeftJustify, true,
                    false);
        int from = left + kNameWidth;
        for (std::size_t k = 0; k < std::size(kColumnRights); ++k) {
            const int to = left + kColumnRights[k];
            DrawCaption(target, {from, top, to, top + line}, texts[k + 1], font, TAlignment::RightJustify, true, false);
            from = to;
        }
        top += line;
    };
    cells({Text("thirdlaw.heading.body"), Text("thirdlaw.heading.a"), Text("thirdlaw.heading.period"),
           Text("thirdlaw.heading.ratio")},
          bold);
    for (const Row& row : rows_) {
        TFont font = Font();
        if (row.body == chosen_) {
            FillArea(target, {left - 4, top, right + 4, top + line}, clHighlight);
            font.Color = clHighlightText;
        }
        cells({row.name, row.a, row.period, row.ratio}, font);
    }
    top += line / 2;
    DrawCaption(target, {left, top, right, top + line}, Text("thirdlaw.closing"), Font(), TAlignment::Center, true,
                false);
}

std::optional<TAccessible> TThirdLawCard::Describe() const
{
    TAccessible node;
    node.role = TAccessRole::Dialog;
    node.name = Text("thirdlaw.title");
    for (const Row& row : rows_) {
        node.valueText += row.name + (row.body == chosen_ ? " (" + Text("thirdlaw.chosen") + ")" : "") + ": " +
                          Text("thirdlaw.row", {{"a", row.a}, {"period", row.period}, {"ratio", row.ratio}}) + " ";
    }
    node.valueText += Text("thirdlaw.closing");
    return node;
}
