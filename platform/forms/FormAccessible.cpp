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
    std::vector<TControl*> order = controls_;
    std::stable_sort(order.begin(), order.end(), [&](const TControl* a, const TControl* b) {
        if (a->ReadingGroup() != b->ReadingGroup()) return a->ReadingGroup() < b->ReadingGroup();
        const std::optional<int> pa = tabPlace(a), pb = tabPlace(b);
        if (pa && pb) return *pa < *pb;
        return pa.has_value() && !pb.has_value();
    });
    std::vector<TAccessible> nodes;
    for (const TControl* control : order) {
        if (!control->Visible()) continue;
        std::optional<TAccessible> node = control->Describe();
        if (!node) continue;
        node->id = control->Name();
        node->keys = control->AccessibleKeys();
        node->enabled = control->Enabled();
        node->focused = control == activeControl_;
        node->bounds = Scale().Rect(control->BoundsRect());
        node->group = control->ReadingGroup();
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
