// The panel "Prozkoumat" worked as a teacher works it: opened beside the picture, an orbit and
// its areas chosen with its controls, a revolution run; what its table, screen readers and the
// frames show.
#include <algorithm>

#include "app/ExplorePanel.h"
#include "lesson/Lesson.h"
#include "platform/forms/ListBox.h"
#include "platform/text/Text.h"
#include "sim/Bodies.h"
#include "tests/app/ProgramFixture.h"
#include "words/Words.h"

namespace {

class ExplorePanelTest : public ProgramTest {
protected:
    void SetUp() override
    {
        // The open window fits at a scale of 1, as does the closed one.
        screen = {1067, 600};
        backend.SetDecimalSeparator(",");
        ProgramTest::SetUp();
    }
    ExplorePanel& Panel() { return frmMain->Explore(); }
    // Halley's comet cut into six areas, chosen with the panel's list, check box and slider.
    void ChooseHalleyInSix()
    {
        Click(Panel().btnProzkoumat);
        ASSERT_TRUE(Panel().lstDraha->Focused()) << "opening puts the focus on the list";
        ChooseByTap("halley");
        Click(Panel().chbCelaDraha);
        frmMain->Explore().trbPlochy->SetFocus();
        for (int i = Panel().trbPlochy->Position(); i > 6; --i) Key(TKey::Left);
        for (int i = Panel().trbPlochy->Position(); i < 6; ++i) Key(TKey::Right);
    }
    // The body of that key chosen as a finger does: the list opened, and the body's row in it.
    void ChooseByTap(std::string_view key)
    {
        Click(Panel().lstDraha);
        ASSERT_TRUE(Panel().lstDraha->DroppedDown());
        const TListBox* open = Panel().lstDraha->DropList();
        const int row = *FindBody(key) - open->TopIndex();
        const TRect rows = frmMain->Scale().Rect(open->BoundsRect());
        backend.Click(Main(), rows.Left + 30,
                      rows.Top + frmMain->Scale().Px(2 + row * open->ItemHeight() + open->ItemHeight() / 2));
        Application->ProcessMessages();
        ASSERT_FALSE(Panel().lstDraha->DroppedDown());
    }
    // Start at the fast speed, and a whole revolution.
    void RunRevolution()
    {
        frmMain->trbRychlost->SetPosition(2);
        Click(frmMain->btnStart);
        for (int ms = 0; ms < 8000 && !Complete(); ms += 10) Wait(10);
        ASSERT_TRUE(Complete()) << "a revolution at the fast speed takes well under eight seconds";
        Click(frmMain->btnPauza);
    }
    bool Complete() const
    {
        const std::vector<AreaRow> rows = frmMain->Model().Orbit().Areas();
        return std::all_of(rows.begin(), rows.end(), [](const AreaRow& r) { return r.complete; });
    }
    std::string Text(const std::string& id) const
    {
        const TAccessible* node = backend.Node(Main(), id);
        return node ? node->name : "(not described)";
    }
};

TEST_F(ExplorePanelTest, OpeningWidensTheWindowAndClosingGivesBackTheSameFrame)
{
    Click(frmMain->btnStart);
    Wait(300);
    Click(frmMain->btnPauza);
    const TBitmap closed = Frame();
    EXPECT_EQ(closed.Width(), 800);

    std::vector<const TControl*> hidden;
    for (const TControl* c : frmMain->Controls())
        if (!c->Visible()) hidden.push_back(c);
    Click(Panel().btnProzkoumat);
    EXPECT_EQ(Frame().Width(), 1067);
    EXPECT_EQ(Frame().Height(), 600);
    EXPECT_NE(backend.Node(Main(), "lstDraha"), nullptr);
    EXPECT_TRUE(Panel().lstDraha->Focused()) << "the focus goes into the panel";
    frmMain->btnPauza->SetFocus();   // where it was, for the comparison
    Application->ProcessMessages();
    // The picture so far is kept: the left 800 units are as they were, but for the opener and
    // the panel's controls in the strip under the picture, which stand in the place of the boxes.
    std::vector<TRect> changed{frmMain->Scale().Rect(Panel().btnProzkoumat->BoundsRect())};
    for (const TControl* c : frmMain->Controls())
        if (c->Visible() != (std::find(hidden.begin(), hidden.end(), c) == hidden.end()))
            changed.push_back(frmMain->Scale().Rect(c->BoundsRect()));
    EXPECT_FALSE(frmMain->Shape1->Visible()) << "the boxes give way";
    EXPECT_TRUE(frmMain->Time().trbCas->Visible()) << "to the time slider";
    const auto inChanged = [&](TPoint p) {
        return std::any_of(changed.begin(), changed.end(), [&](const TRect& r) { return r.Contains(p); });
    };
    int differing = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) differing += !inChanged({x, y}) && Frame().Pixel(x, y) != closed.Pixel(x, y);
    EXPECT_EQ(differing, 0);

