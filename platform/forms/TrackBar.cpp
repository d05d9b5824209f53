// The horizontal track bar: a sunken channel, a thumb pointing down at the tick marks below.
#include "platform/forms/TrackBar.h"

#include <algorithm>
#include <cstdlib>

#include "platform/forms/Form.h"
#include "platform/forms/Layout.h"
#include "platform/forms/Look.h"

namespace {
constexpr int ChannelInset = 10;   // from either end to the first and last thumb centre
// The vertical offsets are layout units from the control's top: the channel takes rows 8 to 11,
// the thumb with its point rows 2 to 23, the ticks rows 26 to 29.
constexpr int ChannelTop = 8;
constexpr int ThumbHalf = 5;       // the thumb is 11 pixels wide
constexpr int ThumbTop = 2;
constexpr int ThumbBody = 16;      // rows of the rectangular part; the point follows
constexpr int TickTop = 26;
constexpr int TickLength = 4;
}

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner)
{
    SetTabStop(true);
    SetBounds(0, 0, 150, 45);
}

void TTrackBar::SetMin(int min)
{
    min_ = min;
    // The maximum is pushed up so that min_ <= max_ holds, which std::clamp in SetPosition needs.
    // SetMin(20) on a range of 0 to 10 gives 20 to 20 and moves the position to 20.
    max_ = std::max(max_, min_);
    SetPosition(position_);
    Invalidate();
}

void TTrackBar::SetMax(int max)
{
    max_ = max;
    min_ = std::min(min_, max_);
    SetPosition(position_);
    // Needed even when the position stays the same, since a new range moves the thumb and the
    // ticks.
    Invalidate();
}

void TTrackBar::SetPosition(int position)
{
    // Keys, pages and drags pass values beyond the range and rely on this clamp. At an end the
    // result equals the old position, so OnChange does not fire again.
    position = std::clamp(position, min_, max_);
    if (position == position_) return;
    position_ = position;
    Invalidate();
    // The new position is stored first, so the handler reads it. Values set while loading stay
    // silent.
    if (!Loading() && OnChange) OnChange(this);
}

void TTrackBar::SetFrequency(int frequency)
{
    frequency_ = frequency;
    Invalidate();
}

int TTrackBar::PositionX(int position) const
{
    // The distance between the first and last thumb centres: 129 for a width of 150. Position 5 of
    // 0 to 10 then lies at 10 + 5 * 129 / 10 = 74.
    const int span = Width() - 2 * ChannelInset - 1;
    if (max_ == min_) return ChannelInset;
    return ChannelInset + (position - min_) * span / (max_ - min_);
}

int TTrackBar::PositionAt(int x) const
{
    const int span = Width() - 2 * ChannelInset - 1;
    // An empty range or a control too narrow for the channel would make the division below
    // meaningless or a division by zero.
    if (max_ == min_ || span <= 0) return min_;
    // The nearest position: round((x − inset)·range/span).
    const int range = max_ - min_;
    // Doubling the numerator and adding span rounds to nearest in integers. With span 129 and
    // range 10, x = 74 gives 1409 / 258 = 5, the inverse of PositionX.
    const int scaled = (x - ChannelInset) * range * 2 + span;
    // Integer division truncates towards zero, so a pointer left of the channel is rounded down
    // separately: x = 0 gives -71, hence -1 step, which the clamp turns into min_.
    const int steps = scaled >= 0 ? scaled / (2 * span) : -((-scaled + 2 * span - 1) / (2 * span));
    return std::clamp(min_ + steps, min_, max_);
}

TRect TTrackBar::ThumbRect() const
{
    const int x = PositionX(position_);
    // Right and bottom are excluded, hence the + 1: a centre at 74 covers x 69 to 79.
    return {x - ThumbHalf, ThumbTop, x + ThumbHalf + 1, ThumbTop + ThumbBody + ThumbHalf + 1};
}

void TTrackBar::MouseDown(TPoint pos)
{
    SetFocus();
    const int x = PositionX(position_);
    // The grip widens the area that catches the thumb sideways and over the control's whole
    // height: a grip of 30 reaches 15 units either side of the centre.
    if (ThumbRect().Contains(pos) || (Inside(pos) && std::abs(pos.X - x) <= thumbGrip_ / 2)) {
        dragging_ = true;
        // Remembering where the thumb was caught keeps it from jumping. Caught at 77 with the
        // centre at 74, the offset is 3, and MouseMove subtracts it again.
        dragOffset_ = pos.X - PositionX(position_);
    } else {
        SetPosition(pos.X < PositionX(position_) ? position_ - pageSize_ : position_ + pageSize_);
    }
}

void TTrackBar::MouseMove(TPoint pos)
{
    if (dragging_) SetPosition(PositionAt(pos.X - dragOffset_));
}

void TTrackBar::MouseUp(TPoint)
{
    dragging_ = false;
}

