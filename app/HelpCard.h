// The help card: every key and mouse action of the main window where it runs, in Czech, on a card over the
// picture, in letters as large as the captions and drawn at the screen's own pixels.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/WinControl.h"

class THelpCard : public TWinControl {
public:
    using TWinControl::TWinControl;

    // The lines of the keys the platform gives, the card as tall as they need.
    void Loaded() override;
    void PaintTo(const TPaintTarget& target) override;
    // A dialog named by its title, its lines as its text.
    std::optional<TAccessible> Describe() const override;
    std::string ClassName() const override { return "THelpCard"; }

    struct Line {
        std::string keys;
        std::string action;
    };

private:
    std::vector<Line> lines_;
};
