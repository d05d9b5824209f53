// The tick at each area's start, heard on the sound output: the samples a device would play,
// an animation tick's worth after each tick, hold the tick exactly where an area's time began,
// at every speed, over the commentary too; switched off, nothing.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/AreaTick.h"
#include "platform/resources/Resources.h"
#include "platform/sound/ImaAdpcm.h"
#include "platform/sound/Wave.h"
#include "tests/app/ProgramFixture.h"

namespace {

class AreaTickTest : public ProgramWithSoundTest {
protected:
    void SetUp() override
    {
        screen = {1067, 600};
        ProgramWithSoundTest::SetUp();
    }

    ExplorePanel& Panel() { return frmMain->Explore(); }

    // The whole period in six, chosen in the open panel.
    void ChooseSixAreas()
    {
        Click(Panel().btnProzkoumat);
        Click(Panel().chbCelaDraha);
        Panel().trbPlochy->SetPosition(6);
        ASSERT_EQ(frmMain->Model().Choice().areas, 6);
    }

    // The commentary's frames (22050 a second) in one animation tick at the speed chosen; the
    // recording output mixes the tick over them sample for sample.
    static std::size_t FramesPerTick(int speed) { return kSpeedIntervalsMs.at(std::size_t(speed)) * 2205 / 100; }

    // Runs `count` ticks from where the output's frames stand, the output playing a tick's worth
    // after each; returns the ticks (from 0) in which an area's time began as the table shows
    // it: a row whose time started over.
    std::vector<int> RunTicks(int count, int speed)
    {
        std::vector<int> begun;
        for (int i = 0; i < count; ++i) {
            const std::vector<AreaRow> before = frmMain->Model().Orbit().Areas();
            Ticks(1);
            output.Mix(FramesPerTick(speed));
            const std::vector<AreaRow> after = frmMain->Model().Orbit().Areas();
            for (std::size_t k = 0; k < after.size(); ++k)
                if (after[k].time > 0 && (before[k].time == 0 || after[k].time < before[k].time)) begun.push_back(i);
        }
        return begun;
    }

    // The ticks, counted from the output's frame `from`, whose frames hold the whole tick's
    // sound added to `under` (the sound beneath from that frame on; silence past its end), and
    // where else the tick's first samples stand.
    std::vector<int> TicksHeard(int speed, std::size_t from, const std::vector<int>& under = {}) const
    {
        const std::span<const std::uint8_t> bytes = AreaTickSamples();
        std::vector<int> tick;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) tick.push_back(std::int16_t(bytes[i] | bytes[i + 1] << 8));
        const std::vector<std::int16_t>& mixed = output.Mixed();
        std::vector<int> heard;
        for (std::size_t at = from; at + tick.size() <= mixed.size(); ++at) {
            bool whole = true;
            for (std::size_t i = 0; i < tick.size() && whole; ++i) {
                const std::size_t n = at - from + i;
                whole = mixed[at + i] == std::clamp((n < under.size() ? under[n] : 0) + tick[i], -32768, 32767);
            }
            if (!whole) continue;
            EXPECT_EQ((at - from) % FramesPerTick(speed), 0u) << "a tick sounds from an animation tick's first frame";
            heard.push_back(int((at - from) / FramesPerTick(speed)));
            at += tick.size() - 1;
        }
        return heard;
    }
};

// At each of the three speeds, a revolution in six: six ticks heard, each in the very tick in
// which its area began, the first with the first step from the aphelion; nothing else sounds.
TEST_F(AreaTickTest, SoundsInTheTickEachAreaBeginsAtEverySpeed)
{
    ChooseSixAreas();
    EXPECT_FALSE(Panel().chbZvukPlochy->Checked()) << "off by default";
    EXPECT_TRUE(Panel().chbZvukPlochy->Visible()) << "shown with the panel";
    Click(Panel().chbZvukPlochy);
    ASSERT_TRUE(frmMain->Model().AreaTickOn());
    for (int speed : {0, 1, 2}) {
        SCOPED_TRACE(::testing::Message() << "speed " << speed);
        frmMain->trbRychlost->SetPosition(speed);
        Click(frmMain->btnStart);
        const std::size_t from = output.Mixed().size();
        const std::vector<int> begun = RunTicks(kTicksPerRevolution, speed);
        EXPECT_EQ(begun, (std::vector<int>{0, 90, 180, 270, 360, 450}));
        EXPECT_EQ(TicksHeard(speed, from), begun);
        const auto loud = [](auto first, auto last) { return std::count_if(first, last, [](auto s) { return s != 0; }); };
        const std::span<const std::uint8_t> tick = AreaTickSamples();
        std::vector<std::int16_t> samples(tick.size() / 2);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::int16_t(tick[2 * i] | tick[2 * i + 1] << 8);
        EXPECT_EQ(loud(output.Mixed().begin() + std::ptrdiff_t(from), output.Mixed().end()),
                  long(begun.size()) * loud(samples.begin(), samples.end()))
            << "nothing else sounds";
        Click(frmMain->btnReset);
    }
}

