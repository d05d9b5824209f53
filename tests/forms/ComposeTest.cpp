// Composition: form colour, then non-windowed controls in creation order, then windowed ones;
// transparency; and presenting only what changed.
#include "tests/forms/FormsFixture.h"

#include "platform/forms/Look.h"

namespace {

class ComposeTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        form = Make<TfrmStack>();
        id = form->Handle();
    }
    TColor At(int x, int y) { return backend.Frame(id).Pixel(x, y); }
    const OffscreenBackend::Window& Window() { return backend.WindowOf(id); }

    TfrmStack* form = nullptr;
    WindowId id = 0;
};

TEST_F(ComposeTest, LayersFollowKindThenCreationOrder)
{
    EXPECT_EQ(At(1, 1), clBtnHighlight) << "button bevel, inside the focus rim";
    EXPECT_EQ(At(30, 15), clBtnFace) << "the windowed button lies over the later red shape";
    EXPECT_EQ(At(30, 35), clRed);
    EXPECT_EQ(At(45, 25), clYellow) << "the later shape lies over the earlier one";
    EXPECT_EQ(At(90, 5), clWhite) << "form colour";
    EXPECT_EQ(At(75, 55), clBlack) << "the custom control's Paint";
}

TEST_F(ComposeTest, TransparentImageLeavesOutItsBottomLeftColour)
{
    const TImage* img = form->imgKey;
    EXPECT_EQ(img->Width(), 6) << "AutoSize takes the picture's size";
    EXPECT_EQ(img->Height(), 4);
    // key.bmp: green with blue pixels at (2, 1) and (3, 2), over the yellow shape.
    EXPECT_EQ(At(img->Left() + 2, img->Top() + 1), RGB(0, 0, 255));
    EXPECT_EQ(At(img->Left() + 3, img->Top() + 2), RGB(0, 0, 255));
    EXPECT_EQ(At(img->Left(), img->Top()), clYellow);
    EXPECT_EQ(At(img->Left() + 5, img->Top() + 3), clYellow);

    form->imgKey->SetTransparent(false);
    Process();
    EXPECT_EQ(At(img->Left(), img->Top()), RGB(0, 255, 0));
}

TEST_F(ComposeTest, PresentsOnlyWhatChanged)
{
    const int presents = Window().presents;
    Process();
    EXPECT_EQ(Window().presents, presents) << "nothing changed, nothing presented";

    // Drawing on a picture's canvas presents just the drawn area.
    TCanvas& canvas = form->imgKey->Canvas();
    canvas.Brush.Color = clBlack;
    canvas.FillRect({1, 1, 3, 2});
    Process();
    const TRect expected = Bounds(form->imgKey->Left() + 1, form->imgKey->Top() + 1, 2, 1);
    EXPECT_EQ(Window().lastDamage, std::vector<TRect>{expected});
    EXPECT_EQ(At(expected.Left, expected.Top), clBlack);

    // Moving a control presents its old and its new place.
    form->shpYellow->SetLeft(45);
    Process();
    TRect covered;
    for (const TRect& r : Window().lastDamage) covered = Union(covered, r);
    EXPECT_EQ(covered, Bounds(40, 20, 45, 40));
    EXPECT_EQ(At(42, 25), clRed) << "uncovered red";
}

TEST_F(ComposeTest, AMovingTransparentImageRecomposesOnlyItsOpaquePixels)
{
    TImage* img = form->imgKey;
    TCanvas& canvas = img->Canvas();
    canvas.Brush.Color = img->Picture().Graphic().Pixel(0, img->Height() - 1);
    canvas.FillRect({0, 0, img->Width(), img->Height()});
    canvas.Brush.Color = clBlack;
    canvas.FillRect({2, 1, 3, 2});   // the one opaque pixel
    Process();
    const TPoint was{img->Left() + 2, img->Top() + 1};

    img->SetLeft(img->Left() + 5);
    Process();
    int area = 0;
    for (const TRect& r : Window().lastDamage) area += r.Width() * r.Height();
    EXPECT_EQ(area, 2) << "the pixel's old and new place";
    EXPECT_EQ(At(was.X + 5, was.Y), clBlack);
    EXPECT_NE(At(was.X, was.Y), clBlack);
}

TEST_F(ComposeTest, AnImageClearedAndRedrawnEveryTickLeavesNoTrace)
{
    // The velocity arrow's way: clear the picture to its transparent colour, draw, move. The
    // first move also takes the picture's own opaque pixels off their first place.
    TImage* img = form->imgKey;
    TCanvas& canvas = img->Canvas();
    const TColor key = img->Picture().Graphic().Pixel(0, img->Height() - 1);
    const TRect whole{0, 0, img->Width(), img->Height()};
    for (int tick = 0; tick < 4; ++tick) {
        canvas.Brush.Color = key;
        canvas.FillRect(whole);
        canvas.Brush.Color = clBlack;
        canvas.FillRect({2 + tick, 1 + 2 * tick, 4 + tick, 3 + 2 * tick});
        img->SetLeft(img->Left() + 3);
        Process();
    }
    const TBitmap partial = backend.Frame(id);
    form->Invalidate();
    Process();
    EXPECT_EQ(backend.Frame(id), partial);

    // A new picture replaces what the canvas knew: a clear covers all of it.
    img->Picture().SetBitmap(TBitmap(img->Width(), img->Height(), clBlack));
    canvas.Brush.Color = key;
    canvas.FillRect(whole);
    EXPECT_EQ(img->Picture().Graphic(), TBitmap(img->Width(), img->Height(), key));
}

