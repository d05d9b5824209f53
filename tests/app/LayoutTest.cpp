// The main window and the backdrop as laid out: places, sizes, stacking and what shows.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/graphics/PngFile.h"
#include "app/ExplorePanel.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/MainLayout.h"

namespace {

std::string FileText(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    return {std::istreambuf_iterator<char>(in), {}};
}

const TControl* Named(const std::string& name)
{
    const auto& all = frmMain->Controls();
    const auto found = std::ranges::find_if(all, [&](const TControl* c) { return c->Name() == name; });
    return found == all.end() ? nullptr : *found;
}

TEST_F(ProgramTest, ControlsSitWhereTheLayoutPutsThem)
{
    struct Row {
        const TControl* control;
        TRect bounds;
        bool visible;
        int widthSlack = 0;   // labels that size themselves to their text in our font
        bool ownHeight = false;   // cards as tall as their lines: within the window, at any height
    } rows[] = {
        {frmMain->imgPaint, MainLayout::imgPaint, true},
        {frmMain->imgPrvniZakon, MainLayout::imgPrvniZakon, false},   // the first law, off
        {frmMain->imgPrvniZakonCara, MainLayout::imgPrvniZakonCara, false},
        {frmMain->Image1, MainLayout::Image1, true},
        {frmMain->shpPlaneta, MainLayout::shpPlaneta, false},
        {frmMain->imgSlunce, MainLayout::imgSlunce, true},
        {frmMain->Image2, MainLayout::Image2, true},
        {frmMain->lblNazev, MainLayout::lblNazev, false},   // the title as text, in another language
        {frmMain->imgVykladOn, MainLayout::imgVykladOn, false},
        {frmMain->imgVykladOff, MainLayout::imgVykladOff, false},
        {frmMain->imgVykladPlaying, MainLayout::imgVykladPlaying, false},
        {frmMain->imgVykladPlayingOn, MainLayout::imgVykladPlayingOn, false},
        {frmMain->Shape1, MainLayout::Shape1, true},
        {frmMain->lblT1, MainLayout::lblT1, true},
        {frmMain->Shape2, MainLayout::Shape2, true},
        {frmMain->lblT2, MainLayout::lblT2, true},
        {frmMain->Shape3, MainLayout::Shape3, true},
        {frmMain->lblT3, MainLayout::lblT3, true},
        {frmMain->Label1, MainLayout::Label1, true, 4},
        {frmMain->Label2, MainLayout::Label2, true, 4},
        {frmMain->Label3, MainLayout::Label3, true, 4},
        {frmMain->Label4, MainLayout::Label4, true, 4},
        {frmMain->Label5, MainLayout::Label5, true, 4},
        {frmMain->lblOsaA, MainLayout::lblOsaA, false, 4},
        {frmMain->lblOsaB, MainLayout::lblOsaB, false, 4},
        {frmMain->lblPrvniZakon, MainLayout::lblPrvniZakon, false},
        {frmMain->lblPrvniZakonCisla, MainLayout::lblPrvniZakonCisla, false},
        {frmMain->imgVektor, MainLayout::imgVektor, true},
        {frmMain->lblVyklad, MainLayout::lblVyklad, true},   // the commentary's caption, empty until it plays
        {frmMain->imgVyklad, MainLayout::imgVyklad, true},   // design size, not its picture's
        {frmMain->btnStart, MainLayout::btnStart, true},
        {frmMain->btnPauza, MainLayout::btnPauza, true},
        {frmMain->btnKrok, MainLayout::btnKrok, true},
        {frmMain->btnNapoveda, MainLayout::btnNapoveda, true},
        {frmMain->btnReset, MainLayout::btnReset, true},
        {frmMain->Explore().btnProzkoumat, MainLayout::btnProzkoumat, true},
        {frmMain->Explore().shpPanel, MainLayout::shpPanel, false},   // the closed panel
        {frmMain->Explore().lblDraha, MainLayout::lblDraha, false},
        {frmMain->Explore().lblDoba, MainLayout::lblDoba, false},
        {frmMain->Explore().lstDraha, MainLayout::lstDraha, false},
        {frmMain->Explore().lblVystrednost, MainLayout::lblVystrednost, false},
        {frmMain->Explore().trbVystrednost, MainLayout::trbVystrednost, false},
        {frmMain->Explore().chbCelaDraha, MainLayout::chbCelaDraha, false},
        {frmMain->Explore().chbVlastniPlochy, MainLayout::chbVlastniPlochy, false},
        {frmMain->Explore().lblPlochy, MainLayout::lblPlochy, false},
        {frmMain->Explore().trbPlochy, MainLayout::trbPlochy, false},
        {frmMain->Explore().lblDelka, MainLayout::lblDelka, false},   // the placed stretches' time
        {frmMain->Explore().trbDelka, MainLayout::trbDelka, false},
        {frmMain->Explore().lblCas, MainLayout::lblCas, false},
        {frmMain->Explore().lblPlocha, MainLayout::lblPlocha, false},
        {Named("shpBarva1"), MainLayout::shpBarva1, false},   // the table's first row
        {Named("lblCas1"), MainLayout::lblCas1, false},
        {Named("lblVelikost1"), MainLayout::lblVelikost1, false},
        {Named("shpSloupec1"), MainLayout::shpSloupec1, false},
        {frmMain->Explore().chbStejnaDoba, MainLayout::chbStejnaDoba, false},
        {frmMain->Explore().lstPocetPloch, MainLayout::lstPocetPloch, false},
        {frmMain->Explore().lblPodil[0], MainLayout::lblPodil1, false},
        {frmMain->Explore().lblPodil[1], MainLayout::lblPodil2, false},
        {frmMain->Explore().lblPodil[2], MainLayout::lblPodil3, false},
        {frmMain->Explore().lblRozdil, MainLayout::lblRozdil, false},
        {frmMain->Explore().lblSila, MainLayout::lblSila, false},
        {frmMain->Explore().lblVzdalenost, MainLayout::lblVzdalenost, false},
        {frmMain->Explore().lblRychlostPlanety, MainLayout::lblRychlostPlanety, false},
        {frmMain->Explore().lblPlosnaRychlost, MainLayout::lblPlosnaRychlost, false},
        {frmMain->Explore().lstSila, MainLayout::lstSila, false},
        {frmMain->Explore().chbOtazka, MainLayout::chbOtazka, false},
        {frmMain->chbPrvniZakon, MainLayout::chbPrvniZakon, false},   // with the panel
        {frmMain->btnTretiZakon, MainLayout::btnTretiZakon, false},
        {frmMain->Explore().chbZvukPlochy, MainLayout::chbZvukPlochy, false},   // under the picture
        {frmMain->trbRychlost, MainLayout::trbRychlost, true},
        {frmMain->chbRychlost, MainLayout::chbRychlost, true},
        {frmMain->Time().lblCasPlanety, MainLayout::lblCasPlanety, false},   // with the panel only
        {frmMain->Time().trbCas, MainLayout::trbCas, false},
        {frmMain->pnlNapoveda, MainLayout::pnlNapoveda, false, 0, true},       // the help card
        {frmMain->pnlTretiZakon, MainLayout::pnlTretiZakon, false, 0, true},   // the third law's card
        {frmMain->pnlZatemneni, MainLayout::pnlZatemneni, false},   // the blanked picture, above all
    };
    const auto& drawOrder = frmMain->Controls();
    // Then the rest of the panel's table, four controls a row, made by the program after the
    // layout's first row, the planet's grip and the placed stretches' handles over the picture:
    // hidden while the panel is closed (the grip while the planet is).
    ASSERT_EQ(drawOrder.size(), std::size(rows) + 4 * (kMostAreas - 1) + kMostStretches + 1);
    EXPECT_TRUE(std::none_of(drawOrder.begin() + std::ssize(rows), drawOrder.end(),
                             [](const TControl* c) { return c->Visible(); }));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].control->Name());
        EXPECT_EQ(drawOrder[i], rows[i].control) << "creation (and drawing) order";
        const TRect r = rows[i].control->BoundsRect();
        EXPECT_EQ((TPoint{r.Left, r.Top}), (TPoint{rows[i].bounds.Left, rows[i].bounds.Top}));
        if (rows[i].ownHeight) EXPECT_LE(r.Bottom, MainLayout::ClientHeight) << "the card within the window";
        else EXPECT_EQ(r.Height(), rows[i].bounds.Height());
        EXPECT_NEAR(r.Width(), rows[i].bounds.Width(), rows[i].widthSlack);
        EXPECT_EQ(rows[i].control->Visible(), rows[i].visible);
    }

    // The page's tests and the shell scripts read the same places from the files generated
    // beside the header: each names every control above, at the same place, and no other.
    const std::string json = FileText(ZAKON_MAIN_LAYOUT ".json"), shell = FileText(ZAKON_MAIN_LAYOUT ".sh");
    for (const Row& row : rows) {
        const TRect b = row.bounds;
        auto joined = [&](const char* separator) {
            return std::to_string(b.Left) + separator + std::to_string(b.Top) + separator + std::to_string(b.Width()) +
                   separator + std::to_string(b.Height());
        };
        const std::string name(row.control->Name());
        EXPECT_NE(json.find('"' + name + "\": [" + joined(", ") + "]"), std::string::npos) << name;
        EXPECT_NE(shell.find('[' + name + "]=\"" + joined(" ") + '"'), std::string::npos) << name;
    }
    EXPECT_EQ(std::ranges::count(json, '['), std::ssize(rows));
    EXPECT_EQ(std::ranges::count(shell, '['), std::ssize(rows));

    EXPECT_EQ(frmMain->ClientWidth(), MainLayout::ClientWidth);
    EXPECT_EQ(frmMain->ClientHeight(), MainLayout::ClientHeight);
    EXPECT_EQ(frmMain->Color(), MainLayout::Color);
    EXPECT_EQ(frmMain->imgVyklad->Picture().Width(), 32);
    EXPECT_EQ(frmMain->Image1->Cursor(), crHandPoint);
    EXPECT_EQ(frmMain->imgVyklad->Cursor(), crHandPoint);
    EXPECT_TRUE(frmMain->imgVektor->Transparent());
    EXPECT_EQ(frmMain->tmrMain->Interval(), 50u);
    EXPECT_FALSE(frmMain->tmrMain->Enabled());
    EXPECT_EQ(frmMain->lblVyklad->Caption(), "");
    EXPECT_FALSE(frmMain->tmrVyklad->Enabled());
    EXPECT_EQ(frmMain->trbRychlost->Position(), 1);
    EXPECT_TRUE(frmMain->chbRychlost->Checked());
    EXPECT_EQ(frmMain->chbRychlost->Caption(), "Zobrazit vektor rychlosti");
    EXPECT_EQ(frmMain->Label5->Caption(), "P - Perihélium");
    EXPECT_EQ(frmMain->lblT2->Caption(), "0.000 T");   // the designed "0,000 T" in the test's C locale
}

