// The panel's numbers as a physics teacher checks them: after one revolution at the fast speed,
// every text the panel shows for each body, and for orbits of no body with e 0, 0.5 and 0.97,
// against values computed apart from the program, from the published elements and the exact
// two-body motion (the eccentric anomaly solved from the mean anomaly by Newton's method), to the
// last digit shown.
// tools/panel_numbers.py computes them and writes the table PanelNumbers.inc.
#include <string>
#include <utility>
#include <vector>

#include "app/ExplorePanel.h"
#include "lesson/ChosenOrbit.h"
#include "sim/Bodies.h"
#include "tests/app/ProgramFixture.h"

namespace {

struct Expected {
    const char* key;   // the orbit's key; empty for an orbit of no body
    double eccentricity;
    int areas;
    std::vector<std::pair<std::string, std::string>> texts;   // label, text
};

const std::vector<Expected> kExpected{
#include "tests/app/PanelNumbers.inc"
};

class PanelNumbersTest : public ProgramTest {
protected:
    void SetUp() override
    {
        screen = {1067, 600};
        backend.SetDecimalSeparator(",");
        ProgramTest::SetUp();
    }
    // The label's text as the panel shows it (a screen reader hears its name before it).
    std::string Shown(const std::string& id) const
    {
        const TAccessible* node = backend.Node(Main(), id);
        if (!node) return "(not shown)";
        const std::size_t colon = node->name.find(": ");
        return id.starts_with("lblCas") || id.starts_with("lblVelikost") ? node->name.substr(colon + 2) : node->name;
    }
    // One whole revolution at the fast speed from Start, paused where it closes.
    void RunRevolution()
    {
        frmMain->trbRychlost->SetPosition(2);
        Click(frmMain->btnStart);
        // The default orbit's steps count again from 0 once it has closed.
        bool moved = false;
        auto closed = [&] {
            if (const ChosenOrbit* chosen = frmMain->Model().Orbit().AsChosen())
                return chosen->Swept().tick == kTicksPerRevolution;
            moved = moved || frmMain->Model().Orbit().Tick() > 0;
            return moved && frmMain->Model().Orbit().Tick() == 0;
        };
        for (int ms = 0; ms < 60000 && !closed(); ++ms) Wait(1);
        ASSERT_TRUE(closed());
        Click(frmMain->btnPauza);
    }
};

TEST_F(PanelNumbersTest, EveryTextAgreesWithTheExactMotionAfterARevolution)
{
    for (const Expected& expected : kExpected) {
        const int body = *expected.key ? *FindBody(expected.key) : -1;
        SCOPED_TRACE(::testing::Message() << (*expected.key ? expected.key : "no body") << ", e "
                                          << expected.eccentricity << ", " << expected.areas << " areas");
        TearDown();
        SetUp();
        Click(frmMain->Explore().btnProzkoumat);
        frmMain->ChooseOrbit({body, expected.eccentricity, expected.areas});
        RunRevolution();
        for (const auto& [id, text] : expected.texts) EXPECT_EQ(Shown(id), text) << id;
    }
}

}  // namespace
