// The picture in words for a screen reader: one sentence that follows what the picture shows,
// and the readouts named by their areas.
#include <gtest/gtest.h>

#include <string>

#include "app/Description.h"
#include "tests/app/ProgramFixture.h"

namespace {

// Each motion at the apsides, between them and inside the areas: the sentence says the motion,
// where the planet is, the area being coloured, and how many are done.
TEST(Description, SaysWhatThePictureShows)
{
    const struct {
        PictureState state;
        std::string want;
    } cases[] = {
        {{Motion::Waiting, 0, false},
         "Planeta čeká v odsluní na Start; pak obíhá kolem Slunce po elipse a úsečka od Slunce k planetě opíše za "
         "stejnou dobu tři stejně velké barevné plochy."},
        {{Motion::Running, 1, false},
         "Planeta obíhá kolem Slunce, je u odsluní; zatím není hotová žádná ze tří ploch."},
        {{Motion::Running, 100, false},
         "Planeta obíhá kolem Slunce, je na cestě k přísluní; zatím není hotová žádná ze tří ploch."},
        {{Motion::Running, 151, false},
         "Planeta obíhá kolem Slunce, je na cestě k přísluní a právě se vybarvuje oranžová plocha; zatím není "
         "hotová žádná ze tří ploch."},
        // The area's last step: it is done.
        {{Motion::Running, 204, false},
         "Planeta obíhá kolem Slunce, je na cestě k přísluní; hotová je jedna ze tří ploch."},
        {{Motion::Paused, 270, false},
         "Pozastaveno: planeta stojí u přísluní a zelená plocha je vybarvená zčásti; hotová je jedna ze tří ploch."},
        {{Motion::Stopped, 400, false},
         "Zastaveno: planeta stojí na cestě k odsluní; hotové jsou dvě ze tří ploch."},
        {{Motion::Running, 530, false},
         "Planeta obíhá kolem Slunce, je u odsluní a právě se vybarvuje červená plocha; hotové jsou dvě ze tří "
         "ploch."},
        // The second revolution runs over the areas of the first: all of them stay done.
        {{Motion::Running, 160, true},
         "Planeta obíhá kolem Slunce, je na cestě k přísluní; hotové jsou všechny tři plochy a každá trvala stejně "
         "dlouho."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state.stepCount);
        EXPECT_EQ(DescribePicture(c.state), c.want);
    }
}

class DescriptionTest : public ProgramTest {
protected:
    std::string Said(const std::string& id) const
    {
        const TAccessible* node = backend.Node(Main(), id);
        return node ? node->name : "(not described)";
    }
};

// The description the page gets follows the program: Start, a revolution's steps, Pauza, Stop.
TEST_F(DescriptionTest, FollowsTheProgram)
{
    const TAccessible* picture = backend.Node(Main(), "imgPaint");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->role, TAccessRole::Picture);
    EXPECT_EQ(Said("imgPaint").rfind("Planeta čeká v odsluní na Start", 0), 0u) << Said("imgPaint");

    Click(frmMain->btnStart);
    Ticks(260);
    EXPECT_EQ(Said("imgPaint"), "Planeta obíhá kolem Slunce, je u přísluní a právě se vybarvuje zelená plocha; "
                                "hotová je jedna ze tří ploch.");
    Click(frmMain->btnPauza);
    EXPECT_EQ(Said("imgPaint").rfind("Pozastaveno: planeta stojí u přísluní", 0), 0u) << Said("imgPaint");
    Click(frmMain->btnPauza);
    Ticks(100);
    Click(frmMain->btnReset);
    EXPECT_EQ(Said("imgPaint"), "Zastaveno: planeta stojí na cestě k odsluní; hotové jsou dvě ze tří ploch.");
}

// Three readouts of the same text are told apart by their areas' colours.
TEST_F(DescriptionTest, ReadoutsAreNamedByTheirAreas)
{
    EXPECT_EQ(Said("lblT1"), "oranžová plocha, 0.000 T");   // the test's C locale
    EXPECT_EQ(Said("lblT2"), "zelená plocha, 0.000 T");
    EXPECT_EQ(Said("lblT3"), "červená plocha, 0.000 T");
}

}  // namespace
