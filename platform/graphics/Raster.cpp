// Span generation for lines, wide lines and polygons. Coordinates may lie anywhere in the int
// range, so differences are taken in 64 bits and products of two differences in 128 bits.
#include "platform/graphics/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using Long = std::int64_t;
__extension__ using Wide = __int128;

Long FloorDiv(Wide num, Wide den)
{
    if (den < 0) num = -num, den = -den;
    Wide q = num / den;
    if (num % den != 0 && num < 0) --q;
    return Long(q);
}

Long CeilDiv(Wide num, Wide den) { return -FloorDiv(-num, den); }

Long Clamp(Long v, Long lo, Long hi) { return std::min(std::max(v, lo), hi); }

struct Point64 {
    Long X = 0;
    Long Y = 0;
};

// Appends pixel (x, y), joining it to the last span when it continues that span's row.
void AddPixel(Long x, Long y, TSpanList& out, std::size_t first)
{
    if (out.size() > first) {
        TSpan& last = out.back();
        if (last.Y == y && x == last.X1) {
            ++last.X1;
            return;
        }
        if (last.Y == y && x == last.X0 - 1) {
            --last.X0;
            return;
        }
    }
    out.push_back({int(y), int(x), int(x) + 1});
}

// Lines reaching further than this beyond the clip rectangle are cut before the exact
// inside test, which keeps its products within range and the real-valued estimates precise.
constexpr Long kFar = Long(1) << 15;
// Wider pens would cover any bitmap anyway.
constexpr int kMaxPenWidth = 1 << 16;

bool IsFar(Point64 p, const TRect& clip)
{
    return p.X < clip.Left - kFar || p.X > clip.Right + kFar || p.Y < clip.Top - kFar ||
           p.Y > clip.Bottom + kFar;
}

// Liang–Barsky: the part of segment a–b inside the box, endpoints rounded to whole pixels
// (this moves a far-reaching line by at most half a pixel). False when nothing is inside.
bool CutSegment(Point64& a, Point64& b, double left, double top, double right, double bottom)
{
    const double dx = double(b.X - a.X), dy = double(b.Y - a.Y);
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {double(a.X) - left, right - double(a.X), double(a.Y) - top,
                         bottom - double(a.Y)};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
    const Point64 start = a;
    a = {std::llround(double(start.X) + t0 * dx), std::llround(double(start.Y) + t0 * dy)};
    b = {std::llround(double(start.X) + t1 * dx), std::llround(double(start.Y) + t1 * dy)};
    return true;
}

// The capsule of a wide line in doubled coordinates, where every pixel centre and every
// even-width pen corner has whole coordinates: pixel (i, j) is the point (2i, 2j).
class TCapsule {
public:
    TCapsule(Point64 a, Point64 b, int width) : r_(width)
    {
        const Long shift = width % 2 ? 0 : -1;
        a_ = {2 * a.X + shift, 2 * a.Y + shift};
        b_ = {2 * b.X + shift, 2 * b.Y + shift};
        d_ = {b_.X - a_.X, b_.Y - a_.Y};
        dd_ = d_.X * d_.X + d_.Y * d_.Y;
        length_ = std::sqrt(double(dd_));
    }

    Long FirstRow() const { return CeilDiv(std::min(a_.Y, b_.Y) - r_, 2); }
    Long LastRow() const { return FloorDiv(std::max(a_.Y, b_.Y) + r_, 2); }

    // Exact: is the pixel centre within the pen's half width of the segment?
    bool Inside(Long i, Long j) const
    {
        const Long px = 2 * i - a_.X, py = 2 * j - a_.Y;
        const Long along = px * d_.X + py * d_.Y;
        if (dd_ == 0 || along <= 0) return px * px + py * py <= r_ * r_;
        if (along >= dd_) {
            const Long qx = 2 * i - b_.X, qy = 2 * j - b_.Y;
            return qx * qx + qy * qy <= r_ * r_;
        }
        const Wide cross = Wide(px) * d_.Y - Wide(py) * d_.X;
        return cross * cross <= Wide(r_ * r_) * dd_;
    }

