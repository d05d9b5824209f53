// The application's loop: timers, quitting, closing and activating windows.
#include "tests/forms/FormsFixture.h"

#include <clocale>

namespace {

using Log = std::vector<std::string>;

// The timer has no owning form, so the fixture holds it and a test can drive it with nothing but
// the clock. The tick handler writes into the fixture, where the tests read the times back.
class TimerTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        timer = std::make_unique<TTimer>(nullptr);
        // Switched off until a test enables it, so that the countdown starts at a moment the test
        // knows.
        timer->SetEnabled(false);
        // Records the clock's absolute time, not the time since enabling; a test that does not
        // start at 0 has to subtract its own start.
        timer->OnTimer = [this](TObject*) { ticks.push_back(backend.NowMs()); };
    }
    void TearDown() override
    {
        // The reverse of SetUp: the timer goes before the base fixture takes down what it had set
        // up.
        timer.reset();
        FormsTest::TearDown();
    }
    // Moves the clock a millisecond at a time, handling what falls due.
    void RunFor(std::uint64_t ms)
    {
        // Single steps let a tick be handled in the millisecond it falls due. One long Advance
        // would fold several due ticks into one, as LateTickComesOnceAndTheNextOneIntervalAfterIt
        // shows.
        for (std::uint64_t i = 0; i < ms; ++i) {
            backend.Advance(1);
            Process();
        }
    }

    std::unique_ptr<TTimer> timer;
    std::vector<std::uint64_t> ticks;
};

// Runs one timer through three intervals and compares complete lists of ticks, so an extra tick
// fails as surely as a missing one. Interval 1 must give the same list as interval 10: 10, 20, 30.
TEST_F(TimerTest, TicksEveryIntervalButNeverFasterThan10ms)
{
    struct Case {
        unsigned interval;
        std::vector<std::uint64_t> ticks;
    };
    const Case cases[] = {{50, {50, 100, 150}}, {10, {10, 20, 30}}, {1, {10, 20, 30}}};
    for (const Case& c : cases) {
        ticks.clear();
        const std::uint64_t start = backend.NowMs();
        timer->SetInterval(c.interval);
        timer->SetEnabled(true);
        // Runs exactly to the last expected tick: 150 ms for interval 50, 30 ms for the other two.
        RunFor(c.ticks.back());
        timer->SetEnabled(false);
        // The clock runs on between the cases. The second starts at 150, so its raw ticks 160, 170
        // and 180 become 10, 20 and 30.
        for (auto& t : ticks) t -= start;
        EXPECT_EQ(ticks, c.ticks) << "interval " << c.interval;
    }
}

// Ticks missed while nobody processes events are not made up for. After the jump to 1000 one tick
// comes, and the next is counted from its handling: nothing at 1049, a tick at 1050.
TEST_F(TimerTest, LateTickComesOnceAndTheNextOneIntervalAfterIt)
{
    timer->SetInterval(50);
    timer->SetEnabled(true);
    backend.Advance(1000);   // twenty intervals pass unnoticed
    Process();
    EXPECT_EQ(ticks, std::vector<std::uint64_t>{1000});
    RunFor(49);
    EXPECT_EQ(ticks.size(), 1u);
    RunFor(1);
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{1000, 1050}));
}

// Setting a property to the value it already has still restarts the countdown. Enabled at 0, the
// tick is due at 50; the interval set again at 40 moves it to 90, and enabling again at 80 moves
// it to 130. Hence nothing at 129 and the single tick at 130.
TEST_F(TimerTest, ChangingIntervalOrEnabledRestartsTheCountdown)
{
    timer->SetInterval(50);
    timer->SetEnabled(true);
    RunFor(40);
    timer->SetInterval(50);
    RunFor(40);
    EXPECT_TRUE(ticks.empty());
    timer->SetEnabled(true);
    RunFor(49);
    EXPECT_TRUE(ticks.empty());
    RunFor(1);
    EXPECT_EQ(ticks, std::vector<std::uint64_t>{130});
    // The timer is still enabled here, so it is the zero interval alone that keeps the next 100 ms
    // quiet.
    timer->SetInterval(0);
    RunFor(100);
    EXPECT_EQ(ticks.size(), 1u) << "interval 0 stops it";
}

