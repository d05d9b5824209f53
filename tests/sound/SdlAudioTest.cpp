// The SDL2 sound output, on SDL's disk driver (which writes what it plays to a file in the
// device's format, in real time) and on drivers that cannot play.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/sdl/SdlAudio.h"
#include "platform/sound/PlaySound.h"
#include "tests/sound/WaveImages.h"
#include "tests/support/Process.h"

namespace {

using namespace std::chrono_literals;

// Whether the position of the sound PlaySound started comes to satisfy `reached` within a
// generous while: the device opens in the background, later on a busy machine.
template <class Reached>
bool Eventually(const Reached& reached)
{
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!reached(PlayedFrames().value_or(0)) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    return reached(PlayedFrames().value_or(0));
}

// The disk driver takes the format asked for: the commentary's own.
constexpr int DeviceRate = 44100;

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE"})
            if (const char* value = std::getenv(name))
                savedEnvironment_.emplace_back(name, value);
        diskFile_ = std::string(ZAKON_TEST_OUTPUT) + "/" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw";
    }

    void TearDown() override
    {
        SetAudioOutput(nullptr);
        output_.reset();
        SetEnvironment("SDL_AUDIODRIVER", nullptr);
        SetEnvironment("SDL_DISKAUDIOFILE", nullptr);
        for (const auto& [name, value] : savedEnvironment_)
            SetEnvironment(name.c_str(), value.c_str());
    }

    // Installs an output on the disk driver, writing to this test's own file.
    void OpenDiskOutput()
    {
        SetEnvironment("SDL_AUDIODRIVER", "disk");
        SetEnvironment("SDL_DISKAUDIOFILE", diskFile_.c_str());
        output_ = CreateSdlAudioOutput();
        ASSERT_NE(output_, nullptr);
        SetAudioOutput(output_.get());
    }

    // Closes the device, which closes its file, and returns what it wrote as 16-bit mono samples.
    std::vector<std::int16_t> Written()
    {
        SetAudioOutput(nullptr);
        output_.reset();
        return Samples16(ReadFileBytes(diskFile_));
    }

    std::string diskFile_;
    std::unique_ptr<AudioOutput> output_;

private:
    std::vector<std::pair<std::string, std::string>> savedEnvironment_;
};

// Plays a long PCM sound byte for byte, starts it without waiting, and once stopped neither
// plays on nor reads the buffer again.
TEST_F(SdlAudioTest, PlaysTheRecordingInPlaceUntilStopped)
{
    Bytes image = WaveFile({1, DeviceRate, 16}, Tone({1, DeviceRate, 16}, 440, 40, 0.5));
    const auto wave = ParseWave(image);
    ASSERT_TRUE(wave);
    const std::vector<std::int16_t> recording = Samples16(Bytes(wave->samples.begin(), wave->samples.end()));
    // Written over the buffer after the stop: a value the tone (at half of full scale) never has.
    constexpr std::int16_t Marker = 0x7F7F;
    ASSERT_EQ(std::count(recording.begin(), recording.end(), Marker), 0);

    OpenDiskOutput();
    const auto before = std::chrono::steady_clock::now();
    ASSERT_TRUE(PlaySound(image.data(), image.size(), SND_MEMORY | SND_ASYNC));
    EXPECT_LT(std::chrono::steady_clock::now() - before, 200ms) << "a 40 s recording must start in the background";
    // Past the recording's leading silence, a tenth of a second into its sound.
    const auto firstSound = std::find_if(recording.begin(), recording.end(), [](std::int16_t s) { return s != 0; });
    const std::uint64_t enough = std::uint64_t(firstSound - recording.begin()) + wave->format.sampleRate / 10;
    ASSERT_TRUE(Eventually([&](std::uint64_t frames) { return frames >= enough; }))
        << "the device never played the recording";
    ASSERT_TRUE(PlaySound(nullptr, 0, 0));
    const auto samplesAt = wave->samples.data() - image.data();
    std::fill(image.begin() + samplesAt, image.end(), static_cast<std::uint8_t>(0x7F));
    std::this_thread::sleep_for(200ms);

    const std::vector<std::int16_t> written = Written();
    EXPECT_EQ(std::count(written.begin(), written.end(), Marker), 0) << "the buffer was read after the stop";

    // The device ran silent before the start: align the first sound in both.
    const auto isSound = [](std::int16_t s) { return s != 0; };
    const auto heard = std::find_if(written.begin(), written.end(), isSound);
    const auto spoken = std::find_if(recording.begin(), recording.end(), isSound);
    ASSERT_NE(heard, written.end());
    const auto [heardEnd, spokenEnd] = std::mismatch(heard, written.end(), spoken, recording.end());
    const auto played = spokenEnd - recording.begin();
    EXPECT_GE(played, DeviceRate / 10) << "too little of the recording was played";
    EXPECT_LE(played, DeviceRate) << "the recording went on after the stop";
    EXPECT_TRUE(std::all_of(heardEnd, written.end(), [](std::int16_t s) { return s == 0; }))
        << "after the stop the device must play silence";
}

