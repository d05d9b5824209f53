// The sound output on SDL2's audio: a thread of its own opens and closes the device, since either
// may block for as long as the device likes (a hung sound server, a file device on a pipe nobody
// reads, or stops reading: closing waits for SDL's audio thread, which waits in its write); the
// device's callback pulls the playing sound through an SDL_AudioStream that converts it to the
// device's format, and mixes a short sound over it from a second stream.
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sdl/Glibc.h"

namespace {

// The commentary's own format; the device may choose another, the stream converts.
constexpr int PreferredRate = 44100;
constexpr int PreferredChannels = 1;
// About 23 ms a callback at 44100 Hz: a stop or restart is heard at once.
constexpr int DeviceFrames = 1024;
// How much of the sound is handed to the converter at a time.
constexpr std::size_t FeedBytes = 4096;
// How long the program's end waits for the device to close. A device that answers closes in a
// few milliseconds; one that stopped answering is left behind, and the process ends around it.
constexpr std::chrono::milliseconds CloseLimit{500};

void ReportSilence(const std::string& reason)
{
    std::fprintf(stderr, "Sound: %s; the program stays silent.\n", reason.c_str());
}

// The sound and its device, shared by the program's thread, the thread that opens the device and
// SDL's audio thread. Expects SDL's audio started.
class SdlSound {
public:
    // After OpenDevices has returned, which closed the device: the callback no longer runs.
    ~SdlSound()
    {
        for (SDL_AudioStream* stream : {stream_, overlay_})
            if (stream)
                SDL_FreeAudioStream(stream);
    }

    // On the program's thread, as AudioOutput; none of them waits for the device.

    void Open(const WaveFormat& format)
    {
        const std::lock_guard lock(mutex_);
        format_ = format;
        // A device that went away, or none at the last try: each new sound tries again.
        if (state_ == Device::Missing || (state_ == Device::Open && DeviceGone())) {
            state_ = Device::Opening;
            wake_.notify_one();
        }
    }

    void Start(std::span<const std::uint8_t> samples)
    {
        const std::lock_guard lock(mutex_);
        sound_ = samples;
        if (state_ == Device::Open)
            Begin();
    }

    void Stop()
    {
        const std::lock_guard lock(mutex_);
        sound_ = {};  // a device that answers later starts nothing
        if (state_ != Device::Open)
            return;
        SDL_LockAudioDevice(device_);
        playing_ = false;
        samples_ = {};
        playedFrames_ = 0;
        SDL_AudioStream* overlay = std::exchange(overlay_, nullptr);
        SDL_UnlockAudioDevice(device_);
        if (overlay)
            SDL_FreeAudioStream(overlay);
        SDL_PauseAudioDevice(device_, 1);
    }

    // The whole short sound is converted at once into a stream of its own, which the callback
    // mixes over the other; the device runs until a Stop pauses it.
    void Overlay(const WaveFormat& format, std::span<const std::uint8_t> samples)
    {
        const std::lock_guard lock(mutex_);
        if (state_ != Device::Open || DeviceGone())
            return;
        SDL_AudioStream* stream =
            SDL_NewAudioStream(SampleFormatOf(format), static_cast<Uint8>(format.channels),
                               static_cast<int>(format.sampleRate), spec_.format, spec_.channels, spec_.freq);
        if (stream && (SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(samples.size())) != 0 ||
                       SDL_AudioStreamFlush(stream) != 0)) {
            SDL_FreeAudioStream(stream);
            stream = nullptr;
        }
        std::vector<Uint8> mixed(spec_.size);
        SDL_LockAudioDevice(device_);
        std::swap(overlay_, stream);
        overlayBytes_.swap(mixed);
        SDL_UnlockAudioDevice(device_);
        if (stream)
            SDL_FreeAudioStream(stream);
        SDL_PauseAudioDevice(device_, 0);
    }

    std::uint64_t PlayedFrames() const
    {
        const std::lock_guard lock(mutex_);
        if (sound_.empty())
            return 0;
        const std::uint64_t length = sound_.size() / FrameBytes(format_);
        switch (state_) {
        case Device::Opening:
            return 0;  // the sound starts once the device answers
        case Device::Missing: {
            // Nowhere to play: the sound goes by unheard at its own pace, so whoever follows it
            // (the captions) keeps the recording's time, as with no sound device at all.
            const std::chrono::duration<double> unheard = std::chrono::steady_clock::now() - silentSince_;
            return std::min(static_cast<std::uint64_t>(unheard.count() * format_.sampleRate), length);
        }
        case Device::Open:
            break;
        }
        // A sound that can no longer be heard is over for whoever follows it.
        return DeviceGone() ? length : playedFrames_.load();
    }

