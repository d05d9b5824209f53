// Whole frames of the main window checked pixel for pixel against golden images: what the window
// shows without the commentary playing must not change when the program around it does, and the
// caption looks as it was made to.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/ExplorePanel.h"
#include "platform/graphics/ImageFile.h"
#include "platform/graphics/PngFile.h"
#include "sim/Bodies.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/MainLayout.h"
#include "words/Words.h"

namespace {

TBitmap LoadGolden(const std::string& name)
{
    std::ifstream in(std::string(ZAKON_GOLDEN_DIR) + "/" + name, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return LoadImage(bytes);
}

// Compares the frame with the golden image of that name; on a difference writes the frame and a
// diff (differing pixels red on grey) next to the other test output. A new golden image is such an
// actual frame, looked at and copied into tests/app/golden/.
void ExpectGolden(const TBitmap& frame, const std::string& name)
{
    const TBitmap golden = LoadGolden(name);
    const std::string actual = std::string(ZAKON_TEST_OUTPUT) + "/actual-" + name;
    if (golden.Width() != frame.Width() || golden.Height() != frame.Height()) {
        SavePng(frame, actual);
        FAIL() << name << " is missing or of another size; the frame is in " << actual;
    }
    TBitmap diff(frame.Width(), frame.Height());
    int differing = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            const bool same = frame.Pixel(x, y) == golden.Pixel(x, y);
            differing += !same;
            diff.Pixel(x, y) = same ? TColor(0x808080) : clRed;
        }
    if (differing) {
        SavePng(frame, actual);
        SavePng(diff, std::string(ZAKON_TEST_OUTPUT) + "/diff-" + name);
    }
    EXPECT_EQ(differing, 0) << "pixels differ from " << name << "; see actual-" << name << " and diff-" << name;
}

// The first frames as a Czech user sees them: the readouts wait with a decimal comma.
class CzechProgramTest : public ProgramTest {
protected:
    void SetUp() override
    {
        backend.SetDecimalSeparator(",");
        ProgramTest::SetUp();
    }
};

TEST_F(CzechProgramTest, FirstFrameMatchesItsGolden)
{
    ExpectGolden(Frame(), "main-first-frame.png");
}

TEST_F(ProgramTest, MidRevolutionFrameMatchesItsGolden)
{
    Click(frmMain->btnStart);
    Ticks(300);
    Wait(20);  // the next frame
    ExpectGolden(Frame(), "main-300-ticks.png");
}

// The frame a moment after the loudspeaker was clicked: its first caption in the band beside it.
// The end-to-end test finds the same band on the real screen.
TEST_F(CzechProgramTest, FirstCaptionFrameMatchesItsGolden)
{
    Click(frmMain->imgVyklad);
    ASSERT_FALSE(frmMain->lblVyklad->Caption().empty());
    ExpectGolden(Frame(), "main-first-caption.png");
}

// The caption band a moment after the loudspeaker was clicked, for a Slovak and an English user:
// the first sentence of that language's commentary. The end-to-end tests find the same band on
// the real screen; only the band, so that the rest of the window may speak the language too.
class CaptionLanguageTest : public ProgramTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(UseLanguage(GetParam()));
        ProgramTest::SetUp();
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        UseLanguage("cs");
    }
};

TEST_P(CaptionLanguageTest, FirstCaptionBandMatchesItsGolden)
{
    Click(frmMain->imgVyklad);
    ASSERT_FALSE(frmMain->lblVyklad->Caption().empty());
    const TRect band = MainLayout::lblVyklad;
    TBitmap shown(band.Width(), band.Height());
    for (int y = 0; y < band.Height(); ++y)
        for (int x = 0; x < band.Width(); ++x) shown.Pixel(x, y) = Frame().Pixel(band.Left + x, band.Top + y);
    ExpectGolden(shown, std::string("caption-band-") + GetParam() + ".png");
}

// The title, written as text in these languages, leaves the band to the captions, as the Czech
// title picture does: before the loudspeaker is clicked the band is the form's colour alone.
TEST_P(CaptionLanguageTest, TheTitleEndsBeforeTheCaptionBand)
{
    const TRect band = MainLayout::lblVyklad;
    const TBitmap frame = Frame();
    int inked = 0;
    for (int y = band.Top; y < band.Bottom; ++y)
        for (int x = band.Left; x < band.Right; ++x) inked += frame.Pixel(x, y) != MainLayout::Color;
    EXPECT_EQ(inked, 0) << "pixels of the band not the form's colour";
}

