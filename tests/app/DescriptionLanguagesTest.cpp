// The picture in words in Slovak and in English: the catalogue's parts and the grammar's counts
// make whole sentences of each language.
#include <gtest/gtest.h>

#include <string>

#include "app/Description.h"
#include "words/Words.h"

namespace {

// Checks whole Slovak and English sentences from DescribePicture against states filled in by hand,
// without running an orbit. State packs the values, and the test describes each state once per
// language after switching with UseLanguage. The chosen language outlives a call, so TearDown puts
// Czech back even after a fatal failure, and tests that run later in the same process find the
// language they expect.
class DescriptionLanguages : public ::testing::Test {
protected:
    void TearDown() override { UseLanguage("cs"); }
};

// The caller must keep the values consistent, as nothing here derives them from the step. The
// colouring index counts from zero, with -1 for no area: 5 is told as area 6. With areas left at 0
// the sentence speaks of the three default areas by colour; a positive count makes it use numbers.
PictureState State(Motion motion, std::int32_t step, int done, int colouring, int areas = 0, bool circle = false)
{
    PictureState state;
    state.motion = motion;
    state.stepCount = step;
    state.done = done;
    state.colouring = colouring;
    state.areas = areas;
    state.circle = circle;
    return state;
}

// Before Start, on the way with an area being coloured, paused at an apsis with one partly
// coloured, and a whole period's areas all done on a circle.
TEST_F(DescriptionLanguages, SentencesInSlovakAndEnglish)
{
    const struct {
        PictureState state;
        const char* sk;
        const char* en;
    } cases[] = {
        {State(Motion::Idle, 0, 0, -1),
         "Planéta čaká v aféliu (odsľní) na Štart; potom obieha okolo Slnka po elipse a sprievodič planéty opíše za "
         "rovnaký čas tri rovnako veľké farebné plochy.",
         "The planet waits at the aphelion for Start; then it orbits the sun on an ellipse and in equal times the "
         "line from the sun to the planet sweeps out three equal coloured areas."},
        {State(Motion::Running, 151, 0, 0),
         "Planéta obieha okolo Slnka, je na ceste k perihéliu (prísľniu) a práve sa vyfarbuje oranžová plocha; zatiaľ "
         "nie je hotová žiadna z troch plôch.",
         "The planet is orbiting the sun, now on the way to the perihelion and the orange area is being coloured; none "
         "of the three areas is done yet."},
        {State(Motion::Paused, 270, 1, 1),
         "Pozastavené: planéta stojí pri perihéliu (prísľní) a zelená plocha je sčasti vyfarbená; hotová je jedna z "
         "troch plôch.",
         "Paused: the planet stands still at the perihelion and the green area is partly coloured; one of the three "
         "areas is done."},
        {State(Motion::Stopped, 400, 5, 5, 6, true),
         "Zastavené: planéta stojí a plocha 6 je sčasti vyfarbená; hotových je päť zo šiestich plôch.",
         "Stopped: the planet stands still and area 6 is partly coloured; five of the six areas are done."},
        {State(Motion::Idle, 0, 0, -1, 12, true),
         "Planéta čaká na Štart; potom obieha okolo Slnka po kružnici a sprievodič planéty opíše za rovnaký čas "
         "dvanásť rovnako veľkých farebných plôch.",
         "The planet waits for Start; then it orbits the sun on a circle and in equal times the line from the "
         "sun to the planet sweeps out twelve equal coloured areas."},
    };
    for (const auto& c : cases) {
        // The step alone does not identify a case, since the first and the last both have step 0.
        SCOPED_TRACE(c.state.stepCount);
        // Fatal, because after a failed switch the comparison would be made in the wrong language.
        ASSERT_TRUE(UseLanguage("sk"));
        EXPECT_EQ(DescribePicture(c.state), c.sk);
        ASSERT_TRUE(UseLanguage("en"));
        EXPECT_EQ(DescribePicture(c.state), c.en);
    }
}

}  // namespace