    Click(Panel().btnProzkoumat);
    EXPECT_EQ(Frame().Width(), 800);
    frmMain->btnPauza->SetFocus();
    Application->ProcessMessages();
    EXPECT_EQ(backend.Node(Main(), "lstDraha"), nullptr) << "the closed panel is not described";
    differing = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) differing += Frame().Pixel(x, y) != closed.Pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// Halley's comet in six areas after a revolution: six sizes equal to within a tenth of a per
// cent, each said once by screen readers with its time and size.
TEST_F(ExplorePanelTest, HalleyInSixAreasShowsSixEqualSizesAndSaysEachOnce)
{
    ChooseHalleyInSix();
    EXPECT_EQ(frmMain->Model().Choice().body, int(*FindBody("halley")));
    EXPECT_EQ(frmMain->Model().Choice().areas, 6);
    EXPECT_EQ(Text("lblVystrednost"), "Výstřednost: 0,968");
    // What a screen reader hears of the choice: the list's row and the slider's value in words.
    const TAccessible* list = backend.Node(Main(), "lstDraha");
    const TAccessible* eccentricity = backend.Node(Main(), "trbVystrednost");
    ASSERT_TRUE(list && eccentricity);
    EXPECT_EQ(list->role, TAccessRole::ListBox);
    EXPECT_EQ(list->valueText, "Halleyova kometa");
    EXPECT_EQ(eccentricity->name, "Výstřednost");
    EXPECT_EQ(eccentricity->valueText, "0,97");
    RunRevolution();
    std::vector<double> sizes;
    for (int i = 1; i <= 6; ++i) {
        const std::string row = Text("lblCas" + std::to_string(i));
        SCOPED_TRACE(row);
        EXPECT_NE(row.find("0,167 T · 12,7 roku"), std::string::npos);
    }
    for (const AreaRow& row : frmMain->Model().Orbit().Areas()) sizes.push_back(row.size);
    ASSERT_EQ(sizes.size(), 6u);
    const auto [least, most] = std::minmax_element(sizes.begin(), sizes.end());
    EXPECT_LT((*most - *least) / *least, 0.001);
    const std::string difference = Text("lblRozdil");
    EXPECT_EQ(difference.rfind("Největší rozdíl 0,0", 0), 0u) << difference;
    int said = 0;
    for (const std::string& a : backend.Announcements()) said += a.starts_with("plocha ");
    EXPECT_EQ(said, 6);
}

