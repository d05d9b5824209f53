// Seeded random sequences of user actions go both to the program and to a small model of its
// animation controls and loudspeaker; after every action the two must agree. A disagreement is
// shrunk to the shortest sequence that still shows it and printed with its seed.
// ZAKON_MODEL_SEED=<n> runs one more seed, for exploring.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "platform/sound/PlaySound.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/MainLayout.h"
#include "tests/support/RecordingAudioOutput.h"

namespace {

constexpr int kActionsPerSeed = 3000;
constexpr int kStepsPerRevolution = 543;
const unsigned kSeeds[] = {1, 20240607, 314159};

enum class Kind {
    Start,
    Pause,
    Stop,
    SpeedKey,       // a key on the focused track bar: arg indexes kSpeedKeys
    SpeedClick,     // a click beside the thumb: arg 0 left end, 1 right end
    SpeedDrag,      // the thumb dragged to arg 0 left end, 1 middle, 2 right end
    CheckClick,
    CheckKey,       // Space on the focused check box
    Speaker,        // a click on the loudspeaker
    PointerIn,      // a move onto the loudspeaker: arg, arg2 pick the point
    PointerOut,     // a move elsewhere in the window: (arg, arg2)
    PointerLeaves,  // out of the window
    Wait,           // arg milliseconds
};

struct Action {
    Kind kind;
    int arg = 0;
    int arg2 = 0;
};

struct SpeedKey {
    TKey key;
    const char* name;
    int delta;   // on the position; ±3 reaches an end from anywhere
};
// Page Up and Page Down are the presenter's wherever the focus is (PresenterTest).
constexpr SpeedKey kSpeedKeys[] = {
    {TKey::Left, "Left", -1}, {TKey::Right, "Right", 1}, {TKey::Up, "Up", -1},
    {TKey::Down, "Down", 1},  {TKey::Home, "Home", -3},  {TKey::End, "End", 3},
};

std::string Describe(const Action& a)
{
    switch (a.kind) {
    case Kind::Start: return "Start";
    case Kind::Pause: return "Pause button";
    case Kind::Stop: return "Stop";
    case Kind::SpeedKey: return std::string("track bar key ") + kSpeedKeys[a.arg].name;
    case Kind::SpeedClick: return a.arg ? "track bar click right of the thumb" : "track bar click left of the thumb";
    case Kind::SpeedDrag: return "track bar thumb dragged to " + std::to_string(a.arg);
    case Kind::CheckClick: return "check box click";
    case Kind::CheckKey: return "check box Space";
    case Kind::Speaker: return "loudspeaker click";
    case Kind::PointerIn: return "pointer onto the loudspeaker";
    case Kind::PointerOut: return "pointer to (" + std::to_string(a.arg) + ", " + std::to_string(a.arg2) + ")";
    case Kind::PointerLeaves: return "pointer leaves the window";
    case Kind::Wait: return "wait " + std::to_string(a.arg) + " ms";
    }
    return "?";
}

// The loudspeaker's place (its picture is 32 units square), grown by a margin of 4: pointer moves
// meant to miss it stay out of this.
constexpr TRect kNearSpeaker = Bounds(MainLayout::imgVyklad.Left - 4, MainLayout::imgVyklad.Top - 4, 32 + 8, 32 + 8);

std::vector<Action> RandomActions(unsigned seed, int count)
{
    std::mt19937 rng(seed);
    auto below = [&](unsigned n) { return int(rng() % n); };
    struct Weighted {
        Kind kind;
        int weight;
    };
    constexpr Weighted kWeights[] = {
        {Kind::Start, 6},       {Kind::Pause, 10},     {Kind::Stop, 5},     {Kind::SpeedKey, 6},
        {Kind::SpeedClick, 4},  {Kind::SpeedDrag, 3},  {Kind::CheckClick, 4}, {Kind::CheckKey, 2},
        {Kind::Speaker, 4},     {Kind::PointerIn, 5},  {Kind::PointerOut, 5}, {Kind::PointerLeaves, 2},
        {Kind::Wait, 25},
    };
    int total = 0;
    for (const Weighted& w : kWeights) total += w.weight;

    std::vector<Action> actions;
    while (int(actions.size()) < count) {
        int pick = below(unsigned(total));
        Kind kind = kWeights[0].kind;
        for (const Weighted& w : kWeights) {
            if (pick < w.weight) {
                kind = w.kind;
                break;
            }
            pick -= w.weight;
        }
        Action a{kind};
        switch (kind) {
        case Kind::SpeedKey: a.arg = below(std::size(kSpeedKeys)); break;
        case Kind::SpeedClick: a.arg = below(2); break;
        case Kind::SpeedDrag: a.arg = below(3); break;
        case Kind::PointerIn:
            a.arg = below(1000);
            a.arg2 = below(1000);
            break;
        case Kind::PointerOut:
            do {
                a.arg = below(MainLayout::ClientWidth);
                a.arg2 = below(MainLayout::ClientHeight);
            } while (kNearSpeaker.Contains({a.arg, a.arg2}));
            break;
        case Kind::Wait: {
            // Mostly short, so actions land between ticks; now and then long enough for revolutions.
            const int range = below(100);
            a.arg = range < 66 ? 1 + below(40) : range < 96 ? 41 + below(560) : 601 + below(5400);
            break;
        }
        default: break;
        }
        actions.push_back(a);
    }
    return actions;
}

// The state table of the animation controls, with the program's changes to it: Start also
// sets the Pause button's caption to "Pauza" (Stop keeps the caption), and the loudspeaker
// starting the commentary before any revolution starts one as Start does.
struct Model {
    enum class State { Idle, Running, Paused, Stopped };
    State state = State::Idle;
    std::string pauseCaption = "Pauza";
    int speed = 1;   // the track bar's position
    bool arrow = true;
    bool pointerOnSpeaker = false;
    int commentaryStarts = 0;
    bool commentaryPlaying = false;   // the test's output never plays it out