    // The device's thread: opens the default device whenever the program asks for it, and closes
    // it once Quit is called. Closing waits until SDL's audio thread ends, after which the callback
    // no longer runs and the fields are ours alone.
    void OpenDevices()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return quitting_ || state_ == Device::Opening; });
            // The program stopped its sound before asking again: the lost device's callback, which
            // SDL keeps calling, reads nothing of ours.
            const SDL_AudioDeviceID old = std::exchange(device_, 0);
            const bool quitting = quitting_;
            lock.unlock();
            if (old)
                SDL_CloseAudioDevice(old);
            if (quitting)
                return;
            SDL_AudioSpec spec{};
            const SDL_AudioDeviceID opened = OpenDefaultDevice(spec);
            const std::string failure = opened ? std::string() : SDL_GetError();
            lock.lock();
            if (quitting_) {
                // The output is gone: the device was opened paused, so its callback never ran.
                lock.unlock();
                if (opened)
                    SDL_CloseAudioDevice(opened);
                return;
            }
            Answered(opened, spec, failure);
        }
    }

    // Tells the device's thread to close the device and end. The program makes no other call after.
    void Quit()
    {
        const std::lock_guard lock(mutex_);
        quitting_ = true;
        wake_.notify_one();
    }

private:
    enum class Device {
        Opening,  // asked for, the device's thread at work
        Open,     // device_ plays (or went away, which SDL says through its status)
        Missing,  // the last open failed
    };

    // Opens the default playback device, paused; 0 with the reason in SDL_GetError().
    SDL_AudioDeviceID OpenDefaultDevice(SDL_AudioSpec& spec)
    {
        SDL_AudioSpec want{};
        want.freq = PreferredRate;
        want.format = AUDIO_S16SYS;
        want.channels = PreferredChannels;
        want.samples = DeviceFrames;
        want.callback = Callback;
        want.userdata = this;
        return SDL_OpenAudioDevice(nullptr, 0, &want, &spec, SDL_AUDIO_ALLOW_ANY_CHANGE);
    }

    // The device's answer, on the device's thread with the lock held. A sound stopped while the
    // device was being opened stays stopped.
    void Answered(SDL_AudioDeviceID opened, const SDL_AudioSpec& spec, const std::string& failure)
    {
        if (!opened) {
            state_ = Device::Missing;
            silentSince_ = std::chrono::steady_clock::now();
            ReportSilenceOnce("no audio device (" + failure + ")");
            return;
        }
        device_ = opened;
        spec_ = spec;
        state_ = Device::Open;
        silenceReported_ = false;
        if (!sound_.empty())
            Begin();
    }

    // A device that goes away (unplugged, its server gone; SDL posts SDL_AUDIODEVICEREMOVED) is
    // stopped by SDL, which keeps calling back with nowhere to play.
    bool DeviceGone() const
    {
        const bool gone = SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
        if (gone)
            ReportSilenceOnce("the sound device went away");
        return gone;
    }

    // Said once until a device plays again: a device that stays away is not said at every sound.
    void ReportSilenceOnce(const std::string& reason) const
    {
        if (silenceReported_)
            return;
        silenceReported_ = true;
        ReportSilence(reason);
    }

    static SDL_AudioFormat SampleFormatOf(const WaveFormat& format)
    {
        return format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    }

    // Plays sound_ on the open device from its first frame; with the lock held.
    void Begin()
    {
        SDL_AudioStream* stream =
            SDL_NewAudioStream(SampleFormatOf(format_), static_cast<Uint8>(format_.channels), static_cast<int>(format_.sampleRate),
                               spec_.format, spec_.channels, spec_.freq);
        // Silence in the sound's own encoding: 8-bit samples are unsigned around 128.
        std::vector<Uint8> tail(format_.sampleRate / 10 * FrameBytes(format_), format_.bitsPerSample == 8 ? 0x80 : 0);
        SDL_LockAudioDevice(device_);
        std::swap(stream_, stream);
        frameBytes_ = FrameBytes(format_);
        rate_ = format_.sampleRate;
        tail_.swap(tail);
        samples_ = sound_;
        fed_ = 0;
        deviceBytes_ = 0;
        playedFrames_ = 0;
        playing_ = stream_ != nullptr;  // without a converter the sound is over at the first callback
        SDL_UnlockAudioDevice(device_);
        if (stream)
            SDL_FreeAudioStream(stream);
        SDL_PauseAudioDevice(device_, 0);
    }

    static void SDLCALL Callback(void* self, Uint8* out, int len)
    {
        static_cast<SdlSound*>(self)->Fill(out, len);
    }

    // Runs on SDL's audio thread with the device locked.
    void Fill(Uint8* out, int len)
    {
        int done = 0;
        while (playing_ && done < len) {
            const int got = SDL_AudioStreamGet(stream_, out + done, len - done);
            if (got < 0) {
                playing_ = false;
                break;
            }
            done += got;
            deviceBytes_ += static_cast<std::uint64_t>(got);
            if (done == len)
                break;
            if (fed_ < samples_.size()) {
                // Whole frames only, so the converter never holds half a frame.
                const std::size_t piece = std::min(FeedBytes / frameBytes_ * frameBytes_, samples_.size() - fed_);
                if (SDL_AudioStreamPut(stream_, samples_.data() + fed_, static_cast<int>(piece)) != 0) {
                    playing_ = false;
                    break;
                }
                fed_ += piece;
                if (fed_ == samples_.size()) {
                    // SDL 2.26 drops the resampler's last few milliseconds at the flush when the
                    // sound was put in large pieces: what it drops is then this silence.
                    SDL_AudioStreamPut(stream_, tail_.data(), static_cast<int>(tail_.size()));
                    SDL_AudioStreamFlush(stream_);
                }
            } else if (got == 0) {
                playing_ = false;  // the sound is over and the converter is empty
            }
        }
        std::memset(out + done, spec_.silence, static_cast<std::size_t>(len - done));
        MixOverlay(out, len);
        // The device's frames, at its own rate, counted back in the sound's frames; the silent
        // tail after the sound does not count.
        const std::uint64_t soundFrames = samples_.size() / frameBytes_;
        const std::uint64_t deviceFrameBytes = SDL_AUDIO_BITSIZE(spec_.format) / 8u * spec_.channels;
        const std::uint64_t played = deviceBytes_ / deviceFrameBytes * rate_ / static_cast<std::uint64_t>(spec_.freq);
        playedFrames_ = playing_ ? std::min(played, soundFrames) : soundFrames;
    }

    // Adds what is left of the short sound, in the device's format already, to the callback's.
    void MixOverlay(Uint8* out, int len)
    {
        if (!overlay_)
            return;
        const int room = std::min(len, static_cast<int>(overlayBytes_.size()));
        const int got = SDL_AudioStreamGet(overlay_, overlayBytes_.data(), room);
        if (got > 0)
            SDL_MixAudioFormat(out, overlayBytes_.data(), spec_.format, static_cast<Uint32>(got), SDL_MIX_MAXVOLUME);
    }

    // Between the program's thread and the device's thread.
    mutable std::mutex mutex_;
    std::condition_variable wake_;  // the device's thread waits for Opening or quitting_
    Device state_ = Device::Opening;
    bool quitting_ = false;
    mutable bool silenceReported_ = false;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};                  // the format the device plays
    WaveFormat format_{};                   // of the sound the program gave
    std::span<const std::uint8_t> sound_;   // what the program wants played; empty once stopped
    std::chrono::steady_clock::time_point silentSince_;  // Missing: when the open failed

    // The playing sound: read by the callback, written only under the device lock.
    SDL_AudioStream* stream_ = nullptr;
    std::uint32_t frameBytes_ = 1;
    std::vector<Uint8> tail_;  // a tenth of a second of silence, played after the sound
    std::span<const std::uint8_t> samples_;
    std::size_t fed_ = 0;  // bytes of samples_ handed to the converter
    std::uint32_t rate_ = 0;           // the sound's frames per second
    std::uint64_t deviceBytes_ = 0;    // of the sound, converted, handed to the device
    bool playing_ = false;
    std::atomic<std::uint64_t> playedFrames_ = 0;  // read on the program's thread
    SDL_AudioStream* overlay_ = nullptr;  // the short sound over it, converted
    std::vector<Uint8> overlayBytes_;     // a callback's worth of it, to mix
};