// An 8-bit 22050 Hz tone reaches the 16-bit 44100 Hz device with its pitch, loudness and length.
TEST_F(SdlAudioTest, ConvertsAToneToTheDeviceFormat)
{
    constexpr double Hz = 440, Seconds = 0.5, Amplitude = 0.5;
    const Bytes image = WaveFile({1, 22050, 8}, Tone({1, 22050, 8}, Hz, Seconds, Amplitude));

    OpenDiskOutput();
    ASSERT_TRUE(PlaySound(image.data(), image.size(), SND_MEMORY | SND_ASYNC));
    const std::uint64_t frames = static_cast<std::uint64_t>(22050 * Seconds);
    ASSERT_TRUE(Eventually([&](std::uint64_t played) { return played >= frames; })) << "the tone was never played out";
    std::this_thread::sleep_for(300ms);   // the device writes what it took, and some silence after it
    const std::vector<std::int16_t> written = Written();

    const auto loud = [](std::int16_t s) { return std::abs(s) > 1000; };
    const auto first = std::find_if(written.begin(), written.end(), loud);
    ASSERT_NE(first, written.end()) << "nothing was played";
    const auto last = std::find_if(written.rbegin(), written.rend(), loud).base();
    const double length = static_cast<double>(last - first) / DeviceRate;
    EXPECT_NEAR(length, Seconds, 0.02);

    int crossings = 0;
    long long sum = 0;
    int peak = 0;
    for (auto it = first; it != last; ++it) {
        if (it != first && (*(it - 1) < 0) != (*it < 0))
            ++crossings;
        sum += *it;
        peak = std::max(peak, std::abs(static_cast<int>(*it)));
    }
    EXPECT_NEAR(crossings / 2.0 / length, Hz, Hz * 0.02);
    EXPECT_NEAR(peak, Amplitude * 32768, 0.1 * Amplitude * 32768);
    EXPECT_NEAR(static_cast<double>(sum) / static_cast<double>(last - first), 0.0, 300.0)
        << "8-bit samples are unsigned around 128";
}

// The position counts what the device took, in the sound's own frames, whatever the device's rate:
// it moves with the clock while the sound plays and stops at the sound's length.
TEST_F(SdlAudioTest, PositionFollowsTheDevice)
{
    constexpr std::uint32_t Rate = 22050;
    constexpr double Seconds = 0.6;
    const Bytes image = WaveFile({1, Rate, 8}, Tone({1, Rate, 8}, 440, Seconds, 0.5));
    const std::uint64_t length = static_cast<std::uint64_t>(Rate * Seconds);

    OpenDiskOutput();
    ASSERT_TRUE(PlaySound(image.data(), image.size(), SND_MEMORY | SND_ASYNC));
    // The clock starts when the device does: it opens in the background.
    ASSERT_TRUE(Eventually([](std::uint64_t played) { return played > 0; })) << "the device never started";
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(300ms);
    const std::uint64_t midway = PlayedFrames().value();
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The device runs a callback (23 ms) or two ahead of the clock, and the machine may be busy.
    EXPECT_GT(midway, Rate / 10);
    EXPECT_LE(midway, static_cast<std::uint64_t>((elapsed + 0.1) * Rate));
    EXPECT_LT(midway, length);

    std::this_thread::sleep_for(1s);
    EXPECT_EQ(PlayedFrames(), length);
}

// Without a driver that plays, the output is not created and the program says, once, that it is
// silent.
TEST_F(SdlAudioTest, NoDriverLeavesTheProgramSilent)
{
    for (const char* driver : {"dummy",            // discards all sound
                               "no-such-driver"})  // SDL cannot start
    {
        SCOPED_TRACE(driver);
        SetEnvironment("SDL_AUDIODRIVER", driver);
        ::testing::internal::CaptureStderr();
        const auto output = CreateSdlAudioOutput();
        const std::string message = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(output, nullptr);
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_NE(message.find("silent"), std::string::npos) << message;
    }
}

