// Forms: the window, input routing (hover, capture, focus, the pointer-leave notification),
// activation and closing, and composing the frame from the controls.
#include "platform/forms/Form.h"

#include <algorithm>
#include <cstdint>

#include "platform/forms/Application.h"
#include "platform/resources/Resources.h"
#include "platform/forms/WinControl.h"

namespace {
// More rectangles than this in one frame are composed as their union. A tick's drawing brings a
// few per band of rows it touched (BitmapCanvas.h), a dozen or two.
constexpr std::size_t kMostRects = 64;
}  // namespace

TForm::TForm(TComponent* owner) : TComponent(owner) {}

TForm::~TForm()
{
    DestroyComponents();
    for (TControl* control : controls_) control->parent_ = nullptr;   // placed here, owned elsewhere
    DestroyHandle();
    Application->RemoveForm(this);
}

void TForm::LoadLayout(std::string_view className)
{
    const auto bytes = FindResource(className, "LAYOUT");
    if (bytes.empty()) throw Exception("no layout resource " + std::string(className));
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    TLayoutReader(*this, names_).Read(text, className);
}

void TForm::SetColor(TColor color)
{
    color_ = color;
    Invalidate();
}

void TForm::SetClientWidth(int width)
{
    clientWidth_ = std::max(width, 0);
}

void TForm::SetClientHeight(int height)
{
    clientHeight_ = std::max(height, 0);
}

TDeviceScale TForm::FittedScale() const
{
    if (windowState_ == wsMaximized) return {};
    if (const std::optional<double> forced = Application->ForcedScale()) return {*forced};
    return FittingScale(Application->CurrentBackend().ScreenRect(), clientWidth_, clientHeight_);
}

TDeviceScale TForm::Scale() const
{
    if (!scale_) scale_ = FittedScale();
    return *scale_;
}

void TForm::ApplyScale(TDeviceScale scale)
{
    const bool changed = scale_ && *scale_ != scale;
    scale_ = scale;
    if (!changed) return;
    for (TControl* control : controls_) control->ScaleChanged();
    ScaleChanged();
}

void TForm::CreateHandle()
{
    Backend& backend = Application->CurrentBackend();
    const TRect screen = backend.ScreenRect();
    const bool maximized = windowState_ == wsMaximized;
    if (maximized) {
        clientWidth_ = screen.Width();
        clientHeight_ = screen.Height();
    }
    ApplyScale(FittedScale());
    WindowDesc desc;
    desc.title = Application->Title();
    desc.clientWidth = PixelWidth();
    desc.clientHeight = PixelHeight();
    desc.maximized = maximized;
    desc.inTaskbar = showInTaskbar_;
    if (!Application->Icon().Empty()) desc.icon = &Application->Icon().Graphic();
    handle_ = backend.CreateWindow(desc);
    damage_.assign(1, {0, 0, PixelWidth(), PixelHeight()});
}

void TForm::Refit()
{
    if (!handle_) return;
    Backend& backend = Application->CurrentBackend();
    if (windowState_ == wsMaximized) {
        const TRect screen = backend.ScreenRect();
        clientWidth_ = screen.Width();
        clientHeight_ = screen.Height();
    }
    ApplyScale(FittedScale());
    backend.ResizeWindow(handle_, PixelWidth(), PixelHeight());
    frame_ = TBitmap();
    damage_.assign(1, {0, 0, PixelWidth(), PixelHeight()});
}

void TForm::DestroyHandle()
{
    if (!handle_) return;
    Application->CurrentBackend().DestroyWindow(handle_);
    handle_ = 0;
    frame_ = TBitmap();
    damage_.clear();
}

void TForm::Show()
{
    if (!visible_) {
        if (!handle_) CreateHandle();
        visible_ = true;
        Application->CurrentBackend().ShowWindow(handle_);
    }
    SetFocus();
}

void TForm::Hide()
{
    if (!visible_) return;
    Deactivate();
    visible_ = false;
    hovered_ = captured_ = nullptr;
    leaveRequests_.clear();
    pointerInside_ = false;
    DestroyHandle();
}

void TForm::BringToFront()
{
    if (handle_) Application->CurrentBackend().RaiseWindow(handle_);
}

