// The application object and its message loop.
#include "platform/forms/Application.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <utility>

#include "platform/forms/Form.h"
#include "platform/forms/Timer.h"

// Never destroyed: forms left at exit must not outlive the backend they would call.
TApplication* Application = new TApplication;

void PostQuitMessage(int exitCode)
{
    Application->PostQuit(exitCode);
}

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication()
{
    DestroyForms();
}

void TApplication::Initialize(Backend& backend)
{
    // The forms go first, while backend_ still points to the backend they were made with.
    DestroyForms();
    backend_ = &backend;
    terminated_ = false;
    exitCode_ = 0;
    forcedScale_.reset();
    cursor_ = TCursor::Default;
    dirty_ = true;
    eventSinceDescribed_ = true;
}

Backend& TApplication::CurrentBackend() const
{
    assert(backend_ && "Application->Initialize(backend) must come first");
    return *backend_;
}

std::uint64_t TApplication::NowMs() const
{
    return backend_ ? backend_->NowMs() : 0;
}

// The first form added becomes the main one. When that form is removed, no remaining form takes
// its place; the next one added does.
void TApplication::AddForm(TForm* form)
{
    forms_.push_back(form);
    if (!mainForm_) mainForm_ = form;
}

void TApplication::RemoveForm(TForm* form)
{
    std::erase(forms_, form);
    if (mainForm_ == form) mainForm_ = nullptr;
    if (activeForm_ == form) activeForm_ = nullptr;
}

void TApplication::RemoveTimer(TTimer* timer)
{
    std::erase(timers_, timer);
}

TForm* TApplication::FormOf(WindowId window) const
{
    for (TForm* form : forms_)
        if (form->Handle() == window) return form;
    return nullptr;
}

// Deletes the newest form first. The loop relies on a deleted form leaving forms_ through
// RemoveForm; otherwise it would delete the same pointer again.
void TApplication::DestroyForms()
{
    while (!forms_.empty()) delete forms_.back();
    mainForm_ = nullptr;
    activeForm_ = nullptr;
}

void TApplication::PostQuit(int exitCode)
{
    // The first exit code stands: after PostQuit(2), a PostQuit(0) changes nothing. Only the flag
    // is set here; the forms live until the loop sees it.
    if (terminated_) return;
    terminated_ = true;
    exitCode_ = exitCode;
}

void TApplication::ShowException(const std::exception& e)
{
    if (backend_) backend_->ShowError(title_, e.what());
    else std::fprintf(stderr, "%s: %s\n", title_.c_str(), e.what());
}

void TApplication::ShowCursor(TCursor cursor)
{
    if (cursor == cursor_) return;
    cursor_ = cursor;
    CurrentBackend().SetCursor(cursor);
}

void TApplication::Dispatch(const BackendEvent& event)
{
    dirty_ = true;
    eventSinceDescribed_ = true;
    if (event.kind == BackendEvent::Kind::Quit) {
        Terminate();
        return;
    }
    if (event.kind == BackendEvent::Kind::ScreenChanged) {
        // Every window fits itself to the new screen; one that goes meanwhile is passed over.
        const std::vector<TForm*> forms = forms_;
        for (TForm* form : forms)
            if (std::find(forms_.begin(), forms_.end(), form) != forms_.end()) Deliver(*form, event);
        return;
    }
    // An event for a window whose form has already gone finds none and is dropped.
    if (TForm* form = FormOf(event.window)) Deliver(*form, event);
}

// An exception from a handler is shown and ends here, so one failing event does not end the
// message loop.
void TApplication::Deliver(TForm& form, const BackendEvent& event)
{
    try {
        form.HandleEvent(event);
    } catch (const std::exception& e) {
        ShowException(e);
    }
}

void TApplication::FireTimers()
{
    // One time for the whole pass: a timer that falls due while the handlers run waits for the
    // next pass.
    const std::uint64_t now = NowMs();
    const std::vector<TTimer*> timers = timers_;   // a handler may create or destroy timers
    for (TTimer* timer : timers) {
        // The copied pointer may belong to a timer an earlier handler destroyed, so it is looked
        // up before it is followed.
        if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) continue;
        if (!timer->Running() || timer->DueMs() > now) continue;
        // Set before the tick, so that a handler that throws halfway still gets its changes drawn.
        dirty_ = true;
        try {
            timer->Tick(now);
        } catch (const std::exception& e) {
            ShowException(e);
        }
    }
}

