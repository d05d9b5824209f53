// The question before the first Start: answered with a key, a click or the twin, or not at all;
// the boxes are answers only while it stands; after the first revolution one sentence in the
// caption band and the live region. Off unless asked for.
#include <algorithm>
#include <string>
#include <vector>

#include "app/Question.h"
#include "sim/Bodies.h"
#include "tests/app/ProgramFixture.h"

namespace {

constexpr const char* kAsked = "Která barevná plocha bude největší?";
constexpr const char* kEqual = "Všechny tři plochy jsou stejně velké: průvodič planety je opíše za stejnou dobu.";

class QuestionTest : public ProgramTest {
protected:
    void SetUp() override
    {
        question = true;
        ProgramTest::SetUp();
    }
    std::string Caption() const { return frmMain->lblVyklad->Caption(); }
    // As the panel chooses, and what the window then shows.
    void Choose(const OrbitChoice& choice)
    {
        frmMain->ChooseOrbit(choice);
        Application->ProcessMessages();
    }
    bool Said(const std::string& text) const
    {
        const auto& said = backend.Announcements();
        return std::find(said.begin(), said.end(), text) != said.end();
    }
};

// The ways to answer, or none: each ends in the sentence of its choice.
enum class Answer { Key2, ClickRed, TwinOrangeThenKey3, None };

class QuestionAnswered : public QuestionTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(QuestionAnswered, TheChoiceIsNamedAfterTheFirstRevolution)
{
    EXPECT_EQ(Caption(), kAsked);
    const TAccessible* orange = backend.Node(Main(), "Shape1");
    ASSERT_NE(orange, nullptr);
    EXPECT_EQ(orange->name, "oranžová plocha");
    EXPECT_EQ(orange->role, TAccessRole::ImageButton);

    std::string chosen;
    switch (GetParam()) {
    case Answer::Key2:
        Key(TKey::Digit2);
        chosen = "Vybrali jste zelenou plochu.";
        break;
    case Answer::ClickRed:
        Click(frmMain->Shape3);
        chosen = "Vybrali jste červenou plochu.";
        break;
    case Answer::TwinOrangeThenKey3:
        backend.Accessible(Main(), "Shape1", TAccessAction::Press, 0);
        Application->ProcessMessages();
        EXPECT_EQ(backend.Announcements().back(), "Vybrali jste oranžovou plochu.");
        Key(TKey::Digit3);   // a mind changed before Start
        chosen = "Vybrali jste červenou plochu.";
        break;
    case Answer::None:
        break;
    }
    if (!chosen.empty()) {
        EXPECT_EQ(Caption(), std::string(kAsked) + " " + chosen);
        EXPECT_EQ(backend.Announcements().back(), chosen);
    }

