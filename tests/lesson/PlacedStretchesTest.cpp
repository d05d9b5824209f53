// The stretches the user places: measured from the computed path as the running planet sweeps
// them, equal for equal times anywhere on the orbit, and the commands that place them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "lesson/Lesson.h"
#include "lesson/PlacedStretches.h"
#include "sim/Bodies.h"
#include "sim/SweptOrbit.h"

namespace {

OrbitChoice Placed(int body, double eccentricity = 0.0)
{
    return {body, eccentricity, kPlacedAreas};
}

// What the running planet sweeps in the same stretches in a revolution (none past its end),
// in the order given; it sweeps them in the order of time.
std::vector<double> SweptByRunning(const OrbitChoice& choice, const std::vector<Stretch>& stretches)
{
    std::vector<std::size_t> order(stretches.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](auto a, auto b) { return stretches[a].start < stretches[b].start; });
    SweptOrbit s = MakeSweptOrbit(choice);
    s.spans.clear();
    for (std::size_t i : order) s.spans.push_back({stretches[i].start, stretches[i].start + stretches[i].length, 0});
    s.swept.assign(s.spans.size(), 0.0);
    s.sweptTime.assign(s.spans.size(), 0.0);
    s.complete.assign(s.spans.size(), false);
    for (int t = 0; t < kTicksPerRevolution; ++t) StepSweptOrbit(s);
    std::vector<double> swept(stretches.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        EXPECT_TRUE(s.complete[k]);
        swept[order[k]] = s.swept[k];
    }
    return swept;
}

double Spread(const std::vector<AreaRow>& rows, double (*of)(const AreaRow&))
{
    double least = of(rows[0]), most = least, sum = 0.0;
    for (const AreaRow& r : rows) {
        least = std::min(least, of(r));
        most = std::max(most, of(r));
        sum += of(r);
    }
    return (most - least) / (sum / static_cast<double>(rows.size()));
}

// Two stretches of 0,1 T anywhere on Halley's orbit: round the aphelion and the perihelion,
// across a step's chord and not; they measure the same within 0.1 %, and each the same as the
// running planet sweeps there (to rounding: the same triangles).
TEST(PlacedStretches, EqualTimesOnHalleysOrbitMeasureEqualAndAsThePlanetSweepsThem)
{
    const OrbitChoice halley = Placed(*FindBody("halley"));
    const std::vector<std::vector<Stretch>> cases{
        {{0.0, 0.1}, {0.45, 0.1}},             // the aphelion's stretch and the perihelion's
        {{0.123456, 0.1}, {0.6789, 0.1}},      // starts inside a step
        {{0.5, 0.1}, {0.3, 0.1}},              // from the perihelion on, out of order
        {{0.05, 0.1}, {0.85, 0.1}, {0.45, 0.1}},
    };
    for (const auto& stretches : cases) {
        const PlacedStretches placed(halley, {stretches, true});
        const std::vector<AreaRow> rows = placed.Rows();
        ASSERT_EQ(rows.size(), stretches.size());
        SCOPED_TRACE(::testing::Message() << "first at " << stretches[0].start << ", second at " << stretches[1].start);
        EXPECT_LT(Spread(rows, [](const AreaRow& r) { return r.size; }), 1e-3);
        const std::vector<double> swept = SweptByRunning(halley, stretches);
        const double au2 = std::pow(kBodies[std::size_t(*FindBody("halley"))].semiMajorAu, 2);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_NEAR(rows[i].size / (swept[i] * au2), 1.0, 1e-12) << "stretch " << i;
            EXPECT_NEAR(rows[i].time, 0.1, 1e-12);
            EXPECT_TRUE(rows[i].days.has_value());
        }
    }
}

// A stretch over the aphelion runs on into the next revolution: the same as the two pieces
// either side of it, which the running planet sweeps one revolution apart.
TEST(PlacedStretches, AStretchOverTheAphelionIsTheTwoPiecesEitherSide)
{
    const OrbitChoice earth = Placed(*FindBody("zeme"));
    const PlacedStretches over(earth, {{{0.95, 0.1}, {0.4, 0.1}}, true});
    const std::vector<double> pieces = SweptByRunning(earth, {{0.95, 0.05}, {0.0, 0.05}});
    const double au2 = std::pow(kBodies[std::size_t(*FindBody("zeme"))].semiMajorAu, 2);
    EXPECT_NEAR(over.Rows()[0].size / ((pieces[0] + pieces[1]) * au2), 1.0, 1e-12);
    EXPECT_NEAR(over.Rows()[0].size / over.Rows()[1].size, 1.0, 1e-3);
}

