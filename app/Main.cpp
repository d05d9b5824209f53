// The main window: the orbit picture with its sectors and readouts, the planet and its
// velocity arrow, the animation controls and the spoken commentary.
#include "app/Main.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "app/Description.h"
#include "app/ExplorePanel.h"
#include "app/Question.h"
#include "platform/forms/Application.h"
#include "platform/text/Text.h"
#include "render/OrbitTick.h"
#include "sim/Orbit.h"
#include "sim/Sectors.h"

TfrmMain* frmMain = nullptr;
int closingFlag = 0;

namespace {

// What screen readers hear of the controls whose captions do not say it.
constexpr std::array<const char*, 3> kSpeedNames{"pomalá", "střední", "rychlá"};
constexpr const char* kPlayName = "Přehrát komentář";
constexpr const char* kStopName = "Zastavit komentář";

// The default orbit's semi-major axis in its own units, from vis-viva at the start with GM = 1:
// a = 1/(2/r − v²), r = 1, v = 0.5.
constexpr double kDefaultMajor = 1.0 / (2.0 - 0.5 * 0.5);
// Its period as its boxes count it, in its own time units.
constexpr double kDefaultPeriod = kTicksPerRevolution * kTimeStep;

}  // namespace

TfrmMain::TfrmMain(TComponent* Owner) : TForm(Owner)
{
    BindLayout();
    explore_ = std::make_unique<ExplorePanel>(*this);
    LoadLayout("TfrmMain");

    PlaceOnCanvas(state_, View());
    sunLayout_ = imgSlunce->BoundsRect();
    aphelionLayout_ = Label1->BoundsRect();
    perihelionLayout_ = Label2->BoundsRect();
    captionFont_ = lblVyklad->Font();
    Image1->SetAccessibleName("Zavřít program");
    btnNapoveda->SetAccessibleName("Nápověda");
    imgVyklad->SetAccessibleName(kPlayName);
    trbRychlost->SetAccessibleName("Rychlost animace");
    trbRychlost->SetValueTexts({kSpeedNames.begin(), kSpeedNames.end()});
    lblVyklad->SetAccessibleLive(true);
    // The readouts by their areas: "oranžová plocha: 0,000 T".
    TLabel* readouts[] = {lblT1, lblT2, lblT3};
    for (std::size_t i = 0; i < kSectorNames.size(); ++i) readouts[i]->SetAccessibleName(kSectorNames[i]);
    presenter_ = std::make_unique<Presenter>(*this);
    question_ = std::make_unique<Question>(*this);
    StateChanged();
    explore_->Loaded();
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
    Bind("pnlZatemneni", pnlZatemneni);
    Bind("tmrMain", tmrMain);
    Bind("tmrVyklad", tmrVyklad);
    RegisterControlClass<TPictureButton>("TPictureButton");
    RegisterControlClass<THoverImage>("THoverImage");
    RegisterControlClass<TBlankScreen>("TBlankScreen");
    RegisterControlClass<THelpCard>("THelpCard");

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
    return {imgPaint->Canvas(),      imgPaint->BoundsRect(),   imgVektor->Canvas(),
            imgVektor->BoundsRect(), imgSlunce->BoundsRect(),  shpPlaneta->BoundsRect(),
            Color(),                 Scale()};
}

// The canvases are new at a new scale: the picture since Start is drawn on them again, tick by
// tick as it was first drawn; the orbit comes out the same numbers every time.
void TfrmMain::ScaleChanged()
{
    ClearCanvases();
    OrbitView view = View();
    if (swept_) {
        const int ticks = swept_->tick;
        if (ticks == 0 && !revolutionClosed_) return;
        *swept_ = MakeSweptOrbit(choice_);
        if (revolutionClosed_)
            while (swept_->tick != kTicksPerRevolution) SweptTick(*swept_, sweptFrame_, view);
        if (ticks != kTicksPerRevolution)
            while (swept_->tick != ticks) SweptTick(*swept_, sweptFrame_, view);
        return;
    }
    const std::int32_t steps = state_.stepCount;
    if (steps == 0 && !revolutionClosed_) return;
    ResetOrbit(state_);
    if (revolutionClosed_)
        do TallyDefaultArea(OrbitTick(state_, view, DecimalSeparator()));
        while (state_.stepCount != 0);
    while (state_.stepCount < steps) TallyDefaultArea(OrbitTick(state_, view, DecimalSeparator()));
}

