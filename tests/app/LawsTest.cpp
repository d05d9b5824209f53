// The first and the third law beside the second: the overlay of the foci, axes and distances,
// switched by O or its check box for gravity's orbits only, leaving the picture as it was when it
// goes; and the card of every body's a, T and T²/a³, opened and closed by T, its button, Esc or a
// click, read by a screen reader.
#include <string>

#include "app/Names.h"
#include "sim/Bodies.h"
#include "tests/app/ProgramFixture.h"

namespace {

// As a Czech user sees the numbers, with a decimal comma.
class LawsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        backend.SetDecimalSeparator(",");
        ProgramTest::SetUp();
    }
    void Twin(const char* id, TAccessAction action = TAccessAction::Press, int value = 0)
    {
        backend.Accessible(Main(), id, action, value);
        Application->ProcessMessages();
    }
    static const TBitmap& Canvas() { return frmMain->imgPaint->Picture().Graphic(); }
    static bool OverlayShown()
    {
        for (const TControl* c : std::initializer_list<const TControl*>{
                 frmMain->imgPrvniZakon, frmMain->lblOsaA, frmMain->lblOsaB, frmMain->lblPrvniZakon,
                 frmMain->lblPrvniZakonCisla})
            if (!c->Visible()) return false;
        return true;
    }
    static std::string Sum() { return frmMain->lblPrvniZakonCisla->Caption(); }
    void Choose(const char* body)
    {
        frmMain->Explore().lstDraha->SetItemIndex(*FindBody(body));
        Application->ProcessMessages();
    }
};

// Off until asked for; O and the check box under the picture switch it, and the twin has the
// check box by its Czech name and state while the panel is open.
TEST_F(LawsTest, TheFirstLawIsOffUntilOOrItsCheckBoxSwitchesIt)
{
    EXPECT_FALSE(frmMain->Model().FirstLawOn());
    EXPECT_FALSE(frmMain->imgPrvniZakon->Visible());
    EXPECT_FALSE(frmMain->lblPrvniZakon->Visible());
    EXPECT_EQ(backend.Node(Main(), "chbPrvniZakon"), nullptr) << "the panel is closed";

    Key(TKey::O);
    EXPECT_TRUE(frmMain->Model().FirstLawShown());
    EXPECT_TRUE(OverlayShown());
    Key(TKey::O);
    EXPECT_FALSE(frmMain->Model().FirstLawOn());
    EXPECT_FALSE(frmMain->imgPrvniZakon->Visible());

    Key(TKey::E);
    const TAccessible* box = backend.Node(Main(), "chbPrvniZakon");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name, "První zákon");
    EXPECT_FALSE(box->checked);
    Twin("chbPrvniZakon");
    EXPECT_TRUE(frmMain->Model().FirstLawShown());
    EXPECT_TRUE(backend.Node(Main(), "chbPrvniZakon")->checked);
    EXPECT_EQ(backend.Node(Main(), "lblOsaA")->name, "velká poloosa: a");
    EXPECT_EQ(backend.Node(Main(), "lblOsaB")->name, "malá poloosa: b");
    Click(frmMain->chbPrvniZakon);
    EXPECT_FALSE(frmMain->Model().FirstLawOn());
}

// Under a force that is not gravity the path is no ellipse round a focus: the check box is
// disabled, O does nothing, and an overlay switched on goes until gravity is chosen again.
TEST_F(LawsTest, UnderAnotherForceTheFirstLawIsDisabled)
{
    Key(TKey::E);
    Key(TKey::O);
    ASSERT_TRUE(OverlayShown());
    frmMain->Explore().lstSila->SetItemIndex(int(Force::Linear));
    Application->ProcessMessages();
    ASSERT_EQ(frmMain->Model().Choice().force, Force::Linear);
    EXPECT_FALSE(frmMain->imgPrvniZakon->Visible());
    EXPECT_FALSE(frmMain->lblPrvniZakonCisla->Visible());
    EXPECT_FALSE(backend.Node(Main(), "chbPrvniZakon")->enabled);
    Key(TKey::O);
    EXPECT_TRUE(frmMain->Model().FirstLawOn()) << "O is no command here";
    frmMain->Explore().lstSila->SetItemIndex(int(Force::Gravity));
    Application->ProcessMessages();
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(backend.Node(Main(), "chbPrvniZakon")->enabled);
}

