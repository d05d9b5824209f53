// The placed stretches in the window: a handle dragged along the path moves its stretch's start,
// which the picture fills and the table measures at once; the slider, "stejná doba" and the
// twin's slider of a handle; the goldens at both scales.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "app/ExplorePanel.h"
#include "app/PlacedLink.h"
#include "platform/forms/ListBox.h"
#include "render/PlacedStretches.h"
#include "sim/Bodies.h"
#include "sim/Force.h"
#include "tests/app/ProgramFixture.h"

namespace {

TControl* Named(const std::string& name);

class PlacedViewTest : public ProgramTest {
protected:
    void SetUp() override
    {
        backend.SetDecimalSeparator(",");
        ProgramTest::SetUp();
    }

    ExplorePanel& Panel() { return frmMain->Explore(); }
    const PlacedStretches& Placed() { return *frmMain->Model().Placed(); }
    TDragHandle* Handle(int i) { return static_cast<TDragHandle*>(Named("shpZacatek" + std::to_string(i + 1))); }

    // Halley's comet with its three stretches, the panel open.
    void OpenOnHalley()
    {
        Click(Panel().btnProzkoumat);
        Panel().lstDraha->SetItemIndex(*FindBody("halley"));
        Click(Panel().chbVlastniPlochy);
        ASSERT_NE(frmMain->Model().Placed(), nullptr);
    }

    // The window's pixel of the path at a time, where the pointer takes it.
    TPoint PathPixel(double time)
    {
        const SweptFrame frame = FitSweptOrbitOfWindow();
        const TPoint at = ToCanvas(frame, PointAt(Placed().Path(), time));
        const TRect paint = frmMain->imgPaint->BoundsRect();
        return frmMain->Scale().Point({paint.Left + at.X, paint.Top + at.Y});
    }

    SweptFrame FitSweptOrbitOfWindow() { return frmMain->ChosenFrame(); }

    // Takes the handle in its middle and lets it go over the path at the time, through a
    // few points on the way.
    void Drag(int stretch, double time)
    {
        const TRect r = frmMain->Scale().Rect(Handle(stretch)->BoundsRect());
        const TPoint from{r.Left + r.Width() / 2, r.Top + r.Height() / 2};
        const TPoint to = PathPixel(time);
        backend.MouseMove(Main(), from.X, from.Y);
        backend.MouseDown(Main(), from.X, from.Y);
        Application->ProcessMessages();
        for (int k = 1; k <= 4; ++k) {
            backend.MouseMove(Main(), from.X + (to.X - from.X) * k / 4, from.Y + (to.Y - from.Y) * k / 4);
            Application->ProcessMessages();
        }
        backend.MouseUp(Main(), to.X, to.Y);
        Application->ProcessMessages();
    }

