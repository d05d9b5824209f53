// The application: the forms, the message loop that dispatches the backend's events, fires
// the timers and presents changed windows, and the quit message.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/Backend.h"
#include "platform/forms/Component.h"
#include "platform/forms/Picture.h"

class TForm;
class TTimer;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Starts over with the backend given: destroys forms left from before, forgets a quit and
    // a forced scale.
    void Initialize(Backend& backend);
    Backend& CurrentBackend() const;
    // The backend's clock; 0 before Initialize.
    std::uint64_t NowMs() const;

    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }
    // The windows' icon, when not empty.
    TPicture& Icon() { return icon_; }
    // Device pixels a unit for every window that is not maximised, instead of the largest
    // that fits the screen, for the windows that fit the screen at it; set before the forms
    // are made.
    std::optional<double> ForcedScale() const { return forcedScale_; }
    void SetForcedScale(std::optional<double> factor) { forcedScale_ = factor; }

    // Constructs the form, stores it in `ref`, then fires its OnCreate. The first form made
    // is the main form: Run shows it and closing it ends the program.
    template <class T>
    void CreateForm(T*& ref)
    {
        T* form = new T(this);
        ref = form;
        AddForm(form);
        form->DoCreate();
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main form and runs the message loop until the quit message, then destroys
    // the forms, last created first. Returns the quit message's exit code. Where the host owns
    // the loop (Backend::HostLoop) it does not return; the host runs Turn instead.
    int Run();
    // One turn of a loop the host runs: see LoopTurn. Destroys the forms after the quit message.
    int Turn();
    // Handles the events waiting now, fires the timers that are due and presents the changed
    // windows, without waiting. For tests, which move the clock between calls.
    void ProcessMessages();
    // Whether the quit message has come and with what code.
    bool Terminated() const { return terminated_; }
    int ExitCode() const { return exitCode_; }
    void Terminate() { PostQuit(0); }
    void PostQuit(int exitCode);

    // Runs `task` once the next frame is composed and presented: for work the first frame needs
    // none of, which would only hold it back.
    void AfterNextFrame(std::function<void()> task) { afterFrame_.push_back(std::move(task)); }

    // Tells the user about the error in a message box.
    void ShowException(const std::exception& e);

    void DestroyForms();

    // For forms and timers.
    const std::vector<TForm*>& Forms() const { return forms_; }
    TForm* FormOf(WindowId window) const;
    TForm* ActiveForm() const { return activeForm_; }
    void SetActiveForm(TForm* form) { activeForm_ = form; }
    void AddTimer(TTimer* timer) { timers_.push_back(timer); }
    void RemoveTimer(TTimer* timer);
    void RemoveForm(TForm* form);
    // Sets the cursor through the backend when it changes.
    void ShowCursor(TCursor cursor);

private:
    void AddForm(TForm* form);
    void Dispatch(const BackendEvent& event);
    // Hands the event to the form; an error it throws is shown, and the loop goes on.
    void Deliver(TForm& form, const BackendEvent& event);
    void FireTimers();
    void ComposeAll();
    // Whether this frame builds the windows' descriptions (Backend::DescribePeriodMs).
    bool DescriptionDue();
    // Milliseconds until the next timer is due (0 when one is), or -1 with no timer running.
    int MsToNextTimer();

    Backend* backend_ = nullptr;
    std::string title_;
    TPicture icon_;
    std::optional<double> forcedScale_;
    std::vector<TForm*> forms_;
    TForm* mainForm_ = nullptr;
    TForm* activeForm_ = nullptr;
    std::vector<TTimer*> timers_;
    std::vector<std::function<void()>> afterFrame_;
    TCursor cursor_ = TCursor::Default;
    bool terminated_ = false;
    bool dirty_ = true;   // something may have changed since the last compose
    bool eventSinceDescribed_ = true;
    std::uint64_t describedMs_ = 0;
    int exitCode_ = 0;
};

extern TApplication* Application;

// Ends the message loop once it gets there; Run returns the code.
void PostQuitMessage(int exitCode);

// Frames are composed and presented at most this often while the loop runs.
inline constexpr int FramePeriodMs = 16;
