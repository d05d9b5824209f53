// Draws the program on the off-screen backend, as a Czech pupil would see it mid-orbit: the
// README's picture. Usage: screenshot <file.png> writes it; screenshot --check <file.png> ends
// with status 1, naming how many pixels differ, when that file is not today's picture.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/Program.h"
#include "platform/forms/Application.h"
#include "platform/graphics/ImageFile.h"
#include "platform/graphics/PngFile.h"
#include "platform/offscreen/OffscreenBackend.h"

namespace {

// Far enough into the second revolution that the first one left all three sectors filled.
constexpr int kTicks = 820;

TBitmap DrawPicture(OffscreenBackend& backend)
{
    backend.SetDecimalSeparator(",");
    StartProgram(backend, 1.0);   // the designed 800 × 600
    Application->MainForm()->Show();
    Application->ProcessMessages();

    const TRect start = frmMain->btnStart->BoundsRect();
    backend.Click(frmMain->Handle(), start.Left + 10, start.Top + 10);
    Application->ProcessMessages();
    int done = 0;
    while (done < kTicks) {
        const int before = frmMain->Model().Orbit().Tick();
        backend.Advance(1);
        Application->ProcessMessages();
        done += frmMain->Model().Orbit().Tick() != before;
    }
    backend.Advance(20);
    Application->ProcessMessages();
    return backend.Frame(frmMain->Handle());
}

// The pixels in which the picture differs from the PNG file; all of them if it cannot be read
// or has another size.
int DifferingPixels(const TBitmap& picture, const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const TBitmap stored = bytes.empty() ? TBitmap() : LoadImage(bytes);
    if (stored.Width() != picture.Width() || stored.Height() != picture.Height())
        return picture.Width() * picture.Height();
    int differing = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) differing += stored.Pixel(x, y) != picture.Pixel(x, y);
    return differing;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: %s [--check] <file.png>\n", argv[0]);
        return 2;
    }
    const std::string path = argv[argc - 1];

    OffscreenBackend backend;
    const TBitmap picture = DrawPicture(backend);
    Application->DestroyForms();
    if (check) {
        const int differing = DifferingPixels(picture, path);
        if (differing) std::fprintf(stderr, "%s differs from the program's picture in %d pixels: tools/make_screenshot.sh makes it anew\n", path.c_str(), differing);
        return differing ? 1 : 0;
    }
    if (!SavePng(picture, path)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