    // The canvas's pixel in the middle of a stretch's fan: between the sun and the path there.
    TColor FanPixel(double middle)
    {
        const SweptFrame frame = FitSweptOrbitOfWindow();
        const Vec2 p = PointAt(Placed().Path(), middle) * 0.6;
        const TPoint at = ToCanvas(frame, p, frmMain->Scale());
        return frmMain->imgPaint->Picture().Graphic().Pixel(at.X, at.Y);
    }
};

double Wrap(double t) { return t - std::floor(t); }

TControl* Named(const std::string& name)
{
    const auto& all = frmMain->Controls();
    const auto found = std::ranges::find_if(all, [&](const TControl* c) { return c->Name() == name; });
    return found == all.end() ? nullptr : *found;
}

// Dragged by the pointer, a stretch's start goes to the path's point nearest to where it is let
// go; before Start the picture holds its fan at once and the table its size, equal to the others'.
TEST_F(PlacedViewTest, DraggingAStartMovesItsStretchAndTheTableMeasuresItAtOnce)
{
    OpenOnHalley();
    EXPECT_EQ(frmMain->Model().CurrentMotion(), Motion::Idle);
    for (const double to : {0.3, 0.07, 0.75}) {   // clear of the others, 0,95 and 0,45
        SCOPED_TRACE(to);
        Drag(1, to);
        EXPECT_NEAR(std::fmod(Placed().Layout().stretches[1].start - to + 1.5, 1.0) - 0.5, 0.0, 0.005);
        EXPECT_EQ(FanPixel(Wrap(Placed().Layout().stretches[1].start + 0.05)), TColor(kAreaColors[1]));
        EXPECT_EQ(Panel().lblRozdil->Caption().rfind("Největší rozdíl 0,0", 0), 0u) << Panel().lblRozdil->Caption();
        EXPECT_EQ(Named("lblCas2")->AccessibleName(), "plocha 2");
    }
    // The handle stands beside its new start, and the start's time is what the twin reads.
    const std::optional<TAccessible> twin = Handle(1)->Describe();
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->role, TAccessRole::Slider);
    EXPECT_EQ(twin->valueText, "0,75 T");
    Handle(1)->Act(TAccessAction::SetValue, 30);
    Application->ProcessMessages();
    EXPECT_DOUBLE_EQ(Placed().Layout().stretches[1].start, 0.30);
    EXPECT_EQ(FanPixel(0.35), TColor(kAreaColors[1]));
}

// Dragged while the planet runs, the stretches are drawn anew under its trace and radius line:
// once the revolution closes, the canvas holds nothing but the ground, the path and the fills.
TEST_F(PlacedViewTest, DraggingWhileThePlanetRunsLeavesNoStrayPixels)
{
    OpenOnHalley();
    Click(frmMain->btnStart);
    Ticks(100);
    Drag(0, 0.3);
    Ticks(200);
    Drag(2, 0.6);
    Ticks(kTicksPerRevolution - 300);
    ASSERT_TRUE(frmMain->Model().RevolutionClosed());
    const TBitmap& canvas = frmMain->imgPaint->Picture().Graphic();
    std::set<TColor> allowed{frmMain->Color(), TraceBlue, kAreaColors[0], kAreaColors[1], kAreaColors[2]};
    int stray = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) stray += !allowed.count(canvas.Pixel(x, y));
    EXPECT_EQ(stray, 0);
}

// The slider sets the common time; "stejná doba" off, it sets the selected stretch's only and
// the table shows each one's size ÷ time, the same number; the largest difference compares those.
TEST_F(PlacedViewTest, TheSliderAndStejnaDobaSetTheTimes)
{
    OpenOnHalley();
    EXPECT_TRUE(Panel().trbDelka->Visible());
    EXPECT_FALSE(Panel().trbPlochy->Visible());
    EXPECT_TRUE(Panel().chbStejnaDoba->Checked());
    Panel().trbDelka->SetPosition(25);
    Application->ProcessMessages();
    for (const Stretch& s : Placed().Layout().stretches) EXPECT_DOUBLE_EQ(s.length, 0.25);
    EXPECT_EQ(Panel().lblDelka->Caption(), "Doba plochy: 0,25 T");
    EXPECT_FALSE(Panel().lblPodil[0]->Visible());

    Click(Panel().chbStejnaDoba);
    Panel().trbDelka->SetPosition(5);   // the first stretch's, none being selected
    Application->ProcessMessages();
    EXPECT_DOUBLE_EQ(Placed().Layout().stretches[0].length, 0.05);
    EXPECT_DOUBLE_EQ(Placed().Layout().stretches[1].length, 0.25);
    EXPECT_EQ(Named("lblCas1")->AccessibleName(), "plocha 1");
    std::set<std::string> ratios;
    for (TLabel* ratio : Panel().lblPodil) {
        EXPECT_TRUE(ratio->Visible());
        ratios.insert(ratio->Caption().substr(ratio->Caption().find("doba ")));
    }
    EXPECT_EQ(ratios.size(), 1u) << *ratios.begin();
    EXPECT_EQ(Panel().lblRozdil->Caption().rfind("Největší rozdíl obsah ÷ doba 0,0", 0), 0u) << Panel().lblRozdil->Caption();

    // Back to the same time: all take the first one's.
    Click(Panel().chbStejnaDoba);
    for (const Stretch& s : Placed().Layout().stretches) EXPECT_DOUBLE_EQ(s.length, 0.05);
    // The whole period's areas take the stretches away, and the panel its controls.
    Click(Panel().chbCelaDraha);
    EXPECT_EQ(frmMain->Model().Placed(), nullptr);
    EXPECT_FALSE(Panel().chbVlastniPlochy->Checked());
    EXPECT_FALSE(Handle(0)->Visible());
    EXPECT_TRUE(Panel().trbPlochy->Visible());
}