// The force chosen with its list, as a finger does, and a revolution run under it: the push
// along the motion makes the areas differ and the panel says so; a central force other than
// gravity keeps them equal, and says that; gravity, as ever, says nothing more than its 0,000 %.
TEST_F(ExplorePanelTest, TheForceListSaysWhetherTheAreasStayEqual)
{
    ChooseHalleyInSix();
    const auto chooseForce = [&](Force force) {
        Click(Panel().lstSila);
        ASSERT_TRUE(Panel().lstSila->DroppedDown());
        const TListBox* open = Panel().lstSila->DropList();
        int row = 0;
        while (kForces[std::size_t(row)].force != force) ++row;
        row -= open->TopIndex();
        const TRect rows = frmMain->Scale().Rect(open->BoundsRect());
        backend.Click(Main(), rows.Left + 30,
                      rows.Top + frmMain->Scale().Px(2 + row * open->ItemHeight() + open->ItemHeight() / 2));
        Application->ProcessMessages();
        ASSERT_FALSE(Panel().lstSila->DroppedDown());
    };
    struct Case {
        Force force;
        const char* listed;
        const char* sentence;
        bool equal;
    };
    for (const Case& c : {Case{Force::Sideways, "síla, která nemíří do Slunce", "Plochy se liší: síla nemíří do Slunce.", false},
                          Case{Force::Linear, "jiná centrální síla (úměrná r)", "Plochy jsou stejné: síla míří do Slunce.", true},
                          Case{Force::Rosette, "jiná centrální síla (růžice)", "Plochy jsou stejné: síla míří do Slunce.", true},
                          Case{Force::Gravity, "gravitace (1/r²)", "", true}}) {
        SCOPED_TRACE(c.listed);
        chooseForce(c.force);
        EXPECT_EQ(frmMain->Model().Choice().force, c.force);
        EXPECT_EQ(frmMain->Model().Choice().body, int(*FindBody("halley"))) << "the orbit stays";
        EXPECT_EQ(frmMain->Model().Choice().areas, 6);
        const TAccessible* list = backend.Node(Main(), "lstSila");
        ASSERT_TRUE(list);
        EXPECT_EQ(list->name, "Síla");
        EXPECT_EQ(list->valueText, c.listed);
        const auto said = [&] {
            return std::count(backend.Announcements().begin(), backend.Announcements().end(), std::string(c.sentence));
        };
        const long before = said();
        RunRevolution();
        EXPECT_EQ(Panel().lblSila->Caption(), c.sentence);
        EXPECT_EQ(said() - before, *c.sentence ? 1 : 0) << "said once, as the revolution closes";
        if (*c.sentence) {
            EXPECT_EQ(Text("lblSila"), c.sentence) << "read out too";
        }
        // The largest difference as the table writes it: "Největší rozdíl 10,386 %".
        const std::string difference = Text("lblRozdil");
        ASSERT_EQ(difference.rfind("Největší rozdíl ", 0), 0u) << difference;
        const double percent = std::stod(difference.substr(std::string("Největší rozdíl ").size()).replace(
            difference.find(',') - std::string("Největší rozdíl ").size(), 1, "."));
        if (c.equal) EXPECT_LT(percent, 0.1) << difference;
        else EXPECT_GT(percent, 5.0) << difference;
        Click(frmMain->btnReset);
    }
}

// The eccentricity slider, or a link's eccentricity, makes an orbit of no body: the list marks
// none, and a click on "Výchozí dráha" then brings back the default screen.
TEST_F(ExplorePanelTest, AnOrbitOfNoBodyMarksNoRowAndTheFirstRowGoesBack)
{
    Click(Panel().btnProzkoumat);
    Panel().trbVystrednost->SetFocus();
    Key(TKey::Left);
    EXPECT_EQ(frmMain->Model().Choice().body, -1);
    EXPECT_EQ(Panel().lstDraha->ItemIndex(), -1);
    const TAccessible* list = backend.Node(Main(), "lstDraha");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->valueText, "");
    Click(Panel().lstDraha);
    ASSERT_TRUE(Panel().lstDraha->DroppedDown()) << "a click opens the list";
    const TListBox* open = Panel().lstDraha->DropList();
    const TRect rows = frmMain->Scale().Rect(open->BoundsRect());
    backend.Click(Main(), rows.Left + 30, rows.Top + 2 + open->ItemHeight() / 2);   // the first row
    Application->ProcessMessages();
    EXPECT_FALSE(Panel().lstDraha->DroppedDown()) << "the row chosen closes it";
    EXPECT_TRUE(IsDefault(frmMain->Model().Choice()));
    EXPECT_EQ(frmMain->Model().Orbit().AsChosen(), nullptr) << "the default screen's own orbit";
    EXPECT_EQ(Panel().lstDraha->ItemIndex(), 0);
}

