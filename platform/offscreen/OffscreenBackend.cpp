// The off-screen backend: windows are records, frames are kept as presented, time is what the test says.
#include "platform/offscreen/OffscreenBackend.h"

#include <algorithm>
#include <cassert>
#include <iostream>
#include <stdexcept>

#include "platform/graphics/PngFile.h"

// Runs windows without a screen, on a clock that moves only as events are awaited. The input
// functions build events and Post them into queue_, which is kept sorted by due time; WaitEvent
// takes them from the front and advances now_. Each window's record holds its description, place,
// frame and last damage, and stacking_ lists the shown windows with the topmost last. Painting
// goes straight into the frame through Surface, after which Present only notes what changed.
void OffscreenBackend::Post(BackendEvent event, std::uint64_t delayMs)
{
    const std::uint64_t due = now_ + delayMs;
    // upper_bound places an event behind those due at the same time, so equal times keep their
    // posting order: with 100, 150 and 200 queued, another 150 goes in just before 200.
    const auto at = std::upper_bound(queue_.begin(), queue_.end(), due,
                                     [](std::uint64_t d, const Queued& q) { return d < q.due; });
    queue_.insert(at, Queued{due, event});
}

namespace {
BackendEvent Event(BackendEvent::Kind kind, WindowId window, TPoint pos = {})
{
    BackendEvent e;
    e.kind = kind;
    e.window = window;
    e.pos = pos;
    return e;
}
}

void OffscreenBackend::MouseMove(WindowId window, int x, int y)
{
    Post(Event(BackendEvent::Kind::MouseMove, window, {x, y}));
}

void OffscreenBackend::Wheel(WindowId window, int x, int y, int notches)
{
    BackendEvent event = Event(BackendEvent::Kind::MouseWheel, window, {x, y});
    event.value = notches;
    Post(event);
}

void OffscreenBackend::MouseDown(WindowId window, int x, int y)
{
    Post(Event(BackendEvent::Kind::MouseDown, window, {x, y}));
}

void OffscreenBackend::MouseUp(WindowId window, int x, int y)
{
    Post(Event(BackendEvent::Kind::MouseUp, window, {x, y}));
}

// The clock stands still between the three posts, so they fall due together and come out in this
// order.
void OffscreenBackend::Click(WindowId window, int x, int y)
{
    MouseMove(window, x, y);
    MouseDown(window, x, y);
    MouseUp(window, x, y);
}

void OffscreenBackend::MouseLeave(WindowId window)
{
    Post(Event(BackendEvent::Kind::MouseLeave, window));
}

void OffscreenBackend::KeyDown(WindowId window, TKey key, TShiftState shift, bool repeat)
{
    BackendEvent e = Event(BackendEvent::Kind::KeyDown, window);
    e.key = key;
    e.shift = shift;
    e.repeat = repeat;
    Post(e);
}

void OffscreenBackend::KeyUp(WindowId window, TKey key, TShiftState shift)
{
    BackendEvent e = Event(BackendEvent::Kind::KeyUp, window);
    e.key = key;
    e.shift = shift;
    Post(e);
}

void OffscreenBackend::KeyPress(WindowId window, TKey key, TShiftState shift)
{
    KeyDown(window, key, shift);
    KeyUp(window, key, shift);
}

void OffscreenBackend::Accessible(WindowId window, const std::string& target, TAccessAction action, int value)
{
    BackendEvent event = Event(BackendEvent::Kind::Accessible, window);
    event.target = target;
    event.action = action;
    event.value = value;
    Post(event);
}

// Replaces the window's whole earlier description.
void OffscreenBackend::Describe(WindowId window, std::span<const TAccessible> nodes)
{
    Get(window).described.assign(nodes.begin(), nodes.end());
}

// The pointer leads into the window's own record, so don't keep it across a Describe or
// DestroyWindow for that window. Null when no node has the id.
const TAccessible* OffscreenBackend::Node(WindowId window, const std::string& id) const
{
    for (const TAccessible& node : WindowOf(window).described)
        if (node.id == id) return &node;
    return nullptr;
}

void OffscreenBackend::CloseRequest(WindowId window)
{
    Post(Event(BackendEvent::Kind::CloseRequested, window));
}

void OffscreenBackend::Activate(WindowId window)
{
    Post(Event(BackendEvent::Kind::Activated, window));
}

