// TDragHandle: a disc the pointer (a mouse or a finger) takes and drags; it does not move
// itself: its owner places it where the drag leads. For screen readers and the page's twin it
// is a slider of positions its owner names.
#pragma once

#include <functional>
#include <string>

#include "platform/forms/Shape.h"

class TDragHandle : public TShape {
public:
    explicit TDragHandle(TComponent* owner);

    // The pointer moved with the handle taken, to a point in the form's units.
    std::function<void(TPoint formPoint)> OnDrag;
    // A screen reader or the twin set the position, 0 … Max.
    std::function<void(int position)> OnSetPosition;

    // What a screen reader hears of the position, in 0 … max.
    void SetPosition(int position, int max, std::string text);

    void WndProc(TMessage& msg) override;
    std::optional<TAccessible> Describe() const override;
    void Act(TAccessAction action, int value) override;
    std::string ClassName() const override { return "TDragHandle"; }

private:
    bool dragging_ = false;
    int position_ = 0;
    int max_ = 0;
    std::string positionText_;
};