// A page describes its window a few times a second while only a timer changes it: no two
// descriptions of a running count closer than the period, none more than the period behind,
// one at once after a key, and the last count at the very tick the timer stops. A timer slower
// than the period has every change described at once.
TEST_F(TimerTest, WhileOnlyATimerChangesTheWindowItIsDescribedAtMostOnceAPeriod)
{
    constexpr std::uint64_t kPeriod = 250;
    backend.SetDescribePeriodMs(int(kPeriod));
    // One interval lies below the period and one above it. At 16 ms the twelve ticks take 192 ms,
    // less than one period, so the key and the stop are what bring descriptions; at 400 ms every
    // tick is described as it comes.
    for (const unsigned interval : {16u, 400u}) {
        SCOPED_TRACE(::testing::Message() << "interval " << interval);
        TForm* form = nullptr;
        Application->CreateForm(form);
        auto* count = new TLabel(form);
        count->SetName("lblCount");
        count->SetCaption("0");
        count->SetParent(form);
        form->Show();
        Process();
        int ticked = 0;
        std::uint64_t changed = 0, stopped = 0;
        // The handler refers to locals of this loop pass, while the timer outlives the pass.
        // Stopping at the twelfth tick keeps it from running after they are gone; the next pass
        // installs a new handler before enabling the timer.
        timer->OnTimer = [&](TObject*) {
            count->SetCaption(std::to_string(++ticked));
            changed = backend.NowMs();
            if (ticked == 12) {
                // Stopping from within the handler makes this tick the last change, so its time is
                // kept to compare with the time of the last description.
                timer->SetEnabled(false);
                stopped = changed;
            }
        };
        timer->SetInterval(interval);
        timer->SetEnabled(true);
        std::string told = "0";
        std::uint64_t toldAt = backend.NowMs();
        // The key comes 100 ms in. With the 16 ms timer that falls between the sixth tick at 96
        // and the seventh at 112, so the description after it must read 6 although the period has
        // not passed.
        const std::uint64_t keyAt = toldAt + 100;
        for (std::uint64_t ms = 0; ms < 12 * interval + 100; ++ms) {
            backend.Advance(1);
            const bool key = backend.NowMs() == keyAt;
            if (key) backend.KeyDown(form->Handle(), TKey::A);
            Process();
            // What the page has been told, read from the label's node in the window's description;
            // the live caption may be ahead of it.
            const std::string now = backend.Node(form->Handle(), "lblCount")->name;
            if (key) {
                EXPECT_EQ(now, count->Caption()) << "after a key";
            }
            if (now != told) {
                // The minimum gap does not apply to a description brought by the key, to one at
                // the tick that stops the timer, or to a timer slower than the period.
                if (!key && interval < kPeriod && backend.NowMs() != stopped) {
                    EXPECT_GE(backend.NowMs() - toldAt, kPeriod) << now;
                }
                told = now;
                toldAt = backend.NowMs();
            }
            // For the slow timer the first condition holds throughout, so the description must
            // agree with the caption at every millisecond, not just after a tick.
            if (interval >= kPeriod || backend.NowMs() - changed >= kPeriod) {
                EXPECT_EQ(now, count->Caption());
            }
        }
        EXPECT_EQ(told, "12");
        EXPECT_EQ(toldAt, stopped) << "the last count at its tick";
        Application->DestroyForms();
    }
}

class ApplicationTest : public FormsTest {};

// The quit is posted from the third tick. With ticks at 50, 100 and 150 ms, Run returns the posted
// code 7 with the clock at 150. The form is destroyed by then, so nothing after Run may use the
// pointer.
TEST_F(ApplicationTest, PostQuitMessageEndsRunWithItsCodeThenFormsGo)
{
    TfrmControls* form = nullptr;
    Application->CreateForm(form);
    EXPECT_EQ(Application->MainForm(), form);
    form->tmrTick->OnTimer = [form](TObject*) {
        form->ticks.push_back(Application->NowMs());
        if (form->ticks.size() == 3) PostQuitMessage(7);
    };
    form->tmrTick->SetEnabled(true);
    // Run waits for the timer; the off-screen clock moves to each due time.
    EXPECT_EQ(Application->Run(), 7);
    EXPECT_EQ(backend.NowMs(), 150u);
    EXPECT_TRUE(Application->Forms().empty());
    EXPECT_TRUE(backend.Stacking().empty()) << "windows destroyed";
}