    // A real interval of doubled x holding every inside pixel of row j, a little too wide;
    // false when the row misses the capsule.
    bool RowEstimate(Long j, double& lo, double& hi) const
    {
        constexpr double slack = 0.02;
        const double r = double(r_) + slack;
        const double y = double(2 * j);
        lo = INFINITY;
        hi = -INFINITY;
        auto add = [&](double l, double h) {
            if (l > h) return;
            lo = std::min(lo, l);
            hi = std::max(hi, h);
        };
        // The round ends.
        for (const Point64& c : {a_, b_}) {
            const double dy = y - double(c.Y);
            if (std::abs(dy) <= r) {
                const double half = std::sqrt(r * r - dy * dy);
                add(double(c.X) - half, double(c.X) + half);
            }
        }
        // The band between them: distance from the line at most r, projection on the segment.
        if (dd_ != 0) {
            const double dx = double(d_.X), dyd = double(d_.Y);
            const double ry = y - double(a_.Y);
            double bandLo = -INFINITY, bandHi = INFINITY;
            auto limit = [&](double coef, double from, double to) {
                // coef·(x − a.x) within [from, to]
                if (coef == 0.0) {
                    if (from > 0.0 || to < 0.0) bandLo = INFINITY, bandHi = -INFINITY;
                    return;
                }
                double l = from / coef, h = to / coef;
                if (coef < 0.0) std::swap(l, h);
                bandLo = std::max(bandLo, double(a_.X) + l);
                bandHi = std::min(bandHi, double(a_.X) + h);
            };
            limit(dyd, ry * dx - r * length_, ry * dx + r * length_);
            limit(dx, -ry * dyd, double(dd_) - ry * dyd);
            add(bandLo, bandHi);
        }
        return lo <= hi;
    }

private:
    Point64 a_, b_, d_;
    Long r_;
    Long dd_;
    double length_;
};

// MergeSpans for the spans from index `first` on, leaving those before untouched.
void MergeTail(TSpanList& spans, std::size_t first)
{
    const auto begin = spans.begin() + std::ptrdiff_t(first);
    std::sort(begin, spans.end(), [](const TSpan& l, const TSpan& r) {
        return l.Y != r.Y ? l.Y < r.Y : l.X0 < r.X0;
    });
    std::size_t kept = first;
    for (std::size_t k = first; k < spans.size(); ++k) {
        const TSpan s = spans[k];
        if (s.X0 >= s.X1) continue;
        if (kept > first && spans[kept - 1].Y == s.Y && s.X0 <= spans[kept - 1].X1)
            spans[kept - 1].X1 = std::max(spans[kept - 1].X1, s.X1);
        else
            spans[kept++] = s;
    }
    spans.resize(kept);
}

}  // namespace

void ThinLineSpans(TPoint from, TPoint to, const TRect& clip, TSpanList& out)
{
    const Long dx = Long(to.X) - from.X, dy = Long(to.Y) - from.Y;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const Long major = xMajor ? std::abs(dx) : std::abs(dy);
    const Long minor = xMajor ? std::abs(dy) : std::abs(dx);
    if (major == 0 || clip.IsEmpty()) return;
    const Long stepX = dx < 0 ? -1 : 1, stepY = dy < 0 ? -1 : 1;

    // Steps i = 0 … major − 1 whose major coordinate lies in the clip rectangle.
    const Long start = xMajor ? from.X : from.Y;
    const Long step = xMajor ? stepX : stepY;
    const Long low = xMajor ? clip.Left : clip.Top;
    const Long high = (xMajor ? clip.Right : clip.Bottom) - 1;
    Long first = step > 0 ? low - start : start - high;
    Long last = step > 0 ? high - start : start - low;
    first = std::max<Long>(first, 0);
    last = std::min(last, major - 1);
    if (first > last) return;

    // Bresenham's error term in closed form: i·minor = q·major + rem.
    const Wide product = Wide(first) * minor;
    Long q = Long(product / major), rem = Long(product % major);
    const std::size_t mark = out.size();
    for (Long i = first; i <= last; ++i) {
        const Long offset = q + (2 * rem >= major ? 1 : 0);
        const Long x = xMajor ? from.X + stepX * i : from.X + stepX * offset;
        const Long y = xMajor ? from.Y + stepY * offset : from.Y + stepY * i;
        if (x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom)
            AddPixel(x, y, out, mark);
        rem += minor;
        if (rem >= major) rem -= major, ++q;
    }
}