void TTrackBar::KeyDown(TKey key, TShiftState)
{
    switch (key) {
    case TKey::Left:
    case TKey::Up: SetPosition(position_ - 1); break;
    case TKey::Right:
    case TKey::Down: SetPosition(position_ + 1); break;
    case TKey::PageUp: SetPosition(position_ - pageSize_); break;
    case TKey::PageDown: SetPosition(position_ + pageSize_); break;
    case TKey::Home: SetPosition(min_); break;
    case TKey::End: SetPosition(max_); break;
    default: break;
    }
}

void TTrackBar::PaintTo(const TPaintTarget& target)
{
    const TRect all = BoundsRect();
    // Filling with the parent's colour first wipes the thumb from its previous place.
    if (Parent()) FillArea(target, all, Parent()->Color());

    const int line = target.Pen(1);
    const TRect channel = target.Rect({Left() + ChannelInset - 2, Top() + ChannelTop, Left() + Width() - ChannelInset + 2,
                                       Top() + ChannelTop + 4});
    Frame3D(target.pixels, channel, line, clBtnShadow, clBtnHighlight);
    // At one pixel a unit the two nested frames take all 4 rows of the channel, leaving no inside
    // to fill.
    Frame3D(target.pixels, Inset(channel, line), line, cl3DDkShadow, clBtnFace);

    const TColor tick = Enabled() ? clBlack : clGrayText;
    auto drawTick = [&](int position) {
        FillArea(target, Bounds(Left() + PositionX(position), Top() + TickTop, 1, TickLength), tick);
    };
    // A step of zero or less would never reach the end, so then only the last tick is drawn. That
    // tick is separate because the maximum need not fall on a step: 0 to 10 by 4 gives 0, 4, 8 and
    // 10.
    if (frequency_ > 0)
        for (int p = min_; p < max_; p += frequency_) drawTick(p);
    drawTick(max_);

    // The thumb: a raised block whose lower end is a point aimed at the ticks, drawn a unit at a
    // time; at a larger scale each unit is a block of pixels.
    const TRect t = ThumbRect();
    // ThumbRect is relative to the control, while painting needs the form's units, so Left() and
    // Top() are added.
    const TRect body{Left() + t.Left, Top() + t.Top, Left() + t.Right, Top() + t.Top + ThumbBody};
    FillArea(target, body, clBtnFace);
    FillArea(target, {body.Left, body.Top, body.Right - 1, body.Top + 1}, clBtnHighlight);
    FillArea(target, {body.Left, body.Top, body.Left + 1, body.Bottom}, clBtnHighlight);
    FillArea(target, {body.Right - 1, body.Top, body.Right, body.Bottom}, cl3DDkShadow);
    FillArea(target, {body.Right - 2, body.Top + 1, body.Right - 1, body.Bottom}, clBtnShadow);
    // Each row loses a unit on both sides, from 11 wide down to 1. At the tip the highlight and
    // the dark edge share one unit, and the dark edge, drawn later, wins.
    for (int k = 0; k <= ThumbHalf; ++k) {
        const int y = body.Bottom + k;
        const int left = body.Left + k;
        const int right = body.Right - k;   // excluded
        FillArea(target, {left, y, right, y + 1}, clBtnFace);
        FillArea(target, {left, y, left + 1, y + 1}, clBtnHighlight);
        FillArea(target, {right - 1, y, right, y + 1}, cl3DDkShadow);
        // At the tip this unit would lie outside the point, so it is skipped.
        if (right - 2 > left) FillArea(target, {right - 2, y, right - 1, y + 1}, clBtnShadow);
    }

    if (ShowsFocus()) DrawFocusRect(target, all);
}

bool TTrackBar::ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader)
{
    // Values go through the setters, so order matters: a Position read before its Min and Max is
    // clamped to the range set at that moment.
    if (name == "Min") SetMin(reader.Integer(value));
    else if (name == "Max") SetMax(reader.Integer(value));
    else if (name == "Position") SetPosition(reader.Integer(value));
    else if (name == "PageSize") SetPageSize(reader.Integer(value));
    else if (name == "Frequency") SetFrequency(reader.Integer(value));
    else if (name == "ThumbGrip") SetThumbGrip(reader.Integer(value));
    else if (name == "OnChange") OnChange = reader.NotifyHandler(value);
    else return TWinControl::ReadProperty(name, value, reader);
    return true;
}

std::optional<TAccessible> TTrackBar::Describe() const
{
    TAccessible node;
    node.role = TAccessRole::Slider;
    node.name = AccessibleName();
    node.value = position_;
    node.min = min_;
    node.max = max_;
    // The texts are counted from the minimum: with min_ 5, position 7 takes entry 2. A position
    // without an entry leaves valueText unset.
    const std::size_t index = std::size_t(position_ - min_);
    if (position_ >= min_ && index < valueTexts_.size()) node.valueText = valueTexts_[index];
    return node;
}

void TTrackBar::Act(TAccessAction action, int value)
{
    // This takes the same path as a drag, so the value is clamped and OnChange fires; other
    // actions are ignored.
    if (action == TAccessAction::SetValue) SetPosition(value);
}
