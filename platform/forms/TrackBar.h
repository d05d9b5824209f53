// The horizontal track bar: a thumb on a sunken channel with tick marks below. The thumb is
// dragged, a click beside it moves one page towards the click, and the arrow keys, Home, End,
// PageUp and PageDown move it; OnChange follows every change of Position.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/WinControl.h"

class TTrackBar : public TWinControl {
public:
    explicit TTrackBar(TComponent* owner);

    int Min() const { return min_; }
    void SetMin(int min);
    int Max() const { return max_; }
    void SetMax(int max);
    int Position() const { return position_; }
    // Clamped to Min … Max.
    void SetPosition(int position);
    int PageSize() const { return pageSize_; }
    void SetPageSize(int pageSize) { pageSize_ = pageSize; }
    // A tick mark every Frequency positions, and at the end.
    int Frequency() const { return frequency_; }
    void SetFrequency(int frequency);

    // How wide, in units, the strip around the thumb's centre is that grabs it: for a finger, wider
    // than the thumb; 0, the thumb alone.
    int ThumbGrip() const { return thumbGrip_; }
    void SetThumbGrip(int grip) { thumbGrip_ = grip; }

    TNotifyEvent OnChange;

    // The positions Min … Max in words, for screen readers ("slow", "normal", "fast").
    void SetValueTexts(std::vector<std::string> texts) { valueTexts_ = std::move(texts); }
    std::optional<TAccessible> Describe() const override;
    // Setting a value moves the thumb as the keys do, OnChange included.
    void Act(TAccessAction action, int value) override;

    // The thumb's rectangle and the x of a position, in the control's pixels.
    TRect ThumbRect() const;
    int PositionX(int position) const;

    void KeyDown(TKey key, TShiftState shift) override;
    void PaintTo(const TPaintTarget& target) override;
    bool ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader) override;
    std::string ClassName() const override { return "TTrackBar"; }

protected:
    void MouseDown(TPoint pos) override;
    void MouseMove(TPoint pos) override;
    void MouseUp(TPoint pos) override;

private:
    std::vector<std::string> valueTexts_;
    int PositionAt(int x) const;

    int min_ = 0;
    int max_ = 10;
    int position_ = 0;
    int pageSize_ = 2;
    int frequency_ = 1;
    bool dragging_ = false;
    int dragOffset_ = 0;       // pointer x minus thumb centre when the drag began
    int thumbGrip_ = 0;
};