// Every orbit says what its numbers are measured in: a body its a and period T, an orbit of no
// body the units a and T, and the default orbit that its T is the boxes' 540 steps, of which its
// revolution takes 1,0052. Every orbit has its speed line. A complete area is said with its time
// and its size, each by its name, as the table's twin names them.
TEST_F(ExplorePanelTest, EveryOrbitSaysItsUnitsAndItsSpeed)
{
    Click(Panel().btnProzkoumat);
    EXPECT_EQ(Text("lblDoba"), "T = 540 kroků, oběh 1,0052 T") << "the default orbit";
    EXPECT_EQ(Text("lblRychlostPlanety").rfind("Rychlost ", 0), 0u);
    EXPECT_TRUE(Text("lblRychlostPlanety").ends_with(" a/T")) << Text("lblRychlostPlanety");
    ChooseByTap("halley");
    EXPECT_EQ(Text("lblDoba"), "a = 17,930 au, T = 75,924 roku") << "Halley's comet";
    EXPECT_TRUE(Text("lblRychlostPlanety").ends_with(" km/s")) << Text("lblRychlostPlanety");
    Panel().trbVystrednost->SetFocus();
    Key(TKey::Left);
    EXPECT_EQ(frmMain->Model().Choice().body, -1);
    EXPECT_EQ(Text("lblDoba"), "a: velká poloosa, T: oběžná doba") << "an orbit of the slider's eccentricity";
    EXPECT_TRUE(Text("lblRychlostPlanety").ends_with(" a/T")) << Text("lblRychlostPlanety");
    Click(Panel().btnProzkoumat);
    EXPECT_EQ(Text("lblDoba"), "(not described)") << "the closed panel";

    Click(Panel().btnProzkoumat);
    Click(Panel().chbCelaDraha);
    RunRevolution();
    const auto& said = backend.Announcements();
    const auto first = std::find_if(said.begin(), said.end(), [](const std::string& a) { return a.starts_with("plocha 1:"); });
    ASSERT_NE(first, said.end());
    EXPECT_NE(first->find(" T; obsah plochy 1: "), std::string::npos) << *first;
    EXPECT_TRUE(first->ends_with(" a²")) << *first;
}

// E opens and closes the panel wherever the focus is, as the opener does; while the panel is open, its table
// times the areas, and while the whole period is cut into areas the three boxes, which time only the default's
// three, are not shown: they come back with both.
// Open, the panel is read after the whole window: first every control and text of the window
// in its own order, as with the panel closed, then every one of the panel's, its table's rows
// and its check box under the picture among them.
TEST_F(ExplorePanelTest, ScreenReadersReadTheWindowThenThePanel)
{
    ChooseHalleyInSix();
    std::vector<std::string> open;
    for (const TAccessible& node : backend.Described(Main())) open.push_back(node.id);
    Click(Panel().btnProzkoumat);
    std::vector<std::string> closed;
    for (const TAccessible& node : backend.Described(Main())) closed.push_back(node.id);
    ASSERT_GT(open.size(), closed.size());
    EXPECT_EQ(std::vector<std::string>(open.begin(), open.begin() + std::ssize(closed)), closed)
        << "the window reads as it does with the panel closed, and first";
    const std::vector<std::string> panel(open.begin() + std::ssize(closed), open.end());
    for (const char* id : {"lstDraha", "lblCas6", "lstSila", "chbPrvniZakon", "btnTretiZakon", "chbZvukPlochy"})
        EXPECT_NE(std::find(panel.begin(), panel.end(), id), panel.end()) << id << " is read with the panel";
}

