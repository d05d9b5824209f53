// Running the lesson from the front of the room: the presenter's keys (a wireless presenter
// sends Page Down, Page Up, F5, "B" or "."), the single step, the run to the next perihelion or
// aphelion, and the picture blanked to black. Each key does what the button it stands for does.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/forms/WinControl.h"

class TfrmMain;

// The whole window in black, above every control: a projector showing nothing while the class
// looks at the board.
class TBlankScreen : public TWinControl {
public:
    using TWinControl::TWinControl;

    void PaintTo(const TPaintTarget& target) override;
    std::optional<TAccessible> Describe() const override;
    std::string ClassName() const override { return "TBlankScreen"; }
};

class Presenter {
public:
    // Where the revolution stands, as the buttons show it.
    enum class State {
        Idle,      // before the first Start
        Running,
        Paused,
        Stopped,   // after Stop
    };
    enum class Apsis { Perihelion, Aphelion };

    explicit Presenter(TfrmMain& form);

    State Current() const;
    bool Blank() const;
    // A step is possible: paused or before the first Start, the picture shown.
    bool CanStep() const;

    // A key going down, whichever control has the focus; sets it to TKey::None when used.
    // `repeat`: the system repeats a key held down.
    void KeyDown(TKey& key, TShiftState shift, bool repeat);
    // One tick, everything a timer tick does; afterwards the revolution is paused.
    void Step();
    // Runs on at the chosen speed and pauses at the tick whose planet is closest to the apsis.
    void RunTo(Apsis apsis);
    // Blanks the picture to black, the animation held, or brings it back as it was.
    void ToggleBlank();
    // Shows the help card with the focus on it, or closes it and gives the focus back.
    void ToggleHelp();

    // Called after every tick of the animation: the run to an apsis ends at its tick.
    void Ticked();
    // Start, Pauza or Stop was used: a run to an apsis is over.
    void Forget() { target_.reset(); }
    // The tick count after the tick whose planet is nearest to (or farthest from) the sun.
    std::int32_t ApsisTick(Apsis apsis) const;

private:
    // Where the revolution stands, in ticks counted as the shown orbit counts them, and the
    // count after the tick whose planet is nearest to (or farthest from) the sun. Every
    // revolution is the same numbers, so a count marks the same place each time.
    std::int32_t TickCount() const;
    static std::int32_t DefaultApsisStep(Apsis apsis);

    TfrmMain& form_;
    TWinControl* focusBeforeHelp_ = nullptr;
    bool runningBeforeBlank_ = false;
    std::optional<std::int32_t> target_;   // the step count to pause at
    std::uint64_t lastStepMs_ = 0;          // when the last step by the → key was made
};