// Unequal times: a stretch twice or five times as long is as much larger, so size ÷ time is the
// same number for all of them within 0.1 %, on Halley's orbit and on an orbit without a body.
TEST(PlacedStretches, UnequalTimesKeepSizeOverTimeTheSame)
{
    for (const OrbitChoice& choice : {Placed(*FindBody("halley")), Placed(-1, 0.9), Placed(0)}) {
        const PlacedStretches placed(choice, {{{0.47, 0.05}, {0.1, 0.25}, {0.7, 0.5}}, false});
        const std::vector<AreaRow> rows = placed.Rows();
        EXPECT_GT(rows[2].size, 5.0 * rows[0].size);
        EXPECT_LT(Spread(rows, [](const AreaRow& r) { return r.size / r.time; }), 1e-3) << "body " << choice.body;
    }
}

// Placements from a link are made valid or refused as a whole.
TEST(PlacedStretches, APlacementIsMadeValidOrRefused)
{
    const std::optional<Placement> same = ValidPlacement({{{1.25, 0.1234}, {-0.25, 0.9}}, true});
    ASSERT_TRUE(same);
    EXPECT_DOUBLE_EQ(same->stretches[0].start, 0.25);
    EXPECT_DOUBLE_EQ(same->stretches[1].start, 0.75);
    EXPECT_DOUBLE_EQ(same->stretches[0].length, 0.123);
    EXPECT_DOUBLE_EQ(same->stretches[1].length, 0.123);   // the first's, being the same time
    const std::optional<Placement> own = ValidPlacement({{{0.0, 0.001}, {0.5, 0.9}}, false});
    ASSERT_TRUE(own);
    EXPECT_DOUBLE_EQ(own->stretches[0].length, kShortestStretch);
    EXPECT_DOUBLE_EQ(own->stretches[1].length, kLongestStretch);
    EXPECT_FALSE(ValidPlacement({{{0.0, 0.1}}, true}));
    EXPECT_FALSE(ValidPlacement({{{0.0, 0.1}, {0.1, 0.1}, {0.2, 0.1}, {0.3, 0.1}}, true}));
    EXPECT_FALSE(ValidPlacement({{{0.0, 0.1}, {NAN, 0.1}}, true}));
}

// V selects the stretches in turn and then none; ← and → move the selected one by whole steps
// round the aphelion and back to the same start; a time applies to all or to the selected one.
TEST(PlacedStretches, CommandsSelectMoveAndSetTimes)
{
    PlacedStretches p(Placed(-1, 0.5), DefaultPlacement());
    EXPECT_FALSE(p.MoveSelected(+1));   // nothing selected: the key is not the stretches'
    std::vector<std::optional<int>> selected;
    for (int i = 0; i < 4; ++i) {
        p.SelectNext();
        selected.push_back(p.Selected());
    }
    EXPECT_EQ(selected, (std::vector<std::optional<int>>{0, 1, 2, std::nullopt}));
    p.SelectNext();   // the first, at 0,95
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(p.MoveSelected(+1));
    EXPECT_NEAR(p.Layout().stretches[0].start, 0.02, 1e-12);
    for (int i = 0; i < 7; ++i) p.MoveSelected(-1);
    EXPECT_NEAR(p.Layout().stretches[0].start, 0.95, 1e-12);

    p.SetLength(0.2);
    for (const Stretch& s : p.Layout().stretches) EXPECT_DOUBLE_EQ(s.length, 0.2);
    p.SetSameTime(false);
    p.SelectNext();   // the second
    p.SetLength(0.05);
    EXPECT_DOUBLE_EQ(p.Layout().stretches[0].length, 0.2);
    EXPECT_DOUBLE_EQ(p.Layout().stretches[1].length, 0.05);
    p.SetSameTime(true);   // all take the selected one's
    for (const Stretch& s : p.Layout().stretches) EXPECT_DOUBLE_EQ(s.length, 0.05);
}

// A stretch's time is in the T the table counts: on the default orbit, whose revolution is
// DefaultPeriodInT() of its T, a stretch of 0,1 T spans less than a tenth of the revolution
// and the table says 0,1 T; on a body's orbit T is the revolution.
TEST(PlacedStretches, ATimeIsInTheTableT)
{
    for (const OrbitChoice& choice : {Placed(0), Placed(*FindBody("halley")), Placed(-1, 0.6)}) {
        for (const double length : {0.02, 0.1, 0.37, 0.5}) {
            SCOPED_TRACE(::testing::Message() << "body " << choice.body << ", " << length << " T");
            const PlacedStretches placed(choice, {{{0.3, length}, {0.95, length}}, true});
            const double period = choice.body == 0 ? DefaultPeriodInT() : 1.0;
            for (std::size_t i = 0; i < 2; ++i) {
                EXPECT_NEAR(placed.Rows()[i].time, length, 1e-12);
                const AreaSpan span = placed.Spans()[i];
                EXPECT_NEAR(span.end - span.begin, length / period, 1e-12);
            }
        }
    }
}

