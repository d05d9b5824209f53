// The picture in words for a screen reader: one sentence that follows what the picture shows,
// and the readouts named by their areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Description.h"
#include "lesson/RunningOrbit.h"
#include "sim/Bodies.h"
#include "tests/app/ProgramFixture.h"

namespace {

// A picture as the cases give it: the areas' progress comes from an orbit of its kind run to
// the step, as the window has it from the lesson.
struct Shown {
    Motion motion;
    std::int32_t stepCount;
    bool revolutionClosed;
    int areas = 0;
    bool circle = false;
};

PictureState Picture(const Shown& shown)
{
    const OrbitChoice choice = shown.circle ? OrbitChoice{-1, 0.0, shown.areas} : OrbitChoice{0, 0.75, shown.areas};
    std::unique_ptr<RunningOrbit> orbit = MakeRunningOrbit(choice);
    for (int i = 0; i < shown.stepCount; ++i) orbit->Step();
    const AreaProgress progress = ProgressOf(orbit->Areas(), shown.revolutionClosed);
    PictureState state;
    state.motion = shown.motion;
    state.stepCount = shown.stepCount;
    state.areas = shown.areas;
    state.circle = shown.circle;
    state.done = progress.done;
    state.colouring = progress.colouring;
    return state;
}

// Each motion at the apsides, between them and inside the areas: the sentence says the motion,
// where the planet is, the area being coloured, and how many are done.
TEST(Description, SaysWhatThePictureShows)
{
    const struct {
        Shown state;
        std::string want;
    } cases[] = {
        {{Motion::Idle, 0, false},
         "Planeta čeká v aféliu (odsluní) na Start; pak obíhá kolem Slunce po elipse a průvodič planety opíše za "
         "stejnou dobu tři stejně velké barevné plochy."},
        {{Motion::Running, 1, false},
         "Planeta obíhá kolem Slunce, je u afélia (odsluní); zatím není hotová žádná ze tří ploch."},
        {{Motion::Running, 100, false},
         "Planeta obíhá kolem Slunce, je na cestě k perihéliu (přísluní); zatím není hotová žádná ze tří ploch."},
        {{Motion::Running, 151, false},
         "Planeta obíhá kolem Slunce, je na cestě k perihéliu (přísluní) a právě se vybarvuje oranžová plocha; zatím není "
         "hotová žádná ze tří ploch."},
        // The area's last step: it is done.
        {{Motion::Running, 204, false},
         "Planeta obíhá kolem Slunce, je na cestě k perihéliu (přísluní); hotová je jedna ze tří ploch."},
        {{Motion::Paused, 270, false},
         "Pozastaveno: planeta stojí u perihélia (přísluní) a zelená plocha je vybarvená zčásti; hotová je jedna ze tří ploch."},
        {{Motion::Stopped, 400, false},
         "Zastaveno: planeta stojí na cestě k aféliu (odsluní); hotové jsou dvě ze tří ploch."},
        {{Motion::Running, 530, false},
         "Planeta obíhá kolem Slunce, je u afélia (odsluní) a právě se vybarvuje červená plocha; hotové jsou dvě ze tří "
         "ploch."},
        // The second revolution runs over the areas of the first: all of them stay done.
        {{Motion::Running, 160, true},
         "Planeta obíhá kolem Slunce, je na cestě k perihéliu (přísluní); hotové jsou všechny tři plochy a každá trvala stejně "
         "dlouho."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state.stepCount);
        EXPECT_EQ(DescribePicture(Picture(c.state)), c.want);
    }
}

// The whole period cut into N areas: the count in words with its Czech forms, the area being
// coloured by its number as the panel's table names it, the count done, at the areas' bounds
// and between them.
TEST(Description, SpeaksOfTheChosenAreas)
{
    const struct {
        Shown state;
        std::string want;
    } cases[] = {
        {{Motion::Idle, 0, false, 2},
         "Planeta čeká v aféliu (odsluní) na Start; pak obíhá kolem Slunce po elipse a průvodič planety opíše za "
         "stejnou dobu dvě stejně velké barevné plochy."},
        {{Motion::Running, 100, false, 2},
         "Planeta obíhá kolem Slunce, je na cestě k perihéliu (přísluní) a právě se vybarvuje plocha 1; zatím není hotová žádná "
         "ze dvou ploch."},
        {{Motion::Paused, 270, false, 2}, "Pozastaveno: planeta stojí u perihélia (přísluní); hotová je jedna ze dvou ploch."},
        {{Motion::Running, 300, true, 2},
         "Planeta obíhá kolem Slunce, je na cestě k aféliu (odsluní); hotové jsou obě plochy a každá trvala stejně dlouho."},
        {{Motion::Idle, 0, false, 3},
         "Planeta čeká v aféliu (odsluní) na Start; pak obíhá kolem Slunce po elipse a průvodič planety opíše za "
         "stejnou dobu tři stejně velké barevné plochy."},
        {{Motion::Running, 181, false, 3},
         "Planeta obíhá kolem Slunce, je na cestě k perihéliu (přísluní) a právě se vybarvuje plocha 2; hotová je jedna ze tří "
         "ploch."},
        {{Motion::Stopped, 360, false, 3},
         "Zastaveno: planeta stojí na cestě k aféliu (odsluní); hotové jsou dvě ze tří ploch."},
        {{Motion::Running, 540, true, 3},
         "Planeta obíhá kolem Slunce, je u afélia (odsluní); hotové jsou všechny tři plochy a každá trvala stejně dlouho."},
        {{Motion::Idle, 0, false, 5},
         "Planeta čeká v aféliu (odsluní) na Start; pak obíhá kolem Slunce po elipse a průvodič planety opíše za "
         "stejnou dobu pět stejně velkých barevných ploch."},
        {{Motion::Running, 1, false, 5},
         "Planeta obíhá kolem Slunce, je u afélia (odsluní) a právě se vybarvuje plocha 1; zatím není hotová žádná z pěti "
         "ploch."},
        {{Motion::Paused, 530, false, 5},
         "Pozastaveno: planeta stojí u afélia (odsluní) a plocha 5 je vybarvená zčásti; hotové jsou čtyři z pěti ploch."},
        {{Motion::Running, 540, true, 5},
         "Planeta obíhá kolem Slunce, je u afélia (odsluní); hotových je všech pět ploch a každá trvala stejně dlouho."},
        {{Motion::Idle, 0, false, 6},
         "Planeta čeká v aféliu (odsluní) na Start; pak obíhá kolem Slunce po elipse a průvodič planety opíše za "
         "stejnou dobu šest stejně velkých barevných ploch."},
        {{Motion::Stopped, 200, false, 6},
         "Zastaveno: planeta stojí na cestě k perihéliu (přísluní) a plocha 3 je vybarvená zčásti; hotové jsou dvě ze šesti "
         "ploch."},
        {{Motion::Running, 450, false, 6},
         "Planeta obíhá kolem Slunce, je na cestě k aféliu (odsluní); hotových je pět ze šesti ploch."},
        {{Motion::Idle, 0, false, 12},
         "Planeta čeká v aféliu (odsluní) na Start; pak obíhá kolem Slunce po elipse a průvodič planety opíše za "
         "stejnou dobu dvanáct stejně velkých barevných ploch."},
        {{Motion::Running, 275, false, 12},
         "Planeta obíhá kolem Slunce, je u perihélia (přísluní) a právě se vybarvuje plocha 7; hotových je šest ze dvanácti "
         "ploch."},
        {{Motion::Paused, 539, false, 12},
         "Pozastaveno: planeta stojí u afélia (odsluní) a plocha 12 je vybarvená zčásti; hotových je jedenáct ze dvanácti "
         "ploch."},
        {{Motion::Stopped, 20, true, 12},
         "Zastaveno: planeta stojí u afélia (odsluní); hotových je všech dvanáct ploch a každá trvala stejně dlouho."},
        // A circle has no apsis to be near, with the three areas or the whole period's.
        {{Motion::Idle, 0, false, 4, true},
         "Planeta čeká na Start; pak obíhá kolem Slunce po kružnici a průvodič planety opíše za stejnou "
         "dobu čtyři stejně velké barevné plochy."},
        {{Motion::Running, 10, false, 4, true},
         "Planeta obíhá kolem Slunce po kružnici a právě se vybarvuje plocha 1; zatím není hotová žádná ze čtyř "
         "ploch."},
        {{Motion::Paused, 135, false, 4, true}, "Pozastaveno: planeta stojí; hotová je jedna ze čtyř ploch."},
        {{Motion::Stopped, 160, false, 0, true},
         "Zastaveno: planeta stojí a oranžová plocha je vybarvená zčásti; zatím není hotová žádná ze tří ploch."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.state.areas) + " areas, step " + std::to_string(c.state.stepCount));
        EXPECT_EQ(DescribePicture(Picture(c.state)), c.want);
    }
}

