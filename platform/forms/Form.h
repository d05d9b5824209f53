// A window: a borderless form with its controls, composed in software into one frame. Its
// layout is read from the resource named after its class, type "LAYOUT", e.g.
//   Bind("btnStart", btnStart);
//   Handler("btnStartClick", [this](TObject* s) { btnStartClick(s); });
//   LoadLayout("TfrmMain");
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/Backend.h"
#include "platform/forms/Control.h"
#include "platform/forms/FormPointer.h"
#include "platform/forms/Layout.h"
#include "platform/forms/Look.h"
#include "platform/graphics/Damage.h"

class TWinControl;

// A key going down, with the modifiers held; a handler that uses the key sets it to TKey::None.
using TKeyEvent = std::function<void(TObject* Sender, TKey& Key, TShiftState Shift)>;

enum class TFormBorderStyle { None };
inline constexpr TFormBorderStyle bsNone = TFormBorderStyle::None;
// Windows that are not maximised always appear centred on the screen, drawn at the largest
// scale at which they still fit (an 800 × 600 form fills 1440 × 1080 of a 1920 × 1080 screen,
// 640 × 480 of a 640 × 480 one), or at the application's forced scale where they fit at it. The form and its
// controls keep their layout in units; the frame is composed at the screen's own pixels.
enum class TPosition { Designed, ScreenCenter };
inline constexpr TPosition poDesigned = TPosition::Designed;
inline constexpr TPosition poScreenCenter = TPosition::ScreenCenter;
enum class TWindowState { Normal, Maximized };
inline constexpr TWindowState wsNormal = TWindowState::Normal;
inline constexpr TWindowState wsMaximized = TWindowState::Maximized;