// Expects SDL's audio started; quits it when destroyed, unless the device does not answer.
class SdlAudioOutput final : public AudioOutput {
public:
    SdlAudioOutput() : sound_(std::make_shared<SdlSound>())
    {
        std::promise<void> ended;
        ended_ = ended.get_future();
        deviceThread_ = std::thread([sound = sound_, ended = std::move(ended)]() mutable {
            sound->OpenDevices();
            // SDL keeps an error text for each thread that meets an error; only its own
            // threads free it when they end.
            SDL_TLSCleanup();
            ended.set_value();
        });
    }

    ~SdlAudioOutput() override
    {
        sound_->Quit();
        if (ended_.wait_for(CloseLimit) == std::future_status::ready) {
            deviceThread_.join();
            sound_.reset();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        // An open or a close that blocks may never return, and waiting for it would keep the
        // program from ending. The device's thread keeps the sound alive and closes what it
        // opens, if it ever returns; SDL's audio stays up under it, since quitting it would free
        // what the device uses. Nor may the process's exit wait for the device's writes.
        deviceThread_.detach();
        ExitWithoutCleanup();
    }

    bool Open(const WaveFormat& format) override
    {
        sound_->Open(format);
        return true;
    }

    void Start(std::span<const std::uint8_t> samples) override { sound_->Start(samples); }
    void Stop() override { sound_->Stop(); }
    void Overlay(const WaveFormat& format, std::span<const std::uint8_t> samples) override
    {
        sound_->Overlay(format, samples);
    }
    std::uint64_t PlayedFrames() const override { return sound_->PlayedFrames(); }

private:
    std::shared_ptr<SdlSound> sound_;
    std::future<void> ended_;  // ready once the device's thread has closed the device
    std::thread deviceThread_;
};

} // namespace

std::unique_ptr<AudioOutput> CreateSdlAudioOutput()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ReportSilence(std::string("no audio (") + SDL_GetError() + ")");
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::strcmp(driver, "dummy") == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ReportSilence("the audio driver \"dummy\" discards all sound");
        return nullptr;
    }
    return std::make_unique<SdlAudioOutput>();
}
