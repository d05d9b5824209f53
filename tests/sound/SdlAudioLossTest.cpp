// The SDL2 sound output when its device goes away while it plays: SDL's disk driver writes into
// a pipe whose reader leaves, and the driver reports the device lost.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/SdlAudio.h"
#include "platform/sound/PlaySound.h"
#include "tests/sound/WaveImages.h"
#include "tests/support/Process.h"

namespace {

using namespace std::chrono_literals;

// Opens the pipe for reading, takes `bytes` of what is played into it and leaves.
std::thread ReaderLeavingAfter(const std::string& pipe, std::size_t bytes)
{
    return std::thread([pipe, bytes] {
        const int fd = open(pipe.c_str(), O_RDONLY);
        if (fd < 0)
            return;
        char buffer[4096];
        for (std::size_t taken = 0; taken < bytes;) {
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got <= 0)
                break;
            taken += static_cast<std::size_t>(got);
        }
        close(fd);
    });
}

// The program's own lines about its sound; the disk driver adds notices of its own.
std::vector<std::string> SoundLines(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (text.compare(at, 7, "Sound: ") == 0)
            lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// Says so once, ends the sound for whoever follows it, and lets a later sound open the device
// anew: not while there is none, and as soon as there is one again.
TEST(SdlAudioLossTest, DeviceLostWhilePlaying)
{
    const std::string base = std::string(ZAKON_TEST_OUTPUT) + "/device-lost";
    const std::string pipe = base + ".fifo";
    const std::string afterwards = base + ".raw";
    unlink(pipe.c_str());
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The writes into the abandoned pipe must fail, not end the test.
    const auto previousPipeAction = std::signal(SIGPIPE, SIG_IGN);

    // A minute of sound: long enough that it cannot simply have played out in the test's time.
    constexpr std::uint32_t Rate = 22050;
    const Bytes image = WaveFile({1, Rate, 8}, Tone({1, Rate, 8}, 440, 60.0, 0.5));
    const std::uint64_t length = 60 * Rate;

    SetEnvironment("SDL_AUDIODRIVER", "disk");
    SetEnvironment("SDL_DISKAUDIOFILE", pipe.c_str());
    std::thread reader = ReaderLeavingAfter(pipe, 44100);  // half a second of the device's samples
    auto output = CreateSdlAudioOutput();
    ASSERT_NE(output, nullptr);
    SetAudioOutput(output.get());
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(PlaySound(image.data(), image.size(), SND_MEMORY | SND_ASYNC));
    reader.join();

    // Whether the position comes to satisfy `reached` within a generous while.
    const auto eventually = [](const auto& reached) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!reached(PlayedFrames()) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(50ms);
        return reached(PlayedFrames());
    };
    const auto moved = [](std::optional<std::uint64_t> frames) { return frames.value_or(0) > 0; };
    EXPECT_TRUE(eventually([&](std::optional<std::uint64_t> frames) { return frames == length; }))
        << "a sound that can no longer be heard is over";

    // A click while there is still no device tries it in the background and says nothing more;
    // the sound goes by unheard at its own pace, as without any device.
    SetEnvironment("SDL_DISKAUDIOFILE", "/nonexistent-folder/zakon-audio.raw");
    EXPECT_TRUE(PlaySound(image.data(), image.size(), SND_MEMORY | SND_ASYNC));
    EXPECT_TRUE(eventually(moved)) << "the unheard sound does not go by";
    EXPECT_LT(PlayedFrames().value_or(length), length);
    const std::vector<std::string> said = SoundLines(::testing::internal::GetCapturedStderr());
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("went away"), std::string::npos) << said[0];

    // Once a device is there again, the next click plays on it. (The failed open has answered:
    // the environment it reads is ours to change.)
    SetEnvironment("SDL_DISKAUDIOFILE", afterwards.c_str());
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(PlaySound(image.data(), image.size(), SND_MEMORY | SND_ASYNC));
    EXPECT_TRUE(eventually(moved)) << "the sound does not play";
    EXPECT_LT(PlayedFrames().value_or(length), length);
    SetAudioOutput(nullptr);
    output.reset();
    EXPECT_EQ(SoundLines(::testing::internal::GetCapturedStderr()).size(), 0u);
    const std::vector<std::int16_t> written = Samples16(ReadFileBytes(afterwards));
    EXPECT_TRUE(std::any_of(written.begin(), written.end(), [](std::int16_t s) { return std::abs(s) > 1000; }))
        << "nothing was played on the device opened again";

    SetEnvironment("SDL_AUDIODRIVER", nullptr);
    SetEnvironment("SDL_DISKAUDIOFILE", nullptr);
    std::signal(SIGPIPE, previousPipeAction);
    unlink(pipe.c_str());
}

} // namespace
