// Shapes: a filled rectangle or circle with an outline of the pen's width inside the bounds.
#include "platform/forms/Shape.h"

#include <algorithm>
#include <cstdint>

#include "platform/forms/Layout.h"
#include "platform/forms/Look.h"

void TShape::SetShape(TShapeType shape)
{
    shape_ = shape;
    Invalidate();
}

void TShape::SetBrush(const TBrush& brush)
{
    brush_ = brush;
    Invalidate();
}

void TShape::SetPen(const TPen& pen)
{
    pen_ = pen;
    Invalidate();
}

void TShape::PaintTo(const TPaintTarget& target)
{
    const int pen = pen_.Style == TPenStyle::Clear ? 0 : target.Pen(pen_.Width);
    TRect box = target.Rect(BoundsRect());
    if (shape_ == stRectangle) {
        FillPixels(target.pixels, box, pen > 0 ? pen_.Color : brush_.Color);
        FillPixels(target.pixels, Inset(box, pen), brush_.Color);
        return;
    }
    // The circle is the largest that fits, centred. A pixel belongs to an ellipse when its
    // centre does: ((x − cx)/a)² + ((y − cy)/b)² ≤ 1; the outline is what lies inside the
    // ellipse but not inside the one `pen` pixels smaller.
    const int size = std::min(box.Width(), box.Height());
    box = Bounds(box.Left + (box.Width() - size) / 2, box.Top + (box.Height() - size) / 2, size, size);
    const double c = size / 2.0;
    const double outer = c * c;
    const double inner = (c - pen) * (c - pen);
    const TRect r = Intersect(box, target.pixels.BoundsRect());
    const std::uint32_t penPixel = target.pixels.Native(pen_.Color);
    const std::uint32_t brushPixel = target.pixels.Native(brush_.Color);
    for (int y = r.Top; y < r.Bottom; ++y) {
        const double dy = y - box.Top + 0.5 - c;
        std::uint32_t* row = target.pixels.Row(y);
        for (int x = r.Left; x < r.Right; ++x) {
            const double dx = x - box.Left + 0.5 - c;
            const double d = dx * dx + dy * dy;
            if (d > outer) continue;
            row[x] = (pen > 0 && (c <= pen || d > inner)) ? penPixel : brushPixel;
        }
    }
}

bool TShape::ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader)
{
    if (name == "Shape") SetShape(reader.Enum<TShapeType>(value, {{"stRectangle", stRectangle}, {"stCircle", stCircle}}));
    else if (name == "Brush.Color") SetBrush({reader.Color(value)});
    else if (name == "Pen.Color") {
        TPen pen = pen_;
        pen.Color = reader.Color(value);
        SetPen(pen);
    } else if (name == "Pen.Width") {
        TPen pen = pen_;
        pen.Width = reader.Integer(value);
        SetPen(pen);
    } else if (name == "Pen.Style") {
        TPen pen = pen_;
        pen.Style = reader.Enum<TPenStyle>(value, {{"psSolid", TPenStyle::Solid}, {"psClear", TPenStyle::Clear}});
        SetPen(pen);
    } else return TControl::ReadProperty(name, value, reader);
    return true;
}
