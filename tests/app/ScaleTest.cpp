// The program on the screens classrooms have: the window fills the largest scale that fits,
// a click lands on the control under the pointer, and a revolution comes out as at the designed
// size, without residue.
#include "app/ExplorePanel.h"
#include "platform/forms/Look.h"
#include "platform/graphics/PngFile.h"
#include "tests/app/ProgramFixture.h"

namespace {

struct ScreenCase {
    int width, height;
    TRect place;   // the main window's on the screen
};

class ScaleTest : public ProgramTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override
    {
        screen = {GetParam().width, GetParam().height};
        ProgramTest::SetUp();
    }
};

// Scales 0.8, 1, 1.333, 1.8, 2 and 3.6.
INSTANTIATE_TEST_SUITE_P(Screens, ScaleTest,
                         ::testing::Values(ScreenCase{640, 480, Bounds(0, 0, 640, 480)},
                                           ScreenCase{800, 600, Bounds(0, 0, 800, 600)},
                                           ScreenCase{1280, 800, Bounds(106, 0, 1067, 800)},
                                           ScreenCase{1920, 1080, Bounds(240, 0, 1440, 1080)},
                                           ScreenCase{1600, 1200, Bounds(0, 0, 1600, 1200)},
                                           ScreenCase{3840, 2160, Bounds(480, 0, 2880, 2160)}),
                         [](const auto& test) { return std::to_string(test.param.width) + "x" + std::to_string(test.param.height); });

// Enlarged, every button's caption leaves room inside the bevel: two units at either end (a
// pixel less where centring falls between pixels), however hinting widens the lettering;
// Prozkoumat just fits its button at 1×.
TEST_P(ScaleTest, ButtonCaptionsHaveRoomInsideTheBevel)
{
    const TDeviceScale scale = frmMain->Scale();
    if (scale.factor <= 1.0) GTEST_SKIP() << "the designed size is the layout's own";
    frmMain->trbRychlost->SetFocus();   // no button's focus rectangle in the way
    Application->ProcessMessages();
    const TBitmap& frame = Frame();
    for (const TControl* button : std::initializer_list<const TControl*>{
             frmMain->btnStart, frmMain->btnPauza, frmMain->btnKrok, frmMain->btnReset, frmMain->btnNapoveda,
             frmMain->Explore().btnProzkoumat}) {
        SCOPED_TRACE(button->Name());
        const TRect r = scale.Rect(button->BoundsRect());
        const int bevel = 2 * scale.Pen(1), room = scale.Px(2) - 1;   // a pixel to the centring
        int first = r.Right, last = r.Left;
        for (int y = r.Top + bevel; y < r.Bottom - bevel; ++y)
            for (int x = r.Left + bevel; x < r.Right - bevel; ++x)
                if (frame.Pixel(x, y) != clBtnFace) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        ASSERT_LT(first, last) << "a caption";
        EXPECT_GE(first - (r.Left + bevel), room);
        EXPECT_GE(r.Right - bevel - 1 - last, room);
    }
}

TEST_P(ScaleTest, ARevolutionAtTheFittedScale)
{
    const OffscreenBackend::Window& window = backend.WindowOf(Main());
    EXPECT_EQ(window.place, GetParam().place);
    EXPECT_EQ(Frame().BoundsRect(), Bounds(0, 0, GetParam().place.Width(), GetParam().place.Height()));
    EXPECT_EQ(backend.WindowOf(frmBack->Handle()).place, Bounds(0, 0, GetParam().width, GetParam().height));

    // Start's scaled place, to its last pixel: the pixel left of it and the one below it are
    // not Start, the one inside its bottom-right corner is.
    const TRect start = frmMain->Scale().Rect(frmMain->btnStart->BoundsRect());
    backend.Click(Main(), start.Left - 1, start.Top);
    backend.Click(Main(), start.Right - 1, start.Bottom);
    Application->ProcessMessages();
    EXPECT_FALSE(frmMain->tmrMain->Enabled()) << "a click just outside Start starts nothing";
    backend.Click(Main(), start.Right - 1, start.Bottom - 1);
    Application->ProcessMessages();
    ASSERT_TRUE(frmMain->tmrMain->Enabled());

    Ticks(kSectors.back().lower + kSectorSteps + 1);   // past the last sector, short of the close
    for (const TLabel* readout : {frmMain->lblT1, frmMain->lblT2, frmMain->lblT3})
        EXPECT_EQ(readout->Caption(), "0.100 T");
    while (frmMain->Model().Orbit().Tick() != 0) Ticks(1);
    EXPECT_EQ(StrayOrbitPixels(), 0);
    SavePng(Frame(), std::string(ZAKON_TEST_OUTPUT) + "/revolution-" + std::to_string(GetParam().width) + "x" +
                         std::to_string(GetParam().height) + ".png");
}

// A screen that changes mid-revolution (a projector plugged in): the window fits the new one and
// shows the revolution so far, drawn anew at the new scale, and the animation goes on.
TEST_P(ScaleTest, AChangedScreenRedrawsTheRevolutionAtTheNewScale)
{
    Click(frmMain->btnStart);
    Ticks(200);
    backend.ChangeScreen(1920, 1080);
    Application->ProcessMessages();
    EXPECT_EQ(backend.WindowOf(Main()).place, Bounds(240, 0, 1440, 1080));
    EXPECT_EQ(frmMain->Model().Orbit().Tick(), 200);
    EXPECT_TRUE(frmMain->tmrMain->Enabled());
    const TBitmap redrawn = frmMain->imgPaint->Picture().Graphic();

    // The same revolution drawn at 1.8 from the start.
    Application->DestroyForms();
    screen = {1920, 1080};
    ProgramTest::SetUp();
    Click(frmMain->btnStart);
    Ticks(200);
    EXPECT_TRUE(redrawn == frmMain->imgPaint->Picture().Graphic()) << "the replayed picture differs";
}

// A forced scale at which the window would reach off the screen gives way to the largest that
// fits, so every control stays on it, and one line on the error output names the scale used.
TEST(ForcedScale, LargerThanTheScreenComesDownToTheLargestThatFits)
{
    struct Case {
        double forced;
        double used;
        const char* said;
    };
    const Case cases[] = {
        {8, 800.0 / 600, "zakon2: okno v měřítku --scale 8 se na obrazovku 1280 × 800 nevejde; ukáže se v měřítku 1.33\n"},
        {1.5, 800.0 / 600, "zakon2: okno v měřítku --scale 1.5 se na obrazovku 1280 × 800 nevejde; ukáže se v měřítku 1.33\n"},
        {1.2, 1.2, ""},
        {0.25, 0.25, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forced);
        OffscreenBackend backend;
        backend.SetScreenSize(1280, 800);
        ::testing::internal::CaptureStderr();
        StartProgram(backend, c.forced);
        Application->MainForm()->Show();
        Application->ProcessMessages();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.said);
        EXPECT_DOUBLE_EQ(frmMain->Scale().factor, c.used);
        const TRect screen = backend.ScreenRect();
        const TRect window = backend.WindowOf(frmMain->Handle()).place;
        EXPECT_EQ(Intersect(window, screen), window) << "the window lies on the screen";
        EXPECT_EQ(backend.Frame(frmMain->Handle()).Width(), window.Width());
        Application->DestroyForms();
    }
}

}  // namespace
