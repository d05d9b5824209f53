// The sound player over a recording output: background start, restart, stop, refusals.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sound/PlaySound.h"
#include "tests/sound/WaveImages.h"
#include "tests/support/RecordingAudioOutput.h"

namespace {

// Runs PlaySound and PlayedFrames against a RecordingAudioOutput that a fixture installs through
// SetAudioOutput. The output logs the calls it gets as text, and Pull takes the place of the
// device consuming bytes, so a sound advances only when a test pulls. Tests therefore start a
// sound, pull a chosen number of bytes, then compare what was heard, the call log and the position
// in frames. The installed output is state shared by the whole program, so each test has to leave
// it uninstalled.
const WaveFormat Mono16{1, 44100, 16};
constexpr std::uint32_t Async = SND_MEMORY | SND_ASYNC;

bool Play(const Bytes& image, std::uint32_t flags = Async)
{
    return PlaySound(image.data(), image.size(), flags);
}

// Takes `a` by value and appends to that copy, so calls can be nested and the fixture's constant
// samples stay as they are.
template <typename T>
std::vector<T> Concat(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// `n` must not exceed the size of `b`, as nothing here clamps it.
Bytes Prefix(const Bytes& b, std::size_t n)
{
    return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n));
}

class PlaySoundTest : public ::testing::Test {
protected:
    void SetUp() override { SetAudioOutput(&output); }
    // The player holds a pointer to a member of the fixture, so it is uninstalled before that
    // member is destroyed.
    void TearDown() override { SetAudioOutput(nullptr); }

    RecordingAudioOutput output;
    RecordingAudioOutput other;
    // The samples are declared before the images because members are initialised in declaration
    // order and the images are built from them.
    const Bytes samplesA = Tone(Mono16, 440, 0.01, 0.5);
    const Bytes samplesB = Tone(Mono16, 660, 0.02, 0.25);
    const Bytes imageA = WaveFile(Mono16, samplesA);
    const Bytes imageB = WaveFile(Mono16, samplesB);
};

TEST_F(PlaySoundTest, StartsTheSamplesAndReturnsBeforePlayingThem)
{
    ASSERT_TRUE(Play(imageA));
    EXPECT_TRUE(output.Playing());
    EXPECT_TRUE(output.Heard().empty());
    // The number after Start is in bytes: 0.01 s at 44100 Hz is 441 frames of 2 bytes, 882. The
    // Stop comes first even though nothing was playing.
    EXPECT_EQ(output.Calls(), (std::vector<std::string>{"Stop", "Open 1x44100x16", "Start 882"}));

    while (output.Pull(100) > 0) {
    }
    EXPECT_EQ(output.Heard(), samplesA);  // the data chunk, none of the header
    EXPECT_FALSE(output.Playing());
}

// An IMA ADPCM image plays as its 16-bit samples, decoded into the player's own buffer: the
// image may change once it has started, and a stop or a new sound leaves nothing of it playing.
TEST_F(PlaySoundTest, ImaAdpcmPlaysDecodedFromItsOwnCopy)
{
    Bytes image = ReadFileBytes(ZAKON_SOUND_FIXTURES "/stereo-ima.wav");
    const Bytes sox = ReadFileBytes(ZAKON_SOUND_FIXTURES "/stereo-ima.raw");
    ASSERT_TRUE(Play(image));
    // 1103 frames of two 16-bit channels are 1103 * 4 = 4412 bytes.
    EXPECT_EQ(output.Calls(), (std::vector<std::string>{"Stop", "Open 2x11025x16", "Start 4412"}));
    // Overwritten before the first Pull, so samples still read from the image would come out wrong
    // in the comparison below.
    std::fill(image.begin(), image.end(), std::uint8_t{0x55});
    while (output.Pull(1000) > 0) {
    }
    EXPECT_EQ(output.Heard(), Prefix(sox, 4412));
    EXPECT_EQ(PlayedFrames(), 1103u);
    ASSERT_TRUE(Play(imageA));
    output.Pull(samplesA.size());
    EXPECT_EQ(Bytes(output.Heard().begin() + 4412, output.Heard().end()), samplesA);
}

TEST_F(PlaySoundTest, NewStartStopsTheOldAndBeginsFromTheStart)
{
    ASSERT_TRUE(Play(imageA));
    output.Pull(100);
    ASSERT_TRUE(Play(imageB));
    output.Pull(samplesB.size());
    // The same sound again, as a second click on the loudspeaker does.
    ASSERT_TRUE(Play(imageB));
    output.Pull(samplesB.size());

    EXPECT_EQ(output.Heard(), Concat(Concat(Prefix(samplesA, 100), samplesB), samplesB));
    const std::vector<std::string> restart{"Stop", "Open 1x44100x16", "Start 1764"};
    // Skips the three calls that started imageA; both starts of imageB must then log the same full
    // sequence.
    EXPECT_EQ(std::vector(output.Calls().begin() + 3, output.Calls().end()), Concat(restart, restart));
}

