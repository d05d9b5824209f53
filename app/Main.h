// The main window: the orbit picture with its sectors and readouts, the planet and its
// velocity arrow, the animation controls and the spoken commentary with its captions.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Commentary.h"
#include "app/HelpCard.h"
#include "app/Presenter.h"
#include "controls/Hoverimage.h"
#include "platform/forms/Button.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Shape.h"
#include "platform/forms/Timer.h"
#include "platform/forms/TrackBar.h"
#include "render/OrbitTick.h"
#include "render/OrbitView.h"
#include "render/SweptTick.h"
#include "sim/Areas.h"
#include "sim/OrbitChoice.h"
#include "sim/OrbitState.h"
#include "sim/SweptOrbit.h"

class ExplorePanel;
class Question;

// Timer interval for each position of the speed track bar: slow, normal, fast.
inline constexpr std::array<unsigned, 3> kSpeedIntervalsMs{100, 50, 1};

class TfrmMain : public TForm {
public:
    explicit TfrmMain(TComponent* Owner);
    ~TfrmMain() override;

    TImage* imgPaint = nullptr;
    TPictureButton* Image1 = nullptr;
    TShape* shpPlaneta = nullptr;
    TShape* imgSlunce = nullptr;
    TImage* Image2 = nullptr;
    TImage* imgVykladOn = nullptr;
    TImage* imgVykladOff = nullptr;
    TImage* imgVykladPlaying = nullptr;
    TImage* imgVykladPlayingOn = nullptr;
    TShape* Shape1 = nullptr;
    TLabel* lblT1 = nullptr;
    TShape* Shape2 = nullptr;
    TLabel* lblT2 = nullptr;
    TShape* Shape3 = nullptr;
    TLabel* lblT3 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TImage* imgVektor = nullptr;
    TLabel* lblVyklad = nullptr;
    THoverImage* imgVyklad = nullptr;
    TButton* btnStart = nullptr;
    TButton* btnPauza = nullptr;
    TButton* btnKrok = nullptr;
    TButton* btnReset = nullptr;
    TTrackBar* trbRychlost = nullptr;
    TCheckBox* chbRychlost = nullptr;
    TButton* btnNapoveda = nullptr;
    THelpCard* pnlNapoveda = nullptr;
    TBlankScreen* pnlZatemneni = nullptr;
    TTimer* tmrMain = nullptr;
    TTimer* tmrVyklad = nullptr;

    void FormCreate(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormKeyDown(TObject* Sender, TKey& Key, TShiftState Shift);
    void tmrMainTimer(TObject* Sender);
    void btnStartClick(TObject* Sender);
    void btnPauzaClick(TObject* Sender);
    void btnKrokClick(TObject* Sender);
    void btnNapovedaClick(TObject* Sender);
    void btnResetClick(TObject* Sender);
    void trbRychlostChange(TObject* Sender);
    void chbRychlostClick(TObject* Sender);
    void Image1Click(TObject* Sender);
    void imgVykladClick(TObject* Sender);
    void imgVykladMouseEnter(TObject* Sender);
    void imgVykladMouseLeave(TObject* Sender);
    void tmrVykladTimer(TObject* Sender);

    const OrbitState& Orbit() const { return state_; }
    const Presenter& Presenting() const { return *presenter_; }

    // The orbit the picture shows and how its period is cut; the picture starts over at the
    // aphelion, running or not as it was. A body's choice takes the body's eccentricity.
    void ChooseOrbit(const OrbitChoice& choice);
    const OrbitChoice& Choice() const { return choice_; }
    // Each area as far as it is swept, measured from the path drawn.
    std::vector<AreaRow> AreaRows() const;
    std::optional<double> LargestDifferencePercent() const;
    // Distance, speed and areal velocity at the last tick.
    LiveValues Live() const;
    OrbitUnits Units() const { return UnitsOf(choice_); }
    // The chosen orbit's integration; none for the default.
    const SweptOrbit* Swept() const { return swept_ ? &*swept_ : nullptr; }
    // The panel "Prozkoumat" beside the picture.
    ExplorePanel& Explore() { return *explore_; }
    // The question to the class before the first Start, off unless switched on.
    Question& Asking() { return *question_; }
    // The user's decimal separator, as the readouts write it.
    const std::string& DecimalSeparator();

protected:
    void ScaleChanged() override;

private:
    friend class Presenter;   // works the animation as the buttons do
    friend class Question;    // asks in the caption band, with the boxes as answers

    void BindLayout();
    // What Start does to the animation, without moving the focus.
    void StartRevolution();
    // The animation runs or has drawn at least one step since the program or Start began.
    bool RevolutionBegun() const;
    void StopCommentary();
    void ShowCaption();
    // The caption band's text, in the largest of the caption's sizes that fits it.
    void ShowCaptionText(const std::string& caption);
    void ShowLoudspeaker();
    void ClearCanvases();
    void ShowResetReadouts();
    // The revolution started, ran, paused or stopped, or the picture was blanked: what shows
    // it follows.
    void StateChanged();
    void DescribePicture();
    OrbitView View();
    // The picture back at the start of a revolution, nothing drawn.
    void RestartPicture();
    // The default screen's area tallies after one of its ticks.
    void TallyDefaultArea(const TickResult& tick);
    // The boxes of the three areas from a chosen orbit's own areas.
    void ShowSweptReadouts();

    OrbitState state_;
    OrbitChoice choice_;
    std::optional<SweptOrbit> swept_;    // the chosen orbit, unless it is the default
    SweptFrame sweptFrame_{};
    // The default screen's areas: a² swept and steps taken in each, in their latest pass.
    std::array<double, 3> defaultSwept_{};
    std::array<std::int32_t, 3> defaultSteps_{};
    // Where the layout puts the sun and the A and P letters, for the default orbit.
    TRect sunLayout_, aphelionLayout_, perihelionLayout_;
    std::unique_ptr<ExplorePanel> explore_;
    std::string decimalSeparator_;   // of the user's locale, for the readouts
    // Made at the first click on the loudspeaker: the start needs nothing of the recording.
    std::optional<Commentary> commentary_;
    TFont captionFont_;               // the caption's designed lettering
    bool pointerOnLoudspeaker_ = false;
    bool revolutionClosed_ = false;   // since Start: the canvas holds a whole revolution
    bool started_ = false;            // Start was pressed, or a step made before it
    std::unique_ptr<Presenter> presenter_;
    std::unique_ptr<Question> question_;
};

extern TfrmMain* frmMain;

// 1 once the main window has been asked to close; the backdrop then leaves it alone.
extern int closingFlag;
