// The main window: the orbit picture with its sectors and readouts, the planet and its
// velocity arrow, the animation controls and the spoken commentary. Every handler passes its
// command to the lesson and then shows the lesson, all of it, in one pass.
#include "app/Main.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "app/AreaTick.h"
#include "app/Description.h"
#include "app/KeyCommands.h"
#include "app/Question.h"
#include "lesson/ChosenOrbit.h"
#include "lesson/DefaultOrbit.h"
#include "platform/forms/Application.h"
#include "platform/text/Text.h"
#include "render/OrbitTick.h"
#include "sim/Bodies.h"
#include "sim/Sectors.h"
#include "words/Numbers.h"
#include "words/Words.h"

TfrmMain* frmMain = nullptr;
int closingFlag = 0;

namespace {

// What screen readers hear of the controls whose captions do not say it.
constexpr std::array<std::string_view, 3> kSpeedNames{WordKey("main.speed.slow"), WordKey("main.speed.middle"),
                                                      WordKey("main.speed.fast")};
// The language of the title picture (res/banner.jpg, tools/make_pictures.sh).
constexpr std::string_view kTitlePictureLanguage = "cs";
// The smallest letters a title written as text shrinks to (the em in layout units).
constexpr std::int32_t kSmallestTitleEm = 14;
// Between the caption band and the highest a chosen orbit's planet and arrow go.
constexpr std::int32_t kBandGap = 4;

// Sets what changed only: a label that is set composes its area again, and the window is shown
// at every tick.
void SetText(TLabel* label, const std::string& text)
{
    if (label->Caption() != text) label->SetCaption(text);
}

}  // namespace