// The position is the output's count of consumed frames, of the sound the last call started.
TEST_F(PlaySoundTest, PositionFollowsWhatTheOutputConsumed)
{
    EXPECT_EQ(PlayedFrames(), std::nullopt) << "nothing was started yet";
    ASSERT_TRUE(Play(imageB));
    EXPECT_EQ(PlayedFrames(), 0u);
    // 101 bytes are 50 whole frames of 2 bytes and one odd byte.
    output.Pull(101);  // half a frame does not count
    EXPECT_EQ(PlayedFrames(), 50u);
    // Asks for 1764 bytes when only 1663 are left, so the position must stop at 882 frames.
    output.Pull(samplesB.size());
    EXPECT_EQ(PlayedFrames(), samplesB.size() / 2) << "a sound played out stays at its length";

    ASSERT_TRUE(Play(imageA));
    EXPECT_EQ(PlayedFrames(), 0u) << "a restart counts from the start";
    // The refusal also ends imageA, started just above, so the position is empty rather than still
    // 0.
    EXPECT_FALSE(Play(Prefix(imageB, 30)));
    EXPECT_EQ(PlayedFrames(), std::nullopt) << "a refused sound has no position";
    ASSERT_TRUE(Play(imageA));
    ASSERT_TRUE(PlaySound(nullptr, 0, 0));
    EXPECT_EQ(PlayedFrames(), std::nullopt) << "a stopped sound has no position";
    SetAudioOutput(nullptr);
    EXPECT_FALSE(Play(imageA));
    EXPECT_EQ(PlayedFrames(), std::nullopt) << "without an output nothing plays";
}

TEST_F(PlaySoundTest, NoSoundStopsPlayback)
{
    ASSERT_TRUE(Play(imageA));
    output.Pull(100);
    EXPECT_TRUE(PlaySound(nullptr, 0, 0));
    EXPECT_FALSE(output.Playing());
    EXPECT_EQ(output.Pull(100), 0u);
    EXPECT_EQ(output.Heard(), Prefix(samplesA, 100));
}

TEST_F(PlaySoundTest, RefusedSoundStopsTheOldAndPlaysNothing)
{
    struct Case {
        const char* name;
        Bytes image;
        std::uint32_t flags;
        bool deviceAccepts;
    };
    const Case cases[] = {
        {"truncated image", Prefix(imageB, 30), Async, true},
        {"compressed format", RiffImage({{"fmt ", FormatBody(Mono16, 2)}, {"data", samplesB}}), Async, true},
        {"without SND_ASYNC", imageB, SND_MEMORY, true},
        {"without SND_MEMORY", imageB, SND_ASYNC, true},
        {"format the device refuses", imageB, Async, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingAudioOutput device;
        SetAudioOutput(&device);
        EXPECT_TRUE(Play(imageA));
        // Set only after imageA has started, since a device refusing formats from the outset would
        // leave no old sound to stop.
        device.acceptsFormats = c.deviceAccepts;

        EXPECT_FALSE(Play(c.image, c.flags));
        EXPECT_FALSE(device.Playing());
        EXPECT_EQ(device.Pull(100), 0u);
        // rfind with position 0 matches only at the beginning, so this checks that the last call
        // does not start with "Start".
        EXPECT_NE(device.Calls().back().rfind("Start", 0), 0u) << "the last call was " << device.Calls().back();
        // The device lives for one pass of the loop and must be uninstalled before it goes.
        SetAudioOutput(nullptr);
    }
}

TEST_F(PlaySoundTest, WithoutAnOutputTheProgramIsSilent)
{
    SetAudioOutput(nullptr);
    EXPECT_FALSE(Play(imageA));
    EXPECT_TRUE(PlaySound(nullptr, 0, 0));
    EXPECT_EQ(output.Calls(), std::vector<std::string>{"Stop"});  // when it was uninstalled
}

TEST_F(PlaySoundTest, InstallingAnotherOutputStopsTheOldOne)
{
    ASSERT_TRUE(Play(imageA));
    SetAudioOutput(&other);
    EXPECT_FALSE(output.Playing());

    ASSERT_TRUE(Play(imageB));
    EXPECT_TRUE(other.Playing());
    EXPECT_FALSE(output.Playing());
}

} // namespace