// Notes its destruction in a shared log.
class TfrmTracked : public TfrmStack {
public:
    using TfrmStack::TfrmStack;
    // Writes through the pointer without a check, so a test must set destroyed before the form
    // goes.
    ~TfrmTracked() override { destroyed->push_back(Name()); }
    // Points to a list owned by the test, which can still be read once the form is gone.
    std::vector<std::string>* destroyed = nullptr;
};

// A quit event from the backend, unlike PostQuitMessage, carries no code here, and Run returns 0.
// The backdrop is made first and the main window second, so frmMain must be the first name in the
// list.
TEST_F(ApplicationTest, QuitFromTheSessionEndsRunAndFormsGoLastMadeFirst)
{
    std::vector<std::string> destroyed;
    TfrmTracked* back = nullptr;
    TfrmTracked* main = nullptr;
    Application->CreateForm(back);
    Application->CreateForm(main);
    back->SetName("frmBack");
    main->SetName("frmMain");
    // Both forms share one list, which is what makes the order between them visible.
    back->destroyed = main->destroyed = &destroyed;
    BackendEvent quit;
    quit.kind = BackendEvent::Kind::Quit;
    backend.Post(quit, 10);
    EXPECT_EQ(Application->Run(), 0);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"frmMain", "frmBack"}));
}

// The off-screen clock jumps to the time of the next event, so the ten seconds cost no real time.
// The number of waits is what tells a sleeping loop from a polling one.
TEST_F(ApplicationTest, IdleLoopWaitsInsteadOfPolling)
{
    TfrmStack* form = nullptr;
    Application->CreateForm(form);
    BackendEvent quit;
    quit.kind = BackendEvent::Kind::Quit;
    backend.Post(quit, 10000);
    EXPECT_EQ(Application->Run(), 0);
    EXPECT_EQ(backend.NowMs(), 10000u);
    EXPECT_LE(backend.Waits(), 3) << "ten idle seconds take a wait or two, not a wait per frame";
}

// The fastest timer changing the window at each tick: the loop wakes once a tick, not also for
// each frame in between, and still shows every other tick at the latest.
TEST_F(ApplicationTest, ATimerThatChangesTheWindowWakesTheLoopOnceATick)
{
    TfrmControls* form = nullptr;
    Application->CreateForm(form);
    std::vector<int> presentsAtTick;
    form->tmrTick->SetInterval(10);
    form->tmrTick->OnTimer = [&](TObject*) {
        // The count is taken before this tick's change, so it covers the frames shown for earlier
        // ticks.
        presentsAtTick.push_back(backend.WindowOf(form->Handle()).presents);
        // Moving the button between 0 and 1 makes every tick a real change to the window.
        form->btnA->SetLeft(form->btnA->Left() == 0 ? 1 : 0);
        if (presentsAtTick.size() == 100) PostQuitMessage(0);
    };
    form->tmrTick->SetEnabled(true);
    EXPECT_EQ(Application->Run(), 0);
    ASSERT_EQ(presentsAtTick.size(), 100u);
    // A hundred ticks and three waits to spare; a further wake for a frame between ticks would go
    // far beyond this.
    EXPECT_LE(backend.Waits(), 103) << "a wait a tick";
    // Compares counts two ticks apart: 5, 5, 6 passes, since one tick may go by without a frame,
    // but 5, 5, 5 fails.
    for (std::size_t k = 2; k < presentsAtTick.size(); ++k)
        EXPECT_GE(presentsAtTick[k], presentsAtTick[k - 2] + 1) << "no two ticks without a frame, tick " << k;
}