// V selects the stretches in turn, its handle ringed in black; ← and → then move its start by
// a hundredth of T, whatever has the focus, instead of stepping the planet; Esc (or V past the
// last) leaves the selection, and → steps the planet again.
TEST_F(PlacedViewTest, VSelectsAndTheArrowsMoveTheSelectedStretch)
{
    OpenOnHalley();
    Panel().trbDelka->SetFocus();
    Key(TKey::V);
    ASSERT_EQ(Placed().Selected(), 0);
    EXPECT_EQ(Handle(0)->Pen().Color, TColor(0x000000));
    EXPECT_NE(Handle(1)->Pen().Color, TColor(0x000000));
    for (int i = 0; i < 3; ++i) Key(TKey::Right);
    Key(TKey::Left);
    EXPECT_NEAR(Placed().Layout().stretches[0].start, 0.97, 1e-12);
    EXPECT_EQ(frmMain->Model().Orbit().Tick(), 0) << "→ moved the stretch, not the planet";
    EXPECT_EQ(Panel().trbDelka->Position(), 10) << "← moved the stretch, not the focused slider";
    Key(TKey::V);
    Key(TKey::V);
    EXPECT_EQ(Placed().Selected(), 2);
    Key(TKey::V);
    EXPECT_FALSE(Placed().Selected());
    Key(TKey::V);
    Key(TKey::Escape);
    EXPECT_FALSE(Placed().Selected());
    EXPECT_NE(Handle(0)->Pen().Color, TColor(0x000000));
    frmMain->btnKrok->SetFocus();
    Key(TKey::Right);
    EXPECT_EQ(frmMain->Model().Orbit().Tick(), 1);
    EXPECT_NEAR(Placed().Layout().stretches[0].start, 0.97, 1e-12);
}

// "Počet ploch" beside "stejná doba" makes two stretches or three, by the pointer (a row of its
// open list), by the keys and from the twin, which reads its name and its value in Czech; the
// table's rows, the handles and the picture follow, and the first stretches stay where they were.
TEST_F(PlacedViewTest, TheCountChoiceMakesTwoOrThreeStretches)
{
    OpenOnHalley();
    TComboBox* count = Panel().lstPocetPloch;
    ASSERT_TRUE(count->Visible());
    const std::optional<TAccessible> twin = count->Describe();
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->name, "Počet ploch");
    EXPECT_EQ(twin->valueText, "3 plochy");
    EXPECT_EQ(twin->options, (std::vector<std::string>{"2 plochy", "3 plochy"}));
    const std::vector<Stretch> first = Placed().Layout().stretches;

    Click(count);
    ASSERT_TRUE(count->DroppedDown());
    const TRect list = frmMain->Scale().Rect(count->DropList()->BoundsRect());
    backend.Click(Main(), list.Left + list.Width() / 2, list.Top + frmMain->Scale().Px(count->ItemHeight()) / 2);
    Application->ProcessMessages();
    EXPECT_EQ(Placed().Count(), 2);
    EXPECT_EQ(count->Describe()->valueText, "2 plochy");
    EXPECT_FALSE(Handle(2)->Visible());
    EXPECT_FALSE(Named("lblCas3")->Visible());
    EXPECT_TRUE(Named("lblCas2")->Visible());
    EXPECT_NE(FanPixel(Wrap(first[2].start + 0.05)), TColor(kAreaColors[2])) << "the third's fill is gone";

    count->SetFocus();
    Key(TKey::Down);
    ASSERT_EQ(Placed().Count(), 3);
    EXPECT_TRUE(Handle(2)->Visible());
    EXPECT_TRUE(Named("lblCas3")->Visible());
    const Stretch added = Placed().Layout().stretches[2];
    EXPECT_EQ(FanPixel(Wrap(added.start + added.length / 2)), TColor(kAreaColors[2]));
    for (std::size_t i = 0; i < 2; ++i) EXPECT_DOUBLE_EQ(Placed().Layout().stretches[i].start, first[i].start);
    EXPECT_EQ(Panel().lblRozdil->Caption().rfind("Největší rozdíl 0,0", 0), 0u) << Panel().lblRozdil->Caption();

    count->Act(TAccessAction::SetValue, 0);
    Application->ProcessMessages();
    EXPECT_EQ(Placed().Count(), 2);
    EXPECT_FALSE(Handle(2)->Visible());
    // Without placed stretches the choice goes with the time and "stejná doba".
    Click(Panel().chbCelaDraha);
    EXPECT_FALSE(count->Visible());
}

