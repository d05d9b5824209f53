// The backdrop: a black window covering the screen behind the main window.
#include "app/Back.h"

#include "app/Main.h"

TfrmBack* frmBack = nullptr;

TfrmBack::TfrmBack(TComponent* Owner) : TForm(Owner)
{
    Handler("FormActivate", TNotifyEvent([this](TObject* sender) { FormActivate(sender); }));
    LoadLayout("TfrmBack");
    closingFlag = 0;
}

void TfrmBack::FormActivate(TObject*)
{
    if (closingFlag != 0 || !frmMain) return;
    frmMain->Show();
    frmMain->BringToFront();
    frmMain->SetFocus();
}
