// The first law over the picture: the foci it draws are the orbit's own, so that the planet's two
// distances add up to 2a at every tick, and the line to the empty focus changes only its pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics/BitmapCanvas.h"
#include "platform/graphics/Damage.h"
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

// Drawn and erased by exclusive-or, the line leaves the canvas as it found it, fills and trace
// beneath it; and what it damages is its own pixels' rows, not the box round it.
TEST(FirstLaw, TheLineToTheEmptyFocusChangesOnlyItsPixels)
{
    for (const double factor : {1.0, 1.8}) {
        const TDeviceScale scale{factor};
        TBitmap bitmap(scale.Px(769), scale.Px(441));
        TBitmapCanvas canvas(bitmap);
        canvas.Brush.Color = 0xEFF7F7;
        canvas.FillRect(bitmap.BoundsRect());
        canvas.Brush.Color = 0x0080FF;
        const TPoint wedge[] = {scale.Point({541, 229}), scale.Point({200, 400}), scale.Point({350, 420})};
        canvas.Polygon(wedge);
        const TBitmap before = bitmap;
        canvas.TakeDamage();

        OrbitState s;
        s.sunX = 541;
        s.sunY = 229;
        const FirstLawEllipse ellipse = EllipseOf(s);
        EmptyFocusLine line;
        line.Draw(canvas, scale, ellipse, {0.3, -0.35});
        int changed = 0;
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x) changed += bitmap.Pixel(x, y) != before.Pixel(x, y);
        long damaged = 0;
        const std::vector<TRect> damage = canvas.TakeDamage();
        for (const TRect& r : damage) damaged += long(r.Width()) * r.Height();
        EXPECT_GT(changed, 0);
        // The rows' extents, merged while a rectangle holds little more than they do.
        EXPECT_LE(damaged, changed + Damage::kRectCost * long(damage.size())) << "at " << factor;

        line.Erase(canvas, scale);
        EXPECT_FALSE(line.Drawn());
        int left = 0;
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x) left += bitmap.Pixel(x, y) != before.Pixel(x, y);
        EXPECT_EQ(left, 0) << "at " << factor;
    }
}

}  // namespace
