// Forms: the window's life (made from its layout, fitted to the screen, shown, activated and
// closed) and where each event of its window goes. Focus, the pointer, the accessibility
// description and composing the frame have files of their own (Form*.cpp, FormPointer.h).
#include "platform/forms/Form.h"

#include <algorithm>

#include "platform/forms/Application.h"
#include "platform/resources/Resources.h"
#include "platform/forms/WinControl.h"

// Runs a form's window from creation to closing and hands its events to the pointer, the keyboard
// or the form itself. Client sizes are kept in the form's units and turned into device pixels by
// one scale, which is settled again whenever the window is created or refitted. Show creates the
// window and Hide destroys it, so the form outlives its windows. Controls are listed in the order
// they were placed, and the focus and pointer state refer to them by plain pointers that
// RemoveControl clears.
TForm::TForm(TComponent* owner) : TComponent(owner) {}

TForm::~TForm()
{
    // Done here and not left to the base destructor, because each dying control calls
    // RemoveControl, which needs controls_ and pointer_ still alive.
    DestroyComponents();
    // Without this, a control that outlives the form would call back into it from its own
    // destructor.
    for (TControl* control : controls_) control->parent_ = nullptr;   // placed here, owned elsewhere
    DestroyHandle();
    Application->RemoveForm(this);
}

void TForm::LoadLayout(std::string_view className)
{
    const auto bytes = FindResource(className, "LAYOUT");
    if (bytes.empty()) throw Exception("no layout resource " + std::string(className));
    // The bytes carry no terminator to rely on, so the length goes with them.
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
    SetClientSize(width, clientHeight_);
}

void TForm::SetClientHeight(int height)
{
    SetClientSize(clientWidth_, height);
}

void TForm::SetClientSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == clientWidth_ && height == clientHeight_) return;
    clientWidth_ = width;
    clientHeight_ = height;
    // A maximized window takes its size from the screen, and a form without a window uses the new
    // size when one is created.
    if (handle_ && windowState_ != wsMaximized) Refit();
}

TDeviceScale TForm::FittedScale() const
{
    // The client size is the screen's own here, so no fitting is done and the default scale
    // serves.
    if (windowState_ == wsMaximized) return {};
    const TDeviceScale fits = FittingScale(Application->CurrentBackend().ScreenRect(), clientWidth_, clientHeight_);
    // A forced scale at which the window would reach off the screen gives way to the one that fits.
    if (const std::optional<double> forced = Application->ForcedScale(); forced && *forced <= fits.factor)
        return {*forced};
    return fits;
}

TDeviceScale TForm::Scale() const
{
    // Worked out at the first request and then kept, so everything drawn uses the same scale until
    // ApplyScale replaces it.
    if (!scale_) scale_ = FittedScale();
    return *scale_;
}

void TForm::ApplyScale(TDeviceScale scale)
{
    // A first scale counts as no change: controls get theirs through Scale(), which would have
    // stored one.
    const bool changed = scale_ && *scale_ != scale;
    // Stored before the controls are told, so that they read the new scale in ScaleChanged.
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
    // Settled before the scale and the pixel size below, which are worked out from the client
    // size.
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
    desc.backdrop = backdrop_;
    desc.inTaskbar = showInTaskbar_;
    if (!Application->Icon().Empty()) desc.icon = &Application->Icon().Graphic();
    handle_ = backend.CreateWindow(desc);
    damage_.Clear();
    // A new window shows nothing yet, so its whole area, in device pixels, replaces any damage
    // noted before.
    damage_.Add({0, 0, PixelWidth(), PixelHeight()});
}

void TForm::Refit()
{
    if (!handle_) return;
    Backend& backend = Application->CurrentBackend();
    // The screen may have changed since the window was made, so its size is asked for again.
    if (windowState_ == wsMaximized) {
        const TRect screen = backend.ScreenRect();
        clientWidth_ = screen.Width();
        clientHeight_ = screen.Height();
    }
    ApplyScale(FittedScale());
    backend.ResizeWindow(handle_, PixelWidth(), PixelHeight());
    damage_.Clear();
    damage_.Add({0, 0, PixelWidth(), PixelHeight()});
}

void TForm::DestroyHandle()
{
    if (!handle_) return;
    Application->CurrentBackend().DestroyWindow(handle_);
    // Zero stands for no window; Show, Refit and BringToFront test for it.
    handle_ = 0;
    damage_.Clear();
}