// A device that cannot be opened is found out in the background: the program says, once, that it
// is silent, and each sound goes by unheard at its own pace, as the captions need.
TEST_F(SdlAudioTest, NoDeviceLetsTheSoundGoByUnheard)
{
    constexpr std::uint32_t Rate = 22050;
    const Bytes image = WaveFile({1, Rate, 8}, Tone({1, Rate, 8}, 440, 0.5, 0.5));
    const std::uint64_t length = Rate / 2;

    SetEnvironment("SDL_AUDIODRIVER", "disk");
    SetEnvironment("SDL_DISKAUDIOFILE", "/nonexistent-folder/zakon-audio.raw");
    ::testing::internal::CaptureStderr();
    output_ = CreateSdlAudioOutput();
    ASSERT_NE(output_, nullptr);
    SetAudioOutput(output_.get());
    for (int click = 0; click < 2; ++click) {
        SCOPED_TRACE(click);
        EXPECT_TRUE(PlaySound(image.data(), image.size(), SND_MEMORY | SND_ASYNC));
        EXPECT_TRUE(Eventually([](std::uint64_t frames) { return frames > 0; })) << "the sound does not go by";
        EXPECT_TRUE(Eventually([&](std::uint64_t frames) { return frames == length; })) << "the sound is never over";
    }
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find("silent"), std::string::npos) << message;
}

// A short sound given while another plays is added to it, sample by sample, from one callback
// on, the other going on unbroken; given with nothing playing, it is heard over silence.
TEST_F(SdlAudioTest, MixesAShortSoundOverTheSoundPlaying)
{
    constexpr WaveFormat Format{1, DeviceRate, 16};
    const Bytes tone = Tone(Format, 440, 1.0, 0.25);
    const Bytes image = WaveFile(Format, tone);
    // A step of a constant level, which the tone never holds for two samples running.
    constexpr std::int16_t Level = 5000;
    constexpr std::size_t ShortFrames = 1000;
    Bytes step;
    for (std::size_t i = 0; i < ShortFrames; ++i) {
        step.push_back(static_cast<std::uint8_t>(Level & 0xFF));
        step.push_back(static_cast<std::uint8_t>(Level >> 8));
    }

    OpenDiskOutput();
    ASSERT_TRUE(PlaySound(image.data(), image.size(), SND_MEMORY | SND_ASYNC));
    ASSERT_TRUE(Eventually([](std::uint64_t played) { return played > DeviceRate / 5; })) << "the device never started";
    ASSERT_TRUE(PlayOver(Format, step));
    const std::uint64_t length = tone.size() / 2;
    ASSERT_TRUE(Eventually([&](std::uint64_t played) { return played == length; })) << "the tone was never played out";
    std::this_thread::sleep_for(200ms);
    ASSERT_TRUE(PlayOver(Format, step));
    std::this_thread::sleep_for(300ms);
    const std::vector<std::int16_t> written = Written();

    // The tone as it was written, found by its first sound; what the device wrote beyond it.
    const std::vector<std::int16_t> played = Samples16(tone);
    const auto isSound = [](std::int16_t s) { return s != 0; };
    const std::ptrdiff_t lead = std::find_if(played.begin(), played.end(), isSound) - played.begin();
    const std::ptrdiff_t start = std::find_if(written.begin(), written.end(), isSound) - written.begin() - lead;
    ASSERT_GE(start, 0);
    std::vector<std::size_t> runs;   // the lengths of the runs where the level was added
    std::size_t run = 0;
    int other = 0;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const std::ptrdiff_t at = std::ptrdiff_t(i) - start;
        const int beneath = at >= 0 && at < std::ssize(played) ? played[std::size_t(at)] : 0;
        const int added = written[i] - beneath;
        if (added == Level) ++run;
        else {
            other += added != 0;
            if (run) runs.push_back(run);
            run = 0;
        }
    }
    if (run) runs.push_back(run);
    EXPECT_EQ(other, 0) << "the device wrote the tone and the short sound, nothing else";
    EXPECT_EQ(runs, (std::vector<std::size_t>{ShortFrames, ShortFrames})) << "both short sounds, whole";
}

} // namespace
