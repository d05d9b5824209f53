// The commentary's captions in the main window: each sentence in the band between the title and
// the loudspeaker while it is spoken, following the sound output or, without one, the clock.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/sound/PlaySound.h"
#include "platform/text/Text.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/RecordingAudioOutput.h"

namespace {

const TRect kBand = Bounds(212, 4, 404, 44);
constexpr TColor kCaptionInk = 0x404040;
constexpr int kTimerMs = 100;  // the caption is brought up to date this often

class CaptionsTest : public ProgramTest {
protected:
    RecordingAudioOutput output;
    WaveImage recording = *ParseWave(FindResource("SND_KOMENT", "WAVE"));

    void SetUp() override
    {
        SetAudioOutput(&output);
        ProgramTest::SetUp();
        ASSERT_GE(recording.captions.size(), 2u);
        silentFrame_ = Frame();
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        SetAudioOutput(nullptr);
    }

    std::string Caption() const { return frmMain->lblVyklad->Caption(); }
    const std::string& Sentence(std::size_t i) const { return recording.captions.at(i).text; }

    // The device takes the recording up to `frame`, and the next caption update comes.
    void PlayUpTo(std::uint64_t frame)
    {
        const std::uint64_t played = PlayedFrames().value();
        ASSERT_GE(frame, played);
        output.Pull((frame - played) * FrameBytes(recording.format));
        Wait(kTimerMs);
    }

    std::uint64_t Frames() const { return recording.samples.size() / FrameBytes(recording.format); }
    std::uint64_t Ms(std::uint64_t frame) const { return frame * 1000 / recording.format.sampleRate; }

    // What the window shows against the frame before any commentary: the caption band shows the
    // caption in its grey, nothing outside the band has changed but the loudspeaker under the pointer.
    void ExpectShown(const std::string& caption)
    {
        ASSERT_EQ(Caption(), caption);
        const TBitmap& frame = Frame();
        const TRect speaker = frmMain->imgVyklad->BoundsRect();
        int inkInBand = 0, changedInBand = 0, changedElsewhere = 0;
        for (int y = 0; y < frame.Height(); ++y)
            for (int x = 0; x < frame.Width(); ++x) {
                const bool changed = frame.Pixel(x, y) != silentFrame_.Pixel(x, y);
                if (kBand.Contains({x, y})) {
                    changedInBand += changed;
                    inkInBand += frame.Pixel(x, y) == kCaptionInk;
                } else {
                    changedElsewhere += changed && !speaker.Contains({x, y});
                }
            }
        EXPECT_EQ(changedElsewhere, 0);
        if (caption.empty()) {
            EXPECT_EQ(changedInBand, 0) << "an empty band is the band as it was";
        } else {
            EXPECT_GT(inkInBand, 20) << "the caption is lettered in dark grey";
        }
    }

private:
    TBitmap silentFrame_{1, 1};
};

TEST_F(CaptionsTest, EverySentenceFitsTwoLinesOfTheBand)
{
    ASSERT_LE(2 * TextHeight(frmMain->lblVyklad->Font()), kBand.Height());
    for (const WaveCaption& caption : recording.captions) {
        SCOPED_TRACE(caption.text);
        EXPECT_LE(WrapText(caption.text, frmMain->lblVyklad->Font(), kBand.Width()).size(), 2u);
    }
}

TEST_F(CaptionsTest, FollowTheSoundOutputSentenceBySentence)
{
    Click(frmMain->imgVyklad);
    ExpectShown(Sentence(0));
    for (std::size_t i = 1; i < recording.captions.size(); ++i) {
        SCOPED_TRACE(i);
        PlayUpTo(recording.captions[i].frame - 1);
        EXPECT_EQ(Caption(), Sentence(i - 1)) << "one frame before its cue";
        PlayUpTo(recording.captions[i].frame);
        ExpectShown(Sentence(i));
    }
    PlayUpTo(Frames() - 1);
    EXPECT_EQ(Caption(), Sentence(recording.captions.size() - 1)) << "until the last frame";
    PlayUpTo(Frames());
    ExpectShown("");
    EXPECT_FALSE(frmMain->tmrVyklad->Enabled()) << "nothing to follow once the recording is over";
}

TEST_F(CaptionsTest, ASecondClickStartsOverFromTheFirst)
{
    Click(frmMain->imgVyklad);
    PlayUpTo(recording.captions[2].frame);
    ASSERT_EQ(Caption(), Sentence(2));
    Click(frmMain->imgVyklad);
    ExpectShown(Sentence(0));
    PlayUpTo(recording.captions[1].frame);
    EXPECT_EQ(Caption(), Sentence(1));
}

TEST_F(CaptionsTest, TheAnimationControlsLeaveThemAlone)
{
    Click(frmMain->imgVyklad);
    PlayUpTo(recording.captions[1].frame);
    for (const TControl* control : {frmMain->btnStart, frmMain->btnPauza, frmMain->btnPauza, frmMain->btnReset}) {
        Click(control);
        Wait(kTimerMs);
        EXPECT_EQ(Caption(), Sentence(1)) << control->Name();
    }
    PlayUpTo(recording.captions[2].frame);
    EXPECT_EQ(Caption(), Sentence(2));
}

class CaptionsWithoutSoundTest : public CaptionsTest {
protected:
    void SetUp() override
    {
        CaptionsTest::SetUp();
        SetAudioOutput(nullptr);
    }
};

TEST_F(CaptionsWithoutSoundTest, FollowTheRecordingsLengthOnTheClock)
{
    Click(frmMain->imgVyklad);
    ExpectShown(Sentence(0));
    std::uint64_t elapsed = 0;
    const auto waitUntil = [&](std::uint64_t ms) {
        Wait(static_cast<int>(ms - elapsed));
        elapsed = ms;
    };
    for (std::size_t i = 1; i < recording.captions.size(); ++i) {
        SCOPED_TRACE(i);
        const std::uint64_t cue = Ms(recording.captions[i].frame);
        waitUntil(cue - 1);
        EXPECT_EQ(Caption(), Sentence(i - 1)) << "just before its cue";
        waitUntil(cue + kTimerMs);
        ExpectShown(Sentence(i));
    }
    waitUntil(Ms(Frames()) - 1);
    EXPECT_EQ(Caption(), Sentence(recording.captions.size() - 1));
    waitUntil(Ms(Frames()) + kTimerMs);
    ExpectShown("");

    Click(frmMain->imgVyklad);
    ExpectShown(Sentence(0));
}

}  // namespace
