// A drawing surface that records each call with the pen and brush it was made with.
#include "tests/support/RecordingCanvas.h"

// Stores each drawing call with the pen and brush in force at that moment, in call order. MoveTo
// logs nothing and only sets where the next line starts.
void RecordingCanvas::FillRect(const TRect& rect)
{
    calls.push_back({CanvasCall::Kind::FillRect, {{rect.Left, rect.Top}, {rect.Right, rect.Bottom}},
                     Pen, Brush});
}

void RecordingCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

void RecordingCanvas::LineTo(int x, int y)
{
    calls.push_back({CanvasCall::Kind::Line, {penPos_, {x, y}}, Pen, Brush});
    // Lets lines chain: after MoveTo(0, 0), LineTo(5, 0) and LineTo(5, 5), the second line runs
    // from (5, 0).
    penPos_ = {x, y};
}

void RecordingCanvas::Polygon(std::span<const TPoint> points)
{
    calls.push_back({CanvasCall::Kind::Polygon, {points.begin(), points.end()}, Pen, Brush});
}

void RecordingCanvas::Draw(int x, int y, const TBitmap&)
{
    calls.push_back({CanvasCall::Kind::Draw, {{x, y}}, Pen, Brush});
}

std::vector<CanvasCall> RecordingCanvas::Only(CanvasCall::Kind kind) const
{
    std::vector<CanvasCall> found;
    for (const auto& call : calls)
        if (call.kind == kind) found.push_back(call);
    return found;
}
