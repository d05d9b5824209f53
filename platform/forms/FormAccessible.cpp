// A form as screen readers know it: the description of its controls in reading order, and a
// screen reader's requests.
#include "platform/forms/Form.h"

#include <algorithm>

#include "platform/forms/Application.h"
#include "platform/forms/WinControl.h"

std::vector<TAccessible> TForm::Describe() const
{
    // Tab stops keep their place in the order while disabled, so the reading order stays put.
    const auto tabPlace = [](const TControl* c) -> std::optional<int> {
        const auto* win = dynamic_cast<const TWinControl*>(c);
        if (win && win->TabStop()) return win->TabOrder();
        return std::nullopt;
    };
    // Each control's place found once, not in every comparison: the page describes the form
    // at every frame.
    struct Placed {
        int group;
        std::optional<int> tab;
        const TControl* control;
    };
    std::vector<Placed> order;
    order.reserve(controls_.size());
    for (const TControl* control : controls_) order.push_back({control->ReadingGroup(), tabPlace(control), control});
    std::stable_sort(order.begin(), order.end(), [](const Placed& a, const Placed& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.tab && b.tab) return *a.tab < *b.tab;
        return a.tab.has_value() && !b.tab.has_value();
    });
    std::vector<TAccessible> nodes;
    for (const Placed& placed : order) {
        const TControl* control = placed.control;
        if (!control->Visible()) continue;
        std::optional<TAccessible> node = control->Describe();
        if (!node) continue;
        node->id = control->Name();
        node->keys = control->AccessibleKeys();
        node->enabled = control->Enabled();
        node->focused = control == activeControl_;
        node->bounds = Scale().Rect(control->BoundsRect());
        node->group = placed.group;
        nodes.push_back(std::move(*node));
    }
    return nodes;
}

// A screen reader's request goes where a click or a key would: only to a visible, enabled
// control. The focus on a control that does not take it (a picture) leaves none shown.
void TForm::AccessibleEvent(const BackendEvent& event)
{
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [&](const TControl* c) { return c->Name() == event.target; });
    if (found == controls_.end() || !(*found)->Visible() || !(*found)->Enabled()) return;
    if (event.action != TAccessAction::Focus) {
        (*found)->Act(event.action, event.value);
    } else {
        auto* win = dynamic_cast<TWinControl*>(*found);
        SetActiveControl(win && win->CanFocus() ? win : nullptr);
    }
}

void TForm::MirrorDescription()
{
    Backend& backend = Application->CurrentBackend();
    if (!backend.MirrorsAccessibility()) return;
    std::vector<TAccessible> described = Describe();
    if (described != described_) {
        described_ = std::move(described);
        backend.Describe(handle_, described_);
    }
}
