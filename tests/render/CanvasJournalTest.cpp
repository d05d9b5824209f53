// The journal takes a picture back to any mark exactly, whatever was drawn over it since.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/graphics/BitmapCanvas.h"
#include "render/CanvasJournal.h"

namespace {

// Overlapping copies and exclusive-or lines of every kind the picture draws, with marks between
// them; rewound to earlier marks in turn and drawn on again, each mark's pixels come back.
TEST(CanvasJournal, RewindsToEveryMarkExactly)
{
    TBitmap bitmap(120, 90, 0x102030);
    TBitmapCanvas canvas(bitmap);
    CanvasJournal journal(canvas, bitmap);
    std::mt19937 random(7);
    auto point = [&] { return TPoint{int(random() % 140) - 10, int(random() % 110) - 10}; };
    auto draw = [&] {
        switch (random() % 5) {
        case 0: {   // a sector's fill: a polygon without an outline
            journal.Pen.Style = TPenStyle::Clear;
            journal.Brush.Color = TColor(random() & 0xFFFFFF);
            const TPoint p[] = {point(), point(), point(), point()};
            journal.Polygon(p);
            journal.Pen.Style = TPenStyle::Solid;
            break;
        }
        case 1: {   // an outlined polygon
            journal.Pen = {TColor(random() & 0xFFFFFF), int(random() % 4) + 1, TPenStyle::Solid, TPenMode::Copy};
            journal.Brush.Color = TColor(random() & 0xFFFFFF);
            const TPoint p[] = {point(), point(), point()};
            journal.Polygon(p);
            break;
        }
        case 2:     // the radius line, by exclusive-or, also thin
        case 3: {   // the trace
            const bool xorLine = random() % 5 != 3;
            journal.Pen = {TColor(random() & 0xFFFFFF), int(random() % 6) + 1, TPenStyle::Solid,
                           xorLine ? TPenMode::Xor : TPenMode::Copy};
            const TPoint a = point(), b = point();
            journal.MoveTo(a.X, a.Y);
            journal.LineTo(b.X, b.Y);
            break;
        }
        case 4: {
            journal.Brush.Color = TColor(random() & 0xFFFFFF);
            const TPoint a = point(), b = point();
            journal.FillRect({std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)});
            break;
        }
        }
    };
    std::vector<TBitmap> atMark{bitmap};
    for (int mark = 1; mark <= 60; ++mark) {
        for (unsigned i = random() % 4; i < 4; ++i) draw();
        journal.Mark();
        atMark.push_back(bitmap);
    }
    ASSERT_EQ(journal.Marks(), 61);
    ASSERT_NE(atMark.back(), atMark.front()) << "the drawing changed the picture";
    for (const int back : {59, 40, 41, 12, 0}) {
        journal.RewindTo(back);
        EXPECT_EQ(journal.Marks(), back + 1);
        EXPECT_TRUE(bitmap == atMark[std::size_t(back)]) << "rewound to mark " << back;
        atMark.resize(std::size_t(back) + 1);
        // Drawn on again from there, the journal keeps the new entries.
        for (int again = 0; again < 8; ++again) {
            draw();
            journal.Mark();
            atMark.push_back(bitmap);
        }
    }
    journal.RewindTo(3);
    EXPECT_TRUE(bitmap == atMark[3]);
}

}  // namespace
