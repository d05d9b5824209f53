// The SDL2 sound output on a device that does not answer: SDL's disk driver writing into a pipe
// that nobody reads yet, whose open waits for a reader, or whose reader stops reading, where SDL's
// audio thread waits in its write. The program's thread must never wait for it; once a reader
// comes, the sound plays.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/SdlAudio.h"
#include "platform/sound/PlaySound.h"
#include "tests/sound/WaveImages.h"
#include "tests/support/Process.h"

namespace {

using namespace std::chrono_literals;
using Samples = std::vector<std::int16_t>;

// Not a measure of speed: long enough that only a call that waits for the device takes it.
constexpr auto Generous = 10s;

bool Loud(const Samples& samples)
{
    return std::any_of(samples.begin(), samples.end(), [](std::int16_t s) { return std::abs(s) > 1000; });
}

// What the far end of a pipe does once it has as many bytes as it keeps.
enum class Then {
    Leaves,  // closes the pipe: the device is lost
    Stalls,  // reads no more, the pipe still open, until Resume
};

// The far end of a pipe: once opened, it takes what is played into it until the device closes it,
// or until it has `keeps` bytes and then leaves or stalls.
class PipeReader {
public:
    explicit PipeReader(std::string pipe, std::size_t keeps = SIZE_MAX, Then then = Then::Leaves)
        : pipe_(std::move(pipe)), keeps_(keeps), then_(then)
    {
    }
    ~PipeReader()
    {
        Resume();
        if (thread_.joinable())
            thread_.join();
    }

    // Opens the pipe for reading, which lets an open for writing that waits for it go on.
    void Open()
    {
        if (thread_.joinable())
            return;
        thread_ = std::thread([this] {
            const int fd = open(pipe_.c_str(), O_RDONLY);
            if (fd < 0)
                return;
            char buffer[4096];
            for (;;) {
                const ssize_t got = read(fd, buffer, sizeof buffer);
                if (got <= 0)
                    break;
                std::unique_lock lock(mutex_);
                bytes_.insert(bytes_.end(), buffer, buffer + got);
                grown_.notify_all();
                if (bytes_.size() < keeps_)
                    continue;
                if (then_ == Then::Leaves)
                    break;
                grown_.wait(lock, [this] { return resumed_; });
                keeps_ = SIZE_MAX;
            }
            close(fd);
        });
    }

    // A stalled reader reads on, until the device closes the pipe.
    void Resume()
    {
        const std::lock_guard lock(mutex_);
        resumed_ = true;
        grown_.notify_all();
    }

    // Whether what was played into the pipe comes to satisfy `seen`, waiting a generous while.
    bool WaitFor(const std::function<bool(const Samples&)>& seen)
    {
        std::unique_lock lock(mutex_);
        return grown_.wait_for(lock, 2 * Generous, [&] { return seen(Samples16(bytes_)); });
    }

private:
    std::string pipe_;
    std::size_t keeps_;
    Then then_;
    bool resumed_ = false;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable grown_;  // and resumed_
    Bytes bytes_;  // 16-bit mono samples at the rate the output asks for
};

class SdlAudioBlockedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Writes into a pipe whose reader left must fail, not end the test.
        previousPipeAction_ = std::signal(SIGPIPE, SIG_IGN);
        SetEnvironment("SDL_AUDIODRIVER", "disk");
    }

    void TearDown() override
    {
        SetAudioOutput(nullptr);
        output_.reset();
        readers_.clear();
        SetEnvironment("SDL_AUDIODRIVER", nullptr);
        SetEnvironment("SDL_DISKAUDIOFILE", nullptr);
        std::signal(SIGPIPE, previousPipeAction_);
        for (const std::string& pipe : pipes_)
            unlink(pipe.c_str());
    }

    // A new pipe that nobody reads yet, made the device's file, and its reader to open.
    PipeReader& DeviceOnNewPipe(std::size_t readerKeeps = SIZE_MAX, Then then = Then::Leaves)
    {
        const std::string pipe = std::string(ZAKON_TEST_OUTPUT) + "/" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                 std::to_string(pipes_.size()) + ".fifo";
        unlink(pipe.c_str());
        EXPECT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        pipes_.push_back(pipe);
        SetEnvironment("SDL_DISKAUDIOFILE", pipe.c_str());
        return *readers_.emplace_back(std::make_unique<PipeReader>(pipe, readerKeeps, then));
    }

    // Runs `call` and fails the test unless it returns while nobody reads the pipe; a call that
    // waits for a reader is given one (or the stalled one reads on) after a generous while, so
    // the test ends.
    template <class Call>
    static auto WithoutReader(PipeReader& reader, Call call)
    {
        std::promise<void> returned;
        std::atomic<bool> waited = false;
        std::thread watchdog([&reader, &waited, done = returned.get_future()] {
            if (done.wait_for(Generous) == std::future_status::ready)
                return;
            waited = true;
            reader.Open();
            reader.Resume();
        });
        auto result = call();
        returned.set_value();
        watchdog.join();
        EXPECT_FALSE(waited) << "the call waited for the sound device";
        return result;
    }

    void CreateOutput(PipeReader& reader)
    {
        output_ = WithoutReader(reader, CreateSdlAudioOutput);
        ASSERT_NE(output_, nullptr);
        SetAudioOutput(output_.get());
    }

    static bool Play(PipeReader& reader, const Bytes& image)
    {
        return WithoutReader(reader, [&] { return PlaySound(image.data(), image.size(), SND_MEMORY | SND_ASYNC); });
    }

    static bool StopPlaying(PipeReader& reader)
    {
        return WithoutReader(reader, [] { return PlaySound(nullptr, 0, 0); });
    }

    // A minute of tone: it cannot play out within a test.
    const Bytes tone_ = WaveFile({1, 22050, 8}, Tone({1, 22050, 8}, 440, 60.0, 0.5));
    std::unique_ptr<AudioOutput> output_;

