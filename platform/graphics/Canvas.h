// The drawing surface: pen and brush state plus the primitives the program draws with.
#pragma once

#include <span>

#include "platform/graphics/Bitmap.h"

enum class TPenStyle { Solid, Clear };   // Clear: shapes are filled without an outline
enum class TPenMode { Copy, Xor };       // Xor: the pen colour is xor-ed into the pixels

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = TPenStyle::Solid;
    TPenMode Mode = TPenMode::Copy;
};

struct TBrush {
    TColor Color = clWhite;
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    TPen Pen;
    TBrush Brush;

    // Fills the rectangle, right and bottom edges excluded, with the brush colour.
    virtual void FillRect(const TRect& rect) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // Draws with the pen from the current position to (x, y), which becomes the current
    // position. A 1-pixel line leaves out its end point; wider lines have round ends.
    virtual void LineTo(int x, int y) = 0;
    // Fills the polygon with the brush and outlines it with the pen unless the pen is clear.
    virtual void Polygon(std::span<const TPoint> points) = 0;
    // Copies the picture with its top-left corner at (x, y).
    virtual void Draw(int x, int y, const TBitmap& picture) = 0;
};