TEST_F(ExplorePanelTest, TheKeyEOpensAndClosesThePanelAndTheBoxesGiveWayToTheWholePeriod)
{
    frmMain->btnReset->SetFocus();
    Key(TKey::E);
    EXPECT_TRUE(Panel().Opened());
    EXPECT_EQ(Frame().Width(), 1067);
    EXPECT_TRUE(Panel().lstDraha->Focused()) << "the arrows go on to choose an orbit";
    // The panel's table times the areas: the boxes give way to the time slider.
    for (const char* box : {"lblT1", "lblT2", "lblT3"}) EXPECT_EQ(backend.Node(Main(), box), nullptr) << box;
    Click(Panel().chbCelaDraha);
    Key(TKey::E);
    EXPECT_FALSE(Panel().Opened());
    EXPECT_EQ(Frame().Width(), 800);
    EXPECT_EQ(Frame().Pixel(100, 530), frmMain->Color()) << "the orange box is not drawn";
    Key(TKey::E);
    Click(Panel().chbCelaDraha);
    Key(TKey::E);
    for (const char* box : {"lblT1", "lblT2", "lblT3"}) EXPECT_NE(backend.Node(Main(), box), nullptr) << box;
}

// Closed, the panel follows no tick; opened after a revolution run and a box switched
// meanwhile, it shows and says all that a panel kept up to date would.
TEST_F(ExplorePanelTest, OpenedAfterARevolutionRunClosedItShowsItAll)
{
    ChooseHalleyInSix();
    Key(TKey::E);
    ASSERT_FALSE(Panel().Opened());
    Key(TKey::Z);
    RunRevolution();
    Key(TKey::E);
    ASSERT_TRUE(Panel().Opened());
    EXPECT_TRUE(Panel().chbZvukPlochy->Checked());
    for (const char* row : {"lblCas1", "lblCas6", "lblVelikost6"}) EXPECT_NE(Text(row), "(not described)") << row;
    const std::vector<TAccessible> opened = backend.Described(Main());
    Key(TKey::Z);
    Key(TKey::Z);   // the window shown twice more with the panel open, the lesson as it was
    EXPECT_EQ(backend.Described(Main()), opened);
}

// "Začít otázkou" asks the question before the first Start and takes it back; the box shows
// whether the question is on when the panel opens.
TEST_F(ExplorePanelTest, TheQuestionIsSwitchedOnAndOffInThePanel)
{
    Click(Panel().btnProzkoumat);
    EXPECT_FALSE(Panel().chbOtazka->Checked());
    Click(Panel().chbOtazka);
    EXPECT_TRUE((frmMain->Model().Question() == QuestionStage::Asking));
    EXPECT_EQ(frmMain->lblVyklad->Caption(), "Která barevná plocha bude největší?");
    Click(Panel().chbOtazka);
    EXPECT_FALSE(frmMain->Model().QuestionOn());
    EXPECT_EQ(frmMain->lblVyklad->Caption(), "");
    Click(Panel().btnProzkoumat);
    frmMain->SetQuestion(true);
    Click(Panel().btnProzkoumat);
    EXPECT_TRUE(Panel().chbOtazka->Checked()) << "the box follows the question switched on elsewhere";
    EXPECT_TRUE((frmMain->Model().Question() == QuestionStage::Asking)) << "opening the panel changed nothing of the question";
}

// "Začít otázkou" asks when the three areas are shown: ticked while the whole period is cut into
// areas it waits, and the cutting unticked before Start asks it; ticked again, it takes the
// question back.
TEST_F(ExplorePanelTest, TheQuestionWaitsForTheThreeAreas)
{
    Click(Panel().btnProzkoumat);
    Click(Panel().chbCelaDraha);
    Click(Panel().chbOtazka);
    EXPECT_TRUE(frmMain->Model().QuestionOn());
    EXPECT_FALSE((frmMain->Model().Question() == QuestionStage::Asking));
    EXPECT_EQ(frmMain->lblVyklad->Caption(), "");
    Click(Panel().chbCelaDraha);
    EXPECT_TRUE((frmMain->Model().Question() == QuestionStage::Asking));
    EXPECT_EQ(frmMain->lblVyklad->Caption(), "Která barevná plocha bude největší?");
    Click(Panel().chbCelaDraha);
    EXPECT_FALSE((frmMain->Model().Question() == QuestionStage::Asking));
    EXPECT_EQ(frmMain->lblVyklad->Caption(), "");
    EXPECT_TRUE(Panel().chbOtazka->Checked());
}