// The id must come from CreateWindow and not have been destroyed since.
OffscreenBackend::Window& OffscreenBackend::Get(WindowId window)
{
    const auto it = windows_.find(window);
    assert(it != windows_.end() && "no such window");
    return it->second;
}

const OffscreenBackend::Window& OffscreenBackend::WindowOf(WindowId window) const
{
    const auto it = windows_.find(window);
    assert(it != windows_.end() && "no such window");
    return it->second;
}

bool OffscreenBackend::SaveFrame(WindowId window, const std::string& path) const
{
    return SavePng(WindowOf(window).frame, path);
}

WindowId OffscreenBackend::CreateWindow(const WindowDesc& desc)
{
    const WindowId id = nextId_++;
    Window& w = windows_[id];
    w.desc = desc;
    w.place = WindowPlace(desc, screen_);
    return id;
}

// The frame keeps its old size and pixels until Surface is next called.
void OffscreenBackend::ResizeWindow(WindowId window, int clientWidth, int clientHeight)
{
    Window& w = Get(window);
    w.desc.clientWidth = clientWidth;
    w.desc.clientHeight = clientHeight;
    w.place = WindowPlace(w.desc, screen_);
}

// The new size holds at once, while the program learns of it only when it takes the event from the
// queue.
void OffscreenBackend::ChangeScreen(int width, int height)
{
    SetScreenSize(width, height);
    BackendEvent e;
    e.kind = BackendEvent::Kind::ScreenChanged;
    Post(e);
}

// Events already queued for the window are left in the queue.
void OffscreenBackend::DestroyWindow(WindowId window)
{
    windows_.erase(window);
    std::erase(stacking_, window);
}

void OffscreenBackend::ShowWindow(WindowId window)
{
    Window& w = Get(window);
    // Showing a window again must neither list it twice nor change its place in the stacking.
    if (w.shown) return;
    w.shown = true;
    stacking_.push_back(window);
}

void OffscreenBackend::RaiseWindow(WindowId window)
{
    if (!Get(window).shown) return;
    // Taken out before being added at the end, so the window stays listed once.
    std::erase(stacking_, window);
    stacking_.push_back(window);
}

TPixels OffscreenBackend::Surface(WindowId window)
{
    Window& w = Get(window);
    // A window of a new size starts black, as a window system's new surface would.
    if (w.frame.Width() != w.desc.clientWidth || w.frame.Height() != w.desc.clientHeight)
        w.frame = TBitmap(w.desc.clientWidth, w.desc.clientHeight, clBlack);
    // The view points into the frame's own pixels; it no longer holds once the frame is replaced,
    // by a call here after a resize or by PresentColor.
    return w.frame;
}

// No pixels are copied, as the painter has already written them to the frame. Empty damage doesn't
// count as a present and leaves lastDamage as it was.
void OffscreenBackend::Present(WindowId window, std::span<const TRect> damage)
{
    Window& w = Get(window);
    if (damage.empty()) return;
    w.lastDamage.assign(damage.begin(), damage.end());
    ++w.presents;
}

// The frame takes the size given here; if that differs from the client size, the next Surface call
// replaces it with a black one.
void OffscreenBackend::PresentColor(WindowId window, int width, int height, TColor color)
{
    Window& w = Get(window);
    w.frame = TBitmap(width, height, color);
    w.lastDamage.assign(1, w.frame.BoundsRect());
    ++w.presents;
}

// A negative timeout waits without limit. At time 100 with an event due at 130, a timeout of 20
// returns nothing and leaves the clock at 120, while one of 50 returns the event at 130.
std::optional<BackendEvent> OffscreenBackend::WaitEvent(int timeoutMs)
{
    ++waits_;
    if (!queue_.empty() && (timeoutMs < 0 || queue_.front().due <= now_ + std::uint64_t(timeoutMs))) {
        // An event may be overdue, and the clock must not run backwards to meet it.
        now_ = std::max(now_, queue_.front().due);
        const BackendEvent event = queue_.front().event;
        queue_.pop_front();
        return event;
    }
    // With the queue empty, nothing could ever end this wait, so it throws instead of hanging.
    if (timeoutMs < 0) throw std::logic_error("off-screen backend: waiting for ever with no event queued");
    now_ += std::uint64_t(timeoutMs);
    return std::nullopt;
}

void OffscreenBackend::ShowError(const std::string& title, const std::string& message)
{
    errors_.push_back({title, message});
    std::cerr << "[" << title << "] " << message << '\n';
}