    // The timer's countdown as the toolkit's timer keeps it, and the ticks it gives.
    std::uint64_t now = 0;
    std::uint64_t due = 0;
    int steps = 0;   // into the revolution
    bool closed = false;   // a whole revolution drawn since Start

    static constexpr unsigned kIntervals[] = {100, 50, 1};

    bool TimerOn() const { return state == State::Running; }
    bool PauseEnabled() const { return state == State::Running || state == State::Paused; }
    unsigned Interval() const { return kIntervals[speed]; }
    void RestartTimer() { due = now + std::max(Interval(), MinTimerIntervalMs); }

    void SetSpeed(int position)
    {
        position = std::clamp(position, 0, 2);
        if (position == speed) return;
        speed = position;
        RestartTimer();
    }

    void Apply(const Action& a)
    {
        switch (a.kind) {
        case Kind::Start:
            state = State::Running;
            pauseCaption = "Pauza";
            steps = 0;
            closed = false;
            RestartTimer();
            break;
        case Kind::Pause:
            if (state == State::Running) {
                state = State::Paused;
                pauseCaption = "Pokračovat";
            } else if (state == State::Paused) {
                state = State::Running;
                pauseCaption = "Pauza";
                RestartTimer();
            }
            break;
        case Kind::Stop: state = State::Stopped; break;
        case Kind::SpeedKey: SetSpeed(speed + kSpeedKeys[a.arg].delta); break;
        case Kind::SpeedClick: SetSpeed(a.arg ? speed + 1 : speed - 1); break;
        case Kind::SpeedDrag: SetSpeed(a.arg); break;
        case Kind::CheckClick:
        case Kind::CheckKey: arrow = !arrow; break;
        case Kind::Speaker:
            // A switch: on from the start, or off. Before any revolution it starts one.
            commentaryPlaying = !commentaryPlaying;
            commentaryStarts += commentaryPlaying;
            if (commentaryPlaying && !TimerOn() && steps == 0 && !closed) Apply({Kind::Start});
            break;
        case Kind::Wait:
            for (int ms = 0; ms < a.arg; ++ms) {
                ++now;
                if (TimerOn() && now >= due) {
                    steps = (steps + 1) % kStepsPerRevolution;
                    closed = closed || steps == 0;
                    RestartTimer();
                }
            }
            break;
        default: break;
        }
        // Keys and waiting leave the pointer where it is; every other action moves it, onto the
        // loudspeaker or away from it.
        const bool keepsPointer = a.kind == Kind::SpeedKey || a.kind == Kind::CheckKey || a.kind == Kind::Wait;
        if (a.kind == Kind::Speaker || a.kind == Kind::PointerIn) pointerOnSpeaker = true;
        else if (!keepsPointer) pointerOnSpeaker = false;
    }
};

const char* Name(Model::State s)
{
    constexpr const char* names[] = {"Idle", "Running", "Paused", "Stopped"};
    return names[int(s)];
}

struct Outcome {
    int failedAt = -1;   // index of the first action after which the two disagree
    std::string what;
    std::set<Model::State> visited;
};

class ModelTest : public ProgramTest {
protected:
    void TearDown() override
    {
        ProgramTest::TearDown();
        SetAudioOutput(nullptr);
    }