void TForm::SetFocus()
{
    if (!visible_) return;
    BringToFront();
    Activate();
}

bool TForm::Active() const
{
    return Application->ActiveForm() == this;
}

void TForm::Activate()
{
    if (Active() || !visible_) return;
    if (TForm* previous = Application->ActiveForm()) previous->Deactivate();
    Application->SetActiveForm(this);
    if (activeControl_ && activeControl_->CanFocus()) activeControl_->Invalidate();
    else SelectNext(nullptr, true);
    if (OnActivate) OnActivate(this);
}

void TForm::Deactivate()
{
    if (!Active()) return;
    Application->SetActiveForm(nullptr);
    if (activeControl_) activeControl_->Invalidate();   // its focus rectangle goes
}

void TForm::Close()
{
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    if (!canClose) return;
    Hide();
    if (Application->MainForm() == this) Application->Terminate();
}

void TForm::DoCreate()
{
    if (OnCreate) OnCreate(this);
}

void TForm::SetActiveControl(TWinControl* control)
{
    if (control == activeControl_) return;
    TWinControl* previous = activeControl_;
    activeControl_ = control;
    if (previous) previous->DoExit();
    if (control) control->DoEnter();
}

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
        node->enabled = control->Enabled();
        node->focused = control == activeControl_;
        node->bounds = Scale().Rect(control->BoundsRect());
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

