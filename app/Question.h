// A question to the class before the first Start: which coloured area will be the largest? The
// three boxes are the answers; once the first revolution closes, the caption says what was
// chosen and that the three are equal. It is about those three: while the whole period is cut
// into areas, which hides the boxes, it is not asked.
#pragma once

#include <optional>

#include "platform/forms/Backend.h"

class TfrmMain;

class Question {
public:
    explicit Question(TfrmMain& form) : form_(form) {}

    // Off by default. Switched on before the first Start it asks at once, or as soon as the
    // three areas are shown; later, or off, it leaves the picture alone.
    void SetOn(bool on);
    bool On() const { return on_; }
    // The question stands: asked, and the animation not yet started.
    bool Standing() const { return stage_ == Stage::Asking; }
    // The area chosen so far (0 orange, 1 green, 2 red), if any.
    std::optional<int> Chosen() const { return chosen_; }

    // Keys 1, 2 and 3 answer while the question stands; a key it took becomes TKey::None.
    void KeyDown(TKey& key, TShiftState shift);
    void Choose(int area);
    // Start was pressed: the boxes are readouts again.
    void Started();
    // The first revolution has closed: the answer.
    void RevolutionClosed();
    // The picture shows another choice of orbit: the whole period's areas take the question
    // back; the three again before the first Start ask it anew.
    void ChoiceChanged();

private:
    enum class Stage { Off, Asking, Waiting, Answered };
    // Asked if it is on, not yet asked, before the first Start and with the three boxes shown.
    void Ask();
    // Back to not asked, the choice forgotten.
    void TakeBack();
    void ShowAnswers(bool shown);

    TfrmMain& form_;
    bool on_ = false;
    Stage stage_ = Stage::Off;
    std::optional<int> chosen_;
};