// Gives -1 when no timer runs and 0 when one is overdue. The times are compared before
// subtracting, as the unsigned difference would wrap round.
int TApplication::MsToNextTimer()
{
    const std::uint64_t now = NowMs();
    int wait = -1;
    for (const TTimer* timer : timers_) {
        if (!timer->Running()) continue;
        const int ms = timer->DueMs() > now ? int(timer->DueMs() - now) : 0;
        wait = wait < 0 ? ms : std::min(wait, ms);
    }
    return wait;
}

// Put off only while a timer comes before the description is due: the last change is always
// described, at most the period late.
bool TApplication::DescriptionDue()
{
    const std::uint64_t now = NowMs();
    const int next = MsToNextTimer();
    // With no timer running, no tick would bring a later chance, so it is due at once. Otherwise,
    // say described at 1000 with a period of 200 and now 1050: a timer in 16 ms puts it off
    // (1066), one in 150 ms does not (1200).
    const bool due = eventSinceDescribed_ || next < 0 ||
                     now + std::uint64_t(next) >= describedMs_ + std::uint64_t(CurrentBackend().DescribePeriodMs());
    if (due) {
        eventSinceDescribed_ = false;
        describedMs_ = now;
    }
    return due;
}

void TApplication::ComposeAll()
{
    // Cleared before the forms are composed, so that a change marked meanwhile is kept for another
    // frame.
    dirty_ = false;
    const bool describe = DescriptionDue();
    const std::vector<TForm*> forms = forms_;
    for (TForm* form : forms) {
        try {
            form->Compose(describe);   // runs the custom controls' Paint
        } catch (const std::exception& e) {
            ShowException(e);
        }
    }
    // The list is emptied before its tasks run: a task that adds another puts it off to the next
    // frame instead of changing the list being walked.
    for (const std::function<void()>& task : std::exchange(afterFrame_, {})) {
        try {
            task();
        } catch (const std::exception& e) {
            ShowException(e);
        }
    }
}

void TApplication::ProcessMessages()
{
    while (!terminated_) {
        const auto event = CurrentBackend().WaitEvent(0);
        if (!event) break;
        Dispatch(*event);
    }
    FireTimers();
    ComposeAll();
}

// One pass for a host that runs the loop itself. It returns the milliseconds to the next timer, -1
// for none, or kLoopEnded; the flag is tested again because the messages may have set it.
int TApplication::Turn()
{
    if (!terminated_) ProcessMessages();
    if (terminated_) {
        DestroyForms();
        return kLoopEnded;
    }
    return MsToNextTimer();   // the changes are composed already
}

int TApplication::Run()
{
    assert(mainForm_ && "Run needs a form made with CreateForm");
    Backend& backend = CurrentBackend();
    try {
        mainForm_->Show();
    } catch (const std::exception& e) {
        ShowException(e);
    }
    backend.HostLoop([this] { return Turn(); });   // does not come back where the host loops

    std::uint64_t lastCompose = 0;
    bool composed = false;
    while (!terminated_) {
        const std::uint64_t now = backend.NowMs();
        // Events and ticks may come faster than frames, so their changes gather until
        // FramePeriodMs has passed since the last one; the first frame does not wait.
        if (dirty_ && (!composed || now >= lastCompose + FramePeriodMs)) {
            ComposeAll();
            lastCompose = now;
            composed = true;
        }
        int timeout = MsToNextTimer();
        if (dirty_) {
            // The min keeps the unsigned difference from going below zero. With a period of 16 and
            // the last frame at 100, now 110 gives 6 and now 130 gives 0.
            const int toFrame = int(lastCompose + FramePeriodMs - std::min(now, lastCompose + FramePeriodMs));
            // A frame due shortly before a timer waits for its tick and shows it too: the window
            // wakes once for both (at the fastest timer, once a tick and a frame every other one).
            const bool withTick = timeout >= 0 && timeout - toFrame <= FramePeriodMs / 2;
            // With that period, a frame due in 6 ms and a timer in 10 are 4 apart, within 8, so
            // the wait stays 10; a timer in 30 would leave it at 6.
            if (!withTick) timeout = timeout < 0 ? toFrame : std::min(timeout, toFrame);
        }
        if (const auto event = backend.WaitEvent(timeout)) Dispatch(*event);
        FireTimers();
    }
    DestroyForms();
    return exitCode_;
}
