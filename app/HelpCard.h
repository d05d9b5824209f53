// The help card: every key and mouse action of the main window, in Czech, on a card over the
// picture, in letters as large as the captions and drawn at the screen's own pixels.
#pragma once

#include "platform/forms/WinControl.h"

class THelpCard : public TWinControl {
public:
    using TWinControl::TWinControl;

    void PaintTo(const TPaintTarget& target) override;
    // A dialog named by its title, its lines as its text.
    std::optional<TAccessible> Describe() const override;
    std::string ClassName() const override { return "THelpCard"; }
};
