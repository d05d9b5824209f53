// The backdrop: a black window covering the screen, which brings the main window back to the
// front whenever it is activated (for instance by a click on the black area).
#pragma once

#include "platform/forms/Form.h"

class TfrmBack : public TForm {
public:
    explicit TfrmBack(TComponent* Owner);

    void FormActivate(TObject* Sender);
};

extern TfrmBack* frmBack;