INSTANTIATE_TEST_SUITE_P(SlovakAndEnglish, CaptionLanguageTest, ::testing::Values("sk", "en"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

// On a 1920 × 1080 screen the window is drawn at 1.8 device pixels a unit: every edge, letter
// and picture at the screen's own pixels.
class ScaledGoldenTest : public CzechProgramTest {
protected:
    void SetUp() override
    {
        screen = {1920, 1080};
        CzechProgramTest::SetUp();
    }
};

TEST_F(ScaledGoldenTest, FirstFrameAt1Point8MatchesItsGolden)
{
    ExpectGolden(Frame(), "main-first-frame-1.8.png");
}

// The panel "Prozkoumat" open beside the picture: the default orbit after a revolution, and
// Halley's comet cut into six areas after one, at a scale of 1 and on a 1920 × 1080 screen.
class PanelGoldenTest : public CzechProgramTest {
protected:
    // Halley's comet or the default orbit; under another force than gravity the default orbit's
    // whole period in six.
    void OpenAndRun(bool halley, Force force = Force::Gravity)
    {
        ExplorePanel& panel = frmMain->Explore();
        Click(panel.btnProzkoumat);
        if (halley) panel.lstDraha->SetItemIndex(*FindBody("halley"));
        if (force != Force::Gravity) panel.lstSila->SetItemIndex(int(force));
        if (halley || force != Force::Gravity) {
            Click(panel.chbCelaDraha);
            panel.trbPlochy->SetPosition(6);
        }
        ASSERT_EQ(frmMain->Model().Choice().force, force);
        frmMain->trbRychlost->SetPosition(2);
        Click(frmMain->btnStart);
        // At the fast speed until every area is complete, then a pause.
        const auto complete = [] {
            const std::vector<AreaRow> rows = frmMain->Model().Orbit().Areas();
            return std::all_of(rows.begin(), rows.end(), [](const AreaRow& r) { return r.complete; });
        };
        for (int ms = 0; ms < 8000 && !complete(); ms += 10) Wait(10);
        ASSERT_TRUE(complete());
        if (force == Force::Sideways) {
            // On to the aphelion, where A pauses it: the table stands there the same in every
            // revolution, so the end-to-end tests compare their screens' with this one's.
            Key(TKey::A);
            for (int ms = 0; ms < 8000 && frmMain->Model().CurrentMotion() == Motion::Running; ms += 10) Wait(10);
            ASSERT_EQ(frmMain->Model().CurrentMotion(), Motion::Paused);
        } else {
            Click(frmMain->btnPauza);
        }
        Wait(20);
    }
};

// Halley's comet with three stretches placed by hand: the second dragged over the top of the
// path, the third (selected, as V selects it) twice as long, so the table shows size ÷ time;
// the planet a third of the way round, paused.
class PlacedGoldenTest : public PanelGoldenTest {
protected:
    void PlaceAndRun()
    {
        ExplorePanel& panel = frmMain->Explore();
        Click(panel.btnProzkoumat);
        panel.lstDraha->SetItemIndex(*FindBody("halley"));
        Click(panel.chbVlastniPlochy);
        Click(panel.chbStejnaDoba);
        const TControl* handle = nullptr;
        for (const TControl* c : frmMain->Controls())
            if (c->Name() == "shpZacatek2") handle = c;
        ASSERT_TRUE(handle);
        const TRect r = frmMain->Scale().Rect(handle->BoundsRect());
        const TPoint to = frmMain->Scale().Point({frmMain->imgPaint->Left() + 300, frmMain->imgPaint->Top() + 150});
        backend.MouseMove(Main(), r.Left + r.Width() / 2, r.Top + r.Height() / 2);
        backend.MouseDown(Main(), r.Left + r.Width() / 2, r.Top + r.Height() / 2);
        backend.MouseMove(Main(), to.X, to.Y);
        backend.MouseUp(Main(), to.X, to.Y);
        Application->ProcessMessages();
        frmMain->Place([](PlacedStretches& p) {
            p.SelectNext();
            p.SelectNext();
            p.SelectNext();
        });
        panel.trbDelka->SetPosition(20);
        Click(frmMain->btnStart);
        Ticks(kTicksPerRevolution / 3);
        Click(frmMain->btnPauza);
        Wait(20);
    }
};

class PlacedGoldenAt1Test : public PlacedGoldenTest {
protected:
    void SetUp() override
    {
        screen = {1067, 600};
        PlacedGoldenTest::SetUp();
    }
};

class PlacedGoldenAt1Point8Test : public PlacedGoldenTest {
protected:
    void SetUp() override
    {
        screen = {1920, 1080};
        PlacedGoldenTest::SetUp();
    }
};

TEST_F(PlacedGoldenAt1Test, PlacedStretchesOnHalleyMatchTheirGolden)
{
    PlaceAndRun();
    ExpectGolden(Frame(), "placed-halley.png");
}

TEST_F(PlacedGoldenAt1Point8Test, PlacedStretchesOnHalleyMatchTheirGolden)
{
    PlaceAndRun();
    ExpectGolden(Frame(), "placed-halley-1.8.png");
}

class PanelGoldenAt1Test : public PanelGoldenTest {
protected:
    void SetUp() override
    {
        screen = {1067, 600};
        PanelGoldenTest::SetUp();
    }
};

class PanelGoldenAt1Point8Test : public PanelGoldenTest {
protected:
    void SetUp() override
    {
        screen = {1920, 1080};
        PanelGoldenTest::SetUp();
    }
};

TEST_F(PanelGoldenAt1Test, DefaultOrbitMatchesItsGolden)
{
    OpenAndRun(false);
    ExpectGolden(Frame(), "panel-default.png");
}

TEST_F(PanelGoldenAt1Test, HalleyInSixMatchesItsGolden)
{
    OpenAndRun(true);
    ExpectGolden(Frame(), "panel-halley-6.png");
}

TEST_F(PanelGoldenAt1Point8Test, DefaultOrbitMatchesItsGolden)
{
    OpenAndRun(false);
    ExpectGolden(Frame(), "panel-default-1.8.png");
}

TEST_F(PanelGoldenAt1Point8Test, HalleyInSixMatchesItsGolden)
{
    OpenAndRun(true);
    ExpectGolden(Frame(), "panel-halley-6-1.8.png");
}

// The default orbit in six under a spring's force, an ellipse round the sun at its centre, under
// gravity and a spring, a rosette, and under gravity with a push along the motion, a path that
// does not close, at both scales.
TEST_F(PanelGoldenAt1Test, TheSpringsForceMatchesItsGolden)
{
    OpenAndRun(false, Force::Linear);
    ExpectGolden(Frame(), "panel-umerna-r-6.png");
}

TEST_F(PanelGoldenAt1Test, TheRosetteMatchesItsGolden)
{
    OpenAndRun(false, Force::Rosette);
    ExpectGolden(Frame(), "panel-ruzice-6.png");
}

TEST_F(PanelGoldenAt1Test, ThePushMatchesItsGolden)
{
    OpenAndRun(false, Force::Sideways);
    ExpectGolden(Frame(), "panel-nestredova-6.png");
}

TEST_F(PanelGoldenAt1Point8Test, TheSpringsForceMatchesItsGolden)
{
    OpenAndRun(false, Force::Linear);
    ExpectGolden(Frame(), "panel-umerna-r-6-1.8.png");
}

TEST_F(PanelGoldenAt1Point8Test, TheRosetteMatchesItsGolden)
{
    OpenAndRun(false, Force::Rosette);
    ExpectGolden(Frame(), "panel-ruzice-6-1.8.png");
}

TEST_F(PanelGoldenAt1Point8Test, ThePushMatchesItsGolden)
{
    OpenAndRun(false, Force::Sideways);
    ExpectGolden(Frame(), "panel-nestredova-6-1.8.png");
}

// The help card over the picture, its letters at the screen's pixels at both scales.
TEST_F(CzechProgramTest, HelpCardMatchesItsGolden)
{
    Key(TKey::F1);
    ExpectGolden(Frame(), "main-help.png");
}

// The card stands below the title and the caption band: both read as they did before it came.
TEST_F(CzechProgramTest, HelpCardLeavesTheTitleAndTheCaptionBand)
{
    const TBitmap before = Frame();
    Key(TKey::F1);
    ASSERT_TRUE(frmMain->pnlNapoveda->Visible());
    const TBitmap& shown = Frame();
    int changed = 0;
    for (const TRect& r : {frmMain->Image2->BoundsRect(), frmMain->lblVyklad->BoundsRect()})
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) changed += shown.Pixel(x, y) != before.Pixel(x, y);
    EXPECT_EQ(changed, 0);
}

TEST_F(ScaledGoldenTest, HelpCardAt1Point8MatchesItsGolden)
{
    Key(TKey::F1);
    ExpectGolden(Frame(), "main-help-1.8.png");
}

// The first law over the picture: the default orbit and Halley's comet part of the way round,
// their foci, axes, a and b and the sum r₁ + r₂ = 2a, at both scales.
class FirstLawGoldenTest : public PanelGoldenTest {
protected:
    void RunWithFirstLaw(const char* body, int ticks)
    {
        ExplorePanel& panel = frmMain->Explore();
        Click(panel.btnProzkoumat);
        if (body) panel.lstDraha->SetItemIndex(*FindBody(body));
        Click(frmMain->chbPrvniZakon);
        ASSERT_TRUE(frmMain->Model().FirstLawShown());
        Click(frmMain->btnStart);
        Ticks(ticks);
        Click(frmMain->btnPauza);
        Wait(20);
    }
};

class FirstLawGoldenAt1Test : public FirstLawGoldenTest {
protected:
    void SetUp() override
    {
        screen = {1067, 600};
        FirstLawGoldenTest::SetUp();
    }
};

class FirstLawGoldenAt1Point8Test : public FirstLawGoldenTest {
protected:
    void SetUp() override
    {
        screen = {1920, 1080};
        FirstLawGoldenTest::SetUp();
    }
};

TEST_F(FirstLawGoldenAt1Test, DefaultOrbitMatchesItsGolden)
{
    RunWithFirstLaw(nullptr, 200);
    ExpectGolden(Frame(), "first-law-default.png");
}

TEST_F(FirstLawGoldenAt1Test, HalleyMatchesItsGolden)
{
    RunWithFirstLaw("halley", 280);
    ExpectGolden(Frame(), "first-law-halley.png");
}

TEST_F(FirstLawGoldenAt1Point8Test, DefaultOrbitMatchesItsGolden)
{
    RunWithFirstLaw(nullptr, 200);
    ExpectGolden(Frame(), "first-law-default-1.8.png");
}

TEST_F(FirstLawGoldenAt1Point8Test, HalleyMatchesItsGolden)
{
    RunWithFirstLaw("halley", 280);
    ExpectGolden(Frame(), "first-law-halley-1.8.png");
}

// The third law's card over the picture, Mars chosen, at both scales.
TEST_F(PanelGoldenAt1Test, ThirdLawCardMatchesItsGolden)
{
    Click(frmMain->Explore().btnProzkoumat);
    frmMain->Explore().lstDraha->SetItemIndex(*FindBody("mars"));
    Key(TKey::T);
    ExpectGolden(Frame(), "third-law-mars.png");
}

TEST_F(PanelGoldenAt1Point8Test, ThirdLawCardMatchesItsGolden)
{
    Click(frmMain->Explore().btnProzkoumat);
    frmMain->Explore().lstDraha->SetItemIndex(*FindBody("mars"));
    Key(TKey::T);
    ExpectGolden(Frame(), "third-law-mars-1.8.png");
}

// Slovak and English on a 1920 × 1080 screen, each with its user's decimal sign: the default
// screen, the panel with Halley's comet in six areas, and the help card.
class LanguageGoldenTest : public PanelGoldenTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(UseLanguage(GetParam()));
        screen = {1920, 1080};
        backend.SetDecimalSeparator(DecimalSign());
        ProgramTest::SetUp();
    }
    void TearDown() override
    {
        PanelGoldenTest::TearDown();
        UseLanguage("cs");
    }
    std::string Name(const std::string& what) const { return what + "-" + GetParam() + "-1.8.png"; }
};

TEST_P(LanguageGoldenTest, FirstFrameMatchesItsGolden)
{
    ExpectGolden(Frame(), Name("main-first-frame"));
}

TEST_P(LanguageGoldenTest, HalleyInSixMatchesItsGolden)
{
    OpenAndRun(true);
    ExpectGolden(Frame(), Name("panel-halley-6"));
}

TEST_P(LanguageGoldenTest, HelpCardMatchesItsGolden)
{
    Key(TKey::F1);
    ExpectGolden(Frame(), Name("main-help"));
}

INSTANTIATE_TEST_SUITE_P(SlovakAndEnglish, LanguageGoldenTest, ::testing::Values("sk", "en"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