    frmMain->trbRychlost->SetPosition(2);
    Click(frmMain->btnStart);
    EXPECT_EQ(backend.Node(Main(), "Shape1"), nullptr) << "after Start the boxes are no answers";
    Key(TKey::Digit1);
    Click(frmMain->Shape1);
    // Tick by tick up to the closing one.
    for (int tick = 0; tick == 0 || frmMain->Model().Orbit().Tick() != 0; ++tick) {
        ASSERT_EQ(Caption().find(kEqual), std::string::npos) << "not before the revolution closes";
        ASSERT_LT(tick, 2 * kTicksPerRevolution);
        Ticks(1);
    }
    const std::string sentence = chosen.empty() ? std::string(kEqual) : chosen + " " + kEqual;
    EXPECT_EQ(Caption(), sentence);
    EXPECT_TRUE(Said(sentence));
    // Said once: the next revolution leaves it.
    Ticks(2 * kTicksPerRevolution);
    EXPECT_EQ(std::count(backend.Announcements().begin(), backend.Announcements().end(), sentence), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, QuestionAnswered,
                         ::testing::Values(Answer::Key2, Answer::ClickRed, Answer::TwinOrangeThenKey3, Answer::None));

// While the whole period is cut into areas the boxes are hidden and the question is not asked:
// no caption, and neither the keys 1-3 nor the twin answer. The three areas back before Start
// ask it anew, the choice made before forgotten.
TEST_F(QuestionTest, NotAskedWhileTheWholePeriodIsCutIntoAreas)
{
    Key(TKey::Digit2);
    ASSERT_TRUE(frmMain->Model().Chosen().has_value());
    Choose({0, 0.75, 6});
    EXPECT_FALSE((frmMain->Model().Question() == QuestionStage::Asking));
    EXPECT_TRUE(frmMain->Model().QuestionOn()) << "still on, for the three areas";
    EXPECT_EQ(Caption(), "");
    EXPECT_FALSE(frmMain->Model().Chosen().has_value());
    for (const char* box : {"Shape1", "Shape2", "Shape3"}) EXPECT_EQ(backend.Node(Main(), box), nullptr) << box;
    for (const TKey key : {TKey::Digit1, TKey::Digit2, TKey::Digit3}) Key(key);
    EXPECT_FALSE(frmMain->Model().Chosen().has_value());
    EXPECT_EQ(Caption(), "");

    Choose({*FindBody("zeme"), 0.0, 0});
    EXPECT_TRUE((frmMain->Model().Question() == QuestionStage::Asking));
    EXPECT_EQ(Caption(), kAsked);
    EXPECT_FALSE(frmMain->Model().Chosen().has_value());
    const TAccessible* orange = backend.Node(Main(), "Shape1");
    ASSERT_NE(orange, nullptr);
    EXPECT_EQ(orange->role, TAccessRole::ImageButton);
    Key(TKey::Digit1);
    EXPECT_EQ(Caption(), std::string(kAsked) + " Vybrali jste oranžovou plochu.");
}

// Started, then the whole period cut into areas: the question is taken back for good, and no
// revolution answers it, of those areas or of the three again.
TEST_F(QuestionTest, TakenBackWhenTheWholePeriodIsCutAfterStart)
{
    Key(TKey::Digit2);
    frmMain->trbRychlost->SetPosition(2);
    Click(frmMain->btnStart);
    ASSERT_EQ(Caption(), std::string(kAsked) + " Vybrali jste zelenou plochu.");
    Choose({0, 0.75, 4});   // the animation runs on
    EXPECT_EQ(Caption(), "");
    // A tick in about ten milliseconds at the fast speed.
    for (int ms = 0; ms < 40 * kTicksPerRevolution && frmMain->Model().Orbit().Tick() != 10; ++ms) Wait(1);
    for (int ms = 0; ms < 40 * kTicksPerRevolution && frmMain->Model().Orbit().Tick() != 5; ++ms) Wait(1);
    ASSERT_EQ(frmMain->Model().Orbit().Tick(), 5) << "past the revolution's close";

    Choose({0, 0.75, 0});
    EXPECT_FALSE((frmMain->Model().Question() == QuestionStage::Asking)) << "asked before the first Start only";
    Ticks(2 * kTicksPerRevolution);
    EXPECT_EQ(Caption(), "");
    for (const std::string& said : backend.Announcements()) EXPECT_EQ(said.find("plochy jsou"), std::string::npos);
}

// The commentary started the revolution and holds the caption band: cutting the period stops
// it (it narrates the three boxes) and takes the question back, and the band is left empty.
TEST_F(QuestionTest, CuttingThePeriodUnderTheCommentaryLeavesTheBandEmpty)
{
    Click(frmMain->imgVyklad);
    const std::string spoken = Caption();
    ASSERT_FALSE(spoken.empty());
    ASSERT_EQ(spoken.find(kAsked), std::string::npos);
    Choose({0, 0.75, 6});
    EXPECT_EQ(Caption(), "");
    EXPECT_FALSE((frmMain->Model().Question() == QuestionStage::Asking));
}

// Off by default: no question, the keys and the boxes do nothing, nothing said after the
// revolution.
TEST_F(ProgramTest, NoQuestionUnlessAskedFor)
{
    EXPECT_FALSE(frmMain->Model().QuestionOn());
    EXPECT_EQ(frmMain->lblVyklad->Caption(), "");
    EXPECT_EQ(backend.Node(Main(), "Shape1"), nullptr);
    Key(TKey::Digit1);
    Click(frmMain->Shape1);
    EXPECT_FALSE(frmMain->Model().Chosen().has_value());
    Click(frmMain->btnStart);
    Ticks(2 * kTicksPerRevolution);
    EXPECT_EQ(frmMain->lblVyklad->Caption(), "");
    for (const std::string& said : backend.Announcements()) EXPECT_EQ(said.find("plochy jsou"), std::string::npos);
}

}  // namespace