// Every orbit in two and in twelve areas after a revolution: each text of the panel fits its
// place in the layout, the table's rows the longest times and sizes among them.
class ExplorePanelLanguageTest : public ExplorePanelTest, public ::testing::WithParamInterface<std::string_view> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(UseLanguage(GetParam()));
        ExplorePanelTest::SetUp();
    }
    void TearDown() override
    {
        ExplorePanelTest::TearDown();
        UseLanguage("cs");
    }
    void ExpectTextsFit(const std::string& what)
    {
        for (const TControl* c : frmMain->Controls()) {
            const auto* label = dynamic_cast<const TLabel*>(c);
            if (!label || !label->Visible() || label->Left() < 800) continue;
            EXPECT_LE(TextWidth(label->Caption(), label->Font()), label->Width())
                << what << ", " << label->Name() << ": " << label->Caption();
        }
    }
};

// In every language, on every orbit, the panel's words fit their places: the whole period in
// two areas and in twelve swept, and the placed stretches, measured at once.
TEST_P(ExplorePanelLanguageTest, EveryTextFitsItsPlace)
{
    Click(Panel().btnProzkoumat);
    Click(Panel().chbCelaDraha);
    for (std::size_t body = 0; body < kBodies.size(); ++body) {
        for (const int areas : {2, 12}) {
            Panel().lstDraha->SetItemIndex(int(body));
            Panel().trbPlochy->SetPosition(areas);
            RunRevolution();
            ExpectTextsFit(std::string(kBodies[body].key) + " in " + std::to_string(areas));
            Click(frmMain->btnReset);
        }
    }
    Click(Panel().chbVlastniPlochy);
    for (std::size_t body = 0; body < kBodies.size(); ++body) {
        Panel().lstDraha->SetItemIndex(int(body));
        ExpectTextsFit(std::string(kBodies[body].key) + " with its placed stretches");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ExplorePanelLanguageTest, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<std::string_view>& param) { return std::string(param.param); });

// The open list of orbits gives way to the blanked picture and to the help card, which are drawn
// over the whole window; E closes it with the panel.
TEST_F(ExplorePanelTest, TheOpenListGoesUnderTheBlankAndTheHelpCard)
{
    Click(Panel().btnProzkoumat);
    for (const TKey key : {TKey::B, TKey::F1, TKey::E}) {
        SCOPED_TRACE(int(key));
        Panel().lstDraha->SetFocus();
        Panel().lstDraha->SetDroppedDown(true);
        ASSERT_TRUE(Panel().lstDraha->DroppedDown());
        Key(key);
        EXPECT_FALSE(Panel().lstDraha->DroppedDown());
        EXPECT_FALSE(Panel().lstDraha->DropList()->Visible());
        Key(key);   // and back
        EXPECT_TRUE(Panel().Opened());
        EXPECT_FALSE(frmMain->pnlZatemneni->Visible() || frmMain->pnlNapoveda->Visible());
    }
}

// Every list of the window, open, lies inside it and shows each of its items: all at once, or
// scrolled to with its scroll bar, the wheel or the keys.
TEST_F(ExplorePanelTest, EveryListShowsAllItsItems)
{
    Click(Panel().btnProzkoumat);
    int lists = 0;
    for (TControl* c : std::vector<TControl*>(frmMain->Controls())) {
        auto* box = dynamic_cast<TComboBox*>(c);
        if (box && box->Visible()) {
            box->SetDroppedDown(true);
            Application->ProcessMessages();
            ASSERT_TRUE(box->DroppedDown()) << c->Name();
        }
    }
    for (const TControl* c : frmMain->Controls()) {
        const auto* list = dynamic_cast<const TListBox*>(c);
        if (!list || !list->Visible()) continue;
        ++lists;
        SCOPED_TRACE(list->Name());
        EXPECT_EQ(Intersect(frmMain->ClientRect(), list->BoundsRect()), list->BoundsRect()) << "inside the window";
        const int items = int(list->Items().size());
        EXPECT_TRUE(list->VisibleRows() >= items || list->ScrollBarShown())
            << list->VisibleRows() << " of " << items << " rows shown, and no scroll bar";
    }
    EXPECT_EQ(lists, 1) << "the open list of orbits";
}