std::vector<TWinControl*> TForm::TabList() const
{
    std::vector<TWinControl*> list;
    for (TControl* control : controls_)
        if (auto* win = dynamic_cast<TWinControl*>(control); win && win->TabStop() && win->CanFocus())
            list.push_back(win);
    std::stable_sort(list.begin(), list.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    return list;
}

void TForm::SelectNext(TWinControl* from, bool forward)
{
    const std::vector<TWinControl*> list = TabList();
    if (list.empty()) {
        SetActiveControl(nullptr);
        return;
    }
    const auto at = std::find(list.begin(), list.end(), from);
    const std::size_t n = list.size();
    std::size_t next;
    if (at == list.end()) next = forward ? 0 : n - 1;
    else next = (std::size_t(at - list.begin()) + (forward ? 1 : n - 1)) % n;
    SetActiveControl(list[next]);
}

TControl* TForm::ControlAt(TPoint point) const
{
    for (bool windowed : {true, false})
        for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
            if ((*it)->Windowed() == windowed && (*it)->HitTest(point)) return *it;
    return nullptr;
}

void TForm::InsertControl(TControl* control)
{
    controls_.push_back(control);
}

void TForm::RemoveControl(TControl* control)
{
    std::erase(controls_, control);
    std::erase(leaveRequests_, control);
    if (hovered_ == control) hovered_ = nullptr;
    if (captured_ == control) captured_ = nullptr;
    if (activeControl_ == control) activeControl_ = nullptr;
}

void TForm::ControlChanged(TControl* control)
{
    const bool usable = control->Visible() && control->Enabled();
    if (usable) return;
    if (captured_ == control) captured_ = nullptr;
    if (activeControl_ == control) {
        if (Active()) SelectNext(activeControl_, true);
        if (activeControl_ == control) SetActiveControl(nullptr);
    }
    if (pointerInside_) UpdateHover(ControlAt(pointer_));
}

void TForm::InvalidateRect(const TRect& rect)
{
    const TRect r = Intersect(rect, ClientRect());
    if (!r.IsEmpty()) damage_.push_back(Scale().Rect(r));
}

void TForm::InvalidatePixels(const TRect& pixels)
{
    const TRect r = Intersect(pixels, {0, 0, PixelWidth(), PixelHeight()});
    if (!r.IsEmpty()) damage_.push_back(r);
}

void TForm::TrackLeave(TControl* control)
{
    if (std::find(leaveRequests_.begin(), leaveRequests_.end(), control) == leaveRequests_.end())
        leaveRequests_.push_back(control);
    if (!dispatching_) SendLeaves();
}

void TForm::SendLeaves()
{
    // Each request is answered once; a handler may ask again or change the list.
    for (std::size_t i = 0; i < leaveRequests_.size();) {
        TControl* control = leaveRequests_[i];
        if (pointerInside_ && control == hovered_) {
            ++i;
            continue;
        }
        leaveRequests_.erase(leaveRequests_.begin() + std::ptrdiff_t(i));
        TMessage msg{WM_MOUSELEAVE};
        control->WndProc(msg);
    }
}

void TForm::UpdateHover(TControl* hovered)
{
    hovered_ = hovered;
    Application->ShowCursor(hovered ? hovered->Cursor() : crDefault);
}

void TForm::SendMouse(TControl* control, unsigned msg, TPoint formPoint, bool leftHeld)
{
    TMessage m{msg, leftHeld ? MK_LBUTTON : 0,
               MakeMouseLParam({formPoint.X - control->Left(), formPoint.Y - control->Top()})};
    control->WndProc(m);
}

void TForm::HandleEvent(const BackendEvent& event)
{
    dispatching_ = true;
    try {
        switch (event.kind) {
        case BackendEvent::Kind::MouseMove:
        case BackendEvent::Kind::MouseDown:
        case BackendEvent::Kind::MouseUp:
        case BackendEvent::Kind::MouseLeave: MouseEvent(event); break;
        case BackendEvent::Kind::KeyDown:
        case BackendEvent::Kind::KeyUp: KeyEvent(event); break;
        case BackendEvent::Kind::Accessible: AccessibleEvent(event); break;
        case BackendEvent::Kind::Activated: Activate(); break;
        case BackendEvent::Kind::CloseRequested: Close(); break;
        case BackendEvent::Kind::Exposed: Invalidate(); break;
        case BackendEvent::Kind::ScreenChanged: Refit(); break;
        case BackendEvent::Kind::Quit: break;   // the application's
        }
    } catch (...) {
        dispatching_ = false;
        throw;
    }
    dispatching_ = false;
    SendLeaves();
}

void TForm::MouseEvent(const BackendEvent& event)
{
    if (event.kind == BackendEvent::Kind::MouseLeave) {
        pointerInside_ = false;
        hovered_ = nullptr;
        return;
    }
    const TPoint pos = Scale().ToLayout(event.pos);
    pointer_ = pos;
    pointerInside_ = true;
    UpdateHover(ControlAt(pos));
    switch (event.kind) {
    case BackendEvent::Kind::MouseMove:
        if (TControl* target = captured_ ? captured_ : hovered_)
            SendMouse(target, WM_MOUSEMOVE, pos, captured_ != nullptr);
        break;
    case BackendEvent::Kind::MouseDown:
        if (!Active()) {
            // A click activates the window, as a window manager would.
            BringToFront();
            Activate();
        }
        if (event.button == 1 && hovered_) {
            captured_ = hovered_;
            SendMouse(captured_, WM_LBUTTONDOWN, pos, true);
        }
        break;
    case BackendEvent::Kind::MouseUp:
        if (event.button == 1) {
            TControl* target = captured_ ? captured_ : hovered_;
            captured_ = nullptr;
            if (target) SendMouse(target, WM_LBUTTONUP, pos, false);
        }
        break;
    default: break;
    }
}

void TForm::KeyEvent(const BackendEvent& event)
{
    const bool down = event.kind == BackendEvent::Kind::KeyDown;
    TKey key = event.key;
    if (down && keyPreview_ && OnKeyDown) {
        OnKeyDown(this, key, event.shift);
        if (key == TKey::None) return;
    }
    if (down && key == TKey::F4 && event.shift.Alt) {
        Close();
        return;
    }
    if (down && key == TKey::Tab) {
        SelectNext(activeControl_, !event.shift.Shift);
        return;
    }
    if (!activeControl_ || !activeControl_->CanFocus()) return;
    if (down) activeControl_->KeyDown(key, event.shift);
    else activeControl_->KeyUp(key, event.shift);
}

void TForm::Compose()
{
    if (!visible_ || !handle_) return;
    Backend& backend = Application->CurrentBackend();
    if (backend.MirrorsAccessibility()) {
        std::vector<TAccessible> described = Describe();
        if (described != described_) {
            described_ = std::move(described);
            backend.Describe(handle_, described_);
        }
    }
    for (TControl* control : controls_) control->PrepareCompose();
    if (damage_.empty()) return;
    if (controls_.empty()) {
        // Nothing on it but its colour (the backdrop): no frame to keep.
        damage_.clear();
        Application->CurrentBackend().PresentColor(handle_, PixelWidth(), PixelHeight(), color_);
        return;
    }
    if (frame_.Empty()) frame_ = TBitmap(PixelWidth(), PixelHeight(), color_);

    // Overlapping rectangles become one where that composes no more pixels than the two would,
    // so that few pixels are composed twice and a staircase of bands stays a staircase; many
    // become their union.
    auto area = [](const TRect& r) { return std::int64_t(r.Width()) * r.Height(); };
    std::vector<TRect> rects;
    for (const TRect& r : damage_) {
        TRect merged = Intersect(r, frame_.BoundsRect());   // the window keeps the size it was made with
        if (merged.IsEmpty()) continue;
        for (bool again = true; again;) {
            again = false;
            for (auto it = rects.begin(); it != rects.end(); ++it)
                if (!Intersect(*it, merged).IsEmpty() && area(Union(*it, merged)) <= area(*it) + area(merged)) {
                    merged = Union(merged, *it);
                    rects.erase(it);
                    again = true;
                    break;
                }
        }
        rects.push_back(merged);
    }
    if (rects.size() > kMostRects) {
        TRect all;
        for (const TRect& r : rects) all = Union(all, r);
        rects.assign(1, all);
    }
    damage_.clear();
    if (rects.empty()) return;

    const TDeviceScale scale = Scale();
    for (const TRect& r : rects) {
        TBitmap part(r.Width(), r.Height(), color_);
        const TPaintTarget target{part, scale, {r.Left, r.Top}};
        for (bool windowed : {false, true})
            for (TControl* control : controls_) {
                if (control->Visible() && control->Windowed() == windowed
                    && !Intersect(scale.Rect(control->BoundsRect()), r).IsEmpty())
                    control->PaintTo(target);
            }
        for (int y = 0; y < r.Height(); ++y)
            std::copy(part.Row(y), part.Row(y) + r.Width(), frame_.Row(r.Top + y) + r.Left);
    }
    Application->CurrentBackend().Present(handle_, frame_, rects);
}

bool TForm::ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader)
{
    if (name == "BorderStyle") SetBorderStyle(reader.Enum<TFormBorderStyle>(value, {{"bsNone", bsNone}}));
    else if (name == "Position")
        SetPosition(reader.Enum<TPosition>(value, {{"poDesigned", poDesigned}, {"poScreenCenter", poScreenCenter}}));
    else if (name == "WindowState")
        SetWindowState(reader.Enum<TWindowState>(value, {{"wsNormal", wsNormal}, {"wsMaximized", wsMaximized}}));
    else if (name == "Color") SetColor(reader.Color(value));
    else if (name == "ClientWidth") SetClientWidth(reader.Integer(value));
    else if (name == "ClientHeight") SetClientHeight(reader.Integer(value));
    else if (name == "Left") left_ = reader.Integer(value);
    else if (name == "Top") top_ = reader.Integer(value);
    else if (name == "Caption") SetCaption(reader.String(value));
    else if (name == "DoubleBuffered") SetDoubleBuffered(reader.Boolean(value));
    else if (name == "ShowInTaskbar") SetShowInTaskbar(reader.Boolean(value));
    else if (name == "OnCreate") OnCreate = reader.NotifyHandler(value);
    else if (name == "OnActivate") OnActivate = reader.NotifyHandler(value);
    else if (name == "OnCloseQuery") OnCloseQuery = reader.CloseQueryHandler(value);
    else if (name.starts_with("Font.")) return reader.FontProperty(name, value, font_);
    else return TComponent::ReadProperty(name, value, reader);
    return true;
}

bool TrackMouseEvent(const TTrackMouseEvent& request)
{
    if (!(request.Flags & TME_LEAVE) || !request.Track || !request.Track->Parent()) return false;
    request.Track->Parent()->TrackLeave(request.Track);
    return true;
}
