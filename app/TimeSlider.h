// The slider "Čas" under the picture while the panel "Prozkoumat" is open: where the planet
// stands in its revolution, 0 … 1 T, a tick a position; moved by the keys (← / →, Home / End
// to the start and the end) or the pointer, it puts the planet there.
#pragma once

#include <functional>
#include <string>

#include "lesson/Lesson.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TrackBar.h"

class TimeSlider {
public:
    // Binds the controls and the handler in the form's layout: before it is loaded.
    TimeSlider(TForm& form, std::function<void(int tick)> moveTo);
    // Once the layout is loaded, the times in the user's decimal separator.
    void Loaded(const std::string& separator);
    // The thumb at the planet's tick and the label its time; shown with the panel.
    void Show(const Lesson& lesson);
    bool Focused() const { return trbCas->Focused(); }

    TLabel* lblCasPlanety = nullptr;
    TTrackBar* trbCas = nullptr;

private:
    void trbCasChange();
    // "0,250", in T
    std::string TimeText(const Lesson& lesson, int tick) const;

    std::function<void(int)> moveTo_;
    std::string separator_;
    bool showing_ = false;   // the thumb is set to the lesson: not the user's move
    int shownRun_ = -1;      // the lesson's revolution the times are written for
};
