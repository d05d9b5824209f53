// The standard controls driven as a user would: mouse, Tab order and keys.
#include "tests/forms/FormsFixture.h"

#include "platform/forms/Look.h"

namespace {

using Log = std::vector<std::string>;

// Each test queues input on the off-screen backend for the form's window, lets Process() handle
// it, then checks the form's log, the controls' state or pixels of the composed frame. The log is
// not cleared between steps unless a test does so, so a later expectation often repeats the
// entries of earlier steps.
class ControlsTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        form = Make<TfrmControls>();
        // Showing the form may already have logged entries such as "activate"; tests compare the
        // whole log, so it must start empty.
        form->log.clear();
        id = form->Handle();
    }
    // Sends a full press and handles it before returning, so the result can be checked at once. A
    // test that needs to look while a key is held uses KeyDown and KeyUp instead.
    void Key(TKey key, TShiftState shift = {})
    {
        backend.KeyPress(id, key, shift);
        Process();
    }
    // Reads the last composed frame, so a change shows here only after Process().
    TColor At(int x, int y) { return backend.Frame(id).Pixel(x, y); }

    // Made through Application and destroyed by DestroyForms in TearDown; the fixture must not
    // delete it.
    TfrmControls* form = nullptr;
    WindowId id = 0;
};

TEST_F(ControlsTest, ButtonClicksOnReleaseInsideOnly)
{
    const TPoint in = Centre(form->btnA);
    // Pressed inside, released outside: no click.
    backend.MouseDown(id, in.X, in.Y);
    backend.MouseMove(id, 200, 150);
    backend.MouseUp(id, 200, 150);
    Process();
    EXPECT_EQ(form->log, Log{});

    // Pressed inside, out and back in, released inside: one click.
    backend.MouseDown(id, in.X, in.Y);
    backend.MouseMove(id, 200, 150);
    backend.MouseMove(id, in.X, in.Y);
    backend.MouseUp(id, in.X, in.Y);
    Process();
    EXPECT_EQ(form->log, Log{"btnA"});

    // Pressed outside, released inside: no click either.
    backend.MouseDown(id, 200, 150);
    backend.MouseUp(id, in.X, in.Y);
    Process();
    EXPECT_EQ(form->log, Log{"btnA"});
}

// A press the system takes over (a touch the browser turns into a zoom) ends without a click,
// however the pointer is released after it; the button is raised again, and clicks as before.
TEST_F(ControlsTest, ACancelledPressLetsGoWithoutAClick)
{
    const TPoint in = Centre(form->btnA);
    // One pixel in from the corner lies on the bevel, whose colour tells a sunk button from a
    // raised one.
    const int x = form->btnA->Left() + 1, y = form->btnA->Top() + 1;
    backend.MouseDown(id, in.X, in.Y);
    Process();
    EXPECT_EQ(At(x, y), clBtnShadow);
    BackendEvent cancel;
    cancel.kind = BackendEvent::Kind::MouseCancel;
    cancel.window = id;
    // The cancel is queued ahead of the release, and one Process() handles both, so the release
    // reaches a button whose press has already ended.
    backend.Post(cancel);
    backend.MouseUp(id, in.X, in.Y);
    Process();
    EXPECT_EQ(form->log, Log{});
    EXPECT_EQ(At(x, y), clBtnHighlight) << "raised again";
    // A complete click afterwards shows that the cancelled press left nothing behind that blocks
    // the next one.
    backend.Click(id, in.X, in.Y);
    Process();
    EXPECT_EQ(form->log, Log{"btnA"});
}

TEST_F(ControlsTest, ButtonLooksPressedWhileHeldAndOnlyWhilePointerIsOver)
{
    const TButton* b = form->btnA;
    const TPoint in = Centre(b);
    // The bevel's inner top-left pixel: white raised, shadow sunk (inside the black focus rim).
    const int x = b->Left() + 1, y = b->Top() + 1;
    backend.MouseDown(id, in.X, in.Y);
    Process();
    EXPECT_EQ(At(x, y), clBtnShadow);
    // No release has been sent, so the press is still held: the bevel rises while the pointer is
    // away and sinks again on its return.
    backend.MouseMove(id, 200, 150);
    Process();
    EXPECT_EQ(At(x, y), clBtnHighlight);
    backend.MouseMove(id, in.X, in.Y);
    Process();
    EXPECT_EQ(At(x, y), clBtnShadow);
    backend.MouseUp(id, in.X, in.Y);
    Process();
    EXPECT_EQ(At(x, y), clBtnHighlight);
    EXPECT_TRUE(form->btnA->Focused()) << "a click focuses the button";
}

