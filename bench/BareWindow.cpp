// The floor the program is measured against: a bare SDL window of the program's size, centred,
// that wakes as the program does, once a tick, and presents the very rectangles the program
// presents at those ticks, each filled with one colour, through the window's surface as the
// program's backend does.
// Usage: bare_window <width> <height> <frames file> [<milliseconds a tick>]
// The frames file is what `damage_figures --frames` prints: a line a tick, "x y w h" four
// numbers a rectangle, empty where the program presented nothing. The first frame fills the
// whole window with the program's colour.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::vector<SDL_Rect>> ReadFrames(const char* path)
{
    std::vector<std::vector<SDL_Rect>> frames;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::istringstream numbers(line);
        std::vector<SDL_Rect> rects;
        for (SDL_Rect r; numbers >> r.x >> r.y >> r.w >> r.h;) rects.push_back(r);
        frames.push_back(rects);
    }
    return frames;
}

void Fill(SDL_Surface* surface, const SDL_Rect& r, std::uint32_t pixel)
{
    const SDL_Rect clipped{r.x, r.y, std::min(r.w, surface->w - r.x), std::min(r.h, surface->h - r.y)};
    for (int y = clipped.y; y < clipped.y + clipped.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch);
        for (int x = clipped.x; x < clipped.x + clipped.w; ++x) row[x] = pixel;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: bare_window <width> <height> <frames file> [<ms a tick>]\n");
        return 2;
    }
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
    const std::vector<std::vector<SDL_Rect>> frames = ReadFrames(argv[3]);
    const Uint32 period = argc > 4 ? Uint32(std::atoi(argv[4])) : 10;
    // As the program's backend: the window's own surface, not one emulated with a texture, and
    // the compositor left on.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || frames.empty()) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_BORDERLESS);
    if (window == nullptr) return 1;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return 1;
    // The program's window colour, $00EFF7F7, as the surface keeps it.
    const std::uint32_t face = SDL_MapRGB(surface->format, 0xF7, 0xF7, 0xEF);
    const SDL_Rect all{0, 0, surface->w, surface->h};
    Fill(surface, all, face);
    SDL_UpdateWindowSurfaceRects(window, &all, 1);

    Uint32 due = SDL_GetTicks();
    bool blue = true;
    for (std::size_t tick = 0;; ++tick) {
        for (SDL_Event e; SDL_PollEvent(&e);)
            if (e.type == SDL_QUIT) return 0;
        due += period;
        const Uint32 now = SDL_GetTicks();
        if (due > now) SDL_Delay(due - now);
        const std::vector<SDL_Rect>& rects = frames[tick % frames.size()];
        if (rects.empty()) continue;
        const std::uint32_t pixel = blue ? SDL_MapRGB(surface->format, 0x5B, 0x99, 0xF7) : face;
        blue = !blue;
        for (const SDL_Rect& r : rects) Fill(surface, r, pixel);
        SDL_UpdateWindowSurfaceRects(window, rects.data(), int(rects.size()));
    }
}