// The default screen's three areas, the panel closed: a tick as each begins, its first step.
TEST_F(AreaTickTest, SoundsAsEachOfTheDefaultScreensAreasBegins)
{
    frmMain->SetAreaTick(true);
    Click(frmMain->btnStart);
    const std::vector<int> begun = RunTicks(kTicksPerRevolution, 1);
    ASSERT_EQ(begun.size(), kSectors.size());
    for (std::size_t i = 0; i < kSectors.size(); ++i) EXPECT_EQ(begun[i], kSectors[i].lower) << "area " << i;
    EXPECT_EQ(TicksHeard(1, 0), begun);
}

// Off, as the program starts and again after the box is cleared: a revolution plays nothing
// over silence, and the output is never given the tick.
TEST_F(AreaTickTest, SwitchedOffItNeverSounds)
{
    ChooseSixAreas();
    Click(frmMain->btnStart);
    RunTicks(kTicksPerRevolution, 1);
    EXPECT_TRUE(std::all_of(output.Mixed().begin(), output.Mixed().end(), [](std::int16_t s) { return s == 0; }));
    Click(Panel().chbZvukPlochy);
    RunTicks(kTicksPerRevolution / 2, 1);
    const std::size_t overlays = std::count_if(output.Calls().begin(), output.Calls().end(),
                                               [](const std::string& c) { return c.starts_with("Overlay"); });
    EXPECT_EQ(overlays, 3u) << "on for the first half";
    Click(Panel().chbZvukPlochy);
    EXPECT_FALSE(frmMain->Model().AreaTickOn());
    const std::size_t from = output.Mixed().size();
    RunTicks(kTicksPerRevolution, 1);
    EXPECT_TRUE(std::all_of(output.Mixed().begin() + std::ptrdiff_t(from), output.Mixed().end(),
                            [](std::int16_t s) { return s == 0; }));
    EXPECT_EQ(std::count_if(output.Calls().begin(), output.Calls().end(),
                            [](const std::string& c) { return c.starts_with("Overlay"); }),
              long(overlays));
}

// With the commentary playing (over the default screen, the one it speaks of) both are heard at
// once: the tick added to the recording's samples where an area begins, the recording going on
// unbroken.
TEST_F(AreaTickTest, IsHeardOverTheCommentary)
{
    Click(Panel().btnProzkoumat);
    Click(Panel().chbZvukPlochy);
    Click(frmMain->imgVyklad);   // which starts the revolution
    ASSERT_TRUE(output.Playing());
    ASSERT_EQ(frmMain->Model().CurrentMotion(), Motion::Running);
    const std::size_t from = output.Mixed().size();
    const std::vector<int> begun = RunTicks(kTicksPerRevolution, 1);
    ASSERT_EQ(begun.size(), kSectors.size());
    const std::optional<WaveImage> wave = ParseWave(FindResource("SND_KOMENT_cs", "WAVE"));
    ASSERT_TRUE(wave);
    const std::vector<std::uint8_t> samples = DecodeImaAdpcm(*wave);
    std::vector<int> recording;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2)
        recording.push_back(std::int16_t(samples[i] | samples[i + 1] << 8));
    EXPECT_EQ(TicksHeard(1, from, recording), begun);
    EXPECT_TRUE(output.Playing()) << "the commentary goes on";
    const auto started = std::find(output.Calls().rbegin(), output.Calls().rend(), "Start " + std::to_string(samples.size()));
    ASSERT_NE(started, output.Calls().rend());
    EXPECT_EQ(std::count(output.Calls().rbegin(), started, "Stop"), 0) << "the ticks stopped nothing";
}

}  // namespace

namespace {

// By the keyboard alone: Z switches it wherever the focus is, saying so; Tab reaches its box in
// the open panel and Space ticks it; a screen reader finds the box by its Czech name, checked
// as it is, and presses it.
TEST_F(AreaTickTest, TheKeyboardAndAScreenReaderWorkIt)
{
    const auto said = [&](const std::string& text) {
        return std::count(backend.Announcements().begin(), backend.Announcements().end(), text);
    };
    Key(TKey::Z);
    EXPECT_TRUE(frmMain->Model().AreaTickOn());
    EXPECT_EQ(said("Zvuk na začátku plochy zapnut"), 1);
    Key(TKey::Z);
    EXPECT_FALSE(frmMain->Model().AreaTickOn());
    EXPECT_EQ(said("Zvuk na začátku plochy vypnut"), 1);

    Key(TKey::E);
    ASSERT_TRUE(Panel().Opened());
    for (int i = 0; i < 40 && !Panel().chbZvukPlochy->Focused(); ++i) Key(TKey::Tab);
    ASSERT_TRUE(Panel().chbZvukPlochy->Focused()) << "Tab reaches the box";
    Key(TKey::Space);
    EXPECT_TRUE(frmMain->Model().AreaTickOn());
    const TAccessible* box = backend.Node(Main(), "chbZvukPlochy");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->role, TAccessRole::CheckBox);
    EXPECT_EQ(box->name, "Zvuk na začátku plochy");
    EXPECT_TRUE(box->checked);
    Key(TKey::Z);
    EXPECT_FALSE(backend.Node(Main(), "chbZvukPlochy")->checked) << "the box shows what the key did";
    backend.Accessible(Main(), "chbZvukPlochy", TAccessAction::Press, 0);
    Application->ProcessMessages();
    EXPECT_TRUE(frmMain->Model().AreaTickOn());
    EXPECT_TRUE(backend.Node(Main(), "chbZvukPlochy")->checked);
}

}  // namespace