// The form is never shown by the test. A click reaching its handler proves that Run made the
// window, and the present count read there proves that a frame came before the click.
TEST_F(ApplicationTest, RunShowsTheMainFormAndPresentsIt)
{
    TfrmControls* form = nullptr;
    Application->CreateForm(form);
    WindowId shown = 0;
    form->imgClose->OnClick = [&](TObject*) {
        // Kept from inside the handler because the form no longer exists once Run has returned.
        shown = form->Handle();
        EXPECT_GT(backend.WindowOf(shown).presents, 0);
        PostQuitMessage(0);
    };
    // The press and release wait 100 ms; the window made by Run is the backend's first.
    BackendEvent press;
    press.kind = BackendEvent::Kind::MouseDown;
    press.window = 1;
    press.pos = Centre(form->imgClose);
    // The copy keeps the window and the position, so press and release fall on the same control
    // and make a click.
    BackendEvent release = press;
    release.kind = BackendEvent::Kind::MouseUp;
    backend.Post(press, 100);
    backend.Post(release, 100);
    EXPECT_EQ(Application->Run(), 0);
    EXPECT_EQ(shown, 1u);
}

// Refuses a close request, then the key combination, then allows a request. All three must ask the
// form, hence three closequery entries. Closing hides the form without destroying it, so its log
// can still be read at the end.
TEST_F(ApplicationTest, CloseRequestAsksOnCloseQuery)
{
    TfrmControls* form = nullptr;
    Application->CreateForm(form);
    form->Show();
    form->allowClose = false;
    backend.CloseRequest(form->Handle());
    Process();
    EXPECT_TRUE(form->Visible());
    EXPECT_FALSE(Application->Terminated());

    backend.KeyPress(form->Handle(), TKey::F4, {.Alt = true});   // the close key combination
    Process();
    EXPECT_TRUE(form->Visible());

    form->allowClose = true;
    backend.CloseRequest(form->Handle());
    Process();
    EXPECT_FALSE(form->Visible());
    EXPECT_TRUE(Application->Terminated()) << "closing the main form ends the program";
    EXPECT_EQ(Application->ExitCode(), 0);
    EXPECT_EQ(std::count(form->log.begin(), form->log.end(), "closequery"), 3);
}

