// Draws the program on the off-screen backend, as a pupil would see it mid-orbit, and saves the
// main window as a PNG. Usage: screenshot <file.png> [ticks]
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "app/Main.h"
#include "app/Program.h"
#include "platform/forms/Application.h"
#include "platform/offscreen/OffscreenBackend.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <file.png> [ticks]\n", argv[0]);
        return 2;
    }
    const int ticks = argc > 2 ? std::atoi(argv[2]) : 900;
    std::setlocale(LC_ALL, "");

    OffscreenBackend backend;
    StartProgram(backend, 1.0);   // the designed 800 × 600, as the README shows it
    Application->MainForm()->Show();
    Application->ProcessMessages();

    const TRect start = frmMain->btnStart->BoundsRect();
    backend.Click(frmMain->Handle(), start.Left + 10, start.Top + 10);
    Application->ProcessMessages();
    // Step by step to the wanted tick; the first revolution leaves all three sectors filled.
    int done = 0;
    while (done < ticks) {
        const int before = frmMain->Orbit().stepCount;
        backend.Advance(1);
        Application->ProcessMessages();
        done += frmMain->Orbit().stepCount != before;
    }
    backend.Advance(20);
    Application->ProcessMessages();

    const bool saved = backend.SaveFrame(frmMain->Handle(), argv[1]);
    Application->DestroyForms();
    if (!saved) std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return saved ? 0 : 1;
}
