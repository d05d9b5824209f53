// The main window: the orbit picture with its sectors and readouts, the planet and its
// velocity arrow, the animation controls and the spoken commentary with its captions.
#pragma once

#include <optional>
#include <string>

#include "app/Commentary.h"
#include "controls/Hoverimage.h"
#include "platform/forms/Button.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Shape.h"
#include "platform/forms/Timer.h"
#include "platform/forms/TrackBar.h"
#include "render/OrbitView.h"
#include "sim/OrbitState.h"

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
    TButton* btnReset = nullptr;
    TTrackBar* trbRychlost = nullptr;
    TCheckBox* chbRychlost = nullptr;
    TTimer* tmrMain = nullptr;
    TTimer* tmrVyklad = nullptr;

    void FormCreate(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormKeyDown(TObject* Sender, TKey& Key, TShiftState Shift);
    void tmrMainTimer(TObject* Sender);
    void btnStartClick(TObject* Sender);
    void btnPauzaClick(TObject* Sender);
    void btnResetClick(TObject* Sender);
    void trbRychlostChange(TObject* Sender);
    void chbRychlostClick(TObject* Sender);
    void Image1Click(TObject* Sender);
    void imgVykladClick(TObject* Sender);
    void imgVykladMouseEnter(TObject* Sender);
    void imgVykladMouseLeave(TObject* Sender);
    void tmrVykladTimer(TObject* Sender);

    const OrbitState& Orbit() const { return state_; }

protected:
    void ScaleChanged() override;

private:
    void BindLayout();
    // What Start does to the animation, without moving the focus.
    void StartRevolution();
    // The animation runs or has drawn at least one step since the program or Start began.
    bool RevolutionBegun() const;
    void StopCommentary();
    void ShowCaption();
    void ShowLoudspeaker();
    void ClearCanvases();
    void ShowResetReadouts();
    void DescribePicture();
    const std::string& DecimalSeparator();
    OrbitView View();

    OrbitState state_;
    std::string decimalSeparator_;   // of the user's locale, for the readouts
    // Made at the first click on the loudspeaker: the start needs nothing of the recording.
    std::optional<Commentary> commentary_;
    TFont captionFont_;               // the caption's designed lettering
    bool pointerOnLoudspeaker_ = false;
    bool revolutionClosed_ = false;   // since Start: the canvas holds a whole revolution
    bool started_ = false;            // Start was pressed
};

extern TfrmMain* frmMain;

// 1 once the main window has been asked to close; the backdrop then leaves it alone.
extern int closingFlag;
