// A long run of the whole program: a hundred revolutions at the fast speed with the commentary
// switched off and on again every few seconds. Every revolution must close as the first one did, and the
// process must not grow while it runs.
#include <iostream>

#include "platform/sound/PlaySound.h"
#include "sim/Sectors.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/Process.h"
#include "tests/support/RecordingAudioOutput.h"

namespace {

constexpr int kStepsPerRevolution = 543;
constexpr int kRevolutions = 100;
constexpr int kMeasureFrom = 10;             // revolutions before this settle the heap
constexpr int kFastTickMs = 10;              // the fast speed asks for 1 ms; timers tick at most every 10 ms
constexpr int kCommentaryEveryTicks = 300;   // 3 s of the program's time
constexpr long kAllowedGrowthBytes = 1L << 20;

class SoakTest : public ProgramTest {
protected:
    void SetUp() override
    {
        SetAudioOutput(&speaker);
        ProgramTest::SetUp();
    }

    void TearDown() override
    {
        ProgramTest::TearDown();
        SetAudioOutput(nullptr);
    }

    // A click on the loudspeaker that stops the commentary where it plays, one that starts it,
    // then the pointer goes away from it.
    void RestartCommentary()
    {
        if (speaker.Playing()) {
            Click(frmMain->imgVyklad);
            ASSERT_FALSE(speaker.Playing());
        }
        const std::size_t callsBefore = speaker.Calls().size();
        Click(frmMain->imgVyklad);
        ASSERT_TRUE(speaker.Playing());
        ASSERT_GT(speaker.Calls().size(), callsBefore);
        ASSERT_EQ(speaker.Calls().back().rfind("Start ", 0), 0u) << "the commentary starts again";
        if (firstStart_.empty()) firstStart_ = speaker.Calls().back();
        ASSERT_EQ(speaker.Calls().back(), firstStart_) << "the whole recording every time";
        ASSERT_EQ(frmMain->imgVyklad->Picture().Graphic(), frmMain->imgVykladPlayingOn->Picture().Graphic())
            << "playing, under the pointer";

        backend.MouseMove(Main(), 400, 590);
        Application->ProcessMessages();
        ASSERT_EQ(frmMain->imgVyklad->Picture().Graphic(), frmMain->imgVykladPlaying->Picture().Graphic())
            << "playing, the pointer gone";
    }

    RecordingAudioOutput speaker;

private:
    std::string firstStart_;
};

TEST_F(SoakTest, HundredFastRevolutionsCloseCleanlyWithoutGrowing)
{
    frmMain->trbRychlost->SetFocus();
    Key(TKey::End);
    ASSERT_EQ(frmMain->tmrMain->Interval(), 1u);
    Click(frmMain->btnStart);

    TLabel* const readouts[] = {frmMain->lblT1, frmMain->lblT2, frmMain->lblT3};
    const std::string sectorBegun = ReadoutText(1, ".");
    const std::string sectorDone = ReadoutText(54, ".");
    long residentAtStart = 0;
    int ticks = 0;
    for (int revolution = 1; revolution <= kRevolutions; ++revolution) {
        SCOPED_TRACE("revolution " + std::to_string(revolution));
        for (int step = 1; step <= kStepsPerRevolution; ++step) {
            backend.Advance(kFastTickMs);
            Application->ProcessMessages();
            ++ticks;
            // One tick per 10 ms, and the count goes back to 0 on the closing step.
            ASSERT_EQ(frmMain->Model().Orbit().Tick(), step % kStepsPerRevolution) << "step " << step;
            // Each sector's readout counts up afresh in every revolution.
            for (std::size_t i = 0; i < kSectors.size(); ++i) {
                if (step != kSectors[i].lower + 1) continue;
                ASSERT_EQ(readouts[i]->Caption(), sectorBegun) << "sector " << i;
            }
            if (ticks % kCommentaryEveryTicks == 0) {
                RestartCommentary();
                if (HasFatalFailure()) return;
            }
        }
        for (TLabel* readout : readouts) ASSERT_EQ(readout->Caption(), sectorDone) << readout->Name();
        ASSERT_EQ(StrayOrbitPixels(), 0);
        if (revolution == kMeasureFrom) residentAtStart = ResidentBytes();
    }

    const long residentAtEnd = ResidentBytes();
    const long growth = residentAtEnd - residentAtStart;
    std::cout << "resident memory after revolution " << kMeasureFrom << ": " << residentAtStart / 1024
              << " KiB, after revolution " << kRevolutions << ": " << residentAtEnd / 1024 << " KiB, growth "
              << growth / 1024 << " KiB\n";
    RecordProperty("ResidentGrowthBytes", std::to_string(growth));
    EXPECT_LT(growth, kAllowedGrowthBytes);
}

}  // namespace
