// The sound output on SDL2's audio: the device's callback pulls the playing sound through an
// SDL_AudioStream that converts it to the device's format.
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The commentary's own format; the device may choose another, the stream converts.
constexpr int PreferredRate = 44100;
constexpr int PreferredChannels = 1;
// About 23 ms a callback at 44100 Hz: a stop or restart is heard at once.
constexpr int DeviceFrames = 1024;
// How much of the sound is handed to the converter at a time.
constexpr std::size_t FeedBytes = 4096;

void ReportSilence(const std::string& reason)
{
    std::fprintf(stderr, "Sound: %s; the program stays silent.\n", reason.c_str());
}

// Expects SDL's audio subsystem started; quits it when destroyed.
class SdlAudioOutput final : public AudioOutput {
public:
    ~SdlAudioOutput() override
    {
        // Closing waits for the audio thread to end, so the callback is no longer running.
        if (device_)
            SDL_CloseAudioDevice(device_);
        if (stream_)
            SDL_FreeAudioStream(stream_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Opens the default playback device, paused; false with the reason in SDL_GetError().
    bool OpenDevice()
    {
        SDL_AudioSpec want{};
        want.freq = PreferredRate;
        want.format = AUDIO_S16SYS;
        want.channels = PreferredChannels;
        want.samples = DeviceFrames;
        want.callback = Callback;
        want.userdata = this;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, SDL_AUDIO_ALLOW_ANY_CHANGE);
        return device_ != 0;
    }

    bool Open(const WaveFormat& format) override
    {
        if (DeviceGone() && !Reopen())
            return false;
        const SDL_AudioFormat sampleFormat = format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
        SDL_AudioStream* stream =
            SDL_NewAudioStream(sampleFormat, static_cast<Uint8>(format.channels), static_cast<int>(format.sampleRate),
                               spec_.format, spec_.channels, spec_.freq);
        if (!stream)
            return false;
        // Silence in the sound's own encoding: 8-bit samples are unsigned around 128.
        std::vector<Uint8> tail(format.sampleRate / 10 * FrameBytes(format), format.bitsPerSample == 8 ? 0x80 : 0);
        SDL_LockAudioDevice(device_);
        std::swap(stream_, stream);
        frameBytes_ = FrameBytes(format);
        rate_ = format.sampleRate;
        tail_.swap(tail);
        SDL_UnlockAudioDevice(device_);
        if (stream)
            SDL_FreeAudioStream(stream);
        return true;
    }

    void Start(std::span<const std::uint8_t> samples) override
    {
        assert(stream_ && "Start follows a successful Open");
        SDL_LockAudioDevice(device_);
        SDL_AudioStreamClear(stream_);
        samples_ = samples;
        fed_ = 0;
        deviceBytes_ = 0;
        playedFrames_ = 0;
        playing_ = true;
        SDL_UnlockAudioDevice(device_);
        SDL_PauseAudioDevice(device_, 0);
    }

    void Stop() override
    {
        SDL_LockAudioDevice(device_);
        playing_ = false;
        samples_ = {};
        playedFrames_ = 0;
        SDL_UnlockAudioDevice(device_);
        SDL_PauseAudioDevice(device_, 1);
    }

    std::uint64_t PlayedFrames() const override
    {
        // A sound that can no longer be heard is over for whoever follows it.
        if (DeviceGone())
            return samples_.size() / frameBytes_;
        return playedFrames_;
    }

private:
    // A device that goes away (unplugged, its server gone; SDL posts SDL_AUDIODEVICEREMOVED) is
    // stopped by SDL, which keeps calling back with nowhere to play. Said once, when first seen.
    bool DeviceGone() const
    {
        const bool gone = SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
        if (gone && !goneReported_) {
            goneReported_ = true;
            ReportSilence("the sound device went away");
        }
        return gone;
    }

    // Replaces a device that went away by the default one as it is now; false when there is none.
    bool Reopen()
    {
        if (device_)
            SDL_CloseAudioDevice(device_);  // the callback has ended: the fields are ours alone
        device_ = 0;
        playing_ = false;
        samples_ = {};
        playedFrames_ = 0;
        if (!OpenDevice())
            return false;
        goneReported_ = false;
        return true;
    }

    static void SDLCALL Callback(void* self, Uint8* out, int len)
    {
        static_cast<SdlAudioOutput*>(self)->Fill(out, len);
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
        // The device's frames, at its own rate, counted back in the sound's frames; the silent
        // tail after the sound does not count.
        const std::uint64_t soundFrames = samples_.size() / frameBytes_;
        const std::uint64_t deviceFrameBytes = SDL_AUDIO_BITSIZE(spec_.format) / 8u * spec_.channels;
        const std::uint64_t played = deviceBytes_ / deviceFrameBytes * rate_ / static_cast<std::uint64_t>(spec_.freq);
        playedFrames_ = playing_ ? std::min(played, soundFrames) : soundFrames;
    }

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};  // the format the device plays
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
    mutable bool goneReported_ = false;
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
    auto output = std::make_unique<SdlAudioOutput>();
    if (!output->OpenDevice()) {
        const std::string reason = std::string("no audio device (") + SDL_GetError() + ")";
        output.reset();
        ReportSilence(reason);
        return nullptr;
    }
    return output;
}
