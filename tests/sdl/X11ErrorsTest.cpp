// X errors under the SDL backend: SDL's wake-up message to a window that is already gone does
// not end the program, neither while the backend runs nor after it has closed the display (when
// SDL has put back the handler it found); every other X error still does. Each case runs in a
// child process, since the errors that count end it. Needs DISPLAY.
#include "platform/sdl/SdlBackend.h"
#include "tests/sdl/XDisplay.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <unistd.h>

#include <memory>

namespace {

// A window id the server gave out and has taken back.
Window GoneWindow(Display* display)
{
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(display, window);
    XSync(display, False);
    return window;
}

// A client message like SDL's wake-up; the server answers BadWindow.
void SendToGoneWindow(Display* display)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.format = 8;
    XSendEvent(display, GoneWindow(display), False, NoEventMask, &event);
    XSync(display, False);
}

// Another request about the same kind of window; again BadWindow.
void MapGoneWindow(Display* display)
{
    XMapWindow(display, GoneWindow(display));
    XSync(display, False);
}

enum class When { Running, Closed };

// Starts the backend, closes it again when asked, then runs `request` on a connection of its own.
void AfterBackend(When when, void (*request)(Display*))
{
    std::unique_ptr<Backend> backend = CreateSdlBackend();
    if (when == When::Closed) backend.reset();
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) _exit(2);
    request(display);
    _exit(0);
}

class X11Errors : public testing::TestWithParam<When> {
protected:
    void SetUp() override
    {
        if (!HasXDisplay()) GTEST_SKIP() << kNoXDisplay;
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_P(X11Errors, AWakeUpMessageToAGoneWindowIsHarmless)
{
    EXPECT_EXIT(AfterBackend(GetParam(), SendToGoneWindow), testing::ExitedWithCode(0), "");
}

TEST_P(X11Errors, AnyOtherErrorEndsTheProgramWithXlibsMessage)
{
    EXPECT_EXIT(AfterBackend(GetParam(), MapGoneWindow), testing::ExitedWithCode(1), "BadWindow");
}

INSTANTIATE_TEST_SUITE_P(Backend, X11Errors, testing::Values(When::Running, When::Closed),
                         [](const testing::TestParamInfo<When>& param) {
                             return param.param == When::Running ? "WhileRunning" : "AfterClosing";
                         });

}  // namespace