TEST_F(ControlsTest, DisabledButtonIsInertAndSkippedByTab)
{
    const TPoint off = Centre(form->btnOff);
    backend.Click(id, off.X, off.Y);
    Process();
    EXPECT_EQ(form->log, Log{});
    EXPECT_FALSE(form->btnOff->Focused());

    // Showing the form focuses btnB, so the starting point is set here; the next stop from btnA is
    // then trbSpeed, not btnOff.
    form->btnA->SetFocus();
    Key(TKey::Tab);
    EXPECT_TRUE(form->trbSpeed->Focused());

    // The same point now clicks, so the silence before came from the disabled state and not from a
    // missed position.
    form->btnOff->SetEnabled(true);
    backend.Click(id, off.X, off.Y);
    Process();
    EXPECT_EQ(form->log, Log{"btnOff"});
}

TEST_F(ControlsTest, TabAndShiftTabFollowTabOrderAndWrap)
{
    // Showing the form focused the first tab stop.
    EXPECT_TRUE(form->btnB->Focused());
    // Starting from btnB, four Tabs go full circle and end on btnB, which proves the wrap and
    // gives the backward pass the same start. btnOff is absent because it is disabled.
    const std::vector<TWinControl*> forward{form->btnA, form->trbSpeed, form->chbShow, form->btnB};
    for (TWinControl* expected : forward) {
        Key(TKey::Tab);
        EXPECT_TRUE(expected->Focused()) << expected->Name();
    }
    const std::vector<TWinControl*> backward{form->chbShow, form->trbSpeed, form->btnA, form->btnB};
    for (TWinControl* expected : backward) {
        Key(TKey::Tab, {.Shift = true});
        EXPECT_TRUE(expected->Focused()) << expected->Name();
    }
}

TEST_F(ControlsTest, FocusedButtonShowsDottedRectangle)
{
    const TButton* b = form->btnB;
    // The focus rectangle runs 4 pixels inside the edge, dots on even x + y.
    const int x = b->Left() + 4 + ((b->Top() + 4 + b->Left() + 4) & 1), y = b->Top() + 4;
    // The parity term moves x one pixel right when the sum is odd. With Left 10 and Top 5, the
    // corner (14, 9) sums to 23, so x becomes 15 and the pixel falls on a dot.
    EXPECT_EQ(At(x, y), clBlack);
    // Saved before the Tab below, while btnB still has its focus rectangle.
    backend.SaveFrame(id, std::string(ZAKON_TEST_OUTPUT) + "/forms-controls.png");
    Key(TKey::Tab);
    EXPECT_EQ(At(x, y), clBtnFace);
}

TEST_F(ControlsTest, SpaceClicksButtonOnReleaseAndEnterAtOnce)
{
    form->btnA->SetFocus();
    backend.KeyDown(id, TKey::Space);
    Process();
    EXPECT_EQ(form->log, Log{});
    backend.KeyUp(id, TKey::Space);
    Process();
    EXPECT_EQ(form->log, Log{"btnA"});
    // Only the key going down is sent, and the click is already logged without a release.
    backend.KeyDown(id, TKey::Enter);
    Process();
    EXPECT_EQ(form->log, (Log{"btnA", "btnA"}));
}

TEST_F(ControlsTest, TrackBarKeysMoveAndReportEveryChange)
{
    form->trbSpeed->SetFocus();
    struct Case {
        TKey key;
        int position;
    };
    // The bar starts at 1 and runs from 0 to 2. Keys that push past an end leave it there, so
    // these nine keys give six changes: 2, 1, 0, 2, 1, 2.
    const Case cases[] = {
        {TKey::Right, 2}, {TKey::Right, 2}, {TKey::Left, 1}, {TKey::Home, 0}, {TKey::Up, 0},
        {TKey::End, 2},   {TKey::PageUp, 1}, {TKey::PageDown, 2}, {TKey::Down, 2},
    };
    Log expected;
    int position = form->trbSpeed->Position();
    for (const Case& c : cases) {
        Key(c.key);
        EXPECT_EQ(form->trbSpeed->Position(), c.position) << int(c.key);
        if (c.position != position) expected.push_back("trb" + std::to_string(c.position));
        position = c.position;
    }
    EXPECT_EQ(form->log, expected) << "OnChange on every change and only then";
}

