// The whole program on the off-screen backend: both windows started as the entry point starts
// them, driven by clicks and keys on the real controls and a clock the test moves.
#pragma once

#include <gtest/gtest.h>

#include <set>

#include "app/Back.h"
#include "app/Main.h"
#include "app/Program.h"
#include "platform/forms/Application.h"
#include "platform/offscreen/OffscreenBackend.h"
#include "platform/sound/PlaySound.h"
#include "sim/Sectors.h"
#include "tests/support/RecordingAudioOutput.h"

class ProgramTest : public ::testing::Test {
protected:
    OffscreenBackend backend;
    // By default a screen of the window's designed size: the program fits it at a scale of 1.
    TPoint screen{800, 600};
    bool question = false;   // started as --otazka starts it

    void SetUp() override
    {
        backend.SetScreenSize(screen.X, screen.Y);
        StartProgram(backend, std::nullopt, std::nullopt, question);
        // What Run does first: show the application's main window, the backdrop.
        Application->MainForm()->Show();
        Application->ProcessMessages();
    }

    void TearDown() override { Application->DestroyForms(); }

    WindowId Main() const { return frmMain->Handle(); }

    // A click in the middle of the control, as the pointer would make it at the window's scale.
    void Click(const TControl* control)
    {
        const TRect r = frmMain->Scale().Rect(control->BoundsRect());
        backend.Click(Main(), r.Left + r.Width() / 2, r.Top + r.Height() / 2);
        Application->ProcessMessages();
    }

    void Key(TKey key, TShiftState shift = {})
    {
        backend.KeyPress(Main(), key, shift);
        Application->ProcessMessages();
    }

    // Lets `ms` milliseconds pass, one millisecond at a time, so every due tick fires.
    void Wait(int ms)
    {
        for (int i = 0; i < ms; ++i) {
            backend.Advance(1);
            Application->ProcessMessages();
        }
    }

    // Runs the animation timer until `count` more ticks have fired.
    void Ticks(int count)
    {
        for (int done = 0; done < count;) {
            const int before = frmMain->Model().Orbit().Tick();
            backend.Advance(1);
            Application->ProcessMessages();
            done += frmMain->Model().Orbit().Tick() != before;
        }
    }

    const TBitmap& Frame() const { return backend.Frame(Main()); }

    // Pixels of the orbit canvas that are neither the window colour, the trace nor a sector's
    // colour: what a radius line left behind would be.
    static int StrayOrbitPixels()
    {
        const TBitmap& canvas = frmMain->imgPaint->Picture().Graphic();
        std::set<TColor> allowed{frmMain->Color(), 0xF7995B};
        for (const Sector& sector : kSectors) allowed.insert(sector.color);
        int stray = 0;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x) stray += !allowed.count(canvas.Pixel(x, y));
        return stray;
    }
};

// The program with a recording output in place of the sound device.
class ProgramWithSoundTest : public ProgramTest {
protected:
    RecordingAudioOutput output;

    void SetUp() override
    {
        SetAudioOutput(&output);
        ProgramTest::SetUp();
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        SetAudioOutput(nullptr);
    }
};