class DescriptionTest : public ProgramTest {
protected:
    std::string Said(const std::string& id) const
    {
        const TAccessible* node = backend.Node(Main(), id);
        return node ? node->name : "(not described)";
    }
    // A chosen orbit's animation, at the fast speed, run on to `tick` and no further.
    void RunTo(int tick)
    {
        for (int ms = 0; ms < 40 * kTicksPerRevolution && frmMain->Model().Orbit().Tick() != tick; ++ms) Wait(1);
        ASSERT_EQ(frmMain->Model().Orbit().Tick(), tick);
    }
};

// The description the page gets follows the program: Start, a revolution's steps, Pauza, Stop.
TEST_F(DescriptionTest, FollowsTheProgram)
{
    const TAccessible* picture = backend.Node(Main(), "imgPaint");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->role, TAccessRole::Picture);
    EXPECT_EQ(Said("imgPaint").rfind("Planeta čeká v aféliu (odsluní) na Start", 0), 0u) << Said("imgPaint");

    Click(frmMain->btnStart);
    Ticks(260);
    EXPECT_EQ(Said("imgPaint"), "Planeta obíhá kolem Slunce, je u perihélia (přísluní) a právě se vybarvuje zelená plocha; "
                                "hotová je jedna ze tří ploch.");
    Click(frmMain->btnPauza);
    EXPECT_EQ(Said("imgPaint").rfind("Pozastaveno: planeta stojí u perihélia (přísluní)", 0), 0u) << Said("imgPaint");
    Click(frmMain->btnPauza);
    Ticks(100);
    Click(frmMain->btnReset);
    EXPECT_EQ(Said("imgPaint"), "Zastaveno: planeta stojí na cestě k aféliu (odsluní); hotové jsou dvě ze tří ploch.");
}

