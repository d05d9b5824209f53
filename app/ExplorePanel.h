// The "Prozkoumat" panel beside the picture: the choice of orbit and of its eccentricity, how
// the period is cut into areas, each area's time and size with a bar as it is swept, the largest
// difference between them and what it shows of the force, the planet's distance, speed and
// areal velocity, and the choice of force. Open, it widens
// the main window to the right; closed, the window is as it always was.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "lesson/Lesson.h"

#include "platform/forms/Button.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/Shape.h"
#include "platform/forms/TrackBar.h"

// The main window's width in units with the panel open: the picture's 800 and the panel's 267,
// 16:9 with the height of 600.
inline constexpr int kExploreWidth = 1067;

// A view of the lesson: its controls show the lesson's choice and measurements, and what the
// user does with them goes to the window as a request.
class ExplorePanel {
public:
    struct Requests {
        std::function<void(const OrbitChoice&)> choose;   // another orbit
        std::function<void(bool)> question;               // the question on or off
        // a change of the placed stretches
        std::function<void(const std::function<void(PlacedStretches&)>&)> place;
        std::function<void()> opened;                     // opened or closed: the window follows
        std::function<void(bool)> areaTick;               // the tick at each area's start on or off
    };
    // Binds the panel's controls and handlers in the form's layout: before it is loaded.
    ExplorePanel(TForm& form, const Lesson& lesson, Requests requests);
    // Once the layout is loaded: the orbits listed and the table's rows made, the numbers in
    // the user's decimal separator.
    void Loaded(const std::string& separator);

    bool Opened() const { return opened_; }
    // Widens the window and shows the panel, or hides it and narrows the window back; the
    // window is fitted to the screen anew and the picture goes on.
    void SetOpened(bool opened);
    // What the opener does (and the key E): opens the panel with the focus on its list of
    // orbits, or closes it and gives the focus back where it was. Not while blanked.
    void Toggle();
    // Controls outside the panel that belong to the investigation: shown while it is open.
    void ShowWithPanel(std::initializer_list<TControl*> controls);
    // An area of the running orbit was swept to its end: said for those who cannot see the table.
    void AreaCompleted(int area);
    // A revolution closed: what the areas show of the force, said once.
    void RevolutionClosed();
    // The controls set to the lesson's choice, then the table, the bars and the live line: while
    // the panel is open; opening it sets them (a lesson link chooses before it opens).
    void Show();

    TButton* btnProzkoumat = nullptr;
    TShape* shpPanel = nullptr;
    TLabel* lblDraha = nullptr;
    TComboBox* lstDraha = nullptr;
    TLabel* lblVystrednost = nullptr;
    TTrackBar* trbVystrednost = nullptr;
    TCheckBox* chbCelaDraha = nullptr;
    TCheckBox* chbVlastniPlochy = nullptr;   // the stretches the user places
    TCheckBox* chbOtazka = nullptr;   // the question before the first Start
    TLabel* lblPlochy = nullptr;
    TTrackBar* trbPlochy = nullptr;
    TLabel* lblDelka = nullptr;            // the placed stretches' time …
    TTrackBar* trbDelka = nullptr;         // … in hundredths of T
    TCheckBox* chbStejnaDoba = nullptr;    // all of them for the same time
    TComboBox* lstPocetPloch = nullptr;    // two or three of them
    std::array<TLabel*, kMostStretches> lblPodil{};   // size ÷ time of each, their times unequal
    TLabel* lblCas = nullptr;
    TLabel* lblPlocha = nullptr;
    TLabel* lblRozdil = nullptr;
    TLabel* lblDoba = nullptr;
    TLabel* lblVzdalenost = nullptr;
    TLabel* lblRychlostPlanety = nullptr;
    TLabel* lblPlosnaRychlost = nullptr;
    TLabel* lblSila = nullptr;          // what the areas show of the force
    TComboBox* lstSila = nullptr;       // the force that pulls the planet
    TCheckBox* chbZvukPlochy = nullptr; // the tick at each area's start, under the picture

private:
    struct Row {
        TShape* swatch;
        TLabel* time;
        TLabel* size;
        TShape* bar;
    };
    void btnProzkoumatClick();
    void lstDrahaChange();
    void trbVystrednostChange();
    void chbCelaDrahaClick();
    void chbVlastniPlochyClick();
    void trbDelkaChange();
    void chbStejnaDobaClick();
    void lstPocetPlochChange();
    void chbOtazkaClick();
    void trbPlochyChange();
    void lstSilaChange();
    void chbZvukPlochyClick();
    // The choice the controls make now, shown in the picture.
    void Choose(int body, double eccentricity);
    int ChosenAreas() const;
    // The controls that are the panel's, shown only while it is open.
    std::vector<TControl*> Controls() const;
    // The placed stretches' own ones, shown while they are placed, in the count's place.
    std::vector<TControl*> PlacedControls() const;
    void ShowChoice();
    void Update();
    // The placed stretches' own controls, or the count's.
    void ShowPlaced();
    // An area's time (with its days for a real body) and size, as its row and its announcement say.
    double FullArea() const;
    std::string TimeText(const AreaRow& area) const;
    std::string SizeText(const AreaRow& area, const OrbitUnits& units) const;

    TForm& form_;
    const Lesson& lesson_;
    Requests requests_;
    std::string separator_;
    TWinControl* focusBeforeOpen_ = nullptr;
    Row firstRow_{};          // the layout's: the others repeat it
    int barLongest_ = 0;      // units: a bar of an area of its full expected size
    std::vector<Row> rows_;
    std::vector<TControl*> withPanel_;
    bool opened_ = false;
    bool showing_ = false;     // the controls are being set to the choice: no new choice from them
};
