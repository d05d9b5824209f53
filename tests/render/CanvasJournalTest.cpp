// The journal takes a picture back to any mark exactly, whatever was drawn over it since.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/graphics/BitmapCanvas.h"
#include "render/CanvasJournal.h"

namespace {

// Overlapping copies and exclusive-or lines of every kind the picture draws, chosen by `random`.
void DrawSomething(CanvasJournal& journal, std::mt19937& random)
{
    auto point = [&] { return TPoint{int(random() % 140) - 10, int(random() % 110) - 10}; };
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
}

// Rewound to earlier marks in turn and drawn on again, each mark's pixels come back.
TEST(CanvasJournal, RewindsToEveryMarkExactly)
{
    TBitmap bitmap(120, 90, 0x102030);
    TBitmapCanvas canvas(bitmap);
    CanvasJournal journal(canvas, bitmap);
    std::mt19937 random(7);
    const auto draw = [&] { DrawSomething(journal, random); };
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

namespace {

// Entry k drawn the same way whenever it is drawn, from the mark before: a few primitives of
// its own seed.
void DrawEntry(CanvasJournal& journal, int k)
{
    std::mt19937 random(static_cast<unsigned>(k) * 2654435761u);
    for (unsigned i = random() % 4; i < 4; ++i) DrawSomething(journal, random);
    journal.Mark();
}

// Sent to marks far and near, forwards and back, drawn or not yet, passing the pictures it keeps
// and landing beside them, with a rewind between that forgets: every mark's pixels come back,
// and the frame composed from what the canvas damaged shows them too.
TEST(CanvasJournal, GoesToEveryMarkExactlyFromThePicturesItKeeps)
{
    constexpr int kMarks = 120;
    std::vector<TBitmap> atMark{TBitmap(130, 100, 0x102030)};
    {
        TBitmap bitmap = atMark.front();
        TBitmapCanvas canvas(bitmap);
        CanvasJournal straight(canvas, bitmap);
        for (int k = 1; k <= kMarks; ++k) {
            DrawEntry(straight, k);
            atMark.push_back(bitmap);
        }
    }
    TBitmap bitmap = atMark.front();
    TBitmap composed = bitmap;
    TBitmapCanvas canvas(bitmap);
    CanvasJournal journal(canvas, bitmap);
    for (int k = 1; k <= 20; ++k) DrawEntry(journal, k);
    const auto drawNext = [&](int k) { DrawEntry(journal, k); };
    const int every = CanvasJournal::kPicturesEvery;
    const std::vector<int> targets{kMarks, 3, every * 5 + 1, every * 5 - 1, every * 2, 0, every * 7 + 3, every * 7 - 5,
                                   every - 1, kMarks - 1, 1, every * 3 + every / 2, every * 3 + every / 2 + 1};
    for (const int target : targets) {
        journal.GoTo(target, drawNext);
        EXPECT_EQ(journal.At(), target);
        EXPECT_TRUE(bitmap == atMark[std::size_t(target)]) << "gone to mark " << target;
        for (const TRect& r : canvas.TakeDamage())
            for (int y = r.Top; y < r.Bottom; ++y)
                for (int x = r.Left; x < r.Right; ++x) composed.Pixel(x, y) = bitmap.Pixel(x, y);
        EXPECT_TRUE(composed == bitmap) << "composed at mark " << target;
    }
    ASSERT_GT(journal.PictureBytes(), 0u) << "pictures were kept on the way";
    // Taken back and forgotten, then drawn on differently: the pictures kept past it go too.
    journal.GoTo(every * 4, drawNext);
    journal.RewindTo(every + 2);
    EXPECT_TRUE(bitmap == atMark[std::size_t(every + 2)]);
    EXPECT_EQ(journal.Marks(), every + 3);
    std::mt19937 other(99);
    atMark.resize(std::size_t(every) + 3);
    for (int k = every + 3; k <= every * 3; ++k) {
        DrawSomething(journal, other);
        journal.Mark();
        atMark.push_back(bitmap);
    }
    for (const int target : {every * 2 + 1, 0, every * 3, every * 2}) {
        journal.GoTo(target, [](int) { FAIL() << "every mark is drawn"; });
        EXPECT_TRUE(bitmap == atMark[std::size_t(target)]) << "gone to mark " << target << " of the new drawing";
    }
}

}  // namespace
