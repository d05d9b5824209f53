// THoverImage: enter once per stay, leave, clicks, and how it sizes itself to its picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Hoverimage.h"
#include "platform/forms/Forms.h"
#include "platform/offscreen/OffscreenBackend.h"

namespace {

// A small form with one THoverImage on it is driven through the off-screen backend, and the tests
// check the control's events, its size and its painted pixels. Pointer input mostly takes the full
// way through the window and the message loop, while Send hands a message straight to the control
// for cases the window would not produce by itself. The handlers write words to a shared log, so
// both the number of events and their order can be compared. The control covers x 50 to 79 and y
// 20 to 49, and the coordinates in the tests rely on that.
class TfrmHover : public TForm {
public:
    explicit TfrmHover(TComponent* owner) : TForm(owner)
    {
        SetClientWidth(200);
        SetClientHeight(100);
        SetColor(0xEFF7F7);
        hover = new THoverImage(this);
        hover->SetParent(this);
        hover->SetBounds(50, 20, 30, 30);
    }
    THoverImage* hover;
};

// Assigns a one-colour picture of the size through SetPicture.
void SetSolid(THoverImage* h, int width, int height, TColor colour)
{
    TPicture picture;
    picture.SetBitmap(TBitmap(width, height, colour));
    h->SetPicture(picture);
}

class HoverimageTest : public ::testing::Test {
protected:
    OffscreenBackend backend;
    // Created and destroyed by the application, so the fixture holds only a plain pointer to it.
    TfrmHover* form = nullptr;
    std::vector<std::string> log;

    void SetUp() override
    {
        Application->Initialize(backend);
        Application->SetForcedScale(1.0);   // the pointer placed in units
        Application->CreateForm(form);
        form->Show();
        Application->ProcessMessages();
    }
    void TearDown() override { Application->DestroyForms(); }

    // Not part of SetUp, because one test needs the control with its handlers unset.
    void Listen()
    {
        // The sender is checked too: an event reported by anything but the control is logged as
        // "?" and fails the comparison.
        form->hover->OnMouseEnter = [this](TObject* s) { log.push_back(s == form->hover ? "enter" : "?"); };
        form->hover->OnMouseLeave = [this](TObject*) { log.push_back("leave"); };
        form->hover->OnClick = [this](TObject*) { log.push_back("click"); };
    }
    void Move(int x, int y)
    {
        backend.MouseMove(form->Handle(), x, y);
        Application->ProcessMessages();
    }
    // Bypasses the window and its search for the control under the pointer. The message always
    // carries the point (5, 5).
    void Send(unsigned msg)
    {
        TMessage m{msg, 0, MakeMouseLParam({5, 5})};
        form->hover->WndProc(m);
    }
};

TEST_F(HoverimageTest, OneEnterPerStayAndLeaveBeforeTheNext)
{
    Listen();
    Move(55, 25);
    Move(60, 30);
    Move(70, 40);
    EXPECT_EQ(log, (std::vector<std::string>{"enter"}));
    // Two moves outside may give only one "leave", just as the three inside gave only one "enter".
    Move(150, 80);
    Move(160, 80);
    Move(60, 30);
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "leave", "enter"}));
    // Leaving the window counts as leaving the control.
    backend.MouseLeave(form->Handle());
    Application->ProcessMessages();
    EXPECT_EQ(log.back(), "leave");
}

TEST_F(HoverimageTest, ClicksInEitherState)
{
    Listen();
    // A lone release, with no press and no move before it, must still be reported as a click and
    // must not produce an "enter".
    Send(WM_LBUTTONUP);   // the pointer not yet seen inside
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
    backend.Click(form->Handle(), 60, 30);
    Application->ProcessMessages();
    EXPECT_EQ(log, (std::vector<std::string>{"click", "enter", "click"}));
}

TEST_F(HoverimageTest, UnsetHandlersAreSkippedAndTheInheritedProcessingRuns)
{
    int inheritedClicks = 0;
    // The cast reaches the base class's OnClick, which is separate from the one Listen sets
    // through THoverImage. That one stays empty here.
    static_cast<TControl*>(form->hover)->OnClick = [&](TObject*) { ++inheritedClicks; };
    // None of the three has a handler to call. The lone release adds no inherited click either, as
    // no press came before it.
    for (unsigned msg : {WM_MOUSEMOVE, WM_LBUTTONUP, WM_MOUSELEAVE}) Send(msg);
    backend.Click(form->Handle(), 60, 30);
    Application->ProcessMessages();
    // The default processing turned the press and release into the control's own click.
    EXPECT_EQ(inheritedClicks, 1);
}

TEST_F(HoverimageTest, SizingToThePicture)
{
    THoverImage* h = form->hover;
    // The size differs from both the picture's 32 x 32 and the default 30 x 30, so an unwanted
    // resize would show.
    h->SetBounds(50, 20, 12, 17);
    SetSolid(h, 32, 32, clRed);
    EXPECT_EQ(h->BoundsRect(), Bounds(50, 20, 12, 17)) << "without AutoSize the size stays";

    // Switching it on takes effect at once, using the picture that is already there.
    h->SetAutoSize(true);
    EXPECT_EQ(h->BoundsRect(), Bounds(50, 20, 32, 32));
    h->SetPicture(TPicture{});
    EXPECT_EQ(h->BoundsRect(), Bounds(50, 20, 30, 30)) << "an empty picture gives 30 × 30";
    // Width and height differ, so exchanging them would be noticed.
    SetSolid(h, 40, 20, clRed);
    EXPECT_EQ(h->BoundsRect(), Bounds(50, 20, 40, 20));
}

TEST_F(HoverimageTest, AutoSizeBeforeAnyPictureGivesThirtyByThirty)
{
    auto* h = new THoverImage(form);
    h->SetParent(form);
    h->SetBounds(0, 0, 5, 5);
    h->SetAutoSize(true);
    EXPECT_EQ(h->BoundsRect(), Bounds(0, 0, 30, 30));
}

TEST_F(HoverimageTest, PaintsItsPictureUnscaledAtTheCorner)
{
    form->SetActiveControl(nullptr);   // the picture alone, without the focus mark on its edge
    // The 10 x 10 picture covers x 50 to 59 and y 20 to 29 of the larger control. The point (61,
    // 31) checked last is still inside the control, so a stretched picture would colour it red.
    SetSolid(form->hover, 10, 10, clRed);
    Application->ProcessMessages();
    const TBitmap& frame = backend.Frame(form->Handle());
    EXPECT_EQ(frame.Pixel(50, 20), clRed);
    EXPECT_EQ(frame.Pixel(59, 29), clRed);
    EXPECT_NE(frame.Pixel(61, 31), clRed);
}

}  // namespace
