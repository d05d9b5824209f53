// A chosen orbit in the running program: the same path at every speed, and back to the
// default screen unchanged.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "platform/graphics/PngFile.h"
#include "lesson/ChosenOrbit.h"
#include "sim/Bodies.h"
#include "sim/SweptOrbit.h"
#include "tests/app/ProgramFixture.h"
#include "words/Words.h"

namespace {

class OrbitChoiceTest : public ProgramTest {
protected:
    // Runs the timer until the chosen orbit has made `count` more ticks.
    void SweptTicks(int count)
    {
        for (int done = 0; done < count;) {
            const int before = frmMain->Model().Orbit().Tick();
            backend.Advance(1);
            Application->ProcessMessages();
            done += frmMain->Model().Orbit().Tick() != before;
        }
    }

    const TBitmap& Canvas() const { return frmMain->imgPaint->Picture().Graphic(); }
};

// Each speed's timer draws the same revolution of Halley's comet in six areas: the same
// pixels and the same measured areas, all of them complete.
TEST_F(OrbitChoiceTest, EverySpeedDrawsTheSamePath)
{
    const int halley = *FindBody("halley");
    std::optional<TBitmap> first;
    std::vector<AreaRow> firstRows;
    for (const int speed : {0, 1, 2}) {
        SCOPED_TRACE(::testing::Message() << "speed " << speed);
        frmMain->trbRychlost->SetPosition(speed);
        frmMain->ChooseOrbit({halley, 0.0, 6});
        Click(frmMain->btnStart);
        SweptTicks(kTicksPerRevolution);
        const std::vector<AreaRow> rows = frmMain->Model().Orbit().Areas();
        ASSERT_EQ(rows.size(), 6u);
        for (const AreaRow& row : rows) EXPECT_TRUE(row.complete);
        if (!first) {
            first = Canvas();
            firstRows = rows;
            SavePng(Frame(), std::string(ZAKON_TEST_OUTPUT) + "/halley-six-areas.png");
            continue;
        }
        EXPECT_TRUE(Canvas() == *first);
        for (std::size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(rows[k].size, firstRows[k].size);
    }
}

// After a whole revolution the canvas holds only the background, the trace and the areas'
// colours: every radius line drawn by exclusive-or was taken away again. At a new scale the
// picture is drawn anew to the same tick with the same areas.
TEST_F(OrbitChoiceTest, ARevolutionLeavesNoRadiusLineAndSurvivesANewScale)
{
    frmMain->ChooseOrbit({*FindBody("mars"), 0.0, 12});
    Click(frmMain->btnStart);
    SweptTicks(kTicksPerRevolution);
    const TBitmap& canvas = Canvas();
    std::set<TColor> allowed{frmMain->Color(), TraceBlue};
    for (const AreaSpan& span : frmMain->Model().Orbit().AsChosen()->Swept().spans) allowed.insert(span.color);
    int stray = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) stray += !allowed.count(canvas.Pixel(x, y));
    EXPECT_EQ(stray, 0);

    SweptTicks(100);
    Click(frmMain->btnPauza);
    const std::vector<AreaRow> rows = frmMain->Model().Orbit().Areas();
    const TBitmap atOne = Canvas();
    backend.ChangeScreen(1280, 800);
    Application->ProcessMessages();
    ASSERT_NE(Canvas().Width(), atOne.Width());
    EXPECT_EQ(frmMain->Model().Orbit().Tick(), 100);
    const std::vector<AreaRow> again = frmMain->Model().Orbit().Areas();
    ASSERT_EQ(again.size(), rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(again[k].size, rows[k].size);
        EXPECT_EQ(again[k].complete, rows[k].complete);
    }
}

// The default screen measures its three areas from its own steps too: after a revolution each
// took a tenth of the period, as its box says, and they are equal; the areal velocity is the
// same at every tick while the distance changes.
TEST_F(OrbitChoiceTest, TheDefaultScreensAreasAreMeasured)
{
    Click(frmMain->btnStart);
    Ticks(200);
    const LiveValues early = frmMain->Model().Orbit().Live();
    EXPECT_FALSE(LargestDifferencePercent(frmMain->Model().Orbit().Areas()).has_value()) << "one area done at most";
    Ticks(343);   // the revolution closes after 543 steps
    const LiveValues late = frmMain->Model().Orbit().Live();
    EXPECT_NE(early.distance, late.distance);
    EXPECT_NEAR(early.arealVelocity, late.arealVelocity, 1e-9 * late.arealVelocity);
    // Back at the aphelion: vis-viva's speed there, 0.5 in the orbit's units, in a per T.
    EXPECT_EQ(Text(frmMain->Model().Orbit().Units().speed), "a/T");
    EXPECT_NEAR(late.speed, 0.5 * kTicksPerRevolution * kTimeStep / kDefaultMajor, 1e-3);
    const std::vector<AreaRow> rows = frmMain->Model().Orbit().Areas();
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(rows[i].complete);
        EXPECT_DOUBLE_EQ(rows[i].time, 0.1);
        EXPECT_EQ(rows[i].color, kSectors[i].color);
        EXPECT_NEAR(rows[i].size, rows[0].size, 1e-9 * rows[0].size);
    }
    ASSERT_TRUE(LargestDifferencePercent(frmMain->Model().Orbit().Areas()).has_value());
    EXPECT_LT(*LargestDifferencePercent(frmMain->Model().Orbit().Areas()), 1e-6);
    EXPECT_EQ(Text(frmMain->Model().Orbit().Units().area), "a²");
}

