// The third law's card: a table of the bodies, a line each, over the picture.
#include "app/ThirdLawCard.h"

#include <cmath>
#include <optional>

#include "app/Names.h"
#include "words/Numbers.h"
#include "words/Words.h"
#include "platform/forms/Look.h"
#include "platform/graphics/Raster.h"
#include "platform/text/Text.h"
#include "sim/Bodies.h"

namespace {


constexpr int kMargin = 16;   // units from the card's edge to its text
// The names at the left, then the right-hand edges of the columns a, T and T²/a³, in units from
// the text's left edge.
constexpr int kNameWidth = 200;
constexpr int kColumnRights[] = {330, 490, 688};
constexpr int kPlaces = 3;    // every number to a thousandth

// The plot under the table: T against a, both on logarithmic scales, where T² = a³ is a
// straight line through a = 1 au, T = 1 rok and every body lies on it. Its box in units from
// the text's left edge and the plot's top; the scales' ends as powers of ten.
constexpr int kPlotLeft = 120, kPlotRight = 610, kPlotHeight = 150;
constexpr double kLeastLogA = -0.5, kMostLogA = 1.75;
constexpr double kLeastLogT = -0.75, kMostLogT = 2.75;
constexpr TColor kPlotInk = 0x404040;
constexpr double kDot = 4.0, kChosenDot = 7.0;   // the points' radii
constexpr int kTick = 4;                          // a scale's mark, beside its number
constexpr int kNumberWidth = 40;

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
        rows_.push_back({i, NameOf(*body), Decimal(body->semiMajorAu, kPlaces, separator),
                         Decimal(body->periodYears, kPlaces, separator), Decimal(ratio, kPlaces, separator)});
    }
    // The title and the headings, half a line after the title, the plot with its scale's
    // numbers under it and half a line before the closing line.
    const int line = LineHeight(Font());
    const int height = 2 * kMargin + line * (int(rows_.size()) + 3) + 2 * (line / 2) + line + kPlotHeight + line;
    SetBounds(Left(), Top(), Width(), height);
}

void TThirdLawCard::SetChosen(int body)
{
    if (body == chosen_) return;
    chosen_ = body;
    Invalidate();
}

namespace {

// A line `width` units wide between points in units, on the target's pixels.
void PlotLine(const TPaintTarget& target, double x0, double y0, double x1, double y1, int width, TColor color)
{
    auto px = [&](double x, double y) {
        return TPoint{int(std::lround(x * target.scale.factor)) - target.offset.X,
                      int(std::lround(y * target.scale.factor)) - target.offset.Y};
    };
    TSpanList spans;
    PenLineSpans(px(x0, y0), px(x1, y1), target.Pen(width), target.pixels.BoundsRect(), spans);
    for (const TSpan& span : spans) FillPixels(target.pixels, {span.X0, span.Y, span.X1, span.Y + 1}, color);
}

void PlotDot(const TPaintTarget& target, double x, double y, double radius, TColor color)
{
    const TRect pixels{int(std::lround((x - radius) * target.scale.factor)) - target.offset.X,
                       int(std::lround((y - radius) * target.scale.factor)) - target.offset.Y,
                       int(std::lround((x + radius) * target.scale.factor)) - target.offset.X,
                       int(std::lround((y + radius) * target.scale.factor)) - target.offset.Y};
    const double r = radius * target.scale.factor, cx = (pixels.Left + pixels.Right) / 2.0,
                 cy = (pixels.Top + pixels.Bottom) / 2.0;
    for (int py = pixels.Top; py < pixels.Bottom; ++py) {
        const double dy = py + 0.5 - cy;
        if (std::fabs(dy) > r) continue;
        const double half = std::sqrt(r * r - dy * dy);
        FillPixels(target.pixels, {int(std::lround(cx - half)), py, int(std::lround(cx + half)), py + 1}, color);
    }
}

}  // namespace

void TThirdLawCard::DrawPlot(const TPaintTarget& target, TPoint at, int line) const
{
    const double x0 = at.X + kPlotLeft, x1 = at.X + kPlotRight, y0 = at.Y, y1 = at.Y + kPlotHeight;
    auto x = [&](double logA) { return x0 + (logA - kLeastLogA) / (kMostLogA - kLeastLogA) * (x1 - x0); };
    auto y = [&](double logT) { return y1 - (logT - kLeastLogT) / (kMostLogT - kLeastLogT) * (y1 - y0); };
    PlotLine(target, x0, y0, x0, y1, 1, kPlotInk);
    PlotLine(target, x0, y1, x1, y1, 1, kPlotInk);
    // The scales by their powers of ten, numbered.
    for (int power = 0; power <= 1; ++power) {
        PlotLine(target, x(power), y1, x(power), y1 + kTick, 1, kPlotInk);
        const int mid = int(std::lround(x(power)));
        DrawCaption(target, {mid - kNumberWidth / 2, int(y1) + kTick, mid + kNumberWidth / 2, int(y1) + kTick + line},
                    power ? "10" : "1", Font(), TAlignment::Center, true, false);
    }
    for (int power = 0; power <= 2; ++power) {
        PlotLine(target, x0 - kTick, y(power), x0, y(power), 1, kPlotInk);
        const int mid = int(std::lround(y(power)));
        DrawCaption(target, {int(x0) - kTick - kNumberWidth, mid - line / 2, int(x0) - kTick - 2, mid + line / 2},
                    power == 0 ? "1" : power == 1 ? "10" : "100", Font(), TAlignment::RightJustify, true, false);
    }
    DrawCaption(target, {int(x1) + kTick, int(y1) - line / 2, at.X + kColumnRights[2], int(y1) + line / 2},
                Text("thirdlaw.heading.a"), Font(), TAlignment::LeftJustify, true, false);
    DrawCaption(target, {at.X, int(y0) - line / 2, int(x0) - kTick - 2, int(y0) + line / 2},
                Text("thirdlaw.heading.period"), Font(), TAlignment::RightJustify, true, false);
    // T² = a³, and the bodies on it, the chosen one larger in the table's colour of its row.
    PlotLine(target, x(kLeastLogA), y(1.5 * kLeastLogA), x(kMostLogA), y(1.5 * kMostLogA), 1, kPlotInk);
    for (const Row& row : rows_) {
        const Body& body = kBodies[std::size_t(row.body)];
        const bool chosen = row.body == chosen_;
        PlotDot(target, x(std::log10(body.semiMajorAu)), y(std::log10(body.periodYears)), chosen ? kChosenDot : kDot,
                chosen ? clHighlight : kPlotInk);
    }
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
    top += line;
    DrawPlot(target, {left, top}, line);
    top += kPlotHeight + line + line / 2;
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
