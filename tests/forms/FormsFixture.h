// The fixture of the toolkit's tests: a fresh off-screen backend per test and the two test
// windows, built from the layouts in res/.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/Forms.h"
#include "platform/offscreen/OffscreenBackend.h"

// Records the window messages it gets, asking for a leave notification on the first move
// after each stay, as the hover image does.
class TProbe : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    struct Received {
        unsigned msg;
        TPoint pos;
    };
    std::vector<Received> received;
    bool outside = true;

    void WndProc(TMessage& msg) override
    {
        received.push_back({msg.Msg, MousePos(msg)});
        if (msg.Msg == WM_MOUSEMOVE && outside) {
            outside = false;
            TrackMouseEvent({TME_LEAVE, this, HOVER_DEFAULT});
        }
        if (msg.Msg == WM_MOUSELEAVE) outside = true;
        TCustomControl::WndProc(msg);
    }
    int Count(unsigned msg) const
    {
        int n = 0;
        for (const Received& r : received) n += r.msg == msg;
        return n;
    }

protected:
    void Paint() override
    {
        Canvas().Brush.Color = clBlack;
        Canvas().FillRect({0, 0, Width(), Height()});
    }
};

class TfrmControls : public TForm {
public:
    explicit TfrmControls(TComponent* owner) : TForm(owner)
    {
        Bind("btnA", btnA);
        Bind("btnB", btnB);
        Bind("btnOff", btnOff);
        Bind("trbSpeed", trbSpeed);
        Bind("chbShow", chbShow);
        Bind("imgClose", imgClose);
        Bind("tmrTick", tmrTick);
        Handler("btnAClick", [this](TObject*) { log.push_back("btnA"); });
        Handler("btnBClick", [this](TObject*) { log.push_back("btnB"); });
        Handler("btnOffClick", [this](TObject*) { log.push_back("btnOff"); });
        Handler("trbSpeedChange", [this](TObject*) { log.push_back("trb" + std::to_string(trbSpeed->Position())); });
        Handler("chbShowClick", [this](TObject*) { log.push_back(chbShow->Checked() ? "chb on" : "chb off"); });
        Handler("imgCloseClick", [this](TObject*) { log.push_back("imgClose"); });
        Handler("tmrTickTimer", [this](TObject*) { ticks.push_back(Application->NowMs()); });
        Handler("FormActivate", [this](TObject*) { log.push_back("activate"); });
        Handler("FormCloseQuery", [this](TObject*, bool& canClose) {
            log.push_back("closequery");
            canClose = allowClose;
        });
        LoadLayout("TfrmControls");
    }

    TButton* btnA = nullptr;
    TButton* btnB = nullptr;
    TButton* btnOff = nullptr;
    TTrackBar* trbSpeed = nullptr;
    TCheckBox* chbShow = nullptr;
    TImage* imgClose = nullptr;
    TTimer* tmrTick = nullptr;

    std::vector<std::string> log;
    std::vector<std::uint64_t> ticks;
    bool allowClose = true;
};

class TfrmStack : public TForm {
public:
    explicit TfrmStack(TComponent* owner) : TForm(owner)
    {
        RegisterControlClass<TProbe>("TProbe");
        Bind("btnUnder", btnUnder);
        Bind("shpRed", shpRed);
        Bind("shpYellow", shpYellow);
        Bind("imgKey", imgKey);
        Bind("probe", probe);
        LoadLayout("TfrmStack");
    }

    TButton* btnUnder = nullptr;
    TShape* shpRed = nullptr;
    TShape* shpYellow = nullptr;
    TImage* imgKey = nullptr;
    TProbe* probe = nullptr;
};

class FormsTest : public ::testing::Test {
protected:
    // The forms at their designed size, so that the tests place the pointer in units; the
    // tests of scaling set their own.
    void SetUp() override
    {
        Application->Initialize(backend);
        Application->SetForcedScale(1.0);
    }
    void TearDown() override { Application->DestroyForms(); }

    // Handles what the test queued, fires due timers and presents.
    void Process() { Application->ProcessMessages(); }
    // A form of the kind made the way the program makes its forms, shown and composed.
    template <class T>
    T* Make()
    {
        T* form = nullptr;
        Application->CreateForm(form);
        form->Show();
        Process();
        return form;
    }
    // The centre of a control in its form's client pixels.
    static TPoint Centre(const TControl* c) { return {c->Left() + c->Width() / 2, c->Top() + c->Height() / 2}; }

    OffscreenBackend backend;
};
