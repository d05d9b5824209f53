// Turns drawing primitives into spans, runs of pixels on one scan line, clipped to a rectangle.
// The drawing surface applies the pen mode to the spans afterwards, once per pixel.
#pragma once

#include <span>
#include <vector>

#include "platform/graphics/Geometry.h"

// Pixels X0 … X1 − 1 of row Y.
struct TSpan {
    int Y = 0;
    int X0 = 0;
    int X1 = 0;
    friend bool operator==(const TSpan&, const TSpan&) = default;
};

using TSpanList = std::vector<TSpan>;

// Each function appends to `out`; within one call no pixel is listed twice.

// The 1-pixel line from `from` towards `to`: every pixel once, `to` itself left out, nothing
// for a zero-length line. The pixel i steps along the longer axis lies round(i·minor/major)
// steps along the shorter one, halves rounding away from `from`.
void ThinLineSpans(TPoint from, TPoint to, const TRect& clip, TSpanList& out);

// A line of pen width `width` > 1: the pixels within width/2 of the segment, so round ends
// that include both points. A point (x, y) stands for the pixel centre (x, y) when the width
// is odd and for the corner (x − ½, y − ½) when it is even: a 5-pixel pen covers a round dot
// of 21 pixels, a 2-pixel pen the block x − 1 … x, y − 1 … y.
void WideLineSpans(TPoint from, TPoint to, int width, const TRect& clip, TSpanList& out);

// ThinLineSpans for widths up to 1, WideLineSpans above.
void PenLineSpans(TPoint from, TPoint to, int width, const TRect& clip, TSpanList& out);

// The inside of the polygon by the even-odd rule, pixel (i, j) sampled at the point (i, j):
// left and top edges are inside, right and bottom edges outside, so polygons sharing an edge
// never share a pixel and the square (0,0)-(10,0)-(10,10)-(0,10) covers 10 × 10 pixels.
void PolygonSpans(std::span<const TPoint> points, const TRect& clip, TSpanList& out);

// The closed outline of the polygon, every edge drawn with the pen width; corners and crossings
// where the edges overlap are listed once.
void OutlineSpans(std::span<const TPoint> points, int width, const TRect& clip, TSpanList& out);

// Sorts the spans by row and joins those that touch or overlap, so each pixel is listed once.
void MergeSpans(TSpanList& spans);