    // Runs the actions on a freshly started program and on a fresh model.
    Outcome Run(const std::vector<Action>& actions)
    {
        ProgramTest::TearDown();
        auto fresh = std::make_unique<RecordingAudioOutput>();
        SetAudioOutput(fresh.get());
        speaker_ = std::move(fresh);
        ProgramTest::SetUp();

        Model model;
        model.now = backend.NowMs();
        Outcome outcome;
        outcome.visited.insert(model.state);
        for (std::size_t i = 0; i < actions.size(); ++i) {
            Do(actions[i]);
            model.Apply(actions[i]);
            outcome.visited.insert(model.state);
            outcome.what = Disagreement(model);
            if (!outcome.what.empty()) {
                outcome.failedAt = int(i);
                break;
            }
        }
        return outcome;
    }

    // Removes halves, quarters, … and at last single actions while the sequence still fails.
    std::vector<Action> Shrink(std::vector<Action> failing)
    {
        std::size_t chunk = std::max<std::size_t>(failing.size() / 2, 1);
        for (;; chunk = std::max<std::size_t>(chunk / 2, 1)) {
            bool removed = false;
            for (std::size_t start = 0; start < failing.size();) {
                const std::size_t end = std::min(start + chunk, failing.size());
                std::vector<Action> candidate(failing.begin(), failing.begin() + std::ptrdiff_t(start));
                candidate.insert(candidate.end(), failing.begin() + std::ptrdiff_t(end), failing.end());
                const Outcome o = Run(candidate);
                if (o.failedAt >= 0) {
                    failing.assign(candidate.begin(), candidate.begin() + o.failedAt + 1);
                    removed = true;
                } else {
                    start += chunk;
                }
            }
            if (chunk == 1 && !removed) return failing;
        }
    }

    void Check(unsigned seed)
    {
        const std::vector<Action> actions = RandomActions(seed, kActionsPerSeed);
        const Outcome outcome = Run(actions);
        if (outcome.failedAt < 0) {
            // A sequence that never reached a state would test it by luck only.
            EXPECT_EQ(outcome.visited.size(), 4u) << "seed " << seed << " misses a state of the table";
            return;
        }
        const std::vector<Action> shortest =
            Shrink({actions.begin(), actions.begin() + outcome.failedAt + 1});
        const Outcome shown = Run(shortest);
        std::ostringstream report;
        report << "seed " << seed << ": after action " << outcome.failedAt + 1 << " of " << actions.size()
               << " the program and the model disagree. Shortest sequence that shows it (" << shortest.size()
               << " actions):\n";
        for (std::size_t i = 0; i < shortest.size(); ++i)
            report << "  " << i + 1 << ". " << Describe(shortest[i]) << "\n";
        report << "then: " << shown.what;
        ADD_FAILURE() << report.str();
    }

private:
    void Do(const Action& a)
    {
        switch (a.kind) {
        case Kind::Start: Click(frmMain->btnStart); break;
        case Kind::Pause: Click(frmMain->btnPauza); break;
        case Kind::Stop: Click(frmMain->btnReset); break;
        case Kind::SpeedKey:
            frmMain->trbRychlost->SetFocus();
            Key(kSpeedKeys[a.arg].key);
            break;
        case Kind::SpeedClick: {
            const TRect r = frmMain->trbRychlost->BoundsRect();
            Click(a.arg ? r.Right - 3 : r.Left + 2, r.Top + r.Height() / 2);
            break;
        }
        case Kind::SpeedDrag: {
            const TRect r = frmMain->trbRychlost->BoundsRect();
            const TRect thumb = frmMain->trbRychlost->ThumbRect();
            const int fromX = r.Left + (thumb.Left + thumb.Right) / 2;
            const int y = r.Top + (thumb.Top + thumb.Bottom) / 2;
            const int toX = r.Left + (a.arg == 0 ? 2 : a.arg == 1 ? r.Width() / 2 : r.Width() - 3);
            backend.MouseMove(Main(), fromX, y);
            backend.MouseDown(Main(), fromX, y);
            backend.MouseMove(Main(), toX, y);
            backend.MouseUp(Main(), toX, y);
            Application->ProcessMessages();
            break;
        }
        case Kind::CheckClick: Click(frmMain->chbRychlost); break;
        case Kind::CheckKey:
            frmMain->chbRychlost->SetFocus();
            Key(TKey::Space);
            break;
        case Kind::Speaker: Click(frmMain->imgVyklad); break;
        case Kind::PointerIn: {
            const TRect r = frmMain->imgVyklad->BoundsRect();
            Move(r.Left + a.arg % r.Width(), r.Top + a.arg2 % r.Height());
            break;
        }
        case Kind::PointerOut: Move(a.arg, a.arg2); break;
        case Kind::PointerLeaves:
            backend.MouseLeave(Main());
            Application->ProcessMessages();
            break;
        case Kind::Wait: Wait(a.arg); break;
        }
    }