TEST_F(ControlsTest, TrackBarThumbDragsAndChannelClickPages)
{
    TTrackBar* t = form->trbSpeed;
    // ThumbRect and PositionX are relative to the bar, so its Left and Top are added to get form
    // coordinates.
    const TPoint thumb{t->Left() + t->PositionX(1), t->Top() + t->ThumbRect().Top + 3};
    backend.MouseDown(id, thumb.X, thumb.Y);
    backend.MouseMove(id, t->Left() + t->PositionX(2) + 1, thumb.Y + 20);   // off the bar: still dragging
    backend.MouseMove(id, t->Left() + t->PositionX(0), thumb.Y);
    backend.MouseUp(id, t->Left() + t->PositionX(0), thumb.Y);
    Process();
    EXPECT_EQ(t->Position(), 0);
    // The second move goes from 2 straight to 0, so 1 is never reported, and the release at 0 adds
    // no entry.
    EXPECT_EQ(form->log, (Log{"trb2", "trb0"}));
    EXPECT_TRUE(t->Focused());

    // A click on the channel right of the thumb moves one page towards it.
    form->log.clear();
    // The thumb is at 0 and the click at 2, yet the bar goes to 1: a click pages and does not jump
    // to the pointer.
    backend.Click(id, t->Left() + t->PositionX(2), thumb.Y);
    Process();
    EXPECT_EQ(t->Position(), 1);
    backend.MouseMove(id, 0, 0);
    Process();
    EXPECT_EQ(form->log, Log{"trb1"}) << "moving without a press does not drag";

    // With a grip for a finger, a press beside the thumb grabs it instead of paging.
    form->log.clear();
    t->SetThumbGrip(30);
    // Press and move carry the same 12-unit offset, so the pointer travels exactly the distance
    // from position 1 to 2.
    backend.MouseDown(id, t->Left() + t->PositionX(1) + 12, thumb.Y);
    backend.MouseMove(id, t->Left() + t->PositionX(2) + 12, thumb.Y);
    backend.MouseUp(id, t->Left() + t->PositionX(2) + 12, thumb.Y);
    Process();
    EXPECT_EQ(form->log, Log{"trb2"}) << "dragged from 12 units beside it";
    // The thumb is now at 2; 20 units to its left is outside the grip, whereas 12 was inside it.
    backend.Click(id, t->Left() + t->PositionX(2) - 20, thumb.Y);
    Process();
    EXPECT_EQ(form->log, (Log{"trb2", "trb1"})) << "a click beyond the grip pages";
}

TEST_F(ControlsTest, CheckBoxTogglesBeforeOnClickByMouseAndSpace)
{
    const TPoint in = Centre(form->chbShow);
    backend.Click(id, in.X, in.Y);
    Process();
    EXPECT_FALSE(form->chbShow->Checked());
    EXPECT_TRUE(form->chbShow->Focused());
    Key(TKey::Space);
    EXPECT_TRUE(form->chbShow->Checked());
    // The handler logs Checked() as it finds it, so "chb off" from a box that started checked
    // proves the state changes before OnClick runs.
    EXPECT_EQ(form->log, (Log{"chb off", "chb on"}));

    form->chbShow->SetEnabled(false);
    backend.Click(id, in.X, in.Y);
    Process();
    EXPECT_TRUE(form->chbShow->Checked()) << "a disabled check box ignores clicks";
}

TEST_F(ControlsTest, NonWindowedImageReportsClicks)
{
    const TPoint in = Centre(form->imgClose);
    backend.Click(id, in.X, in.Y);
    Process();
    EXPECT_EQ(form->log, Log{"imgClose"});
}

TEST_F(ControlsTest, HandCursorOverControlsThatAskForIt)
{
    const TPoint in = Centre(form->imgClose);
    backend.MouseMove(id, in.X, in.Y);
    Process();
    EXPECT_EQ(backend.Cursor(), TCursor::HandPoint);
    // Leaving the image must bring the default cursor back, without any press in between.
    backend.MouseMove(id, 1, 150);
    Process();
    EXPECT_EQ(backend.Cursor(), TCursor::Default);
}

}