void WideLineSpans(TPoint from, TPoint to, int width, const TRect& clip, TSpanList& out)
{
    if (clip.IsEmpty()) return;
    width = std::min(width, kMaxPenWidth);
    Point64 a{from.X, from.Y}, b{to.X, to.Y};
    const Long reach = width / 2 + 1;
    if (std::max(a.X, b.X) + reach < clip.Left || std::min(a.X, b.X) - reach >= clip.Right ||
        std::max(a.Y, b.Y) + reach < clip.Top || std::min(a.Y, b.Y) - reach >= clip.Bottom)
        return;
    if (IsFar(a, clip) || IsFar(b, clip)) {
        const double margin = double(width) + 2.0;
        if (!CutSegment(a, b, clip.Left - margin, clip.Top - margin, clip.Right + margin,
                        clip.Bottom + margin))
            return;
    }

    const TCapsule capsule(a, b, width);
    const Long firstRow = std::max<Long>(capsule.FirstRow(), clip.Top);
    const Long lastRow = std::min<Long>(capsule.LastRow(), clip.Bottom - 1);
    for (Long j = firstRow; j <= lastRow; ++j) {
        double lo, hi;
        if (!capsule.RowEstimate(j, lo, hi)) continue;
        // The estimate is a little too wide: trim it to the exact test. The capsule is convex,
        // so the row's inside pixels are one run.
        const double left = std::max(std::ceil(lo / 2.0), double(clip.Left));
        const double right = std::min(std::floor(hi / 2.0), double(clip.Right - 1));
        if (left > right) continue;
        Long i0 = Long(left), i1 = Long(right);
        while (i0 <= i1 && !capsule.Inside(i0, j)) ++i0;
        while (i1 >= i0 && !capsule.Inside(i1, j)) --i1;
        if (i0 <= i1) out.push_back({int(j), int(i0), int(i1) + 1});
    }
}

void PenLineSpans(TPoint from, TPoint to, int width, const TRect& clip, TSpanList& out)
{
    if (width <= 1)
        ThinLineSpans(from, to, clip, out);
    else
        WideLineSpans(from, to, width, clip, out);
}

void PolygonSpans(std::span<const TPoint> points, const TRect& clip, TSpanList& out)
{
    if (points.size() < 3 || clip.IsEmpty()) return;
    Long top = points[0].Y, bottom = points[0].Y;
    for (const TPoint& p : points) {
        top = std::min<Long>(top, p.Y);
        bottom = std::max<Long>(bottom, p.Y);
    }
    const Long firstRow = std::max<Long>(top, clip.Top);
    const Long endRow = std::min<Long>(bottom, clip.Bottom);

    // Each edge holds its upper end and not its lower one, so a vertex where the boundary
    // passes through counts once and a peak or a dip counts twice or not at all. The edges in
    // the order their rows begin, and those the row crosses: a many-sided fan costs its rows
    // times the edges each crosses, not times all its edges.
    std::vector<std::size_t> edges;
    for (std::size_t k = 0; k < points.size(); ++k)
        if (points[k].Y != points[(k + 1) % points.size()].Y) edges.push_back(k);
    const auto topOf = [&](std::size_t k) { return std::min(points[k].Y, points[(k + 1) % points.size()].Y); };
    const auto bottomOf = [&](std::size_t k) { return std::max(points[k].Y, points[(k + 1) % points.size()].Y); };
    std::sort(edges.begin(), edges.end(), [&](std::size_t a, std::size_t b) { return topOf(a) < topOf(b); });
    std::vector<std::size_t> crossed;
    std::size_t next = 0;

    // Where each edge crosses the row, as the first pixel at or right of the crossing. Rounding
    // up keeps the crossings in order, so pairing the rounded values pairs the true ones.
    std::vector<Long> crossings;
    crossings.reserve(points.size());
    for (Long j = firstRow; j < endRow; ++j) {
        for (; next < edges.size() && topOf(edges[next]) <= j; ++next) crossed.push_back(edges[next]);
        std::erase_if(crossed, [&](std::size_t k) { return bottomOf(k) <= j; });
        crossings.clear();
        for (const std::size_t k : crossed) {
            const TPoint& p = points[k];
            const TPoint& q = points[(k + 1) % points.size()];
            const Long x = p.X + CeilDiv(Wide(j - p.Y) * (Long(q.X) - p.X), Long(q.Y) - p.Y);
            crossings.push_back(Clamp(x, clip.Left, clip.Right));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
            if (crossings[k] < crossings[k + 1])
                out.push_back({int(j), int(crossings[k]), int(crossings[k + 1])});
    }
}

void OutlineSpans(std::span<const TPoint> points, int width, const TRect& clip, TSpanList& out)
{
    const std::size_t mark = out.size();
    for (std::size_t k = 0; k < points.size(); ++k)
        PenLineSpans(points[k], points[(k + 1) % points.size()], width, clip, out);
    MergeTail(out, mark);
}

void MergeSpans(TSpanList& spans) { MergeTail(spans, 0); }
