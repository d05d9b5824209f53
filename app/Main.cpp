// The main window: the orbit picture with its sectors and readouts, the planet and its
// velocity arrow, the animation controls and the spoken commentary.
#include "app/Main.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/forms/Application.h"
#include "platform/resources/Resources.h"
#include "platform/sound/PlaySound.h"
#include "render/OrbitTick.h"
#include "sim/Orbit.h"
#include "sim/Sectors.h"

TfrmMain* frmMain = nullptr;
int closingFlag = 0;

namespace {

// Timer interval for each position of the speed track bar: slow, normal, fast.
constexpr std::array<unsigned, 3> kSpeedIntervalsMs{100, 50, 1};

}  // namespace

TfrmMain::TfrmMain(TComponent* Owner) : TForm(Owner)
{
    BindLayout();
    LoadLayout("TfrmMain");

    PlaceOnCanvas(state_, View());
}

TfrmMain::~TfrmMain()
{
    PlaySound(nullptr, 0, 0);
    std::free(state_.soundCopy);
    state_.soundCopy = nullptr;
}

void TfrmMain::BindLayout()
{
    Bind("imgPaint", imgPaint);
    Bind("Image1", Image1);
    Bind("shpPlaneta", shpPlaneta);
    Bind("imgSlunce", imgSlunce);
    Bind("Image2", Image2);
    Bind("imgVykladOn", imgVykladOn);
    Bind("imgVykladOff", imgVykladOff);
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
    Bind("btnReset", btnReset);
    Bind("trbRychlost", trbRychlost);
    Bind("chbRychlost", chbRychlost);
    Bind("tmrMain", tmrMain);
    Bind("tmrVyklad", tmrVyklad);
    RegisterControlClass<THoverImage>("THoverImage");

    auto on = [this](const char* name, void (TfrmMain::*handler)(TObject*)) {
        Handler(name, TNotifyEvent([this, handler](TObject* sender) { (this->*handler)(sender); }));
    };
    on("FormCreate", &TfrmMain::FormCreate);
    on("tmrMainTimer", &TfrmMain::tmrMainTimer);
    on("btnStartClick", &TfrmMain::btnStartClick);
    on("btnPauzaClick", &TfrmMain::btnPauzaClick);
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
            Color()};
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
}

void TfrmMain::FormCloseQuery(TObject*, bool& CanClose)
{
    PostQuitMessage(0);
    closingFlag = 1;
    CanClose = true;
}

void TfrmMain::tmrMainTimer(TObject*)
{
    shpPlaneta->SetVisible(true);
    // Asked at the first tick, when it is first needed: some systems take a while to answer.
    if (decimalSeparator_.empty()) decimalSeparator_ = Application->CurrentBackend().DecimalSeparator();
    OrbitView view = View();
    const TickResult tick = OrbitTick(state_, view, decimalSeparator_);
    shpPlaneta->SetBounds(tick.placement.marker.X, tick.placement.marker.Y, shpPlaneta->Width(),
                          shpPlaneta->Height());
    imgVektor->SetBounds(tick.placement.overlay.X, tick.placement.overlay.Y, imgVektor->Width(),
                         imgVektor->Height());
    if (tick.readout) {
        TLabel* readouts[] = {lblT1, lblT2, lblT3};
        readouts[tick.readout->sector]->SetCaption(tick.readout->text);
    }
}

void TfrmMain::btnStartClick(TObject*)
{
    tmrMain->SetEnabled(true);
    btnPauza->SetEnabled(true);
    // A running animation always offers to pause, even when it was paused before Start.
    btnPauza->SetCaption("Pauza");
    ResetOrbit(state_);
    for (TLabel* readout : {lblT1, lblT2, lblT3}) readout->SetCaption(std::string(kResetReadout));
    ClearCanvases();
}

void TfrmMain::btnPauzaClick(TObject*)
{
    if (tmrMain->Enabled()) {
        btnPauza->SetCaption("Pokračovat");
        tmrMain->SetEnabled(false);
    } else {
        btnPauza->SetCaption("Pauza");
        tmrMain->SetEnabled(true);
    }
}

void TfrmMain::btnResetClick(TObject*)
{
    tmrMain->SetEnabled(false);
    btnPauza->SetEnabled(false);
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

// The recording stays in the executable; playback runs from a copy in a buffer of our own.
// Loaded at the first click on the loudspeaker: the start needs nothing of it.
void TfrmMain::LoadCommentary()
{
    const auto recording = FindResource("SND_KOMENT", "WAVE");
    state_.soundData = recording.data();
    state_.soundSize = static_cast<std::int32_t>(recording.size());
    if (!recording.empty()) state_.soundCopy = static_cast<std::uint8_t*>(std::calloc(recording.size(), 1));
    captions_.emplace(recording);
}

void TfrmMain::PlayCommentary()
{
    // Without the recording or its buffer the program stays silent.
    if (!state_.soundCopy) return;
    std::memcpy(state_.soundCopy, state_.soundData, state_.soundSize);
    PlaySound(state_.soundCopy, state_.soundSize, SND_MEMORY | SND_ASYNC);
}

void TfrmMain::imgVykladClick(TObject*)
{
    if (!captions_) LoadCommentary();
    // Stopping first means the buffer is never rewritten while the player reads it.
    PlaySound(nullptr, 0, 0);
    PlayCommentary();
    if (captions_->Empty()) return;
    captions_->Start(Application->NowMs());
    tmrVyklad->SetEnabled(true);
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
    const std::string& caption = captions_->Current(now);
    if (caption != lblVyklad->Caption()) lblVyklad->SetCaption(caption);
    if (!captions_->Running(now)) tmrVyklad->SetEnabled(false);
}

void TfrmMain::imgVykladMouseEnter(TObject*)
{
    imgVyklad->SetPicture(imgVykladOn->Picture());
}

void TfrmMain::imgVykladMouseLeave(TObject*)
{
    imgVyklad->SetPicture(imgVykladOff->Picture());
}