    using ProgramTest::Click;

    void Click(int x, int y)
    {
        backend.Click(Main(), x, y);
        Application->ProcessMessages();
    }

    void Move(int x, int y)
    {
        backend.MouseMove(Main(), x, y);
        Application->ProcessMessages();
    }

    // What differs between the program and the model, empty when nothing does.
    std::string Disagreement(const Model& m) const
    {
        std::ostringstream d;
        d << std::boolalpha;
        auto compare = [&](const char* what, const auto& program, const auto& model) {
            if (program != model)
                d << what << ": program " << program << ", model " << model << " (" << Name(m.state) << "); ";
        };
        compare("timer enabled", frmMain->tmrMain->Enabled(), m.TimerOn());
        compare("timer interval", frmMain->tmrMain->Interval(), m.Interval());
        compare("track bar position", frmMain->trbRychlost->Position(), m.speed);
        compare("Pause button enabled", frmMain->btnPauza->Enabled(), m.PauseEnabled());
        compare("Pause button caption", frmMain->btnPauza->Caption(), m.pauseCaption);
        compare("check box checked", frmMain->chbRychlost->Checked(), m.arrow);
        compare("arrow visible", frmMain->imgVektor->Visible(), m.arrow);
        // Red under the pointer, blue with a third wave while the commentary plays.
        const TImage* pictures[2][2] = {{frmMain->imgVykladOff, frmMain->imgVykladOn},
                                        {frmMain->imgVykladPlaying, frmMain->imgVykladPlayingOn}};
        const TImage* expected = pictures[m.commentaryPlaying][m.pointerOnSpeaker];
        compare("loudspeaker picture", frmMain->imgVyklad->Picture().Graphic() == expected->Picture().Graphic(), true);
        compare("steps into the revolution", frmMain->Model().Orbit().Tick(), m.steps);
        int starts = 0;
        for (const std::string& call : speaker_->Calls()) starts += call.rfind("Start ", 0) == 0;
        compare("commentary starts", starts, m.commentaryStarts);
        compare("commentary playing", speaker_->Playing(), m.commentaryPlaying);
        return d.str();
    }

    std::unique_ptr<RecordingAudioOutput> speaker_;
};

class ModelSeedTest : public ModelTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(ModelSeedTest, ProgramFollowsTheStateTableThroughRandomActions)
{
    Check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, ModelSeedTest, ::testing::ValuesIn(kSeeds),
                         [](const auto& seed) { return "seed" + std::to_string(seed.param); });

TEST_F(ModelTest, SeedFromTheEnvironment)
{
    const char* seed = std::getenv("ZAKON_MODEL_SEED");
    if (!seed) GTEST_SKIP() << "set ZAKON_MODEL_SEED to run another seed";
    Check(unsigned(std::strtoul(seed, nullptr, 10)));
}

}  // namespace