// The panel on the screens it is read and touched on. On a 1280 × 800 projector the open window
// is at a smaller scale than the closed one, and its text must still be as large as the closed
// window's button captions; on a 1024 × 768 tablet every control a finger works, and every row
// of the open list of orbits, is some 7 mm (40 CSS pixels) at its narrowest. The open list
// shows every orbit at once, and a tap on a row chooses it.
TEST(ExplorePanelSizes, TheTextIsReadableAndEveryControlTappable)
{
    struct Screen {
        int width, height;
        bool projector;   // read from afar: the text's size is checked
    };
    for (const Screen screen : {Screen{1280, 800, true}, Screen{1024, 768, false}}) {
        SCOPED_TRACE(std::to_string(screen.width) + " × " + std::to_string(screen.height));
        OffscreenBackend backend;
        backend.SetScreenSize(screen.width, screen.height);
        StartProgram(backend, std::nullopt, std::nullopt);
        Application->MainForm()->Show();
        Application->ProcessMessages();
        const auto px = [](int units) { return units * frmMain->Scale().factor; };
        const double caption = px(std::abs(frmMain->btnStart->Font().Height));
        ExplorePanel& panel = frmMain->Explore();
        panel.Toggle();
        Application->ProcessMessages();
        ASSERT_EQ(frmMain->ClientWidth(), kExploreWidth);
        for (const TControl* c : frmMain->Controls()) {
            const bool text = dynamic_cast<const TLabel*>(c) || dynamic_cast<const TCheckBox*>(c)
                              || dynamic_cast<const TComboBox*>(c);
            if (screen.projector && c->Visible() && c->Left() >= 800 && text) {
                EXPECT_GE(px(std::abs(c->Font().Height)), caption)
                    << c->Name() << ": the closed window's captions are " << caption << " px";
            }
        }
        std::vector<const TControl*> fingered;
        for (const TControl* c : frmMain->Controls())
            if (c->Visible() && c->Windowed() && c->Left() >= 800) fingered.push_back(c);
        EXPECT_EQ(fingered.size(), 7u) << "the lists of orbits and of forces, two sliders and three check boxes";
        for (const TControl* c : fingered)
            EXPECT_GE(px(std::min(c->Width(), c->Height())), 40.0) << c->Name();
        for (const TTrackBar* slider : {panel.trbVystrednost, panel.trbPlochy})
            EXPECT_GE(px(slider->ThumbGrip()), 40.0) << slider->Name() << ": the thumb is grabbed that wide";
        panel.lstDraha->SetDroppedDown(true);
        Application->ProcessMessages();
        const TListBox* open = panel.lstDraha->DropList();
        ASSERT_TRUE(open && open->Visible());
        EXPECT_EQ(open->VisibleRows(), int(kBodies.size())) << "every orbit shown at once";
        EXPECT_GE(px(open->ItemHeight()), 40.0);
        EXPECT_LE(open->BoundsRect().Bottom, frmMain->ClientHeight());
        const std::size_t halley = *FindBody("halley");
        const TRect rows = frmMain->Scale().Rect(open->BoundsRect());
        backend.Click(frmMain->Handle(), rows.Left + rows.Width() / 2,
                      rows.Top + int(px(2 + int(halley) * open->ItemHeight() + open->ItemHeight() / 2)));
        Application->ProcessMessages();
        EXPECT_EQ(frmMain->Model().Choice().body, int(halley));
        EXPECT_FALSE(open->Visible());
        Application->DestroyForms();
    }
}

