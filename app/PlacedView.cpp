// The placed stretches drawn, and their handles dragged along the path.
#include "app/PlacedView.h"

#include <cmath>
#include <string>

#include "lesson/ChosenOrbit.h"
#include "render/PlacedStretches.h"
#include "words/Numbers.h"
#include "words/Words.h"

namespace {

constexpr TColor kHandleRing = 0xFFFFFF;
constexpr TColor kSelectedRing = 0x000000;
// Hundredths of T a twin's or a screen reader's slider moves the start by.
constexpr int kPositions = 100;
// Between the path and a handle's edge, in the window's units.
constexpr double kHandleGap = 2.0;
// How far before a start, in periods, the path shows which way is back along it.
constexpr double kBeforeStart = 0.01;

}  // namespace

PlacedView::PlacedView(TForm& form, const Lesson& lesson, Place place, std::string separator)
    : lesson_(lesson), place_(std::move(place)), separator_(std::move(separator))
{
    for (std::size_t i = 0; i < handles_.size(); ++i) {
        TDragHandle* handle = new TDragHandle(&form);
        const std::string n = std::to_string(i + 1);
        handle->SetName("shpZacatek" + n);
        handle->SetAccessibleName(Text("placed.handle", {{"n", n}}));
        handle->SetVisible(false);
        // Read after the panel whose stretches they place, and in their own order as they move.
        handle->SetReadingGroup(2);
        handle->SetBounds(0, 0, kHandleSize, kHandleSize);
        handle->SetBrush({kAreaColors[i]});
        handle->SetPen({kHandleRing, 2});
        const int stretch = static_cast<int>(i);
        handle->OnDrag = [this, stretch](TPoint p) { Drag(stretch, p); };
        handle->OnSetPosition = [this, stretch](int position) {
            place_([stretch, position](PlacedStretches& placed) { placed.MoveTo(stretch, position / double(kPositions)); });
        };
        handle->SetParent(&form);
        handles_[i] = handle;
    }
}

PlanetSoFar PlacedView::Planet() const
{
    const SweptOrbit& running = lesson_.Orbit().AsChosen()->Swept();
    PlanetSoFar planet{lesson_.RevolutionClosed() ? 1.0 : double(running.tick) / kTicksPerRevolution, std::nullopt};
    if (running.tick > 0 && running.tick < kTicksPerRevolution) planet.radiusTo = running.pos;
    return planet;
}

void PlacedView::Drag(int stretch, TPoint formPoint)
{
    const PlacedStretches* placed = lesson_.Placed();
    if (!placed) return;
    const Vec2 at = FromCanvas(frame_, {formPoint.X - paintBounds_.Left, formPoint.Y - paintBounds_.Top});
    const double start = NearestTime(placed->Path(), at);
    place_([stretch, start](PlacedStretches& p) { p.MoveTo(stretch, start); });
}

void PlacedView::Show(const SweptFrame& frame, const TRect& paintBounds, OrbitView& view, bool again,
                      const HandleClearance& clear)
{
    const PlacedStretches* placed = lesson_.Placed();
    const bool pictureShown = !lesson_.Blank() && !lesson_.HelpShown();
    for (std::size_t i = 0; i < handles_.size(); ++i)
        handles_[i]->SetVisible(placed && pictureShown && static_cast<int>(i) < placed->Count());
    if (!placed) {
        shown_.reset();
        return;
    }
    frame_ = frame;
    paintBounds_ = paintBounds;
    const std::vector<AreaSpan> spans = placed->Spans();
    if (onCanvas_.path != &placed->Path() || onCanvas_.frame.pixelsPerUnit != frame.pixelsPerUnit ||
        onCanvas_.frame.sun != frame.sun || onCanvas_.scale != view.scale) {
        onCanvas_ = PathOnCanvasOf(placed->Path(), frame, view.scale);
        again = true;
    }
    if (again || lesson_.Run() != drawnRun_ || !shown_ || spans.size() != shown_->spans.size()) {
        shown_ = DrawPlacedStretches(onCanvas_, spans, Planet(), view);
        drawnRun_ = lesson_.Run();
    } else {
        // Only the fans that moved, where they were and where they are: the rest stays drawn.
        for (std::size_t i = 0; i < spans.size(); ++i) {
            if (spans[i].begin == shown_->spans[i].begin && spans[i].end == shown_->spans[i].end) continue;
            MovePlacedStretches(onCanvas_, spans, Planet(), *shown_, view);
            break;
        }
    }
    for (std::size_t i = 0; i < spans.size(); ++i) {
        TDragHandle* handle = handles_[i];
        // Beside the start, away from the sun: the path, the fill and the planet stay seen.
        const auto inWindow = [&](double time) {
            const TPoint p = ToCanvas(frame, PointAt(placed->Path(), time));
            return HandlePoint{double(paintBounds.Left + p.X), double(paintBounds.Top + p.Y)};
        };
        const HandlePoint sun{double(paintBounds.Left + frame.sun.X), double(paintBounds.Top + frame.sun.Y)};
        const TRect r = HandleBounds(inWindow(spans[i].begin), sun, inWindow(spans[i].begin - kBeforeStart), kHandleSize,
                                     kHandleGap, clear);
        if (handle->Left() != r.Left || handle->Top() != r.Top) handle->SetBounds(r.Left, r.Top, kHandleSize, kHandleSize);
        const bool selected = placed->Selected() == static_cast<int>(i);
        const TPen pen{selected ? kSelectedRing : kHandleRing, selected ? 5 : 2};
        if (handle->Pen().Color != pen.Color || handle->Pen().Width != pen.Width) handle->SetPen(pen);
        const int position = int(std::lround(spans[i].begin * kPositions)) % kPositions;
        handle->SetPosition(position, kPositions - 1, Decimal(spans[i].begin, 2, separator_) + " T");
    }
}