// The overlay lies over the orbit's picture and never draws on it: run with it or without, the
// picture is the same, and switched off the frame is exactly the one drawn without it. The line
// to the empty focus follows the planet and goes when the revolution closes, as the radius does.
TEST_F(LawsTest, TheOverlayLeavesThePictureAsItWas)
{
    Click(frmMain->btnStart);
    Ticks(200);
    const TBitmap canvas = Canvas(), frame = Frame();
    Key(TKey::O);
    EXPECT_NE(Frame(), frame);
    Click(frmMain->btnStart);
    const TBitmap& line = frmMain->imgPrvniZakonCara->Picture().Graphic();
    Ticks(199);
    const TBitmap before = line;
    Ticks(1);
    EXPECT_NE(line, before) << "the line follows the planet";
    EXPECT_EQ(Canvas(), canvas);
    Key(TKey::O);
    EXPECT_EQ(Frame(), frame);

    Key(TKey::O);
    while (!frmMain->Model().RevolutionClosed()) Ticks(1);
    const TColor clear = frmMain->Color();
    int left = 0;
    for (int y = 0; y < line.Height(); ++y)
        for (int x = 0; x < line.Width(); ++x) left += line.Pixel(x, y) != clear;
    EXPECT_EQ(left, 0) << "the closed revolution has no line to the planet";
}

// Moved in time, back or on, the planet takes the line to the empty focus and the sum with it:
// the picture is the one the run showed at that tick.
TEST_F(LawsTest, TheFirstLawFollowsThePlanetMovedInTime)
{
    Key(TKey::E);
    Key(TKey::O);
    Click(frmMain->btnStart);
    const TRect picture = frmMain->Scale().Rect(frmMain->imgPaint->BoundsRect());
    auto region = [&] {
        std::vector<TColor> pixels;
        for (int y = picture.Top; y < picture.Bottom; ++y)
            for (int x = picture.Left; x < picture.Right; ++x) pixels.push_back(Frame().Pixel(x, y));
        return pixels;
    };
    Ticks(160);
    const auto at160 = region();
    const std::string sum160 = Sum();
    Ticks(140);
    Click(frmMain->btnPauza);
    ASSERT_NE(Sum(), sum160);
    frmMain->MoveTo(160);
    Application->ProcessMessages();
    EXPECT_EQ(Sum(), sum160);
    EXPECT_TRUE(region() == at160) << "the picture of the run at tick 160";
}

// The sum follows the planet at every tick and stays 2a in the orbit's units: the default
// orbit's in a, to its three digits; Halley's comet's in au, to four.
TEST_F(LawsTest, TheSumStays2aAtEveryTick)
{
    Key(TKey::O);
    Click(frmMain->btnStart);
    std::string first = Sum();
    bool changed = false;
    for (int tick = 0; tick < 543; ++tick) {
        Ticks(1);
        ASSERT_TRUE(Sum().ends_with(" = 2,00 a")) << Sum() << " at tick " << tick;
        changed |= Sum() != first;
    }
    EXPECT_TRUE(changed) << "the distances follow the planet";

    Key(TKey::E);
    Choose("halley");
    Click(frmMain->btnStart);
    for (int tick = 0; tick < kTicksPerRevolution; ++tick) {
        Ticks(1);
        ASSERT_TRUE(Sum().ends_with(" = 35,86 au")) << Sum() << " at tick " << tick;
    }
}

