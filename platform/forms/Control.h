// The base of everything placed on a form: bounds, visibility, enabled state, cursor, mouse
// messages and painting into the form's composed frame.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/forms/Accessible.h"
#include "platform/forms/Backend.h"
#include "platform/forms/Component.h"
#include "platform/forms/Messages.h"
#include "platform/forms/Paint.h"
#include "platform/graphics/Bitmap.h"
#include "platform/text/Font.h"

class TForm;

inline constexpr TCursor crDefault = TCursor::Default;
inline constexpr TCursor crHandPoint = TCursor::HandPoint;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    // The form the control is shown on; the form lists it from then on, in that order.
    TForm* Parent() const { return parent_; }
    void SetParent(TForm* parent);

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
    // Moves and sizes the control; the old and the new area are composed again.
    virtual void SetBounds(int left, int top, int width, int height);
    // In the form's client pixels.
    TRect BoundsRect() const { return bounds_; }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

    // The font of the control's caption; until one is set, the form's font when it is placed.
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    // Windowed controls lie above all the others, take the keyboard focus and get a tab order.
    virtual bool Windowed() const { return false; }

    // Whether the form point (client pixels) hits the control: visible, enabled, inside.
    virtual bool HitTest(TPoint formPoint) const;

    // Asks for the control's area to be composed again.
    virtual void Invalidate();

    // Receives the window messages (mouse, in the control's pixels); the default processing
    // turns them into MouseDown, MouseMove, MouseUp and Click. Derived controls that look at a
    // message pass it on to the inherited WndProc.
    virtual void WndProc(TMessage& msg);

    // Draws the control into the target, a part of the form's frame: only within the control's
    // own bounds there (its BoundsRect in the target's pixels), clipped to the target.
    virtual void PaintTo(const TPaintTarget& target) = 0;
    // Whether PaintTo sets every pixel of the control's bounds, so that nothing beneath it need
    // be painted there. Asked after PrepareCompose.
    virtual bool Opaque() const { return false; }
    // The form's scale changed: whatever the control keeps at device pixels is made anew.
    virtual void ScaleChanged() {}
    // The scale the control is drawn at: its form's.
    TDeviceScale DeviceScale() const;
    // Called before each compose of the form: a control whose pixels changed by other means
    // (a canvas drawn on) invalidates those areas here.
    virtual void PrepareCompose() {}

    // Fired by a left click: press and release over the control.
    TNotifyEvent OnClick;

    // For screen readers: the name of a control whose caption does not say what it is (a
    // picture that works as a button), and whether its text is read out at every change.
    const std::string& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(std::string name) { accessibleName_ = std::move(name); }
    // The keys that do the same as a click wherever the focus is, for a reader to name.
    const std::vector<TKey>& AccessibleKeys() const { return accessibleKeys_; }
    void SetAccessibleKeys(std::vector<TKey> keys) { accessibleKeys_ = std::move(keys); }
    bool AccessibleLive() const { return accessibleLive_; }
    void SetAccessibleLive(bool live) { accessibleLive_ = live; }
    // Screen readers read the groups in turn, the lowest first, each in tab order and then its
    // pictures and texts: a panel beside the window can be read after all of the window.
    int ReadingGroup() const { return readingGroup_; }
    void SetReadingGroup(int group) { readingGroup_ = group; }
    // The control as a screen reader should know it, nullopt for one it need not hear of (a
    // picture without a name, a shape); the form fills in the id, the focus and the bounds. By
    // default a control with an accessible name is an image button if it has a click handler,
    // else a picture described in words.
    virtual std::optional<TAccessible> Describe() const;
    // A screen reader's request, carried out as the click or the key would be. By default a
    // press is a click.
    virtual void Act(TAccessAction action, int value);

    bool ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader) override;
    std::string ClassName() const override { return "TControl"; }

protected:
    virtual void MouseDown(TPoint pos);
    virtual void MouseMove(TPoint pos);
    virtual void MouseUp(TPoint pos);
    // The wheel turned `notches` with the pointer over the control, positive away from the user.
    virtual void MouseWheel(TPoint pos, int notches);
    // Fires OnClick.
    virtual void Click();

    // Moves or sizes the control without asking for any area to be composed again: for a
    // control that works out itself what its move changes on screen.
    void PlaceWithoutRepaint(const TRect& bounds) { bounds_ = bounds; }

    // True between a left press on the control and its release.
    bool MousePressed() const { return pressed_; }
    // Whether a point in the control's pixels lies inside it.
    bool Inside(TPoint pos) const { return pos.X >= 0 && pos.Y >= 0 && pos.X < Width() && pos.Y < Height(); }

    // The font was set (a label with AutoSize fits its text again).
    virtual void FontChanged() {}
    // The area of the control's units to compose again.
    void InvalidateRect(const TRect& rect);
    // The same in device pixels from the control's top-left corner, for what is drawn at them.
    void InvalidatePixels(const TRect& pixels);

private:
    friend class TForm;
    TForm* parent_ = nullptr;
    TRect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    bool pressed_ = false;
    TCursor cursor_ = crDefault;
    TFont font_;
    bool parentFont_ = true;
    std::string accessibleName_;
    std::vector<TKey> accessibleKeys_;
    bool accessibleLive_ = false;
    int readingGroup_ = 0;
};