TfrmMain::TfrmMain(TComponent* Owner) : TForm(Owner)
{
    BindLayout();
    Words([](std::string_view key) { return Text(key); });
    explore_ = std::make_unique<ExplorePanel>(*this, lesson_,
                                              ExplorePanel::Requests{
                                                  [this](const OrbitChoice& choice) { ChooseOrbit(choice); },
                                                  [this](bool on) { SetQuestion(on); },
                                                  [this](const auto& change) { Place(change); },
                                                  [this] { ShowLesson(); },
                                                  [this](bool on) { SetAreaTick(on); },
                                              });
    timeSlider_ = std::make_unique<TimeSlider>(*this, [this](int tick) { MoveTo(tick); });
    LoadLayout("TfrmMain");
    // The title picture draws the Czech title; in another language its title is drawn as text
    // there, in letters small enough to end before the caption band, as the picture does.
    if (CurrentLanguage() != kTitlePictureLanguage) {
        Image2->Hide();
        const std::string title = Text("window.title");
        TFont font = lblNazev->Font();
        while (-font.Height > kSmallestTitleEm && TextWidth(title, font) > lblNazev->Width()) ++font.Height;
        lblNazev->SetFont(font);
        lblNazev->SetCaption(title);
        lblNazev->Show();
    }

    sunLayout_ = imgSlunce->BoundsRect();
    aphelionLayout_ = Label1->BoundsRect();
    perihelionLayout_ = Label2->BoundsRect();
    markerLayout_ = shpPlaneta->BoundsRect();
    captionFont_ = lblVyklad->Font();
    Image1->SetAccessibleName(Text("main.close"));
    btnNapoveda->SetAccessibleName(Text("main.help"));
    imgVyklad->SetAccessibleName(Text("main.commentary.play"));
    trbRychlost->SetAccessibleName(Text("main.speed"));
    std::vector<std::string> speeds;
    for (const std::string_view key : kSpeedNames) speeds.push_back(Text(key));
    trbRychlost->SetValueTexts(speeds);
    lblVyklad->SetAccessibleLive(true);
    for (TControl* control : Controls()) control->SetAccessibleKeys(KeysOfControl(control->Name()));
    // The readouts by their areas: "oranžová plocha: 0,000 T".
    TLabel* readouts[] = {lblT1, lblT2, lblT3};
    for (std::size_t i = 0; i < kSectorNames.size(); ++i) readouts[i]->SetAccessibleName(Text(kSectorNames[i]));
    // A click brings the picture back as the key does, and closes the help card.
    pnlZatemneni->OnClick = [this](TObject*) { ToggleBlank(); };
    pnlNapoveda->OnClick = [this](TObject*) { ToggleHelp(); };
    pnlTretiZakon->OnClick = [this](TObject*) { ToggleThirdLaw(); };
    lblOsaA->SetAccessibleName(Text("firstlaw.major"));
    lblOsaB->SetAccessibleName(Text("firstlaw.minor"));
    lblPrvniZakonCisla->SetAccessibleName(Text("firstlaw.distances"));
    explore_->Loaded(DecimalSeparator());
    explore_->ShowWithPanel({chbPrvniZakon, btnTretiZakon, timeSlider_->lblCasPlanety, timeSlider_->trbCas});
    pnlTretiZakon->SetSeparator(DecimalSeparator());
    timeSlider_->Loaded(DecimalSeparator());
    // Above every other picture, so that the planet is taken wherever its arrow lies; below the
    // placed stretches' handles, which stand beside the path where the planet may pass.
    grip_ = new TPlanetGrip(this);
    grip_->SetParent(this);
    grip_->CentreOn({markerLayout_.Left + markerLayout_.Width() / 2, markerLayout_.Top + markerLayout_.Height() / 2});
    grip_->OnDrag = [this](TPoint point) { MoveTo(NearestTick(point)); };
    placedView_ = std::make_unique<PlacedView>(
        *this, lesson_, [this](const auto& change) { Place(change); }, DecimalSeparator());
    ShowLesson();
    // The presenter's keys and Esc work whichever control has the keyboard.
    SetKeyPreview(true);
    OnKeyDown = [this](TObject* sender, TKey& key, TShiftState shift) { FormKeyDown(sender, key, shift); };
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::BindLayout()
{
    Bind("imgPaint", imgPaint);
    Bind("Image1", Image1);
    Bind("shpPlaneta", shpPlaneta);
    Bind("imgSlunce", imgSlunce);
    Bind("Image2", Image2);
    Bind("lblNazev", lblNazev);
    Bind("imgVykladOn", imgVykladOn);
    Bind("imgVykladOff", imgVykladOff);
    Bind("imgVykladPlaying", imgVykladPlaying);
    Bind("imgVykladPlayingOn", imgVykladPlayingOn);
    Bind("Shape1", Shape1);
    Bind("lblT1", lblT1);
    Bind("Shape2", Shape2);
    Bind("lblT2", lblT2);
    Bind("Shape3", Shape3);
    Bind("lblT3", lblT3);
    Bind("Label1", Label1);
    Bind("Label2", Label2);
    Bind("Label3", Label3);
    Bind("Label4", Label4);
    Bind("Label5", Label5);
    Bind("imgVektor", imgVektor);
    Bind("lblVyklad", lblVyklad);
    Bind("imgVyklad", imgVyklad);
    Bind("btnStart", btnStart);
    Bind("btnPauza", btnPauza);
    Bind("btnKrok", btnKrok);
    Bind("btnReset", btnReset);
    Bind("trbRychlost", trbRychlost);
    Bind("chbRychlost", chbRychlost);
    Bind("btnNapoveda", btnNapoveda);
    Bind("pnlNapoveda", pnlNapoveda);
    Bind("pnlTretiZakon", pnlTretiZakon);
    Bind("imgPrvniZakon", imgPrvniZakon);
    Bind("imgPrvniZakonCara", imgPrvniZakonCara);
    Bind("lblOsaA", lblOsaA);
    Bind("lblOsaB", lblOsaB);
    Bind("lblPrvniZakon", lblPrvniZakon);
    Bind("lblPrvniZakonCisla", lblPrvniZakonCisla);
    Bind("chbPrvniZakon", chbPrvniZakon);
    Bind("btnTretiZakon", btnTretiZakon);
    Bind("pnlZatemneni", pnlZatemneni);
    Bind("tmrMain", tmrMain);
    Bind("tmrVyklad", tmrVyklad);
    RegisterControlClass<TPictureButton>("TPictureButton");
    RegisterControlClass<THoverImage>("THoverImage");
    RegisterControlClass<TBlankScreen>("TBlankScreen");
    RegisterControlClass<THelpCard>("THelpCard");
    RegisterControlClass<TThirdLawCard>("TThirdLawCard");

    auto on = [this](const char* name, void (TfrmMain::*handler)(TObject*)) {
        Handler(name, TNotifyEvent([this, handler](TObject* sender) { (this->*handler)(sender); }));
    };
    on("FormCreate", &TfrmMain::FormCreate);
    on("tmrMainTimer", &TfrmMain::tmrMainTimer);
    on("btnStartClick", &TfrmMain::btnStartClick);
    on("btnPauzaClick", &TfrmMain::btnPauzaClick);
    on("btnKrokClick", &TfrmMain::btnKrokClick);
    on("btnNapovedaClick", &TfrmMain::btnNapovedaClick);
    on("btnResetClick", &TfrmMain::btnResetClick);
    on("trbRychlostChange", &TfrmMain::trbRychlostChange);
    on("chbRychlostClick", &TfrmMain::chbRychlostClick);
    on("chbPrvniZakonClick", &TfrmMain::chbPrvniZakonClick);
    on("btnTretiZakonClick", &TfrmMain::btnTretiZakonClick);
    on("Image1Click", &TfrmMain::Image1Click);
    on("imgVykladClick", &TfrmMain::imgVykladClick);
    on("imgVykladMouseEnter", &TfrmMain::imgVykladMouseEnter);
    on("imgVykladMouseLeave", &TfrmMain::imgVykladMouseLeave);
    on("tmrVykladTimer", &TfrmMain::tmrVykladTimer);
    Handler("FormCloseQuery",
            TCloseQueryEvent([this](TObject* sender, bool& canClose) { FormCloseQuery(sender, canClose); }));
}

OrbitView TfrmMain::View()
{
    if (!canvasesMade_) ClearCanvases();
    TCanvas& paint = journal_ ? static_cast<TCanvas&>(*journal_) : imgPaint->Canvas();
    return {paint,                   imgPaint->BoundsRect(),   imgVektor->Canvas(),
            imgVektor->BoundsRect(), imgSlunce->BoundsRect(),  shpPlaneta->BoundsRect(),
            Color(),                 Scale()};
}

OrbitState TfrmMain::CanvasPlacement()
{
    OrbitState placed;
    PlaceOnCanvas(placed, View());
    return placed;
}

// The canvases are new at a new scale: the picture since Start is drawn on them again, tick by
// tick as it was first drawn, from an orbit of its own; the orbit comes out the same numbers
// every time.
void TfrmMain::ScaleChanged()
{
    ClearCanvases();
    firstLawFigure_ = false;
    ShowPlacedStretches(true);
    emptyFocusLine_.Forget();
    ShowFirstLaw();
    const RunningOrbit& shown = lesson_.Orbit();
    if (shown.Tick() == 0 && !lesson_.RevolutionClosed()) {
        // Nothing is drawn; a planet put at the aphelion has its arrow drawn again.
        if (shpPlaneta->Visible()) PlacePlanet(shown);
        return;
    }
    std::unique_ptr<RunningOrbit> again = shown.Fresh();
    if (lesson_.RevolutionClosed()) {
        bool closed = false;
        while (!closed) {
            closed = again->Step().revolutionClosed;
            DrawTick(*again);
        }
    }
    while (again->Tick() != shown.Tick()) {
        again->Step();
        DrawTick(*again);
    }
    ShowPlacedStretches(true);
    ShowFirstLaw();
}

void TfrmMain::ShowPlacedStretches(bool again)
{
    if (!placedView_) return;   // before the layout is loaded
    if (!canvasesMade_ && !lesson_.Placed()) return;   // none drawn, none to take away
    OrbitView view = View();
    // Drawn whole at the aphelion, the picture is the one the ticks start from: the journal's
    // start. Drawn later, it holds the trace drawn whole, not tick by tick: nothing the journal
    // can go back to.
    std::vector<TRect> letters;
    for (const TLabel* letter : {Label1, Label2})
        if (letter->Visible()) letters.push_back(letter->BoundsRect());
    placedView_->Show(sweptFrame_, imgPaint->BoundsRect(), view, again, {letters, imgSlunce->BoundsRect()});
    if (!journal_ || !journal_->Unmarked()) return;
    if (lesson_.Time() == 0 && !lesson_.RevolutionClosed())
        journal_ = std::make_unique<CanvasJournal>(imgPaint->Canvas(), imgPaint->Picture().Graphic());
    else
        journal_.reset();
}

void TfrmMain::Place(const std::function<void(PlacedStretches&)>& change)
{
    if (lesson_.Place(change)) ShowLesson();
}

void TfrmMain::SelectStretch(bool next)
{
    Place([next](PlacedStretches& placed) { next ? placed.SelectNext() : placed.SelectNone(); });
    const std::optional<int> selected = lesson_.Placed()->Selected();
    Application->CurrentBackend().Announce(selected ? Text("placed.selected", {{"n", std::to_string(*selected + 1)}})
                                                    : Text("placed.selected.none"));
}

bool TfrmMain::MoveSelectedStretch(int direction)
{
    if (!lesson_.Placed() || !lesson_.Placed()->Selected()) return false;
    Place([direction](PlacedStretches& placed) { placed.MoveSelected(direction); });
    return true;
}

// A cleared picture starts a new journal.
void TfrmMain::ClearCanvases()
{
    canvasesMade_ = true;
    journal_.reset();
    OrbitView view = View();
    ::ClearCanvases(view);
    journal_ = std::make_unique<CanvasJournal>(imgPaint->Canvas(), imgPaint->Picture().Graphic());
}

void TfrmMain::FormCreate(TObject*)
{
    SetDoubleBuffered(true);
    // The designed captions write the language's decimal sign: from the first frame on they follow the user's.
    ShowReadouts();
}

void TfrmMain::FormCloseQuery(TObject*, bool& CanClose)
{
    PostQuitMessage(0);
    closingFlag = 1;
    CanClose = true;
}

void TfrmMain::FormKeyDown(TObject*, TKey& Key, TShiftState Shift)
{
    const KeyBinding* binding = BindingOf(Key);
    if (lesson_.Blank()) {
        // Nothing changes unseen: only B or "." brings the picture back. Esc still silences the
        // commentary and Alt+F4 still ends the program.
        if (binding && binding->command == KeyCommand::Blank) {
            ToggleBlank();
            Key = TKey::None;
        } else if (Key != TKey::Escape && !(Key == TKey::F4 && Shift.Alt)) {
            Key = TKey::None;
        }
    } else if (!Shift.Ctrl && !Shift.Alt && binding) {
        // Esc closes the help card before it silences the commentary.
        if (Key == TKey::Escape && lesson_.HelpShown()) ToggleHelp();
        else if (Key == TKey::Escape && lesson_.ThirdLawShown()) ToggleThirdLaw();
        else if (!Command(*binding)) return;
        Key = TKey::None;
    }
    if (Key == TKey::Escape && Command(*binding)) Key = TKey::None;
}

bool TfrmMain::Command(const KeyBinding& binding)
{
    switch (binding.command) {
    case KeyCommand::Next:
        if (!lesson_.CanPause()) {
            StartAndFocusPause();
            return true;
        }
        btnPauza->SetFocus();
        btnPauzaClick(nullptr);
        return true;
    case KeyCommand::Start: StartAndFocusPause(); return true;
    case KeyCommand::Stop: btnResetClick(nullptr); return true;
    case KeyCommand::Step: {
        // A selected stretch takes the arrows, whatever has the focus: V selected it to be moved.
        if (MoveSelectedStretch(+1)) return true;
        // The focused slider takes its arrow; running or stopped, → is nobody's.
        if (trbRychlost->Focused() || timeSlider_->Focused() || !lesson_.CanStep()) return false;
        // A held key steps at the slow speed's rate, whatever the keyboard's repeat rate:
        // a repeat a tenth early still counts, so that repeats every 33 ms step every 100 ms.
        const std::uint64_t now = Application->NowMs();
        const std::uint64_t interval = kSpeedIntervalsMs.front();
        if (!KeyRepeat() || now - lastStepMs_ >= interval - interval / 10) {
            StepOnce();
            lastStepMs_ = now;
        }
        return true;
    }
    case KeyCommand::ToPerihelion:
    case KeyCommand::ToAphelion: {
        // As the button it stands for: Start or Pokračovat, the focus then on Pauza.
        const bool running = lesson_.CurrentMotion() == Motion::Running;
        lesson_.RunTo(binding.command == KeyCommand::ToPerihelion ? Apsis::Perihelion : Apsis::Aphelion);
        ShowLesson();
        if (!running) btnPauza->SetFocus();
        return true;
    }
    case KeyCommand::Blank: ToggleBlank(); return true;
    case KeyCommand::StopCommentary:
        // Esc leaves the stretch's selection first: it is what the arrows would move.
        if (lesson_.Placed() && lesson_.Placed()->Selected()) {
            SelectStretch(false);
            return true;
        }
        if (!CommentaryPlaying()) return false;
        StopCommentary();
        return true;
    case KeyCommand::Help: ToggleHelp(); return true;
    case KeyCommand::SelectStretch:
        if (!lesson_.Placed()) return false;
        SelectStretch(true);
        return true;
    case KeyCommand::StretchBack: return MoveSelectedStretch(-1);
    case KeyCommand::Explore: explore_->Toggle(); return true;
    case KeyCommand::FirstLaw:
        if (!lesson_.FirstLawFits()) return false;
        SetFirstLaw(!lesson_.FirstLawOn());
        return true;
    case KeyCommand::ThirdLaw: ToggleThirdLaw(); return true;
    case KeyCommand::AreaTick:
        if (lesson_.Blank()) return false;
        SetAreaTick(!lesson_.AreaTickOn());
        // The key works with the panel closed too, its box hidden: said, so that it is known.
        Application->CurrentBackend().Announce(lesson_.AreaTickOn() ? Text("tick.on") : Text("tick.off"));
        return true;
    case KeyCommand::Answer:
        if (lesson_.Question() != QuestionStage::Asking) return false;
        Answer(binding.area);
        return true;
    }
    return false;
}

// Asked once, for the first frame's readouts. A separator the readouts' font cannot draw would
// show as a missing-glyph box: the point stands in for it.
const std::string& TfrmMain::DecimalSeparator()
{
    if (decimalSeparator_.empty()) {
        decimalSeparator_ = Application->CurrentBackend().DecimalSeparator();
        if (!CanDrawText(decimalSeparator_, lblT1->Font())) decimalSeparator_ = ".";
    }
    return decimalSeparator_;
}

// The lesson steps, then the picture draws what it did.
void TfrmMain::tmrMainTimer(TObject*)
{
    const LessonTick tick = lesson_.Tick();
    if (!tick.stepped) return;
    DrawTick(lesson_.Orbit());
    AnnounceTick(tick);
    ShowLesson();
}

void TfrmMain::StepOnce()
{
    const LessonTick tick = lesson_.Step();
    if (!tick.stepped) return;
    DrawTick(lesson_.Orbit());
    AnnounceTick(tick);
    ShowLesson();
}

void TfrmMain::DrawTick(const RunningOrbit& orbit)
{
    // A tick beyond the first revolution draws over it: the journal no longer holds the picture.
    if (journal_ && journal_->At() >= RevolutionTicks(orbit)) journal_.reset();
    OrbitView view = View();
    MarkerPlacement placed;
    if (const ChosenOrbit* chosen = orbit.AsChosen()) {
        placed = DrawSweptTick(chosen->Swept(), sweptFrame_, view);
    } else {
        const DefaultOrbit& own = *orbit.AsDefault();
        OrbitState drawn = own.Stepped();
        PlaceOnCanvas(drawn, view);
        placed = DrawOrbitStep(drawn, own.LastAdvance(), view, DecimalSeparator()).placement;
    }
    if (journal_) journal_->Mark();
    ShowPlanetAt(placed);
}

void TfrmMain::PlacePlanet(const RunningOrbit& orbit)
{
    OrbitView view = View();
    if (const ChosenOrbit* chosen = orbit.AsChosen()) {
        ShowPlanetAt(PlaceSweptPlanet(chosen->Swept(), sweptFrame_, view));
        return;
    }
    OrbitState drawn = orbit.AsDefault()->Stepped();
    PlaceOnCanvas(drawn, view);
    ShowPlanetAt(UpdateMarkerAndArrow(drawn, view));
}

void TfrmMain::ShowPlanetAt(const MarkerPlacement& placed)
{
    shpPlaneta->SetVisible(true);
    shpPlaneta->SetBounds(placed.marker.X, placed.marker.Y, shpPlaneta->Width(), shpPlaneta->Height());
    imgVektor->SetBounds(placed.overlay.X, placed.overlay.Y, imgVektor->Width(), imgVektor->Height());
    grip_->CentreOn({placed.marker.X + shpPlaneta->Width() / 2, placed.marker.Y + shpPlaneta->Height() / 2});
}

// The journal holds the picture of every tick drawn since the aphelion: it goes back by it, or
// on by drawing the ticks between, from the nearest picture it keeps; without one the picture
// is drawn anew from the aphelion.
void TfrmMain::MoveTo(int tick)
{
    if (showing_ || !lesson_.MoveTo(tick)) return;
    if (!journal_) {
        // As Start draws it: the placed stretches at the aphelion, then the ticks.
        lesson_.MoveTo(0);
        ClearCanvases();
        ShowPlacedStretches(true);
        lesson_.MoveTo(tick);
    }
    if (!journal_->GoTo(tick, [this](int k) { DrawTick(lesson_.OrbitAt(k)); })) PlacePlanet(lesson_.Orbit());
    ShowLesson();
}

// The nearest; of ticks nearly as near, the one nearest in time to where the planet stands, so
// that a drag goes on along the path where its branches come close (by the aphelion, the end
// and the start of the revolution).
int TfrmMain::NearestTick(TPoint point)
{
    const OrbitState placed = CanvasPlacement();
    const TRect paint = imgPaint->BoundsRect();
    const int ticks = lesson_.TimeTicks();
    std::vector<double> distance(static_cast<std::size_t>(ticks) + 1);
    double least = std::numeric_limits<double>::infinity();
    for (int k = 0; k <= ticks; ++k) {
        const RunningOrbit& orbit = lesson_.OrbitAt(k);
        double x = 0.0, y = 0.0;
        if (const ChosenOrbit* chosen = orbit.AsChosen()) {
            const Vec2 p = chosen->Swept().pos;
            x = paint.Left + sweptFrame_.sun.X - p.x * sweptFrame_.pixelsPerUnit;
            y = paint.Top + sweptFrame_.sun.Y + p.y * sweptFrame_.pixelsPerUnit;
        } else {
            const Vec2 p = orbit.AsDefault()->Stepped().pos;
            x = paint.Left + placed.sunX - p.x * placed.scaleX;
            y = paint.Top + placed.sunY + p.y * placed.scaleY;
        }
        distance[static_cast<std::size_t>(k)] = std::hypot(x - point.X, y - point.Y);
        least = std::min(least, distance[static_cast<std::size_t>(k)]);
    }
    constexpr double kNearlyAsNear = 0.5;   // units
    const int now = lesson_.Time();
    int best = now;
    for (int k = 0; k <= ticks; ++k)
        if (distance[static_cast<std::size_t>(k)] <= least + kNearlyAsNear &&
            (distance[static_cast<std::size_t>(best)] > least + kNearlyAsNear || std::abs(k - now) < std::abs(best - now)))
            best = k;
    return best;
}

void TfrmMain::AnnounceTick(const LessonTick& tick)
{
    // Heard by everyone, the equal times.
    if (tick.areaBegun && lesson_.AreaTickOn()) PlayAreaTick();
    // Said once, when an area is complete, for those who cannot see the boxes or the table.
    if (tick.areaCompleted) explore_->AreaCompleted(*tick.areaCompleted);
    if (tick.areaCompleted && lesson_.Orbit().AsDefault()) {
        const auto area = static_cast<std::size_t>(*tick.areaCompleted);
        const std::int32_t steps = lesson_.Orbit().AsDefault()->SectorSteps().at(area);
        Application->CurrentBackend().Announce(Text(kSectorNames.at(area)) + ": " +
                                               ReadoutText(steps, DecimalSeparator()));
    }
    if (tick.answered) Application->CurrentBackend().Announce(QuestionCaption(lesson_.Question(), lesson_.Chosen()));
    if (tick.revolutionClosed) explore_->RevolutionClosed();
}

void TfrmMain::ShowLesson()
{
    showing_ = true;
    ShowControls();
    ShowPlacedStretches(false);
    ShowFirstLaw();
    ShowReadouts();
    ShowQuestion();
    ShowCaption();
    DescribePicture();
    explore_->Show();
    timeSlider_->Show(lesson_);
    showing_ = false;
}

void TfrmMain::ShowControls()
{
    // A timer set anew starts its interval over: it is set only when it changes, and when a new
    // revolution begins, which starts from a cleared picture.
    const unsigned interval = kSpeedIntervalsMs.at(static_cast<std::size_t>(lesson_.Speed()));
    if (tmrMain->Interval() != interval) tmrMain->SetInterval(interval);
    const bool newRun = lesson_.Run() != shownRun_;
    if (newRun) {
        shownRun_ = lesson_.Run();
        ClearCanvases();
    }
    // Open for an investigation, the panel shows the planet at the aphelion before anything is
    // drawn, to be taken there.
    if (explore_->Opened() && !shpPlaneta->Visible() && lesson_.Time() == 0) PlacePlanet(lesson_.Orbit());
    if (tmrMain->Enabled() != lesson_.Animating() || (newRun && lesson_.Animating()))
        tmrMain->SetEnabled(lesson_.Animating());
    btnPauza->SetEnabled(lesson_.CanPause());
    const std::string& pauseCaption = lesson_.OffersContinue() ? Text("main.continue") : Text("main.pause");
    if (btnPauza->Caption() != pauseCaption) btnPauza->SetCaption(pauseCaption);
    btnKrok->SetEnabled(lesson_.CanStep());
    trbRychlost->SetPosition(lesson_.Speed());
    chbRychlost->SetChecked(lesson_.ArrowShown());
    imgVektor->SetVisible(lesson_.ArrowShown());
    if (lesson_.Blank() && !pnlZatemneni->Visible())
        pnlZatemneni->SetBounds(0, 0, ClientWidth(), ClientHeight());
    pnlZatemneni->SetVisible(lesson_.Blank());
    pnlNapoveda->SetVisible(lesson_.HelpShown());
    pnlTretiZakon->SetChosen(lesson_.Choice().body);
    pnlTretiZakon->SetVisible(lesson_.ThirdLawShown());
    // The whole period's areas have their times in the panel's table: the three boxes, which
    // time other areas, would show times nobody sweeps.
    // The panel's table has them too, and the strip under the picture holds its time slider.
    for (TControl* box : std::initializer_list<TControl*>{Shape1, lblT1, Shape2, lblT2, Shape3, lblT3})
        box->SetVisible(lesson_.Choice().areas == 0 && !explore_->Opened());
    grip_->SetVisible(shpPlaneta->Visible());
    imgVyklad->SetVisible(IsDefault(lesson_.Choice()));
}

// The boxes' times: the default orbit's steps in each area, a chosen orbit's swept times, in
// the separator the running readouts use, so that one window never shows both.
void TfrmMain::ShowReadouts()
{
    TLabel* readouts[] = {lblT1, lblT2, lblT3};
    const RunningOrbit& orbit = lesson_.Orbit();
    if (orbit.Choice().areas != 0) return;
    for (std::size_t k = 0; k < 3; ++k) {
        std::int32_t steps = 0;
        if (const DefaultOrbit* own = orbit.AsDefault()) steps = own->SectorSteps()[k];
        else steps = static_cast<std::int32_t>(std::lround(orbit.AsChosen()->Swept().sweptTime[k] * kTicksPerRevolution));
        SetText(readouts[k], ReadoutText(steps, DecimalSeparator()));
    }
}

// While the question is asked the boxes are buttons; afterwards they are the readouts' colours
// again, which the readouts on them name. A box's readout covers its middle: a click there
// answers too.
void TfrmMain::ShowQuestion()
{
    const bool asking = lesson_.Question() == QuestionStage::Asking;
    if (asking == answersShown_) return;
    answersShown_ = asking;
    TShape* boxes[] = {Shape1, Shape2, Shape3};
    TLabel* readouts[] = {lblT1, lblT2, lblT3};
    for (std::size_t i = 0; i < kSectorNames.size(); ++i) {
        // The boxes as answers are named by their areas, for screen readers.
        boxes[i]->SetAccessibleName(asking ? Text(kSectorNames[i]) : "");
        TNotifyEvent choose;
        if (asking) choose = [this, i](TObject*) { Answer(static_cast<int>(i)); };
        for (TControl* part : std::initializer_list<TControl*>{boxes[i], readouts[i]}) {
            part->SetCursor(asking ? TCursor::HandPoint : TCursor::Default);
            part->OnClick = choose;
        }
    }
}

void TfrmMain::Answer(int area)
{
    if (!lesson_.Answer(area)) return;
    Application->CurrentBackend().Announce(ChosenSentence(area));
    ShowLesson();
}

// The band says what its owner says: the question, the commentary's sentence, or nothing.
void TfrmMain::ShowCaption()
{
    switch (lesson_.Caption()) {
    case CaptionOwner::None: ShowCaptionText(""); break;
    case CaptionOwner::Question: ShowCaptionText(QuestionCaption(lesson_.Question(), lesson_.Chosen())); break;
    case CaptionOwner::Commentary: ShowCaptionText(spoken_); break;
    }
}

// The picture's description follows what it shows: where the planet is, whether it moves,
// which of the chosen areas are done.
void TfrmMain::DescribePicture()
{
    // Only a backend that gives screen readers the window's description reads it.
    if (!Application->CurrentBackend().MirrorsAccessibility()) return;
    PictureState shown;
    shown.motion = lesson_.CurrentMotion();
    shown.stepCount = lesson_.Orbit().Tick();
    const AreaProgress progress = lesson_.Progress();
    shown.done = progress.done;
    shown.colouring = progress.colouring;
    shown.areas = lesson_.Choice().areas;
    shown.circle = lesson_.Choice().eccentricity == 0.0;
    if (const PlacedStretches* placed = lesson_.Placed()) shown.placed = placed->Count();
    shown.perihelionStep = lesson_.Orbit().ApsisTick(Apsis::Perihelion);
    shown.aphelionStep = lesson_.Orbit().ApsisTick(Apsis::Aphelion);
    const std::string description = ::DescribePicture(shown);
    if (imgPaint->AccessibleName() != description) imgPaint->SetAccessibleName(description);
}

void TfrmMain::btnStartClick(TObject*)
{
    if (showing_ || !lesson_.Start()) return;
    ShowLesson();
    // Space and Enter then pause and continue: no key wipes the picture unless Start has the focus.
    btnPauza->SetFocus();
}

void TfrmMain::StartAndFocusPause()
{
    btnStart->SetFocus();
    btnStartClick(nullptr);
}

void TfrmMain::ChooseOrbit(const OrbitChoice& choice)
{
    if (!lesson_.Choose(choice)) {
        ShowLesson();
        return;
    }
    // The recording narrates the default screen, its long orbit, its three areas and boxes:
    // it is offered there only, never over an orbit its words do not fit.
    if (!IsDefault(lesson_.Choice()) && CommentaryPlaying()) StopCommentary();
    PlaceOrbit();
    shpPlaneta->SetVisible(false);
    ShowLesson();
}

void TfrmMain::PlaceOrbit()
{
    firstLawFigure_ = false;
    if (const ChosenOrbit* chosen = lesson_.Orbit().AsChosen()) {
        // The title and the caption stay readable over every orbit.
        const PathClearance clearance{lblVyklad->BoundsRect().Bottom + kBandGap, ArrowReach(imgVektor->BoundsRect()),
                                      markerLayout_.Height() / 2.0};
        sweptFrame_ = FitSweptOrbit(chosen->Swept(), imgPaint->BoundsRect(), clearance);
        if (lesson_.FirstLawFits()) sweptFoci_ = SweptOrbitFoci(chosen->Swept());
        const TRect sun = SunBounds(sweptFrame_, imgPaint->BoundsRect(), sunLayout_.Width());
        imgSlunce->SetBounds(sun.Left, sun.Top, sun.Width(), sun.Height());
        const int marker = MarkerDiameter(sun.Width(), sunLayout_, markerLayout_);
        shpPlaneta->SetBounds(shpPlaneta->Left(), shpPlaneta->Top(), marker, marker);
        const auto letters = PlaceApsisLabels(sweptFrame_, imgPaint->BoundsRect(), {Label1->Width(), Label1->Height()},
                                              {Label2->Width(), Label2->Height()});
        Label1->SetVisible(letters.has_value());
        Label2->SetVisible(letters.has_value());
        if (letters) {
            Label1->SetBounds(letters->aphelion.X, letters->aphelion.Y, Label1->Width(), Label1->Height());
            Label2->SetBounds(letters->perihelion.X, letters->perihelion.Y, Label2->Width(), Label2->Height());
        }
        return;
    }
    imgSlunce->SetBounds(sunLayout_.Left, sunLayout_.Top, sunLayout_.Width(), sunLayout_.Height());
    shpPlaneta->SetBounds(shpPlaneta->Left(), shpPlaneta->Top(), markerLayout_.Width(), markerLayout_.Height());
    Label1->SetBounds(aphelionLayout_.Left, aphelionLayout_.Top, aphelionLayout_.Width(), aphelionLayout_.Height());
    Label2->SetBounds(perihelionLayout_.Left, perihelionLayout_.Top, perihelionLayout_.Width(),
                      perihelionLayout_.Height());
    Label1->SetVisible(true);
    Label2->SetVisible(true);
}

void TfrmMain::SetQuestion(bool on)
{
    lesson_.SetQuestion(on);
    ShowLesson();
}

void TfrmMain::SetAreaTick(bool on)
{
    lesson_.SetAreaTick(on);
    ShowLesson();
}

void TfrmMain::btnPauzaClick(TObject*)
{
    if (showing_) return;
    lesson_.PauseOrContinue();
    ShowLesson();
}

void TfrmMain::btnKrokClick(TObject*)
{
    StepOnce();
}

void TfrmMain::btnNapovedaClick(TObject*)
{
    ToggleHelp();
}

void TfrmMain::ToggleHelp()
{
    ToggleCard(&Lesson::ToggleHelp);
}

void TfrmMain::ToggleThirdLaw()
{
    ToggleCard(&Lesson::ToggleThirdLaw);
}

// The card takes the focus, so that a screen reader goes into it (the keys still reach the form
// first), and gives it back when it closes.
void TfrmMain::ToggleCard(bool (Lesson::*toggle)())
{
    const bool wasShown = lesson_.HelpShown() || lesson_.ThirdLawShown();
    if (!(lesson_.*toggle)()) return;
    if (!wasShown) focusBeforeHelp_ = ActiveControl();
    ShowLesson();
    if (lesson_.HelpShown()) pnlNapoveda->SetFocus();
    else if (lesson_.ThirdLawShown()) pnlTretiZakon->SetFocus();
    else if (focusBeforeHelp_ && focusBeforeHelp_->CanFocus()) focusBeforeHelp_->SetFocus();
}

void TfrmMain::btnTretiZakonClick(TObject*)
{
    ToggleThirdLaw();
}

void TfrmMain::SetFirstLaw(bool on)
{
    lesson_.SetFirstLaw(on);
    ShowLesson();
}

void TfrmMain::chbPrvniZakonClick(TObject*)
{
    if (!showing_) SetFirstLaw(chbPrvniZakon->Checked());
}

FirstLawEllipse TfrmMain::EllipseShown()
{
    if (lesson_.Orbit().AsChosen()) return EllipseOf(sweptFrame_, sweptFoci_);
    return EllipseOf(CanvasPlacement());
}

void TfrmMain::ShowFirstLaw()
{
    const bool shown = lesson_.FirstLawShown();
    chbPrvniZakon->SetChecked(lesson_.FirstLawOn());
    chbPrvniZakon->SetEnabled(lesson_.FirstLawFits());
    for (TControl* c : std::initializer_list<TControl*>{imgPrvniZakon, imgPrvniZakonCara, lblOsaA, lblOsaB, lblPrvniZakon,
                                                        lblPrvniZakonCisla})
        c->SetVisible(shown);
    if (!shown) return;
    const FirstLawEllipse ellipse = EllipseShown();
    const RunningOrbit& orbit = lesson_.Orbit();
    const ChosenOrbit* chosen = orbit.AsChosen();
    const Vec2 planet = chosen ? chosen->Swept().pos : orbit.AsDefault()->Stepped().pos;
    if (!firstLawFigure_) {
        firstLawFigure_ = true;
        DrawFirstLawFigure(imgPrvniZakon->Canvas(), Scale(), {imgPrvniZakon->Width(), imgPrvniZakon->Height()},
                           ellipse, Color(), lblOsaA->Width());
        const AxisLabels letters = PlaceAxisLabels(ellipse, {imgPaint->Left(), imgPaint->Top()});
        for (auto [label, at] : {std::pair{lblOsaA, letters.a}, std::pair{lblOsaB, letters.b}}) {
            const bool centred = label == lblOsaA;   // a in its measure's gap, b beside its measure
            label->SetBounds(int(std::lround(at.x - (centred ? label->Width() / 2.0 : -3.0))),
                             int(std::lround(at.y - label->Height() / 2.0)), label->Width(), label->Height());
        }
    }
    // The line to the empty focus stands while the planet is on its way round, as the radius
    // line does.
    const bool onTheWay = orbit.Tick() != 0 && !(chosen && chosen->Swept().tick == kTicksPerRevolution);
    emptyFocusLine_.Show(imgPrvniZakonCara->Canvas(), Scale(), {imgPrvniZakonCara->Width(), imgPrvniZakonCara->Height()},
                         ellipse, onTheWay ? std::optional<Vec2>(planet) : std::nullopt, Color());
    // The distances in au for a real body, else in a.
    const Body* body = RealBody(lesson_.Choice().body);
    const double unit = body ? body->semiMajorAu : 1.0;
    const FocalDistances d = FocalDistancesOf(ellipse, planet);
    // Three digits for the default orbit, whose path is an ellipse to a tenth of a per cent;
    // four for a chosen one, integrated finer.
    const int digits = orbit.AsDefault() ? 3 : 4;
    const int places = std::clamp(digits - 1 - int(std::floor(std::log10(2.0 * unit))), 0, 6);
    const std::string& sep = DecimalSeparator();
    SetText(lblPrvniZakonCisla, Decimal(d.toSun * unit, places, sep) + " + " + Decimal(d.toEmptyFocus * unit, places, sep) +
                                    " = " + Decimal((d.toSun + d.toEmptyFocus) * unit, places, sep) + " " +
                                    Text(orbit.Units().length));
}

void TfrmMain::ToggleBlank()
{
    lesson_.ToggleBlank();
    ShowLesson();
}

void TfrmMain::btnResetClick(TObject*)
{
    if (showing_ || !lesson_.Stop()) return;
    ShowLesson();
    btnStart->SetFocus();
}

void TfrmMain::trbRychlostChange(TObject*)
{
    if (showing_) return;
    lesson_.SetSpeed(trbRychlost->Position());
    ShowLesson();
}

void TfrmMain::chbRychlostClick(TObject*)
{
    if (showing_) return;
    lesson_.SetArrowShown(chbRychlost->Checked());
    ShowLesson();
}

void TfrmMain::Image1Click(TObject*)
{
    PostQuitMessage(0);
}

// The loudspeaker switches the commentary on and off.
void TfrmMain::imgVykladClick(TObject*)
{
    if (lesson_.Blank()) return;
    if (!commentary_) commentary_.emplace(CurrentLanguage());
    const std::uint64_t now = Application->NowMs();
    if (commentary_->Playing(now)) {
        StopCommentary();
        return;
    }
    commentary_->Play(now);
    const bool begun = lesson_.Begun();
    lesson_.CommentaryStarted();
    spoken_ = commentary_->Caption(now);
    tmrVyklad->SetEnabled(true);
    ShowLesson();
    ShowLoudspeaker();
    // The commentary talks about the moving planet: before any revolution it starts one, as
    // Start does. The focus stays where the listener left it, unless that is Start, which would
    // wipe the revolution at the next Space: it goes to Pauza, as after Start.
    if (!begun && ActiveControl() == btnStart) btnPauza->SetFocus();
}

bool TfrmMain::CommentaryPlaying() const
{
    return commentary_ && commentary_->Playing(Application->NowMs());
}

void TfrmMain::StopCommentary()
{
    commentary_->Stop();
    tmrVykladTimer(nullptr);
}

// The caption follows the speech a timer tick at a time; a new sentence takes the band back
// from the question's answer. The timer stops with the recording.
void TfrmMain::tmrVykladTimer(TObject*)
{
    const std::uint64_t now = Application->NowMs();
    const std::string& sentence = commentary_->Caption(now);
    if (sentence != spoken_) {
        spoken_ = sentence;
        if (!sentence.empty()) lesson_.CommentarySpeaks();
    }
    if (!commentary_->Playing(now)) {
        tmrVyklad->SetEnabled(false);
        spoken_.clear();
        lesson_.CommentaryEnded();
        ShowLoudspeaker();
    }
    ShowCaption();
}

void TfrmMain::ShowCaptionText(const std::string& caption)
{
    if (caption == lblVyklad->Caption()) return;
    lblVyklad->SetFont(CaptionFont(caption, captionFont_, lblVyklad->Width(), lblVyklad->Height()));
    lblVyklad->SetCaption(caption);
}

// Blue with a third wave while the commentary plays, a lighter blue under the pointer; red under
// the pointer while silent: the room tells "on" from "pointed at".
void TfrmMain::ShowLoudspeaker()
{
    const bool playing = CommentaryPlaying();
    const TImage* shown = playing ? (pointerOnLoudspeaker_ ? imgVykladPlayingOn : imgVykladPlaying)
                                  : (pointerOnLoudspeaker_ ? imgVykladOn : imgVykladOff);
    imgVyklad->SetPicture(shown->Picture());
    imgVyklad->SetAccessibleName(playing ? Text("main.commentary.stop") : Text("main.commentary.play"));
}

void TfrmMain::imgVykladMouseEnter(TObject*)
{
    pointerOnLoudspeaker_ = true;
    ShowLoudspeaker();
}

void TfrmMain::imgVykladMouseLeave(TObject*)
{
    pointerOnLoudspeaker_ = false;
    ShowLoudspeaker();
}