// One orbit, one areal velocity: the default orbit's, with its three boxes or its whole period
// cut into areas, is πab over its period of 1.0052 T, the T its boxes count.
TEST_F(OrbitChoiceTest, TheDefaultOrbitHasOneArealVelocity)
{
    const double expected = std::numbers::pi * std::sqrt(1.0 - 0.75 * 0.75) / DefaultPeriodInT();
    Click(frmMain->btnStart);
    Ticks(100);
    EXPECT_NEAR(frmMain->Model().Orbit().Live().arealVelocity, expected, 1e-6 * expected);
    frmMain->ChooseOrbit({0, 0.75, 5});
    Click(frmMain->btnStart);
    Ticks(kTicksPerRevolution);
    EXPECT_NEAR(frmMain->Model().Orbit().Live().arealVelocity, expected, 1e-6 * expected);
    for (const AreaRow& row : frmMain->Model().Orbit().Areas()) {
        EXPECT_NEAR(row.time, DefaultPeriodInT() / 5, 1e-12);
        EXPECT_NEAR(row.size, expected * row.time, 1e-6 * row.size);
    }
}

// The sun keeps the layout's size unless the perihelion would lie under it; then it is made
// smaller, so that a comet's path is seen to pass round it rather than through it.
TEST_F(OrbitChoiceTest, ThePathGoesRoundTheSun)
{
    const int layoutSun = frmMain->imgSlunce->Width();
    struct Case {
        OrbitChoice choice;
        bool shrunk;
    };
    for (const Case& c : {Case{{*FindBody("pluto"), 0.0, 0}, false}, Case{{-1, 0.9, 0}, false},
                          Case{{*FindBody("halley"), 0.0, 0}, true}, Case{{-1, 0.97, 0}, true}}) {
        frmMain->ChooseOrbit(c.choice);
        SCOPED_TRACE(::testing::Message() << "eccentricity " << frmMain->Model().Orbit().AsChosen()->Swept().eccentricity);
        const TRect sun = frmMain->imgSlunce->BoundsRect();
        EXPECT_EQ(sun.Width() < layoutSun, c.shrunk) << sun.Width();
        Click(frmMain->btnStart);
        SweptTicks(kTicksPerRevolution);
        Click(frmMain->btnReset);
        // The trace's pixels, on the canvas under the sun, all lie outside its disc.
        const TRect paint = frmMain->imgPaint->BoundsRect();
        const double cx = sun.Left + sun.Width() / 2.0 - paint.Left, cy = sun.Top + sun.Height() / 2.0 - paint.Top;
        double nearest = 1e9;
        for (int y = 0; y < Canvas().Height(); ++y)
            for (int x = 0; x < Canvas().Width(); ++x)
                if (Canvas().Pixel(x, y) == TraceBlue)
                    nearest = std::min(nearest, std::hypot(x + 0.5 - cx, y + 0.5 - cy));
        EXPECT_GT(nearest, sun.Width() / 2.0);
    }
}