// Two or three: the first stretches keep their places and times, and their sizes; a new one
// goes in the middle of the widest gap between the starts, for the first one's time, measured
// as a stretch placed there from the start is; the selection of one that goes goes too.
TEST(PlacedStretches, TheCountKeepsTheFirstStretchesAndMeasuresANewOne)
{
    const OrbitChoice halley = Placed(*FindBody("halley"));
    PlacedStretches p(halley, {{{0.95, 0.1}, {0.2, 0.1}, {0.45, 0.1}}, true});
    const std::vector<AreaRow> before = p.Rows();
    p.SelectNext();
    p.SelectNext();
    p.SelectNext();
    p.SetCount(2);
    ASSERT_EQ(p.Count(), 2);
    EXPECT_FALSE(p.Selected()) << "the third went, and its selection with it";
    ASSERT_EQ(p.Rows().size(), 2u);
    const double starts[] = {0.95, 0.2};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(p.Layout().stretches[i].start, starts[i]);
        EXPECT_DOUBLE_EQ(p.Rows()[i].size, before[i].size);
    }

    p.SetSameTime(false);
    p.SelectNext();
    p.SelectNext();
    p.SetLength(0.3);   // the second's; a new one takes the first's 0,1 T
    p.SetCount(3);
    ASSERT_EQ(p.Count(), 3);
    EXPECT_EQ(p.Selected(), 1) << "the second stays selected";
    EXPECT_DOUBLE_EQ(p.Layout().stretches[1].length, 0.3);
    const Stretch added = p.Layout().stretches[2];
    EXPECT_NEAR(added.start, 0.575, 1e-12);   // between 0,2 and 0,95
    EXPECT_DOUBLE_EQ(added.length, 0.1);
    const PlacedStretches fresh(halley, {{{0.95, 0.1}, {0.2, 0.3}, added}, false});
    ASSERT_EQ(p.Rows().size(), 3u);
    EXPECT_DOUBLE_EQ(p.Rows()[2].size, fresh.Rows()[2].size);
    EXPECT_NEAR(p.Rows()[2].size / p.Rows()[0].size, 1.0, 1e-3);

    // Round the aphelion: the widest gap runs over it.
    PlacedStretches over(halley, {{{0.3, 0.1}, {0.5, 0.1}}, true});
    over.SetCount(3);
    EXPECT_NEAR(over.Layout().stretches[2].start, 0.9, 1e-12);
    // Neither fewer than two nor more than three.
    over.SetCount(4);
    EXPECT_EQ(over.Count(), kMostStretches);
    over.SetCount(1);
    EXPECT_EQ(over.Count(), kFewestStretches);
}

// The lesson has stretches while the choice is to place them, keeps them over another orbit,
// and refuses to change them blanked.
TEST(PlacedStretches, TheLessonOwnsThemWhileTheChoiceHasThem)
{
    Lesson lesson;
    EXPECT_EQ(lesson.Placed(), nullptr);
    EXPECT_FALSE(lesson.Place([](PlacedStretches& p) { p.MoveTo(0, 0.3); }));
    lesson.Choose(Placed(*FindBody("mars")));
    ASSERT_NE(lesson.Placed(), nullptr);
    EXPECT_TRUE(lesson.Place([](PlacedStretches& p) { p.MoveTo(0, 0.3); }));
    lesson.Choose(Placed(*FindBody("halley")));
    ASSERT_NE(lesson.Placed(), nullptr);
    EXPECT_DOUBLE_EQ(lesson.Placed()->Layout().stretches[0].start, 0.3);
    EXPECT_DOUBLE_EQ(lesson.Placed()->Path().choice.eccentricity, lesson.Choice().eccentricity);
    lesson.ToggleBlank();
    EXPECT_FALSE(lesson.Place([](PlacedStretches& p) { p.MoveTo(0, 0.6); }));
    lesson.ToggleBlank();
    EXPECT_DOUBLE_EQ(lesson.Placed()->Layout().stretches[0].start, 0.3);
    lesson.Choose({*FindBody("halley"), 0.0, 6});
    EXPECT_EQ(lesson.Placed(), nullptr);
}

// The path's nearest time finds each point it passes, and its point at that time is the one.
TEST(PlacedStretches, ThePathsNearestTimeFindsItsOwnPoints)
{
    const RevolutionPath path = RevolutionPathOf(Placed(*FindBody("halley")));
    for (const double t : {0.0, 0.01, 0.25, 0.4999, 0.5, 0.73, 0.999}) {
        const Vec2 p = PointAt(path, t);
        const double found = NearestTime(path, p);
        EXPECT_NEAR(std::fmod(found - t + 1.5, 1.0) - 0.5, 0.0, 1e-6) << t;
    }
}

}  // namespace