// The areas from 7 to 11, whose bounds fall inside a tick but for 9 and 10: tick by tick through
// the first revolution, the description names the area the panel's table has begun and not
// completed, and counts the completed ones out of all.
TEST_F(DescriptionTest, AgreesWithTheTableTickByTick)
{
    constexpr const char* kWords[] = {"žádná", "jedna", "dvě", "tři", "čtyři", "pět",
                                      "šest",  "sedm",  "osm", "devět", "deset", "jedenáct"};
    const struct {
        int areas;
        std::string outOf;
    } cases[] = {{7, "ze sedmi"}, {8, "z osmi"}, {9, "z devíti"}, {10, "z deseti"}, {11, "z jedenácti"}};
    frmMain->trbRychlost->SetPosition(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.areas) + " areas");
        frmMain->ChooseOrbit({0, 0.75, c.areas});
        Click(frmMain->btnStart);
        for (int tick = 1; tick <= kTicksPerRevolution; ++tick) {
            ASSERT_NO_FATAL_FAILURE(RunTo(tick));
            const std::vector<AreaRow> rows = frmMain->Model().Orbit().Areas();
            const auto done = std::count_if(rows.begin(), rows.end(), [](const AreaRow& r) { return r.complete; });
            const auto begun = std::find_if(rows.begin(), rows.end(),
                                            [](const AreaRow& r) { return r.time > 0 && !r.complete; });
            const std::string said = Said("imgPaint");
            const std::string colouring =
                begun == rows.end() ? "" : "vybarvuje plocha " + std::to_string(begun - rows.begin() + 1) + ";";
            ASSERT_EQ(colouring.empty(), said.find("vybarvuje") == std::string::npos) << tick << ": " << said;
            ASSERT_NE(said.find(colouring), std::string::npos) << tick << ": " << said;
            const std::string count =
                done == c.areas ? "všech" : std::string(" ") + kWords[done] + " " + c.outOf + " ploch";
            ASSERT_NE(said.find(count), std::string::npos) << tick << ": " << said;
        }
        Click(frmMain->btnReset);
    }
}

// Another orbit with the default's three areas is told in the default's words, its boxes by
// their colours; a circle's planet is never near an apsis.
TEST_F(DescriptionTest, OtherOrbitsWithTheThreeAreas)
{
    frmMain->trbRychlost->SetPosition(2);
    frmMain->ChooseOrbit({*FindBody("halley"), 0.0, 0});
    Click(frmMain->btnStart);
    RunTo(260);
    Click(frmMain->btnPauza);
    EXPECT_EQ(Said("imgPaint"), "Pozastaveno: planeta stojí u perihélia (přísluní) a zelená plocha je vybarvená zčásti; "
                                "hotová je jedna ze tří ploch.");
    frmMain->ChooseOrbit({-1, 0.0, 0});
    Click(frmMain->btnStart);
    RunTo(260);
    EXPECT_EQ(Said("imgPaint"), "Planeta obíhá kolem Slunce po kružnici a právě se vybarvuje zelená plocha; "
                                "hotová je jedna ze tří ploch.");
}

// Three readouts of the same text are told apart by their areas' colours.
TEST_F(DescriptionTest, ReadoutsAreNamedByTheirAreas)
{
    EXPECT_EQ(Said("lblT1"), "oranžová plocha: 0.000 T");   // the test's C locale
    EXPECT_EQ(Said("lblT2"), "zelená plocha: 0.000 T");
    EXPECT_EQ(Said("lblT3"), "červená plocha: 0.000 T");
}

}  // namespace
