// The pictures the browser must show, drawn by the off-screen backend: the first frame on a
// screen of the window's designed size and on a 1920 × 1080 one, and the frame after one
// revolution with each decimal separator. Written as raw RGBA, the canvas's own layout.
// Usage: web_reference <folder>
#include <cstdio>
#include <string>
#include <tuple>

#include "app/Main.h"
#include "app/Program.h"
#include "platform/forms/Application.h"
#include "platform/offscreen/OffscreenBackend.h"

namespace {

bool SaveRgba(const TBitmap& frame, const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            const TColor c = frame.Pixel(x, y);
            const unsigned char rgba[4] = {RedOf(c), GreenOf(c), BlueOf(c), 255};
            std::fwrite(rgba, 1, 4, file);
        }
    return std::fclose(file) == 0;
}

// Starts the program on a fresh off-screen backend with a screen of width × height and shows
// its first frame; 800 × 600 gives the designed size, one pixel a unit.
void Start(OffscreenBackend& backend, int width = 800, int height = 600)
{
    backend.SetScreenSize(width, height);
    StartProgram(backend);
    Application->MainForm()->Show();
    Application->ProcessMessages();
}

bool Revolution(const std::string& separator, const std::string& path)
{
    OffscreenBackend backend;
    backend.SetDecimalSeparator(separator);
    Start(backend);
    const TRect start = frmMain->btnStart->BoundsRect();
    backend.Click(frmMain->Handle(), start.Left + 10, start.Top + 10);
    Application->ProcessMessages();
    for (int steps = 0; steps < 543;) {
        const int before = frmMain->Model().Orbit().Tick();
        backend.Advance(1);
        Application->ProcessMessages();
        steps += frmMain->Model().Orbit().Tick() != before;
    }
    backend.Advance(20);
    Application->ProcessMessages();
    const bool saved = SaveRgba(backend.Frame(frmMain->Handle()), path);
    Application->DestroyForms();
    return saved;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    bool saved = true;
    for (const auto& [width, height, name] : {std::tuple{800, 600, "first-frame.rgba"},
                                              std::tuple{1920, 1080, "first-frame-1920x1080.rgba"}}) {
        OffscreenBackend backend;
        backend.SetDecimalSeparator(",");   // the page opens in Czech
        Start(backend, width, height);
        saved = SaveRgba(backend.Frame(frmMain->Handle()), folder + "/" + name) && saved;
        Application->DestroyForms();
    }
    saved = Revolution(",", folder + "/revolution-cs.rgba") && saved;
    saved = Revolution(".", folder + "/revolution-en.rgba") && saved;
    if (!saved) std::fprintf(stderr, "cannot write into %s\n", folder.c_str());
    return saved ? 0 : 1;
}