TEST_F(ProgramTest, SunAndOverlayCentres)
{
    const TRect sun = frmMain->imgSlunce->BoundsRect();
    EXPECT_EQ((TPoint{sun.Left + sun.Width() / 2, sun.Top + sun.Height() / 2}), (TPoint{549, 245}));
    EXPECT_EQ((TPoint{frmMain->CanvasPlacement().sunX, frmMain->CanvasPlacement().sunY}), (TPoint{541, 229}));
    EXPECT_EQ((TPoint{frmMain->CanvasPlacement().arrowCx, frmMain->CanvasPlacement().arrowCy}), (TPoint{150, 150}));
}

TEST_F(ProgramTest, WindowsAreCentredAndMaximisedWithOneTaskbarEntry)
{
    const auto& main = backend.WindowOf(Main());
    EXPECT_EQ(main.desc.clientWidth, 800);
    EXPECT_EQ(main.desc.clientHeight, 600);
    EXPECT_FALSE(main.desc.maximized);
    EXPECT_EQ(main.desc.title, kApplicationTitle);
    EXPECT_TRUE(backend.WindowOf(frmBack->Handle()).desc.maximized);
    EXPECT_TRUE(backend.WindowOf(frmBack->Handle()).desc.backdrop);
    EXPECT_FALSE(main.desc.backdrop);
    // One taskbar entry: the backdrop is part of the main window's scene.
    EXPECT_TRUE(main.desc.inTaskbar);
    EXPECT_FALSE(backend.WindowOf(frmBack->Handle()).desc.inTaskbar);
    // The backdrop's activation showed the main window in front of it.
    ASSERT_EQ(backend.Stacking().size(), 2u);
    EXPECT_EQ(backend.Stacking().back(), Main());
    EXPECT_TRUE(frmMain->Active());
}