private:
    std::vector<std::string> pipes_;
    std::vector<std::unique_ptr<PipeReader>> readers_;
    void (*previousPipeAction_)(int) = SIG_DFL;
};

// The sound asked for while the device is opened waits for it, and plays once it answers.
TEST_F(SdlAudioBlockedTest, PlaysOnceTheDeviceAnswers)
{
    PipeReader& reader = DeviceOnNewPipe();
    CreateOutput(reader);
    EXPECT_TRUE(Play(reader, tone_));
    EXPECT_EQ(PlayedFrames(), 0u) << "nothing can have been played yet";

    reader.Open();
    EXPECT_TRUE(reader.WaitFor(Loud)) << "the sound did not play once the device answered";
}

// A stop while the device is being opened wins: the device, once there, plays silence until the
// next sound.
TEST_F(SdlAudioBlockedTest, StopWhileOpeningWins)
{
    PipeReader& reader = DeviceOnNewPipe();
    CreateOutput(reader);
    EXPECT_TRUE(Play(reader, tone_));
    EXPECT_TRUE(StopPlaying(reader));

    reader.Open();
    // Half a second of the device's samples, at the 44100 Hz the output asks for.
    Samples heard;
    ASSERT_TRUE(reader.WaitFor([&](const Samples& s) { heard = s; return s.size() >= 22050; }));
    EXPECT_FALSE(Loud(heard)) << "a stopped sound started";

    EXPECT_TRUE(Play(reader, tone_));
    EXPECT_TRUE(reader.WaitFor(Loud)) << "the next sound did not play";
}

// A device that went away is opened again without the program waiting for it either.
TEST_F(SdlAudioBlockedTest, ReopensWithoutWaiting)
{
    // The first reader leaves after half a second of the device's samples: the device is lost,
    // and the sound is over for whoever follows it.
    PipeReader& leaving = DeviceOnNewPipe(44100);
    CreateOutput(leaving);
    EXPECT_TRUE(Play(leaving, tone_));
    leaving.Open();
    ASSERT_TRUE(leaving.WaitFor(Loud));
    const std::uint64_t length = 60 * 22050;
    const auto deadline = std::chrono::steady_clock::now() + 2 * Generous;
    while (PlayedFrames() != length && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    ASSERT_EQ(PlayedFrames(), length);

    PipeReader& reader = DeviceOnNewPipe();
    EXPECT_TRUE(Play(reader, tone_));
    EXPECT_EQ(PlayedFrames(), 0u) << "nothing can have been played yet";
    reader.Open();
    EXPECT_TRUE(reader.WaitFor(Loud)) << "the sound did not play once the device answered";
}

// A device that stops answering while it plays is left behind when the output ends: the end does
// not wait for it.
TEST_F(SdlAudioBlockedTest, EndsWhileTheDeviceStalls)
{
    // The reader stalls after half a second of the device's samples.
    PipeReader& reader = DeviceOnNewPipe(44100, Then::Stalls);
    CreateOutput(reader);
    EXPECT_TRUE(Play(reader, tone_));
    reader.Open();
    ASSERT_TRUE(reader.WaitFor(Loud));
    // Once the pipe is full, SDL's audio thread waits in its write and calls back no more: what
    // was played stops growing (a callback comes every 23 ms while the device answers).
    const auto deadline = std::chrono::steady_clock::now() + Generous;
    for (std::uint64_t before = ~0ull; output_->PlayedFrames() != before && std::chrono::steady_clock::now() < deadline;) {
        before = output_->PlayedFrames();
        std::this_thread::sleep_for(300ms);
    }
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the device never stalled";

    WithoutReader(reader, [this] {
        SetAudioOutput(nullptr);
        output_.reset();
        return true;
    });
}

} // namespace
