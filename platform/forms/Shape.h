// The shape control: a rectangle or a circle inscribed in its bounds, filled with the brush
// and outlined with the pen (white and black 1-pixel by default).
#pragma once

#include "platform/forms/Control.h"
#include "platform/graphics/Canvas.h"

enum class TShapeType { Rectangle, Circle };
inline constexpr TShapeType stRectangle = TShapeType::Rectangle;
inline constexpr TShapeType stCircle = TShapeType::Circle;

class TShape : public TControl {
public:
    using TControl::TControl;

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape);
    const TBrush& Brush() const { return brush_; }
    void SetBrush(const TBrush& brush);
    const TPen& Pen() const { return pen_; }
    // Width and colour are used; a clear pen draws no outline.
    void SetPen(const TPen& pen);

    void PaintTo(const TPaintTarget& target) override;
    bool ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader) override;
    std::string ClassName() const override { return "TShape"; }

private:
    TShapeType shape_ = stRectangle;
    TBrush brush_;
    TPen pen_;
};