// A lesson's link opens the panel from the first frame, its controls showing the choice.
TEST(ExplorePanelLesson, ALessonLinkOpensThePanelWithItsChoice)
{
    OffscreenBackend backend;
    backend.SetScreenSize(1920, 1080);
    StartProgram(backend, std::nullopt, OrbitChoice{*FindBody("halley"), 0.0, 6});
    Application->MainForm()->Show();
    Application->ProcessMessages();
    ExplorePanel& panel = frmMain->Explore();
    EXPECT_TRUE(panel.Opened());
    EXPECT_EQ(backend.Frame(frmMain->Handle()).Width(), 1920);
    EXPECT_EQ(panel.lstDraha->ItemIndex(), *FindBody("halley"));
    EXPECT_TRUE(panel.chbCelaDraha->Checked());
    EXPECT_EQ(panel.trbPlochy->Position(), 6);
    EXPECT_TRUE(panel.trbPlochy->Enabled());
    EXPECT_EQ(panel.trbVystrednost->Position(), 97);
    Application->DestroyForms();

    StartProgram(backend, std::nullopt, OrbitChoice{-1, 0.97, 0});
    Application->MainForm()->Show();
    Application->ProcessMessages();
    EXPECT_EQ(frmMain->Explore().lstDraha->ItemIndex(), -1) << "an orbit of no body marks no row";
    EXPECT_EQ(frmMain->Explore().lstSila->ItemIndex(), 0) << "a link that names no force: gravity";
    Application->DestroyForms();

    OrbitChoice pushed;
    pushed.force = Force::Linear;
    StartProgram(backend, std::nullopt, pushed);
    Application->MainForm()->Show();
    Application->ProcessMessages();
    EXPECT_EQ(frmMain->Explore().lstSila->ItemIndex(), 1) << "the link's force";
    EXPECT_EQ(frmMain->Explore().lstDraha->ItemIndex(), 0);
    Application->DestroyForms();
}

// On a 1920 × 1080 screen the link's window and the one a teacher opens with E and fills by hand
// (scale 1.8, then 1920 / 1067) are drawn alike, to the loudspeaker's pixels: a picture larger
// than its control is painted anew at a new scale even where the control keeps its size.
TEST(ExplorePanelLesson, TheLinksWindowIsTheOneOpenedByHand)
{
    auto frame = [](bool byLink) {
        OffscreenBackend backend;
        backend.SetScreenSize(1920, 1080);
        std::optional<OrbitChoice> link;
        if (byLink) link = OrbitChoice{*FindBody("halley"), 0.0, 6};
        StartProgram(backend, std::nullopt, link);
        Application->MainForm()->Show();
        Application->ProcessMessages();
        ExplorePanel& panel = frmMain->Explore();
        auto key = [&](TKey k) {
            backend.KeyPress(frmMain->Handle(), k);
            Application->ProcessMessages();
        };
        if (!byLink) {
            key(TKey::E);
            key(TKey::Home);   // the list, which has the focus: its first orbit, then Halley's comet
            for (int row = 0; row < *FindBody("halley"); ++row) key(TKey::Down);
            panel.chbCelaDraha->SetFocus();
            key(TKey::Space);
        }
        frmMain->btnStart->SetFocus();
        Application->ProcessMessages();
        TBitmap shown = backend.Frame(frmMain->Handle());
        Application->DestroyForms();
        return shown;
    };
    const TBitmap byLink = frame(true);
    const TBitmap byHand = frame(false);
    ASSERT_EQ(byHand.BoundsRect(), byLink.BoundsRect());
    int differing = 0;
    for (int y = 0; y < byLink.Height(); ++y)
        for (int x = 0; x < byLink.Width(); ++x) differing += byHand.Pixel(x, y) != byLink.Pixel(x, y);
    EXPECT_EQ(differing, 0);
}

}  // namespace
