// The commentary's captions in the main window: each sentence in the band between the title and
// the loudspeaker while it is spoken, following the sound output or, without one, the clock.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/sound/PlaySound.h"
#include "platform/text/Text.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/MainLayout.h"
#include "tests/support/RecordingAudioOutput.h"

namespace {

const TRect kBand = MainLayout::lblVyklad;
constexpr TColor kCaptionInk = clBlack;   // the text colour, for the back row
constexpr int kCaptionEm = 18;
constexpr int kTimerMs = 100;  // the caption is brought up to date this often

class CaptionsTest : public ProgramTest {
protected:
    RecordingAudioOutput output;
    WaveImage recording = *ParseWave(FindResource("SND_KOMENT_cs", "WAVE"));

    void SetUp() override
    {
        SetAudioOutput(&output);
        ProgramTest::SetUp();
        ASSERT_GE(recording.captions.size(), 2u);
        // A revolution begun and stopped: the commentary then leaves the animation as it is, so
        // only the caption band and the loudspeaker change.
        Click(frmMain->btnStart);
        Ticks(1);
        Click(frmMain->btnReset);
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

    std::uint64_t Frames() const { return recording.frames; }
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
                    inkInBand += changed && frame.Pixel(x, y) == kCaptionInk;
                } else {
                    changedElsewhere += changed && !speaker.Contains({x, y});
                }
            }
        EXPECT_EQ(changedElsewhere, 0);
        if (caption.empty()) {
            EXPECT_EQ(changedInBand, 0) << "an empty band is the band as it was";
        } else {
            EXPECT_GT(inkInBand, 20) << "the caption is lettered in the text colour";
        }
    }

private:
    TBitmap silentFrame_{1, 1};
};

// Every sentence of the commentary is shown whole in the band, in 18-pixel letters where two lines
// of them hold it, smaller only where they do not.
TEST_F(CaptionsTest, EverySentenceFitsTheBand)
{
    TFont designed = frmMain->lblVyklad->Font();
    ASSERT_EQ(designed.Height, -kCaptionEm);
    ASSERT_LE(2 * TextHeight(designed), kBand.Height());
    Click(frmMain->imgVyklad);
    for (std::size_t i = 0; i < recording.captions.size(); ++i) {
        SCOPED_TRACE(Sentence(i));
        if (i > 0) PlayUpTo(recording.captions[i].frame);
        ASSERT_EQ(Caption(), Sentence(i));
        const TFont& shown = frmMain->lblVyklad->Font();
        const auto lines = WrapText(Sentence(i), shown, kBand.Width());
        EXPECT_LE(int(lines.size()) * TextHeight(shown), kBand.Height());
        for (std::string_view line : lines) EXPECT_LE(TextWidth(line, shown), kBand.Width()) << line;
        if (WrapText(Sentence(i), designed, kBand.Width()).size() <= 2) EXPECT_EQ(shown.Height, -kCaptionEm);
        else EXPECT_GT(shown.Height, -kCaptionEm) << "shrunk to fit";
    }
}

// The lettering for a sentence: the designed size where it fits the band, else the largest that
// does, never below the smallest.
TEST(CaptionFont, ShrinksOnlyWhatWouldNotFit)
{
    const TFont designed{"Liberation Sans", -kCaptionEm, clBlack, false};
    const int width = kBand.Width(), height = kBand.Height();
    const auto fits = [&](const std::string& text, const TFont& font) {
        return int(WrapText(text, font, width).size()) * TextHeight(font) <= height;
    };
    std::string twoLines, threeLines, far;
    while (WrapText(twoLines + "slovo ", designed, width).size() <= 2) twoLines += "slovo ";
    threeLines = twoLines + "a ještě kus věty navíc";
    for (int i = 0; i < 40; ++i) far += "Planeta obíhá kolem Slunce po elipse. ";
    ASSERT_EQ(WrapText(threeLines, designed, width).size(), 3u);

    EXPECT_EQ(CaptionFont("", designed, width, height).Height, -kCaptionEm);
    EXPECT_EQ(CaptionFont(twoLines, designed, width, height).Height, -kCaptionEm);
    const TFont smaller = CaptionFont(threeLines, designed, width, height);
    EXPECT_GT(smaller.Height, -kCaptionEm);
    EXPECT_TRUE(fits(threeLines, smaller));
    TFont oneLarger = smaller;
    --oneLarger.Height;
    EXPECT_FALSE(fits(threeLines, oneLarger)) << "the largest that fits, not any";
    EXPECT_EQ(CaptionFont(far, designed, width, height).Height, -kSmallestCaptionEm);
}

// The loudspeaker switches the commentary: a click while it plays clears the band, the next one
// starts over from the first sentence; Esc stops it too.
TEST_F(CaptionsTest, ASecondClickStopsAndAThirdStartsOver)
{
    Click(frmMain->imgVyklad);
    PlayUpTo(recording.captions[2].frame);
    ASSERT_EQ(Caption(), Sentence(2));
    Click(frmMain->imgVyklad);
    EXPECT_FALSE(output.Playing());
    EXPECT_FALSE(frmMain->tmrVyklad->Enabled());
    EXPECT_EQ(Caption(), "");
    Click(frmMain->imgVyklad);
    ExpectShown(Sentence(0));
    PlayUpTo(recording.captions[1].frame);
    EXPECT_EQ(Caption(), Sentence(1));
    Key(TKey::Escape);
    EXPECT_FALSE(output.Playing());
    ExpectShown("");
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