// Pixels in the rectangle that differ from the colour: something (text, a picture) is drawn.
int Drawn(const TBitmap& frame, TRect r, TColor background)
{
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) n += frame.Pixel(x, y) != background;
    return n;
}

TEST_F(ProgramTest, FirstFrame)
{
    const TBitmap& frame = Frame();
    SavePng(frame, ZAKON_TEST_OUTPUT "/main-first-frame.png");
    ASSERT_EQ(frame.Width(), 800);
    constexpr TColor form = MainLayout::Color;
    EXPECT_EQ(frame.Pixel(300, 100), form);
    EXPECT_EQ(frame.Pixel(549, 245), clYellow);
    EXPECT_EQ(frame.Pixel(528, 245), clBlack);   // the sun's outline
    EXPECT_EQ(frame.Pixel(60, 500), 0x0080FFu);
    EXPECT_EQ(frame.Pixel(244, 500), 0x49D000u);
    EXPECT_EQ(frame.Pixel(428, 500), clRed);
    // The readouts, the banner, the Czech captions and the loudspeaker are drawn.
    EXPECT_GT(Drawn(frame, MainLayout::lblT1, 0x0080FF), 60);
    EXPECT_GT(Drawn(frame, MainLayout::Image2, form), 300);
    EXPECT_GT(Drawn(frame, MainLayout::Label5, form), 100);
    EXPECT_GT(Drawn(frame, MainLayout::imgVyklad, form), 60);
    // The planet is hidden until the first tick.
    EXPECT_EQ(frame.Pixel(236, 236), form);
    EXPECT_EQ(backend.Frame(frmBack->Handle()).Pixel(5, 5), clBlack);
}

