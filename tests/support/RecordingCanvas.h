// A drawing surface that records each call with the pen and brush it was made with.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics/Canvas.h"

struct CanvasCall {
    enum class Kind { FillRect, Line, Polygon, Draw } kind;
    std::vector<TPoint> points;   // line: from, to; polygon: vertices; rect: top-left, bottom-right
    TPen pen;
    TBrush brush;
};

class RecordingCanvas final : public TCanvas {
public:
    void FillRect(const TRect& rect) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polygon(std::span<const TPoint> points) override;
    void Draw(int x, int y, const TBitmap& picture) override;

    std::vector<CanvasCall> calls;

    std::vector<CanvasCall> Lines() const { return Only(CanvasCall::Kind::Line); }
    std::vector<CanvasCall> Polygons() const { return Only(CanvasCall::Kind::Polygon); }

private:
    std::vector<CanvasCall> Only(CanvasCall::Kind kind) const;
    TPoint penPos_;
};
