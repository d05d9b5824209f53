// The place where the planet is taken by the mouse or a finger: a finger's size round the
// marker, drawing nothing. Pressed and dragged, it tells where the pointer is, in the form's
// client units, and it follows the marker without composing anything again.
#pragma once

#include <functional>

#include "platform/forms/Control.h"

class TPlanetGrip final : public TControl {
public:
    explicit TPlanetGrip(TComponent* owner);

    // A finger's size, in units, as the program's other controls for touch.
    static constexpr int kSize = 42;
    // Centred on the point, in the form's client units.
    void CentreOn(TPoint centre);

    std::function<void(TPoint formPoint)> OnDrag;   // pressed, and each move while pressed

    void PaintTo(const TPaintTarget&) override {}
    std::string ClassName() const override { return "TPlanetGrip"; }

protected:
    void MouseDown(TPoint pos) override;
    void MouseMove(TPoint pos) override;
};
