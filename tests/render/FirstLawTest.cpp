// The first law over the picture: the foci it draws are the orbit's own, so that the planet's two
// distances add up to 2a at every tick, and the line to the empty focus changes only its pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics/BitmapCanvas.h"
#include "render/FirstLaw.h"
#include "sim/Bodies.h"
#include "sim/OrbitAdvance.h"
#include "sim/Orbit.h"
#include "tests/support/MainLayout.h"

namespace {

constexpr double kTolerance = 1e-3;   // of a
// The default orbit is integrated with its own large step, kept bit for bit: its path is an
// ellipse to a tenth of a per cent only (it turns by a tenth of a degree a revolution, and its
// last step does not quite meet its first). No ellipse, the sun in a focus or not, comes
// nearer to all of its points than 1.25e-3 a; the one fitted comes within 1.5e-3 a.
constexpr double kDefaultTolerance = 1.5e-3;
constexpr int kRevolutions = 2;

double SumOfDistances(const FirstLawEllipse& ellipse, Vec2 planet)
{
    const FocalDistances d = FocalDistancesOf(ellipse, planet);
    return d.toSun + d.toEmptyFocus;
}

TEST(FirstLaw, TheDefaultOrbitsDistancesAddUpTo2aAtEveryTick)
{
    OrbitState s;
    s.sunX = 541;
    s.sunY = 229;
    const FirstLawEllipse ellipse = EllipseOf(s);
    // The empty focus is 2ae from the sun towards the aphelion, e = 0.75: where the ellipse its
    // start sets out has it, to the orbit's turn of a tenth of a degree.
    EXPECT_NEAR(ellipse.foci.empty.x, 2.0 * 0.75 * kDefaultMajor, 1e-2);
    EXPECT_NEAR(ellipse.foci.empty.y, 0.0, 1e-2);
    EXPECT_NEAR(ellipse.foci.major, kDefaultMajor, 1e-3);
    double worst = 0.0;
    int ticks = 0;
    for (int revolution = 0; revolution < kRevolutions; ++revolution)
        for (bool closed = false; !closed; ++ticks) {
            closed = AdvanceOrbit(s).closed;
            worst = std::max(worst, std::fabs(SumOfDistances(ellipse, s.pos) - 2.0));
            if (closed) ResetOrbit(s);
        }
    EXPECT_GT(ticks, 1000);
    EXPECT_LT(worst, kDefaultTolerance) << "the largest |r1 + r2 - 2a| in a";
}

// Every body's orbit, and orbits of the slider's shape from a circle to the most eccentric.
TEST(FirstLaw, EveryChosenOrbitsDistancesAddUpTo2aAtEveryTick)
{
    std::vector<OrbitChoice> choices;
    for (std::size_t body = 1; body < kBodies.size(); ++body) choices.push_back({int(body), 0.0, 0, Force::Gravity});
    for (const double e : {0.0, 0.5, kMostEccentricity}) choices.push_back({-1, e, 6, Force::Gravity});
    for (const OrbitChoice& choice : choices) {
        SweptOrbit orbit = MakeSweptOrbit(choice);
        const SweptFrame frame = FitSweptOrbit(orbit, MainLayout::imgPaint, {56, 146.0, 12.5});
        const FirstLawEllipse ellipse = EllipseOf(frame, SweptOrbitFoci(orbit));
        // In the orbit's units a is 1 and the empty focus 2e from the sun.
        EXPECT_NEAR(ellipse.foci.major, 1.0, kTolerance) << choice.body << " e " << orbit.eccentricity;
        EXPECT_NEAR(ellipse.foci.empty.x, 2.0 * orbit.eccentricity, kTolerance) << choice.body;
        double worst = 0.0;
        for (int tick = 0; tick < kRevolutions * kTicksPerRevolution; ++tick) {
            StepSweptOrbit(orbit);
            worst = std::max(worst, std::fabs(SumOfDistances(ellipse, orbit.pos) - 2.0));
        }
        EXPECT_LT(worst, kTolerance) << "body " << choice.body << ", e " << orbit.eccentricity;
    }
}

// A circle's foci meet: the fit's millionths between them give no direction, and its axes and
// measures stand level as an ellipse's do, a under the path from the centre to the right.
TEST(FirstLaw, ACirclesFigureStandsLevel)
{
    SweptOrbit orbit = MakeSweptOrbit({-1, 0.0, 6, Force::Gravity});
    const SweptFrame frame = FitSweptOrbit(orbit, MainLayout::imgPaint, {56, 146.0, 12.5});
    const FirstLawEllipse ellipse = EllipseOf(frame, SweptOrbitFoci(orbit));
    TBitmap bitmap(769, 441);
    TBitmapCanvas canvas(bitmap);
    DrawFirstLawFigure(canvas, {}, {769, 441}, ellipse, 0xEFF7F7, 10);
    const double radius = frame.pixelsPerUnit;
    const int measureY = frame.sun.Y + int(radius) + 10;   // the measure a, under the path
    auto drawn = [&](int x, int y) { return bitmap.Pixel(x, y) != TColor(0xEFF7F7); };
    EXPECT_TRUE(drawn(frame.sun.X + int(radius / 4), measureY));
    EXPECT_FALSE(drawn(frame.sun.X - int(radius / 4), measureY));
    EXPECT_TRUE(drawn(frame.sun.X - int(radius / 2), frame.sun.Y)) << "the major axis, level";
    EXPECT_TRUE(drawn(frame.sun.X, frame.sun.Y - int(radius / 2))) << "the minor axis, upright";
}

// The line's overlay holds that line alone, the planet's last: moved, the old one goes with the
// overlay's clearing; shown where it is, nothing is drawn; without a planet the overlay is clear.
TEST(FirstLaw, TheLineToTheEmptyFocusIsTheOnlyThingOnItsOverlay)
{
    constexpr TColor kClear = 0xEFF7F7;
    for (const double factor : {1.0, 1.8}) {
        const TDeviceScale scale{factor};
        const TPoint size{769, 441};
        TBitmap bitmap(scale.Px(size.X), scale.Px(size.Y));
        TBitmapCanvas canvas(bitmap);
        OrbitState s;
        s.sunX = 541;
        s.sunY = 229;
        const FirstLawEllipse ellipse = EllipseOf(s);
        auto drawnPixels = [&] {
            int n = 0;
            for (int y = 0; y < bitmap.Height(); ++y)
                for (int x = 0; x < bitmap.Width(); ++x) n += bitmap.Pixel(x, y) != kClear;
            return n;
        };
        EmptyFocusLine line;
        line.Show(canvas, scale, size, ellipse, Vec2{0.3, -0.35}, kClear);
        const TBitmap first = bitmap;
        line.Show(canvas, scale, size, ellipse, Vec2{0.1, -0.4}, kClear);
        const int moved = drawnPixels();
        EXPECT_GT(moved, 0);
        canvas.TakeDamage();
        line.Show(canvas, scale, size, ellipse, Vec2{0.1, -0.4}, kClear);
        EXPECT_TRUE(canvas.TakeDamage().empty()) << "the line shown is not drawn again, at " << factor;

        EmptyFocusLine fresh;
        TBitmap alone(bitmap.Width(), bitmap.Height());
        TBitmapCanvas aloneCanvas(alone);
        fresh.Show(aloneCanvas, scale, size, ellipse, Vec2{0.1, -0.4}, kClear);
        EXPECT_EQ(alone, bitmap) << "nothing of the old line is left, at " << factor;
        EXPECT_NE(first, bitmap);

        line.Show(canvas, scale, size, ellipse, std::nullopt, kClear);
        EXPECT_EQ(drawnPixels(), 0);
    }
}

}  // namespace
