// The main window: the orbit picture with its sectors and readouts, the planet and its
// velocity arrow, the animation controls and the spoken commentary with its captions.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BlankScreen.h"
#include "app/Commentary.h"
#include "app/ExplorePanel.h"
#include "app/HelpCard.h"
#include "app/PlacedView.h"
#include "app/KeyCommands.h"
#include "app/ThirdLawCard.h"
#include "app/PlanetGrip.h"
#include "app/TimeSlider.h"
#include "controls/Hoverimage.h"
#include "lesson/Lesson.h"
#include "platform/forms/Button.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Shape.h"
#include "platform/forms/Timer.h"
#include "platform/forms/TrackBar.h"
#include "render/FirstLaw.h"
#include "render/CanvasJournal.h"
#include "render/OrbitView.h"
#include "render/SweptTick.h"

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
    TLabel* lblNazev = nullptr;   // the title where the language is not the title picture's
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
    TThirdLawCard* pnlTretiZakon = nullptr;
    // The first law over the picture: its figure, its letters a and b, its sum.
    TImage* imgPrvniZakon = nullptr;
    TImage* imgPrvniZakonCara = nullptr;   // the line from the planet to the empty focus
    TLabel* lblOsaA = nullptr;
    TLabel* lblOsaB = nullptr;
    TLabel* lblPrvniZakon = nullptr;
    TLabel* lblPrvniZakonCisla = nullptr;
    TCheckBox* chbPrvniZakon = nullptr;
    TButton* btnTretiZakon = nullptr;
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
    void chbPrvniZakonClick(TObject* Sender);
    void btnTretiZakonClick(TObject* Sender);
    void Image1Click(TObject* Sender);
    void imgVykladClick(TObject* Sender);
    void imgVykladMouseEnter(TObject* Sender);
    void imgVykladMouseLeave(TObject* Sender);
    void tmrVykladTimer(TObject* Sender);

    // The lesson the window shows; every handler changes it through its commands.
    const Lesson& Model() const { return lesson_; }
    // The orbit the picture shows and how its period is cut; the picture starts over at the
    // aphelion, running or not as it was. A body's choice takes the body's eccentricity.
    void ChooseOrbit(const OrbitChoice& choice);
    // The question to the class before the first Start, off unless switched on.
    void SetQuestion(bool on);
    // The first law over the picture, off unless switched on; drawn for gravity's orbits.
    void SetFirstLaw(bool on);
    // Changes the placed stretches, as a drag, a key, the panel or a lesson's link asks.
    void Place(const std::function<void(PlacedStretches&)>& change);
    // The tick at each area's start, off unless switched on.
    void SetAreaTick(bool on);
    // The panel "Prozkoumat" beside the picture.
    ExplorePanel& Explore() { return *explore_; }
    // Where a chosen orbit stands on the picture.
    const SweptFrame& ChosenFrame() const { return sweptFrame_; }
    // Puts the planet at a tick of its revolution as if it had run there from Start, and the
    // picture, the readouts and the arrow with it; a running revolution pauses first.
    void MoveTo(int tick);
    // The slider "Čas" under the picture, shown with the panel.
    TimeSlider& Time() { return *timeSlider_; }
    // The default orbit's canvas mapping, from the layout.
    OrbitState CanvasPlacement();
    // The user's decimal separator, as the readouts write it.
    const std::string& DecimalSeparator();

protected:
    void ScaleChanged() override;

private:
    void BindLayout();
    // What a key of the keyboard's table does, whichever control has the focus; false when it is
    // not the keyboard's now, and the key goes on to the focused control.
    bool Command(const KeyBinding& binding);
    // Start as the button does, the focus then on Pauza: Space and Enter pause and continue, and
    // no key wipes the picture unless Start has the focus.
    void StartAndFocusPause();
    void StepOnce();
    // V selects the next placed stretch (none after the last), Esc none; said for a screen reader.
    void SelectStretch(bool next);
    // The selected stretch's start a key's step on or back; false with none selected.
    bool MoveSelectedStretch(int direction);
    void ToggleHelp();
    void ToggleThirdLaw();
    // Either card: it takes the focus, and gives it back where it was when the last one closes.
    void ToggleCard(bool (Lesson::*toggle)());
    void ToggleBlank();
    void Answer(int area);
    // Writes every widget from the lesson.
    void ShowLesson();
    void ShowControls();
    void ShowReadouts();
    void ShowQuestion();
    void ShowCaption();
    // The caption band's text, in the largest of the caption's sizes that fits it.
    void ShowCaptionText(const std::string& caption);
    void ShowLoudspeaker();
    void DescribePicture();
    // The first law's figure, letters and sum as the lesson has them, the line to the empty
    // focus drawn or taken away with it.
    void ShowFirstLaw();
    FirstLawEllipse EllipseShown();
    // The placed stretches drawn where they changed, or `again` on a cleared canvas.
    void ShowPlacedStretches(bool again);
    // Draws the tick the lesson's orbit has just made, and places the marker.
    void DrawTick(const RunningOrbit& orbit);
    // The marker and the arrow where the orbit's last tick left the planet.
    void PlacePlanet(const RunningOrbit& orbit);
    void ShowPlanetAt(const MarkerPlacement& placed);
    // The tick of the revolution whose planet is nearest the point, in client units.
    int NearestTick(TPoint point);
    // What the tick did, said for those who cannot see it.
    void AnnounceTick(const LessonTick& tick);
    // The sun and the apsides' letters where the chosen orbit has them.
    void PlaceOrbit();
    void StopCommentary();
    bool CommentaryPlaying() const;
    // Clears the picture's canvases, making them the first time: the window's colour shows
    // where they lie until then, as they would show it.
    void ClearCanvases();
    // The canvases the ticks draw on, made when first asked for.
    OrbitView View();

    Lesson lesson_;
    SweptFrame sweptFrame_{};
    OrbitFoci sweptFoci_{};          // of a chosen gravity orbit's revolution
    EmptyFocusLine emptyFocusLine_;
    bool firstLawFigure_ = false;    // the figure on its overlay is the orbit's shown
    // What the picture drew since it was cleared, while that is ticks of the first revolution:
    // the picture can then go back to any of them.
    std::unique_ptr<CanvasJournal> journal_;
    bool canvasesMade_ = false;      // nothing has drawn on the picture until they are
    TPlanetGrip* grip_ = nullptr;
    std::unique_ptr<TimeSlider> timeSlider_;
    // Where the layout puts the sun and the A and P letters, for the default orbit.
    TRect sunLayout_, aphelionLayout_, perihelionLayout_, markerLayout_;
    std::unique_ptr<ExplorePanel> explore_;
    std::unique_ptr<PlacedView> placedView_;
    std::string decimalSeparator_;   // of the user's locale, for the readouts
    // Made at the first click on the loudspeaker: the start needs nothing of the recording.
    std::optional<Commentary> commentary_;
    std::string spoken_;              // the commentary's sentence the band last showed
    TFont captionFont_;               // the caption's designed lettering
    bool pointerOnLoudspeaker_ = false;
    bool showing_ = false;            // the widgets are being written: their events are not the user's
    bool answersShown_ = false;       // the boxes are the question's answers
    int shownRun_ = 0;                // the lesson's revolution the picture shows
    TWinControl* focusBeforeHelp_ = nullptr;
    std::uint64_t lastStepMs_ = 0;    // when the last step by the → key was made
};

extern TfrmMain* frmMain;

// 1 once the main window has been asked to close; the backdrop then leaves it alone.
extern int closingFlag;
