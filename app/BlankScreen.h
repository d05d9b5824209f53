// The picture blanked to black, as a presenter's key asks: a projector showing nothing while the
// class looks at the board.
#pragma once

#include <optional>

#include "platform/forms/WinControl.h"

// The whole window in black, above every control.
class TBlankScreen : public TWinControl {
public:
    using TWinControl::TWinControl;

    void PaintTo(const TPaintTarget& target) override;
    std::optional<TAccessible> Describe() const override;
    std::string ClassName() const override { return "TBlankScreen"; }
};