class TForm : public TComponent {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    // Binding names before LoadLayout. The control the layout creates under `name` is stored
    // in `field`; it must be of type T (or derived).
    template <class T>
    void Bind(const std::string& name, T*& field)
    {
        names_.bindings[name] = [&field, name](TComponent* c) {
            field = dynamic_cast<T*>(c);
            if (!field) throw Exception(name + " is a " + c->ClassName() + ", not the kind its field holds");
        };
    }
    void Handler(const std::string& name, TNotifyEvent handler) { names_.handlers[name] = std::move(handler); }
    void Handler(const std::string& name, TCloseQueryEvent handler) { names_.handlers[name] = std::move(handler); }
    // A control kind the layout may name besides the standard ones; T(TComponent* owner).
    template <class T>
    void RegisterControlClass(const std::string& kind)
    {
        names_.classes[kind] = [](TComponent* owner) -> TComponent* { return new T(owner); };
    }
    // How the layout's captions that are keys become texts (TLayoutReader::Caption), before LoadLayout.
    void Words(std::function<std::string(std::string_view key)> lookup) { names_.words = std::move(lookup); }
    // Reads the layout resource `className` (type "LAYOUT"). Throws Exception naming an
    // unknown kind, property, value or handler, or the missing resource.
    void LoadLayout(std::string_view className);

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style) { borderStyle_ = style; }
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state) { windowState_ = state; }
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    // The size in units the form is laid out in; a maximised form's becomes the screen's when it
    // is shown. A shown window given another size is fitted to the screen anew as for a changed
    // screen: its scale, size and place; the controls keep their places in units.
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    void SetClientSize(int width, int height);
    // The designed place on the screen, kept for the program's own use: windows that are not
    // maximised appear centred.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return clientWidth_; }    // borderless: the client area is the window
    int Height() const { return clientHeight_; }
    TRect ClientRect() const { return {0, 0, clientWidth_, clientHeight_}; }
    // Device pixels a unit: fitted to the screen when first asked and whenever the screen
    // changes (a maximised form always 1: it is laid out in the screen's pixels).
    TDeviceScale Scale() const;
    // The window's size in device pixels.
    int PixelWidth() const { return Scale().Px(clientWidth_); }
    int PixelHeight() const { return Scale().Px(clientHeight_); }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption) { caption_ = std::move(caption); }
    // Controls placed afterwards take this font unless they have their own.
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font) { font_ = font; }
    // Accepted for the layouts' sake: the frame is always composed off the screen, in the
    // window's surface, and presented when done.
    bool DoubleBuffered() const { return doubleBuffered_; }
    void SetDoubleBuffered(bool value) { doubleBuffered_ = value; }
    // Whether the taskbar and the window switcher list the window; a form that is only part of
    // another's scene stays out of them. Read when the window is made.
    bool ShowInTaskbar() const { return showInTaskbar_; }
    void SetShowInTaskbar(bool value) { showInTaskbar_ = value; }
    // Whether the form is the program's backdrop, the window behind all its others (the window
    // system keeps them in front of it). Read when the window is made.
    bool Backdrop() const { return backdrop_; }
    void SetBackdrop(bool value) { backdrop_ = value; }

    // With KeyPreview the form sees each key going down before the focused control does.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool value) { keyPreview_ = value; }
    // While a key going down is handled: it is held and this is the system's repeat of it.
    bool KeyRepeat() const { return keyRepeat_; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnActivate;
    TCloseQueryEvent OnCloseQuery;
    TKeyEvent OnKeyDown;

    bool Visible() const { return visible_; }
    // Shows the window, in front, and makes it the active one.
    void Show();
    void Hide();
    void BringToFront();
    // Makes the form the active window: in front, with the keyboard.
    void SetFocus();
    // Asks OnCloseQuery; when granted hides the form, and closing the application's main
    // form ends the message loop.
    void Close();
    bool Active() const;

    // The focused control, if any; focus goes there when the form is active.
    TWinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl* control);
    // Moves the focus to the next (or previous) tab stop after `from`, wrapping round.
    void SelectNext(TWinControl* from, bool forward);

    // The controls in creation order (the order they are drawn in, windowed ones last).
    const std::vector<TControl*>& Controls() const { return controls_; }
    // The visible controls as a screen reader should know them, in the order they are read:
    // the tab stops in tab order, then the other controls in creation order.
    std::vector<TAccessible> Describe() const;

    // The control a pointer at the client point goes to: windowed first, later above earlier.
    TControl* ControlAt(TPoint point) const;

    // The window once shown, 0 before.
    WindowId Handle() const { return handle_; }

    // For the controls and the application's loop. InvalidateRect takes units, InvalidatePixels
    // the frame's device pixels.
    void InvalidateRect(const TRect& rect);
    void InvalidatePixels(const TRect& pixels);
    void Invalidate() { InvalidateRect(ClientRect()); }
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    // A control was hidden, disabled, shown or enabled: focus, capture and hover follow.
    void ControlChanged(TControl* control);
    // A control shown over all the others for a while, as a drop-down's list, by the control it
    // belongs to: `close` hides it when another windowed control is shown (a card, a blank
    // screen over it) and when a press falls outside both. Null: none.
    void SetPopup(TControl* popup, TControl* owner, std::function<void()> close);
    // A control was shown; a press at a point of the form (units), before it goes anywhere.
    void ControlShown(TControl* control);
    void PressAt(TPoint point);
    void TrackLeave(TControl* control);
    // Composes the damaged areas straight into the window's surface and presents them, and
    // with `describe` tells a backend that mirrors the window what changed in its description.
    void Compose(bool describe);
    void HandleEvent(const BackendEvent& event);
    // Fits the window to the screen anew: its scale, size and place.
    void Refit();
    // Becomes the active window (no effect when it already is), firing OnActivate.
    void Activate();
    void Deactivate();
    void DoCreate();

    bool ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader) override;
    std::string ClassName() const override { return "TForm"; }

protected:
    // The scale changed after the controls dropped what they kept at device pixels: a form that
    // draws on their canvases draws it again.
    virtual void ScaleChanged() {}

private:
    // The scale the window has on the screen now.
    TDeviceScale FittedScale() const;
    void ApplyScale(TDeviceScale scale);
    void CreateHandle();
    void DestroyHandle();
    void KeyEvent(const BackendEvent& event);
    void AccessibleEvent(const BackendEvent& event);
    // Tells a backend that mirrors the window for screen readers what changed in it.
    void MirrorDescription();
    std::vector<TWinControl*> TabList() const;

    TLayoutNames names_;
    TFormBorderStyle borderStyle_ = bsNone;
    TPosition position_ = poDesigned;
    TWindowState windowState_ = wsNormal;
    TColor color_ = clBtnFace;
    int left_ = 0;
    int top_ = 0;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    std::string caption_;
    TFont font_;
    bool doubleBuffered_ = false;
    bool showInTaskbar_ = true;
    bool backdrop_ = false;
    bool keyPreview_ = false;
    bool keyRepeat_ = false;
    bool visible_ = false;

    std::vector<TControl*> controls_;
    TWinControl* activeControl_ = nullptr;
    struct Popup {
        TControl* shown = nullptr;
        TControl* owner = nullptr;
        std::function<void()> close;
    } popup_;
    void ClosePopup();
    FormPointer pointer_{*this};
    mutable std::optional<TDeviceScale> scale_;

    WindowId handle_ = 0;
    Damage damage_;   // in the frame's device pixels
    std::vector<TAccessible> described_;   // what the backend was last told
};