TEST_F(ProgramTest, ARevolutionThroughTheTimerDrawsTheOrbitOnScreen)
{
    Click(frmMain->btnStart);
    Ticks(300);
    Wait(20);   // the next frame
    const TBitmap& frame = Frame();
    SavePng(frame, ZAKON_TEST_OUTPUT "/main-300-ticks.png");
    int trace = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) trace += frame.Pixel(x, y) == 0xF7995B;
    EXPECT_GT(trace, 2000);
    // The planet marker is white, centred on the planet's canvas point.
    const TRect marker = frmMain->shpPlaneta->BoundsRect();
    EXPECT_TRUE(frmMain->shpPlaneta->Visible());
    EXPECT_EQ(frame.Pixel(marker.Left + 12, marker.Top + 6), clWhite);
    // Sectors 1 and 2 are complete, sector 3 not yet begun.
    EXPECT_EQ(frmMain->lblT1->Caption(), frmMain->lblT2->Caption());
    EXPECT_EQ(frmMain->lblT3->Caption(), "0.000 T");   // the C locale's separator, as theirs
}

}  // namespace

// What a visible control the user works (a button, a check box, a slider, a list) overlaps among
// the other visible controls, the pictures under the whole orbit and the cards over it aside.
std::vector<std::string> Overlaps()
{
    const std::set<const TControl*> layers{frmMain->imgPaint,      frmMain->imgPrvniZakon, frmMain->imgPrvniZakonCara,
                                           frmMain->imgVektor,     frmMain->pnlNapoveda,   frmMain->pnlTretiZakon,
                                           frmMain->pnlZatemneni, frmMain->Explore().shpPanel};
    std::vector<std::string> found;
    const auto& all = frmMain->Controls();
    for (const TControl* worked : all) {
        if (!worked->Visible() || !dynamic_cast<const TWinControl*>(worked)) continue;
        for (const TControl* other : all) {
            if (other == worked || !other->Visible() || layers.contains(other)) continue;
            const TRect a = worked->BoundsRect(), b = other->BoundsRect();
            if (a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom)
                found.push_back(std::string(worked->Name()) + " over " + std::string(other->Name()));
        }
    }
    return found;
}

TEST_F(ProgramTest, NoControlTheUserWorksCoversAnother)
{
    EXPECT_EQ(Overlaps(), std::vector<std::string>{}) << "the default screen";
    Click(frmMain->Explore().btnProzkoumat);
    EXPECT_EQ(Overlaps(), std::vector<std::string>{}) << "the panel open, the three areas";
    Click(frmMain->chbPrvniZakon);
    EXPECT_EQ(Overlaps(), std::vector<std::string>{}) << "the first law shown";
    Click(frmMain->Explore().chbCelaDraha);
    EXPECT_EQ(Overlaps(), std::vector<std::string>{}) << "the whole period in areas";
    Click(frmMain->Explore().chbVlastniPlochy);
    EXPECT_EQ(Overlaps(), std::vector<std::string>{}) << "the placed stretches";
    Click(frmMain->Explore().chbStejnaDoba);
    EXPECT_EQ(Overlaps(), std::vector<std::string>{}) << "the placed stretches, each its own time";
}