// T, or the button under the picture, shows the card over it; T, Esc or a click closes it. It
// holds the animation as the help card does, takes the focus and gives it back.
TEST_F(LawsTest, TheThirdLawsCardOpensAndCloses)
{
    Click(frmMain->btnStart);
    ASSERT_TRUE(frmMain->tmrMain->Enabled());
    TWinControl* before = frmMain->ActiveControl();
    Key(TKey::T);
    EXPECT_TRUE(frmMain->pnlTretiZakon->Visible());
    EXPECT_FALSE(frmMain->tmrMain->Enabled());
    EXPECT_EQ(frmMain->ActiveControl(), frmMain->pnlTretiZakon);
    Key(TKey::T);
    EXPECT_FALSE(frmMain->pnlTretiZakon->Visible());
    EXPECT_TRUE(frmMain->tmrMain->Enabled());
    EXPECT_EQ(frmMain->ActiveControl(), before);

    Key(TKey::T);
    Key(TKey::Escape);
    EXPECT_FALSE(frmMain->pnlTretiZakon->Visible());
    Key(TKey::T);
    Click(frmMain->pnlTretiZakon);
    EXPECT_FALSE(frmMain->pnlTretiZakon->Visible());

    // Either card takes the other's place.
    Key(TKey::F1);
    Key(TKey::T);
    EXPECT_TRUE(frmMain->pnlTretiZakon->Visible());
    EXPECT_FALSE(frmMain->pnlNapoveda->Visible());
    Key(TKey::Escape);
    EXPECT_EQ(frmMain->ActiveControl(), before);

    Key(TKey::E);
    Click(frmMain->btnTretiZakon);
    EXPECT_TRUE(frmMain->pnlTretiZakon->Visible());
}

// The card's rows are the table of bodies, each T²/a³ one to the elements' precision, and the
// twin reads them with the chosen body named.
TEST_F(LawsTest, TheThirdLawsCardListsEveryBody)
{
    Key(TKey::E);
    Choose("mars");
    Key(TKey::T);
    const auto& rows = frmMain->pnlTretiZakon->Rows();
    std::size_t real = 0;
    for (int i = 0; i < int(kBodies.size()); ++i) real += RealBody(i) != nullptr;
    ASSERT_EQ(rows.size(), real);
    for (const auto& row : rows) {
        EXPECT_EQ(row.name, NameOf(kBodies[std::size_t(row.body)]));
        EXPECT_TRUE(row.ratio == "1,000" || row.ratio == "0,999") << row.name << " " << row.ratio;
    }
    const TAccessible* card = backend.Node(Main(), "pnlTretiZakon");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->role, TAccessRole::Dialog);
    EXPECT_NE(card->valueText.find("Mars (zvolené těleso): a 1,524 au, T 1,881 roku, T²/a³ 1,000 rok²/au³."),
              std::string::npos)
        << card->valueText;
    EXPECT_NE(card->valueText.find("Halleyova kometa: a 17,930 au, T 75,924 roku"), std::string::npos);
}

// The frame's damage follows the change with the first law shown as without it: the line to
// the empty focus, the one thing of it that moves, is composed where it goes and where it comes,
// not as the rows' extents between it and the radius line.
class LawsDamageTest : public LawsTest {
protected:
    void SetUp() override
    {
        screen = {1920, 1080};
        LawsTest::SetUp();
    }
    // Presented and changed pixels over a revolution from Start.
    std::pair<std::int64_t, std::int64_t> Revolution()
    {
        Click(frmMain->btnStart);
        std::int64_t presented = 0, changed = 0;
        TBitmap before = Frame();
        while (!frmMain->Model().RevolutionClosed()) {
            const int presents = backend.WindowOf(Main()).presents;
            backend.Advance(1);
            Application->ProcessMessages();
            const OffscreenBackend::Window& window = backend.WindowOf(Main());
            if (window.presents == presents) continue;
            for (const TRect& r : window.lastDamage) presented += std::int64_t(r.Width()) * r.Height();
            for (int y = 0; y < before.Height(); ++y)
                for (int x = 0; x < before.Width(); ++x) changed += before.Pixel(x, y) != window.frame.Pixel(x, y);
            before = window.frame;
        }
        return {presented, changed};
    }
};

TEST_F(LawsDamageTest, TheFramesDamageFollowsTheChange)
{
    const auto [plainPresented, plainChanged] = Revolution();
    Key(TKey::O);
    const auto [lawPresented, lawChanged] = Revolution();
    const double plain = double(plainPresented) / double(plainChanged);
    const double law = double(lawPresented) / double(lawChanged);
    EXPECT_GT(lawChanged, plainChanged) << "the line moves";
    EXPECT_LT(law, 1.5 * plain) << "presented ÷ changed pixels: " << law << " with the first law, " << plain
                                << " without";
}

}  // namespace