// A comet's sun is made smaller to let its path round it: its marker shrinks with it, in the
// layout's proportion, and stays smaller than the sun at its perihelion; other orbits and the
// default keep the designed marker.
TEST_F(OrbitChoiceTest, TheMarkerIsNeverLargerThanItsSun)
{
    const TRect designed = frmMain->shpPlaneta->BoundsRect();
    struct Case {
        OrbitChoice choice;
        bool shrunk;
    };
    for (const Case& c : {Case{{*FindBody("halley"), 0.0, 6}, true}, Case{{-1, 0.97, 0}, true},
                          Case{{*FindBody("zeme"), 0.0, 0}, false}, Case{{}, false}}) {
        frmMain->ChooseOrbit(c.choice);
        SCOPED_TRACE(::testing::Message() << "body " << c.choice.body << ", eccentricity " << c.choice.eccentricity);
        Click(frmMain->btnStart);
        Ticks(kTicksPerRevolution / 2);
        const TRect marker = frmMain->shpPlaneta->BoundsRect(), sun = frmMain->imgSlunce->BoundsRect();
        EXPECT_EQ(marker.Width() < designed.Width(), c.shrunk) << marker.Width();
        EXPECT_EQ(marker.Width(), marker.Height());
        EXPECT_LT(marker.Width(), sun.Width());
        Click(frmMain->btnReset);
    }
}

// Over every chosen orbit the strip of the title and the caption band stays as it was before
// Start, tick after tick of a whole revolution: neither the path, the planet nor its arrow
// crosses it. The near circles are the ones whose long arrow points up over the top.
TEST_F(OrbitChoiceTest, NoOrbitCrossesTheTitleAndTheCaption)
{
    std::vector<OrbitChoice> choices;
    for (int body = 0; body < static_cast<int>(kBodies.size()); ++body) choices.push_back({body, 0.0, 6});
    for (const double e : {0.0, 0.3, 0.5, 0.7, 0.85}) choices.push_back({-1, e, 0});
    const std::int32_t bandBottom = frmMain->lblVyklad->BoundsRect().Bottom;
    for (const OrbitChoice& choice : choices) {
        frmMain->ChooseOrbit(choice);
        SCOPED_TRACE(::testing::Message() << "body " << choice.body << ", eccentricity "
                                          << frmMain->Model().Orbit().AsChosen()->Swept().eccentricity);
        Application->ProcessMessages();
        const TBitmap before = Frame();
        Click(frmMain->btnStart);
        int crossed = 0;
        for (int tick = 0; tick < kTicksPerRevolution && !crossed; tick += 3) {
            SweptTicks(3);
            const TBitmap& now = Frame();
            for (int y = 0; y < bandBottom; ++y)
                for (int x = 0; x < frmMain->imgPaint->BoundsRect().Right; ++x)
                    crossed += now.Pixel(x, y) != before.Pixel(x, y);
        }
        EXPECT_EQ(crossed, 0);
        Click(frmMain->btnReset);
    }
}

// Back to the default orbit, the window shows the default's first frame again: the sun and
// the letters where the layout puts them.
TEST_F(OrbitChoiceTest, TheDefaultChoiceRestoresTheDefaultScreen)
{
    const TBitmap before = Frame();
    frmMain->ChooseOrbit({*FindBody("pluto"), 0.0, 12});
    Application->ProcessMessages();
    EXPECT_FALSE(Frame() == before);
    frmMain->ChooseOrbit({});
    Application->ProcessMessages();
    EXPECT_TRUE(Frame() == before);
}

// A lesson's link starts the program with its orbit chosen, the body's eccentricity its own.
TEST(LessonLink, TheProgramOpensWithTheChosenOrbit)
{
    OffscreenBackend backend;
    backend.SetScreenSize(800, 600);
    StartProgram(backend, std::nullopt, OrbitChoice{*FindBody("halley"), 0.0, 6});
    Application->MainForm()->Show();
    Application->ProcessMessages();
    EXPECT_EQ(frmMain->Model().Choice().body, *FindBody("halley"));
    EXPECT_EQ(frmMain->Model().Choice().areas, 6);
    EXPECT_DOUBLE_EQ(frmMain->Model().Choice().eccentricity, kBodies[static_cast<std::size_t>(*FindBody("halley"))].eccentricity);
    ASSERT_NE(frmMain->Model().Orbit().AsChosen(), nullptr);
    EXPECT_EQ(frmMain->Model().Orbit().Areas().size(), 6u);
    Application->DestroyForms();
}

}  // namespace