// A lesson's link says how many by its starts: the panel's choice shows it, and the stretches
// are the link's, as the link wrote them.
TEST(PlacedViewLink, TheLinksStartsAreTheCount)
{
    for (const char* link : {"vlastni:0.95,0.2", "vlastni:0.1,0.4,0.7:0.05", "vlastni:0.3,0.8:0.25,0.1"}) {
        SCOPED_TRACE(link);
        const std::optional<Placement> placement = PlacementOfLink(link);
        ASSERT_TRUE(placement);
        OffscreenBackend backend;
        backend.SetScreenSize(1920, 1080);
        StartProgram(backend, std::nullopt, OrbitChoice{*FindBody("halley"), 0.0, kPlacedAreas}, false, false, placement);
        Application->MainForm()->Show();
        Application->ProcessMessages();
        const Placement& shown = frmMain->Model().Placed()->Layout();
        const int n = int(placement->stretches.size());
        EXPECT_EQ(frmMain->Explore().lstPocetPloch->ItemIndex(), n - kFewestStretches);
        EXPECT_EQ(frmMain->Explore().chbStejnaDoba->Checked(), placement->sameTime);
        ASSERT_EQ(shown.stretches.size(), placement->stretches.size());
        for (std::size_t i = 0; i < shown.stretches.size(); ++i) {
            EXPECT_EQ(shown.stretches[i].start, placement->stretches[i].start);
            EXPECT_EQ(shown.stretches[i].length, placement->stretches[i].length);
        }
        for (int i = 0; i < kMostStretches; ++i)
            EXPECT_EQ(Named("shpZacatek" + std::to_string(i + 1))->Visible(), i < n) << "handle " << i + 1;
        Application->DestroyForms();
    }
}

// On the default orbit, whose revolution is 1,0052 of its T, the slider's time and the table's
// are the same number: a stretch of "0,10 T" is 0,100 T, not a tenth of the revolution.
TEST_F(PlacedViewTest, TheSliderAndTheTableSayTheSameTime)
{
    Click(Panel().btnProzkoumat);
    Click(Panel().chbVlastniPlochy);
    ASSERT_EQ(frmMain->Model().Choice().body, 0);
    for (const int hundredths : {10, 2, 37, 50}) {
        Panel().trbDelka->SetPosition(hundredths);
        Application->ProcessMessages();
        const std::string t = std::to_string(hundredths / 100) + "," + (hundredths % 100 < 10 ? "0" : "") +
                              std::to_string(hundredths % 100);
        EXPECT_EQ(Panel().lblDelka->Caption(), "Doba plochy: " + t + " T");
        for (int i = 0; i < Placed().Count(); ++i)
            EXPECT_EQ(static_cast<TLabel*>(Named("lblCas" + std::to_string(i + 1)))->Caption(), t + "0 T") << "row " << i + 1;
    }
}