void TForm::Show()
{
    if (!visible_) {
        if (!handle_) CreateHandle();
        // Set before SetFocus, which does nothing for a hidden form. A form already shown is just
        // raised and activated.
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
    pointer_.Reset();
    // The window goes rather than being hidden, so the next Show makes one from the properties as
    // they are by then.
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
    // Fires OnActivate only on a real change: a second Activated event for the active form ends
    // here.
    if (Active() || !visible_) return;
    if (TForm* previous = Application->ActiveForm()) previous->Deactivate();
    Application->SetActiveForm(this);
    // A control that had the focus before keeps it and is redrawn to show it; otherwise SelectNext
    // looks for one from the start.
    if (activeControl_ && activeControl_->CanFocus()) activeControl_->Invalidate();
    else SelectNext(nullptr, true);
    if (OnActivate) OnActivate(this);
}

void TForm::Deactivate()
{
    if (!Active()) return;
    Application->SetActiveForm(nullptr);
    // activeControl_ itself is kept, so Activate can return the focus to the same control.
    if (activeControl_) activeControl_->Invalidate();   // its focus rectangle goes
}

void TForm::Close()
{
    // Without a handler the form closes; a handler refuses by setting the flag to false, and
    // nothing has been changed by then.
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

TControl* TForm::ControlAt(TPoint point) const
{
    // Windowed controls lie above the others, so they are tried first. Each pass runs backwards
    // because a control placed later lies on top. Hidden and disabled controls fail HitTest, so
    // the point falls through to what is beneath.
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
    // The pointer state and the focus must let go as well, since the control may be in the middle
    // of its destruction.
    pointer_.Forget(control);
    if (activeControl_ == control) activeControl_ = nullptr;
}

void TForm::SetPopup(TControl* popup, TControl* owner, std::function<void()> close)
{
    popup_ = {popup, owner, std::move(close)};
}

void TForm::ClosePopup()
{
    if (!popup_.shown) return;
    // Taken out and cleared before the call, so a close function that leads back here finds no
    // popup and does not run twice. SetPopup must be given a callable function, as calling an
    // empty one throws.
    const std::function<void()> close = std::move(popup_.close);
    popup_ = {};
    close();
}

void TForm::ControlShown(TControl* control)
{
    // The popup's own appearance must not close it, and controls that are not windowed lie beneath
    // it anyway.
    if (control != popup_.shown && control->Windowed()) ClosePopup();
}

void TForm::PressAt(TPoint point)
{
    if (!popup_.shown) return;
    // A press on the owner is left to the owner: if the popup were closed here first, an owner
    // that toggles it would open it again.
    for (const TControl* c : {popup_.shown, popup_.owner})
        if (c->BoundsRect().Contains(point)) return;
    ClosePopup();
}

void TForm::ControlChanged(TControl* control)
{
    const bool usable = control->Visible() && control->Enabled();
    // Only the loss of use matters here; a control shown or enabled again does not take the focus
    // back.
    if (usable) return;
    pointer_.Unusable(control);
    if (activeControl_ == control) {
        if (Active()) SelectNext(activeControl_, true);
        // SelectNext may find no other control, and an inactive form does not search at all;
        // either way an unusable control must not keep the focus.
        if (activeControl_ == control) SetActiveControl(nullptr);
    }
}

void TForm::TrackLeave(TControl* control)
{
    pointer_.TrackLeave(control);
}

void TForm::HandleEvent(const BackendEvent& event)
{
    // Leave messages are held while the event is handled and sent at the end, so they do not
    // arrive in the middle of a handler's work.
    pointer_.HoldLeaves(true);
    try {
        switch (event.kind) {
        case BackendEvent::Kind::MouseMove:
        case BackendEvent::Kind::MouseDown:
        case BackendEvent::Kind::MouseUp:
        case BackendEvent::Kind::MouseLeave:
        case BackendEvent::Kind::MouseCancel:
        case BackendEvent::Kind::MouseWheel: pointer_.Event(event); break;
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
        // Lifted on this path too, or one throwing handler would leave the messages held for later
        // events.
        pointer_.HoldLeaves(false);
        throw;
    }
    pointer_.HoldLeaves(false);
    pointer_.SendLeaves();
}

bool TForm::ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader)
{
    // Width and height arrive as separate properties, each applied with the other's present value.
    // Font properties go straight into font_, and controls copy that when placed, so they must be
    // read before the controls are placed to reach them.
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
    else if (name == "Caption") SetCaption(reader.Caption(value));
    else if (name == "DoubleBuffered") SetDoubleBuffered(reader.Boolean(value));
    else if (name == "ShowInTaskbar") SetShowInTaskbar(reader.Boolean(value));
    else if (name == "Backdrop") SetBackdrop(reader.Boolean(value));
    else if (name == "OnCreate") OnCreate = reader.NotifyHandler(value);
    else if (name == "OnActivate") OnActivate = reader.NotifyHandler(value);
    else if (name == "OnCloseQuery") OnCloseQuery = reader.CloseQueryHandler(value);
    else if (name.starts_with("Font.")) return reader.FontProperty(name, value, font_);
    else return TComponent::ReadProperty(name, value, reader);
    return true;
}