TEST_F(ComposeTest, ATransparentImageShowsEveryOpaquePixelOfANewPicture)
{
    // A transparent image is copied only where its opaque pixels are: a new picture, or a new
    // size, brings new ones where the old had none.
    TImage* img = form->imgKey;
    img->SetAutoSize(false);
    const TColor key = img->Picture().Graphic().Pixel(0, img->Height() - 1);
    TBitmap picture(img->Width(), img->Height(), key);
    picture.Pixel(5, 0) = clBlack;
    img->Picture().SetBitmap(picture);
    Process();
    EXPECT_EQ(At(img->Left() + 5, img->Top()), clBlack);
    EXPECT_EQ(At(img->Left() + 2, img->Top() + 1), clYellow) << "the old picture's blue is gone";

    // Moved and resized at once, it is composed afresh at its new place.
    img->SetBounds(img->Left() + 3, img->Top() + 1, img->Width() + 4, img->Height());
    Process();
    EXPECT_EQ(At(img->Left() + 5, img->Top()), clBlack);
    EXPECT_EQ(At(img->Left() + 2, img->Top() - 1), clYellow) << "nor is it left at its old place";

    // Cleared and drawn on through its canvas, in rows far apart.
    TCanvas& canvas = img->Canvas();
    canvas.Brush.Color = key;
    canvas.FillRect({0, 0, img->Width(), img->Height()});
    canvas.Brush.Color = clBlack;
    canvas.FillRect({4, 0, 5, 1});
    canvas.FillRect({1, 3, 2, 4});
    canvas.FillRect({1, 0, 2, 1});
    Process();
    EXPECT_EQ(At(img->Left() + 4, img->Top()), clBlack);
    EXPECT_EQ(At(img->Left() + 1, img->Top()), clBlack);
    EXPECT_EQ(At(img->Left() + 1, img->Top() + 3), clBlack);
    EXPECT_EQ(At(img->Left() + 5, img->Top()), clYellow);
}

TEST_F(ComposeTest, ACustomControlRepaintedInFullShowsWhatItPaintsAgain)
{
    // The probe paints itself black over a fresh white surface every time.
    for (int paint = 0; paint < 3; ++paint) {
        form->probe->Invalidate();
        Process();
        EXPECT_EQ(At(75, 55), clBlack) << "paint " << paint;
    }
}

TEST_F(ComposeTest, HidingAControlRecomposesWhatWasBeneath)
{
    form->shpYellow->Hide();
    Process();
    EXPECT_EQ(At(45, 25), clRed);
    EXPECT_EQ(At(70, 45), clWhite);
    form->shpYellow->Show();
    Process();
    EXPECT_EQ(At(45, 25), clYellow);
}

TEST_F(ComposeTest, ComposedFrameMatchesAFullRecompose)
{
    // After partial updates, the frame equals one composed from scratch.
    form->shpRed->SetTop(15);
    form->probe->SetLeft(72);
    form->imgKey->Canvas().Brush.Color = clRed;
    form->imgKey->Canvas().FillRect({0, 0, 2, 2});
    Process();
    const TBitmap partial = backend.Frame(id);
    form->Invalidate();
    Process();
    EXPECT_EQ(backend.Frame(id), partial);
}

TEST_F(ComposeTest, CircleIsInscribedWithAOnePixelOutline)
{
    auto* circle = new TShape(form);
    circle->SetShape(stCircle);
    circle->SetBounds(0, 40, 25, 25);
    circle->SetParent(form);
    Process();
    const TPoint o{circle->Left(), circle->Top()};
    EXPECT_EQ(At(o.X + 12, o.Y + 12), clWhite) << "default fill";
    for (TPoint edge : {TPoint{12, 0}, TPoint{0, 12}, TPoint{24, 12}, TPoint{12, 24}})
        EXPECT_EQ(At(o.X + edge.X, o.Y + edge.Y), clBlack) << edge.X << "," << edge.Y;
    EXPECT_EQ(At(o.X + 12, o.Y + 1), clWhite) << "one pixel wide";
    EXPECT_EQ(At(o.X, o.Y), clWhite) << "the corner is the form's, outside the circle";
    EXPECT_EQ(At(o.X + 3, o.Y + 4), clBlack) << "round the diagonal the outline goes on";
}

}
