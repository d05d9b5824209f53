// The main window as screen readers know it: every control with its role, Czech name and state,
// kept in step with the program, and requests that work the controls as clicks and keys do.
#include <map>
#include <string>

#include "tests/app/ProgramFixture.h"

namespace {

// The tests address controls by string id through the backend, as a screen reader would, and
// compare what they find with the form's own objects, so a description that drifts from the
// program shows up as a failure.
class AccessibilityTest : public ProgramWithSoundTest {
protected:
    const TAccessible& Node(const std::string& id) const
    {
        const TAccessible* node = backend.Node(Main(), id);
        // An undescribed id throws with its name, which ends the test with a readable message
        // where a null pointer would crash it.
        if (!node) throw std::runtime_error(id + " is not described");
        return *node;
    }

    void Ask(const std::string& id, TAccessAction action, int value = 0)
    {
        backend.Accessible(Main(), id, action, value);
        // Whatever the request leaves in the message queue is handled here, so the expectations
        // after it see the finished effect.
        Application->ProcessMessages();
    }
};

TEST_F(AccessibilityTest, EveryControlHasItsRoleAndCzechName)
{
    // These are the names before anything is clicked: btnPauza and imgVyklad change theirs later,
    // and lblVyklad stays empty until the commentary plays.
    const std::map<std::string, std::pair<TAccessRole, std::string>> expected{
        {"btnStart", {TAccessRole::Button, "Start"}},
        {"btnPauza", {TAccessRole::Button, "Pauza"}},
        {"btnKrok", {TAccessRole::Button, "Krok"}},
        {"btnNapoveda", {TAccessRole::Button, "Nápověda"}},
        {"btnReset", {TAccessRole::Button, "Stop"}},
        {"trbRychlost", {TAccessRole::Slider, "Rychlost animace"}},
        {"chbRychlost", {TAccessRole::CheckBox, "Zobrazit vektor rychlosti"}},
        {"imgVyklad", {TAccessRole::ImageButton, "Přehrát komentář"}},
        {"Image1", {TAccessRole::ImageButton, "Zavřít program"}},
        {"lblT1", {TAccessRole::Text, "oranžová plocha: 0.000 T"}},   // the test's C locale
        {"lblVyklad", {TAccessRole::Text, ""}},
    };
    for (const auto& [id, want] : expected) {
        // The id is added to each failure message, since the expectations in the loop are
        // otherwise alike for every control.
        SCOPED_TRACE(id);
        EXPECT_EQ(Node(id).role, want.first);
        EXPECT_EQ(Node(id).name, want.second);
    }
    // Read in tab order first, the pictures and texts after; no node without a name or text
    // but the caption's live region; of the pictures only the orbit's, in words.
    const std::vector<TAccessible>& nodes = backend.Described(Main());
    // This one has to stop the test, because the indexing below would run past the end of a
    // shorter list.
    ASSERT_GE(nodes.size(), 5u);
    EXPECT_EQ(nodes[0].id, "btnStart");
    EXPECT_EQ(nodes[1].id, "btnPauza");
    EXPECT_EQ(nodes[2].id, "btnKrok");
    EXPECT_EQ(nodes[3].id, "btnReset");
    for (const TAccessible& node : nodes) {
        // Only a live region may be nameless, which lets the empty caption stay described between
        // commentaries.
        EXPECT_TRUE(!node.name.empty() || node.live) << node.id;
        EXPECT_NE(node.id, "Image2");
    }
    EXPECT_TRUE(Node("lblVyklad").live);
    EXPECT_EQ(Node("btnStart").bounds, frmMain->btnStart->BoundsRect());
}

TEST_F(AccessibilityTest, StatesFollowTheProgram)
{
    // The state before the first start: nothing to pause yet, and the slider in the middle of its
    // range 0 … 2.
    EXPECT_FALSE(Node("btnPauza").enabled);
    EXPECT_TRUE(Node("chbRychlost").checked);
    EXPECT_EQ(Node("trbRychlost").value, 1);
    EXPECT_EQ(Node("trbRychlost").min, 0);
    EXPECT_EQ(Node("trbRychlost").max, 2);
    EXPECT_EQ(Node("trbRychlost").valueText, "střední");

    Click(frmMain->btnStart);
    EXPECT_TRUE(Node("btnPauza").enabled);
    EXPECT_TRUE(Node("btnPauza").focused) << "the focus went on to Pauza";
    EXPECT_FALSE(Node("btnStart").focused);
    Click(frmMain->btnPauza);
    EXPECT_EQ(Node("btnPauza").name, "Pokračovat");
    Click(frmMain->chbRychlost);
    EXPECT_FALSE(Node("chbRychlost").checked);
    frmMain->trbRychlost->SetFocus();
    // End takes the slider to its maximum, position 2, and the spoken text must follow the
    // position.
    Key(TKey::End);
    EXPECT_EQ(Node("trbRychlost").valueText, "rychlá");
    EXPECT_TRUE(Node("trbRychlost").focused);
}

// Every control worked through the description alone does what the mouse does.
TEST_F(AccessibilityTest, RequestsWorkTheControlsAsClicksAndKeysDo)
{
    Ask("btnStart", TAccessAction::Press);
    EXPECT_TRUE(frmMain->tmrMain->Enabled());
    // The orange sector takes the steps after 150, so step 160 is its tenth and the readout has
    // left zero: 10 · 0.1/54 gives 0.019 T.
    Ticks(160);
    EXPECT_NE(frmMain->lblT1->Caption(), "0.000 T");

    Ask("btnPauza", TAccessAction::Press);
    EXPECT_FALSE(frmMain->tmrMain->Enabled());
    // The timer is stopped here, so this also shows that the speed can be set during a pause.
    Ask("trbRychlost", TAccessAction::SetValue, 2);
    EXPECT_EQ(frmMain->tmrMain->Interval(), 1u);
    Ask("trbRychlost", TAccessAction::SetValue, 7);
    EXPECT_EQ(frmMain->trbRychlost->Position(), 2) << "clamped as the thumb is";
    // The box starts out checked, so a single press clears it and hides the arrow.
    Ask("chbRychlost", TAccessAction::Press);
    EXPECT_FALSE(frmMain->imgVektor->Visible());

    Ask("imgVyklad", TAccessAction::Press);
    EXPECT_TRUE(output.Playing());
    EXPECT_EQ(Node("imgVyklad").name, "Zastavit komentář");
    EXPECT_FALSE(Node("lblVyklad").name.empty()) << "the caption is in its live region";
    // The same node starts and stops the commentary; its name tells which of the two the next
    // press does.
    Ask("imgVyklad", TAccessAction::Press);
    EXPECT_FALSE(output.Playing());
    EXPECT_EQ(Node("imgVyklad").name, "Přehrát komentář");
    EXPECT_EQ(Node("lblVyklad").name, "");

    Ask("btnReset", TAccessAction::Focus);
    EXPECT_EQ(frmMain->ActiveControl(), frmMain->btnReset);
    Ask("Image1", TAccessAction::Focus);
    EXPECT_EQ(frmMain->ActiveControl(), frmMain->Image1) << "the close glyph takes the focus, as Tab gives it";
    // Image2 has no node in the description. The request must clear the focus, not leave it on
    // Image1 from the step before.
    Ask("Image2", TAccessAction::Focus);
    EXPECT_EQ(frmMain->ActiveControl(), nullptr) << "a picture takes no focus: none is shown";

    // Kept to the end because it terminates the program the other requests need.
    Ask("Image1", TAccessAction::Press);
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(AccessibilityTest, ADisabledOrUnknownControlIgnoresRequests)
{
    Ask("btnPauza", TAccessAction::Press);
    EXPECT_FALSE(frmMain->tmrMain->Enabled());
    // The timer was not running anyway, so the unchanged caption is what proves that the press did
    // not toggle the pause.
    EXPECT_EQ(frmMain->btnPauza->Caption(), "Pauza");
    Ask("btnPauza", TAccessAction::Focus);
    EXPECT_NE(frmMain->ActiveControl(), frmMain->btnPauza);
    Ask("noSuchControl", TAccessAction::Press);
    // A described node can still have nothing to press: lblT1 is plain text.
    Ask("lblT1", TAccessAction::Press);
    EXPECT_FALSE(frmMain->tmrMain->Enabled());
}

// Each sector's time is said once, when the sector is complete.
TEST_F(AccessibilityTest, ACompleteSectorIsAnnouncedOnce)
{
    Click(frmMain->btnStart);
    // One revolution's ticks pass all three sectors, whose last steps are 204, 297 and 534.
    Ticks(540);
    // Comparing the whole list checks the order in time and the count, so a repeated announcement
    // fails too. Each sector holds 54 steps, and 54 · 0.1/54 reads 0.100 T.
    EXPECT_EQ(backend.Announcements(),
              (std::vector<std::string>{"oranžová plocha: 0.100 T", "zelená plocha: 0.100 T", "červená plocha: 0.100 T"}));
}

}  // namespace
