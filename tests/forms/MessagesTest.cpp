// Window messages for custom controls: mouse moves and releases, and one WM_MOUSELEAVE per
// TrackMouseEvent request.
#include "tests/forms/FormsFixture.h"

namespace {

// Drives a form through the test backend and checks which messages its probe control records, and
// at which points. SetUp gives each test a form of its own and keeps its probe and window id. Move
// sends the pointer to a point of the window and has it processed, so a test can read the probe's
// record straight afterwards.
class MessagesTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        form = Make<TfrmStack>();
        probe = form->probe;
        id = form->Handle();
    }
    void Move(int x, int y)
    {
        backend.MouseMove(id, x, y);
        Process();
    }

    TfrmStack* form = nullptr;
    TProbe* probe = nullptr;
    WindowId id = 0;
};

TEST_F(MessagesTest, MovesArriveInControlPixels)
{
    Move(probe->Left() + 3, probe->Top() + 4);
    Move(probe->Left() + 5, probe->Top() + 6);
    // A stop here rather than a mere failure, as the lines below index two entries.
    ASSERT_EQ(probe->received.size(), 2u);
    EXPECT_EQ(probe->received[0].msg, WM_MOUSEMOVE);
    EXPECT_EQ(probe->received[0].pos, (TPoint{3, 4}));
    EXPECT_EQ(probe->received[1].pos, (TPoint{5, 6}));
}

TEST_F(MessagesTest, LeaveComesOncePerRequest)
{
    Move(probe->Left() + 1, probe->Top() + 1);   // asks for a leave notification
    Move(probe->Left() + 2, probe->Top() + 2);
    EXPECT_EQ(probe->Count(WM_MOUSELEAVE), 0);
    Move(10, 75);                                // out of the control
    EXPECT_EQ(probe->Count(WM_MOUSELEAVE), 1);
    // The first move out used up the request, and no move inside the probe has made another.
    Move(12, 75);
    EXPECT_EQ(probe->Count(WM_MOUSELEAVE), 1) << "one per request";

    Move(probe->Left() + 1, probe->Top() + 1);   // back in: asks again
    backend.MouseLeave(id);                      // leaving the window counts as leaving it
    Process();
    EXPECT_EQ(probe->Count(WM_MOUSELEAVE), 2);
    EXPECT_EQ(probe->Count(WM_MOUSEMOVE), 3);
}

TEST_F(MessagesTest, RequestWhilePointerIsElsewhereIsAnsweredAtOnce)
{
    Move(5, 75);
    TrackMouseEvent({TME_LEAVE, probe, HOVER_DEFAULT});
    // No Process call stands between the request and this check, so the message must arrive during
    // TrackMouseEvent itself.
    EXPECT_EQ(probe->Count(WM_MOUSELEAVE), 1);
}

TEST_F(MessagesTest, ReleaseArrivesAsLeftButtonUp)
{
    const TPoint at{probe->Left() + 7, probe->Top() + 8};
    backend.Click(id, at.X, at.Y);
    Process();
    ASSERT_EQ(probe->Count(WM_LBUTTONUP), 1);
    EXPECT_EQ(probe->received.back().msg, WM_LBUTTONUP);
    EXPECT_EQ(probe->received.back().pos, (TPoint{7, 8}));
}

TEST_F(MessagesTest, HiddenControlGetsNoMessages)
{
    probe->Hide();
    Move(probe->Left() + 1, probe->Top() + 1);
    EXPECT_TRUE(probe->received.empty());
}

}