// A handle stands beside its start, its edge a little way off the path, and never over the
// apsides' letters A and P: not at the aphelion and the perihelion, nor near them, on an orbit
// of any shape, at the window's scale on a small screen and on a large one.
void ExpectHandlesClearOfTheLetters()
{
    const TfrmMain& w = *frmMain;
    for (const int body : {0, *FindBody("halley"), *FindBody("zeme"), -1}) {
        frmMain->ChooseOrbit({body, 0.5, kPlacedAreas});
        ASSERT_TRUE(w.Label1->Visible() && w.Label2->Visible());
        for (const double start : {0.0, 0.5, 0.99, 0.01, 0.49, 0.51, 0.95}) {
            SCOPED_TRACE(::testing::Message() << "body " << body << ", start " << start);
            frmMain->Place([start](PlacedStretches& p) { p.MoveTo(0, start); });
            const TRect handle = Named("shpZacatek1")->BoundsRect();
            for (const TLabel* letter : {w.Label1, w.Label2})
                EXPECT_TRUE(Intersect(handle, letter->BoundsRect()).IsEmpty()) << "over " << letter->Caption();
            const PlacedStretches& placed = *frmMain->Model().Placed();
            const TPoint at = ToCanvas(frmMain->ChosenFrame(), PointAt(placed.Path(), placed.Layout().stretches[0].start));
            const double off = std::hypot(w.imgPaint->Left() + at.X - (handle.Left + handle.Width() / 2.0),
                                          w.imgPaint->Top() + at.Y - (handle.Top + handle.Height() / 2.0));
            EXPECT_NEAR(off, handle.Width() / 2.0 + 2.0, 1.5) << "beside its start";
        }
    }
}

TEST_F(PlacedViewTest, AHandleNeverCoversTheApsidesLetters)
{
    Click(Panel().btnProzkoumat);
    ExpectHandlesClearOfTheLetters();
}

class PlacedViewLargeTest : public PlacedViewTest {
protected:
    void SetUp() override
    {
        screen = {1920, 1080};
        PlacedViewTest::SetUp();
    }
};

TEST_F(PlacedViewLargeTest, AHandleNeverCoversTheApsidesLetters)
{
    Click(Panel().btnProzkoumat);
    ExpectHandlesClearOfTheLetters();
}

// On every orbit of the list and under every force the stretches are placed, drawn with their
// handles over the picture and measured: equal under a force towards the sun, as they are
// everywhere on the default orbit's; under the push not.
TEST_F(PlacedViewTest, EveryOrbitAndForceHasItsPlacedStretches)
{
    Click(Panel().btnProzkoumat);
    for (const ForceInfo& force : kForces) {
        for (int body = 0; body < int(kBodies.size()); ++body) {
            SCOPED_TRACE(::testing::Message() << kBodies[std::size_t(body)].key << ", " << force.key);
            frmMain->ChooseOrbit({body, 0.0, kPlacedAreas, force.force});
            ASSERT_NE(frmMain->Model().Placed(), nullptr);
            for (int i = 0; i < Placed().Count(); ++i) EXPECT_TRUE(Handle(i)->Visible());
            const std::vector<AreaRow>& rows = Placed().Rows();
            const auto [least, most] = std::minmax_element(rows.begin(), rows.end(),
                                                           [](const AreaRow& a, const AreaRow& b) { return a.size < b.size; });
            const double spread = (most->size - least->size) / least->size;
            if (IsCentral(force.force)) EXPECT_LT(spread, 1e-3);
            else EXPECT_GT(spread, 1e-3);
            EXPECT_EQ(FanPixel(Wrap(Placed().Layout().stretches[1].start + 0.05)), TColor(kAreaColors[1]));
        }
    }
}

}  // namespace