void TfrmMain::ClearCanvases()
{
    OrbitView view = View();
    ::ClearCanvases(view);
}

void TfrmMain::FormCreate(TObject*)
{
    SetDoubleBuffered(true);
    ClearCanvases();
    // The designed captions are Czech: from the first frame on they follow the user's separator.
    ShowResetReadouts();
}

void TfrmMain::FormCloseQuery(TObject*, bool& CanClose)
{
    PostQuitMessage(0);
    closingFlag = 1;
    CanClose = true;
}

void TfrmMain::FormKeyDown(TObject*, TKey& Key, TShiftState Shift)
{
    question_->KeyDown(Key, Shift);
    presenter_->KeyDown(Key, Shift, KeyRepeat());
    if (Key == TKey::E && !Shift.Ctrl && !Shift.Alt) {
        explore_->Toggle();
        Key = TKey::None;
        return;
    }
    if (Key != TKey::Escape || !commentary_ || !commentary_->Playing(Application->NowMs())) return;
    StopCommentary();
    Key = TKey::None;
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

void TfrmMain::tmrMainTimer(TObject*)
{
    shpPlaneta->SetVisible(true);
    OrbitView view = View();
    if (swept_) {
        const MarkerPlacement placed = SweptTick(*swept_, sweptFrame_, view);
        if (swept_->tick == kTicksPerRevolution) revolutionClosed_ = true;
        if (revolutionClosed_) question_->RevolutionClosed();
        shpPlaneta->SetBounds(placed.marker.X, placed.marker.Y, shpPlaneta->Width(), shpPlaneta->Height());
        imgVektor->SetBounds(placed.overlay.X, placed.overlay.Y, imgVektor->Width(), imgVektor->Height());
        ShowSweptReadouts();
        StateChanged();
        explore_->Update();
        presenter_->Ticked();
        return;
    }
    const TickResult tick = OrbitTick(state_, view, DecimalSeparator());
    TallyDefaultArea(tick);
    if (state_.stepCount == 0) revolutionClosed_ = true;
    if (revolutionClosed_) question_->RevolutionClosed();
    shpPlaneta->SetBounds(tick.placement.marker.X, tick.placement.marker.Y, shpPlaneta->Width(),
                          shpPlaneta->Height());
    imgVektor->SetBounds(tick.placement.overlay.X, tick.placement.overlay.Y, imgVektor->Width(),
                         imgVektor->Height());
    if (tick.readout) {
        TLabel* readouts[] = {lblT1, lblT2, lblT3};
        readouts[tick.readout->sector]->SetCaption(tick.readout->text);
        // Said once, when the sector is complete, for those who cannot see the boxes.
        if (state_.sectorStep == kSectorSteps)
            Application->CurrentBackend().Announce(std::string(kSectorNames.at(tick.readout->sector)) + ": " +
                                                   tick.readout->text);
    }
    StateChanged();
    explore_->Update();
    presenter_->Ticked();
}

void TfrmMain::StateChanged()
{
    btnKrok->SetEnabled(presenter_->CanStep());
    DescribePicture();
}

// The picture's description follows what it shows: where the planet is, whether it moves,
// which of the chosen areas are done.
void TfrmMain::DescribePicture()
{
    PictureState shown;
    if (started_) shown.motion = tmrMain->Enabled() ? Motion::Running
                                 : btnPauza->Enabled() ? Motion::Paused
                                                       : Motion::Stopped;
    shown.stepCount = swept_ ? swept_->tick : state_.stepCount;
    shown.revolutionClosed = revolutionClosed_;
    shown.areas = choice_.areas;
    shown.circle = choice_.eccentricity == 0.0;
    shown.perihelionStep = presenter_->ApsisTick(Presenter::Apsis::Perihelion);
    shown.aphelionStep = presenter_->ApsisTick(Presenter::Apsis::Aphelion);
    imgPaint->SetAccessibleName(::DescribePicture(shown));
}

void TfrmMain::btnStartClick(TObject*)
{
    presenter_->Forget();
    StartRevolution();
    // Space and Enter then pause and continue: no key wipes the picture unless Start has the focus.
    btnPauza->SetFocus();
}

void TfrmMain::StartRevolution()
{
    tmrMain->SetEnabled(true);
    btnPauza->SetEnabled(true);
    // A running animation always offers to pause, even when it was paused before Start.
    btnPauza->SetCaption("Pauza");
    started_ = true;
    question_->Started();
    RestartPicture();
    explore_->Update();
}

void TfrmMain::RestartPicture()
{
    ResetOrbit(state_);
    if (swept_) *swept_ = MakeSweptOrbit(choice_);
    defaultSwept_ = {};
    defaultSteps_ = {};
    revolutionClosed_ = false;
    ShowResetReadouts();
    ClearCanvases();
    StateChanged();
}

void TfrmMain::ChooseOrbit(const OrbitChoice& choice)
{
    choice_ = choice;
    if (IsDefault(choice_)) {
        swept_.reset();
        imgSlunce->SetBounds(sunLayout_.Left, sunLayout_.Top, sunLayout_.Width(), sunLayout_.Height());
        Label1->SetBounds(aphelionLayout_.Left, aphelionLayout_.Top, aphelionLayout_.Width(), aphelionLayout_.Height());
        Label2->SetBounds(perihelionLayout_.Left, perihelionLayout_.Top, perihelionLayout_.Width(),
                          perihelionLayout_.Height());
        Label1->SetVisible(true);
        Label2->SetVisible(true);
    } else {
        swept_ = MakeSweptOrbit(choice_);
        choice_ = swept_->choice;
        sweptFrame_ = FitSweptOrbit(swept_->eccentricity, imgPaint->BoundsRect());
        const TRect sun = SunBounds(sweptFrame_, imgPaint->BoundsRect(), sunLayout_.Width());
        imgSlunce->SetBounds(sun.Left, sun.Top, sun.Width(), sun.Height());
        const auto letters = PlaceApsisLabels(sweptFrame_, imgPaint->BoundsRect(), {Label1->Width(), Label1->Height()},
                                              {Label2->Width(), Label2->Height()});
        Label1->SetVisible(letters.has_value());
        Label2->SetVisible(letters.has_value());
        if (letters) {
            Label1->SetBounds(letters->aphelion.X, letters->aphelion.Y, Label1->Width(), Label1->Height());
            Label2->SetBounds(letters->perihelion.X, letters->perihelion.Y, Label2->Width(), Label2->Height());
        }
    }
    // The whole period's areas have their times in the panel's table: the three boxes, which
    // time other areas, would show times nobody sweeps.
    for (TControl* box : std::initializer_list<TControl*>{Shape1, lblT1, Shape2, lblT2, Shape3, lblT3})
        box->SetVisible(choice_.areas == 0);
    question_->ChoiceChanged();
    shpPlaneta->SetVisible(false);
    presenter_->Forget();
    RestartPicture();
    explore_->ShowChoice();
}

// The sector's triangles as the picture fills them, sun and the step's two path points.
void TfrmMain::TallyDefaultArea(const TickResult& tick)
{
    if (!tick.readout) return;
    const auto i = static_cast<std::size_t>(tick.readout->sector);
    if (state_.sectorStep == 1) defaultSwept_.at(i) = 0.0;
    const Vec2 a = state_.prevPos, b = state_.pos;
    defaultSwept_.at(i) += 0.5 * std::fabs(a.x * b.y - a.y * b.x);
    defaultSteps_.at(i) = state_.sectorStep;
}

void TfrmMain::ShowSweptReadouts()
{
    if (choice_.areas != 0) return;
    TLabel* readouts[] = {lblT1, lblT2, lblT3};
    for (std::size_t k = 0; k < swept_->sweptTime.size(); ++k) {
        const auto steps = static_cast<std::int32_t>(std::lround(swept_->sweptTime[k] * kTicksPerRevolution));
        readouts[k]->SetCaption(ReadoutText(steps, DecimalSeparator()));
    }
}

std::vector<AreaRow> TfrmMain::AreaRows() const
{
    if (swept_) return AreaRowsOf(*swept_);
    std::vector<AreaRow> rows;
    for (std::size_t i = 0; i < kSectors.size(); ++i)
        rows.push_back({kSectors[i].color, static_cast<double>(defaultSteps_[i]) / kTicksPerRevolution, std::nullopt,
                        defaultSwept_[i] / (kDefaultMajor * kDefaultMajor), defaultSteps_[i] == kSectorSteps});
    return rows;
}

std::optional<double> TfrmMain::LargestDifferencePercent() const
{
    const std::vector<AreaRow> rows = AreaRows();
    return ::LargestDifferencePercent(rows);
}

LiveValues TfrmMain::Live() const
{
    if (swept_) return LiveValuesOf(*swept_);
    // The last step's triangle over its time, in a² per period.
    const Vec2 a = state_.prevPos, b = state_.pos;
    const double areal = 0.5 * std::fabs(a.x * b.y - a.y * b.x) / state_.dt;
    return {std::hypot(b.x, b.y) / kDefaultMajor, std::nullopt,
            areal * kDefaultPeriod / (kDefaultMajor * kDefaultMajor)};
}

// In the separator the running readouts use, so that one window never shows both.
void TfrmMain::ShowResetReadouts()
{
    const std::string reset = ReadoutText(0, DecimalSeparator());
    for (TLabel* readout : {lblT1, lblT2, lblT3}) readout->SetCaption(reset);
}

void TfrmMain::btnPauzaClick(TObject*)
{
    presenter_->Forget();
    if (tmrMain->Enabled()) {
        btnPauza->SetCaption("Pokračovat");
        tmrMain->SetEnabled(false);
    } else {
        btnPauza->SetCaption("Pauza");
        tmrMain->SetEnabled(true);
    }
    StateChanged();
}

void TfrmMain::btnKrokClick(TObject*)
{
    presenter_->Step();
}

void TfrmMain::btnNapovedaClick(TObject*)
{
    presenter_->ToggleHelp();
}

void TfrmMain::btnResetClick(TObject*)
{
    presenter_->Forget();
    tmrMain->SetEnabled(false);
    btnPauza->SetEnabled(false);
    btnStart->SetFocus();
    StateChanged();
}

void TfrmMain::trbRychlostChange(TObject*)
{
    tmrMain->SetInterval(kSpeedIntervalsMs.at(trbRychlost->Position()));
}

void TfrmMain::chbRychlostClick(TObject*)
{
    imgVektor->SetVisible(chbRychlost->Checked());
}

void TfrmMain::Image1Click(TObject*)
{
    PostQuitMessage(0);
}

// The loudspeaker switches the commentary on and off.
void TfrmMain::imgVykladClick(TObject*)
{
    if (!commentary_) commentary_.emplace();
    const std::uint64_t now = Application->NowMs();
    if (commentary_->Playing(now)) {
        StopCommentary();
        return;
    }
    commentary_->Play(now);
    // The commentary talks about the moving planet: before any revolution it starts one, as
    // Start would; the focus stays where the listener left it.
    if (!RevolutionBegun()) StartRevolution();
    tmrVyklad->SetEnabled(true);
    ShowCaption();
    ShowLoudspeaker();
}

bool TfrmMain::RevolutionBegun() const
{
    return tmrMain->Enabled() || state_.stepCount != 0 || revolutionClosed_;
}

void TfrmMain::StopCommentary()
{
    commentary_->Stop();
    ShowCaption();
}

void TfrmMain::tmrVykladTimer(TObject*)
{
    ShowCaption();
}

// The caption follows the speech a timer tick at a time; the timer stops with the recording.
void TfrmMain::ShowCaption()
{
    const std::uint64_t now = Application->NowMs();
    ShowCaptionText(commentary_->Caption(now));
    if (!commentary_->Playing(now)) {
        tmrVyklad->SetEnabled(false);
        ShowLoudspeaker();
    }
}

void TfrmMain::ShowCaptionText(const std::string& caption)
{
    if (caption == lblVyklad->Caption()) return;
    lblVyklad->SetFont(CaptionFont(caption, captionFont_, lblVyklad->Width(), lblVyklad->Height()));
    lblVyklad->SetCaption(caption);
}

// Red under the pointer; blue with a third wave while the commentary plays, so the room tells
// "on" from "pointed at".
void TfrmMain::ShowLoudspeaker()
{
    const bool playing = commentary_ && commentary_->Playing(Application->NowMs());
    const TImage* shown = playing ? (pointerOnLoudspeaker_ ? imgVykladPlayingOn : imgVykladPlaying)
                                  : (pointerOnLoudspeaker_ ? imgVykladOn : imgVykladOff);
    imgVyklad->SetPicture(shown->Picture());
    imgVyklad->SetAccessibleName(playing ? kStopName : kPlayName);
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