// The form made first is the main one, so closing the second neither ends the program nor destroys
// the form.
TEST_F(ApplicationTest, ClosingAnotherFormOnlyHidesIt)
{
    TfrmStack* main = nullptr;
    TfrmControls* second = nullptr;
    Application->CreateForm(main);
    Application->CreateForm(second);
    main->Show();
    second->Show();
    second->Close();
    Process();
    EXPECT_FALSE(second->Visible());
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(ApplicationTest, ActivationByEventAndByClick)
{
    TfrmStack* back = nullptr;
    TfrmControls* front = nullptr;
    Application->CreateForm(back);
    Application->CreateForm(front);
    back->Show();
    front->Show();
    EXPECT_TRUE(front->Active());
    // Drops what showing the form logged, so that the comparisons below count the later
    // activations alone.
    front->log.clear();

    // Takes the activation away from the front form; otherwise the event that follows would find
    // it already active and log nothing.
    back->SetFocus();
    EXPECT_TRUE(back->Active());
    backend.Activate(front->Handle());
    Process();
    EXPECT_EQ(front->log, Log{"activate"});
    backend.Activate(front->Handle());
    Process();
    EXPECT_EQ(front->log, Log{"activate"}) << "already active";

    // Without a window manager a click activates the window and brings it to the front.
    back->SetFocus();
    backend.Click(front->Handle(), 230, 150);
    Process();
    EXPECT_EQ(front->log, (Log{"activate", "activate"}));
    EXPECT_EQ(backend.Stacking().back(), front->Handle());
}

// The handler throws on two clicks handled in one go. The second error can be reported only if the
// loop survived the first, and the program's title heads the message.
TEST_F(ApplicationTest, HandlerExceptionsAreShownAndTheLoopGoesOn)
{
    Application->SetTitle("2. tesvarův zákon");
    TfrmControls* form = Make<TfrmControls>();
    form->imgClose->OnClick = [](TObject*) { throw Exception("boom"); };
    const TPoint in = Centre(form->imgClose);
    backend.Click(form->Handle(), in.X, in.Y);
    backend.Click(form->Handle(), in.X, in.Y);
    Process();
    ASSERT_EQ(backend.Errors().size(), 2u);
    EXPECT_EQ(backend.Errors()[0].title, "2. tesvarův zákon");
    EXPECT_EQ(backend.Errors()[0].message, "boom");
}

TEST_F(ApplicationTest, DecimalSeparatorComesFromTheNumericLocaleByDefault)
{
    // The locale belongs to the whole process, so it is set here and not taken for granted; the C
    // locale has a point as its separator.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
    EXPECT_EQ(Application->CurrentBackend().DecimalSeparator(), ".");
}

// A maximised form is not scaled: one unit is one pixel, and its client area takes the size of the
// screen.
TEST_F(ApplicationTest, MaximizedFormCoversTheScreen)
{
    backend.SetScreenSize(640, 480);
    TfrmStack* form = nullptr;
    Application->CreateForm(form);
    form->SetWindowState(wsMaximized);
    form->Show();
    EXPECT_TRUE(backend.WindowOf(form->Handle()).desc.maximized);
    EXPECT_TRUE(form->Scale().IsOne());
    EXPECT_EQ(backend.WindowOf(form->Handle()).place, Bounds(0, 0, 640, 480));
    EXPECT_EQ(form->ClientWidth(), 640);
    EXPECT_EQ(form->ClientHeight(), 480);
}

// A window of 800 by 600 units on a 1280 by 800 screen: the width allows 1.6, the height 1.333, so
// the height decides. The width becomes 1066.67, rounded to 1067, and the left edge is half of the
// remaining 213, cut to 106. On 320 by 480 the width decides with 0.4, which leaves 120 pixels
// above a height of 240.
TEST_F(ApplicationTest, WindowIsDrawnAtTheLargestScaleThatFitsAndCentred)
{
    // Without a forced scale the size of the screen decides.
    Application->SetForcedScale(std::nullopt);
    TfrmStack* form = nullptr;
    Application->CreateForm(form);
    form->SetClientWidth(800);
    form->SetClientHeight(600);
    struct Case {
        int width, height;
        TRect place;  // of the window on the screen, in its pixels
    };
    // The tighter direction decides; each length is rounded to the nearest pixel.
    const Case cases[] = {
        {3840, 2160, Bounds(480, 0, 2880, 2160)},  {1920, 1080, Bounds(240, 0, 1440, 1080)},
        {1280, 800, Bounds(106, 0, 1067, 800)},    {1600, 1200, Bounds(0, 0, 1600, 1200)},
        {2400, 1800, Bounds(0, 0, 2400, 1800)},    {800, 600, Bounds(0, 0, 800, 600)},
        {640, 480, Bounds(0, 0, 640, 480)},        {1024, 500, Bounds(178, 0, 667, 500)},
        {320, 480, Bounds(0, 120, 320, 240)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        backend.SetScreenSize(c.width, c.height);
        form->Show();
        Process();
        const OffscreenBackend::Window& w = backend.WindowOf(form->Handle());
        EXPECT_EQ(w.place, c.place);
        EXPECT_EQ(w.frame.BoundsRect(), Bounds(0, 0, c.place.Width(), c.place.Height()));
        // The layout stays in units.
        EXPECT_EQ(form->ClientRect(), Bounds(0, 0, 800, 600));
        // Hidden between the cases, so that the next Show places the window for the next screen.
        form->Hide();
    }
}

TEST_F(ApplicationTest, AForcedScaleWinsAndAChangedScreenRefitsTheWindow)
{
    Application->SetForcedScale(std::nullopt);
    TfrmStack* form = nullptr;
    Application->CreateForm(form);
    form->SetClientWidth(800);
    form->SetClientHeight(600);
    backend.SetScreenSize(1920, 1080);
    form->Show();
    Process();
    // The window stays shown here: the event itself must refit it, both its place and the size of
    // its frame.
    backend.ChangeScreen(1280, 800);
    Process();
    EXPECT_EQ(backend.WindowOf(form->Handle()).place, Bounds(106, 0, 1067, 800));
    EXPECT_EQ(backend.Frame(form->Handle()).Width(), 1067);
    form->Hide();

    // Set while the form is hidden, and used at the next Show: 800 by 600 becomes 960 by 720,
    // centred on 1280 by 800 at 160, 40.
    Application->SetForcedScale(1.2);
    form->Show();
    Process();
    EXPECT_EQ(backend.WindowOf(form->Handle()).place, Bounds(160, 40, 960, 720));
    form->Hide();

    // Larger than the screen, the forced scale gives way to the largest that fits.
    for (const double forced : {1.5, 8.0}) {
        // At 1.5 the window would be 1200 by 900, too tall for 800 pixels, so it gets the same
        // place as with no forced scale.
        Application->SetForcedScale(forced);
        form->Show();
        Process();
        EXPECT_EQ(backend.WindowOf(form->Handle()).place, Bounds(106, 0, 1067, 800)) << forced;
        form->Hide();
    }
}

// The backend hears which window is the backdrop from the form, not from its size; and one
// report of a changed screen fits every window anew, maximised or centred.
TEST_F(ApplicationTest, TheBackdropIsNamedByItsFormAndOneScreenChangeRefitsEveryWindow)
{
    Application->SetForcedScale(std::nullopt);
    backend.SetScreenSize(1920, 1080);
    TfrmStack *back = nullptr, *full = nullptr, *centred = nullptr;
    Application->CreateForm(back);
    Application->CreateForm(full);
    Application->CreateForm(centred);
    back->SetWindowState(wsMaximized);
    // The one difference between back and full, which are both maximised.
    back->SetBackdrop(true);
    full->SetWindowState(wsMaximized);
    centred->SetClientWidth(800);
    centred->SetClientHeight(600);
    for (TForm* form : {back, full, centred}) form->Show();
    Process();
    EXPECT_TRUE(backend.WindowOf(back->Handle()).desc.backdrop);
    EXPECT_FALSE(backend.WindowOf(full->Handle()).desc.backdrop) << "covering the screen makes no backdrop";
    EXPECT_FALSE(backend.WindowOf(centred->Handle()).desc.backdrop);

    backend.ChangeScreen(1280, 800);
    Process();
    // Maximised forms take the new screen size as their client area, whereas the centred one keeps
    // its units and is scaled again.
    for (TfrmStack* form : {back, full}) {
        EXPECT_EQ(backend.WindowOf(form->Handle()).place, Bounds(0, 0, 1280, 800));
        EXPECT_EQ(backend.Frame(form->Handle()).BoundsRect(), Bounds(0, 0, 1280, 800));
        EXPECT_EQ(form->ClientRect(), Bounds(0, 0, 1280, 800)) << "laid out in the new screen's pixels";
    }
    EXPECT_EQ(backend.WindowOf(centred->Handle()).place, Bounds(106, 0, 1067, 800));
    EXPECT_EQ(backend.Frame(centred->Handle()).BoundsRect(), Bounds(0, 0, 1067, 800));
}

// Where the host runs the loop (a browser), each turn says when the next one is due.
TEST_F(ApplicationTest, HostLoopTurnsSayWhenTheNextIsDueAndEndWithTheProgram)
{
    TfrmControls* form = nullptr;
    Application->CreateForm(form);
    form->Show();
    EXPECT_EQ(Application->Turn(), -1) << "composed; nothing left but waiting for an event";
    form->tmrTick->SetEnabled(true);
    EXPECT_EQ(Application->Turn(), 50);
    backend.Advance(30);
    EXPECT_EQ(Application->Turn(), 20);
    backend.Advance(20);
    EXPECT_EQ(Application->Turn(), 50) << "ticked, composed, and the next tick is an interval away";
    // Read before the quit, because the turn that ends the loop also destroys the forms.
    EXPECT_EQ(form->ticks, std::vector<std::uint64_t>{50});
    PostQuitMessage(0);
    EXPECT_EQ(Application->Turn(), kLoopEnded);
    EXPECT_TRUE(Application->Forms().empty());
}


}
