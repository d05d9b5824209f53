// How a window's client pixels appear on the screen: enlarged by a whole number (each client
// pixel a sharp block) on a large screen, or shrunk by a fraction on a screen smaller than the
// window. The window's place, the pointer and the repainted damage all go through TScaling.
#pragma once

#include <cassert>
#include <numeric>

#include "platform/graphics/Geometry.h"

// `screen` screen pixels for every `client` client pixels, each way, in lowest terms.
struct TScale {
    int screen = 1;
    int client = 1;

    constexpr TScale(int whole = 1) : screen(whole) { assert(whole >= 1 && "a whole scale of at least 1"); }
    constexpr TScale(int screenPixels, int clientPixels)
        : screen(screenPixels / std::gcd(screenPixels, clientPixels)),
          client(clientPixels / std::gcd(screenPixels, clientPixels))
    {
        assert(screenPixels >= 1 && clientPixels >= 1 && "a scale of positive pixel counts");
    }

    // Each client pixel a block of screen pixels, no filtering.
    constexpr bool IsWhole() const { return client == 1; }
    friend bool operator==(const TScale&, const TScale&) = default;
};

// A client area and its size on the screen at a scale. Each axis spreads its client pixels
// evenly over its screen pixels: the scaled length is rounded down to whole screen pixels (so it
// fits where the scale was chosen to fit), which leaves a shrunk area's proportions off by less
// than a pixel. Screen pixels count from the area's top-left corner.
struct TScaling {
    int clientWidth = 0;
    int clientHeight = 0;
    int shownWidth = 0;
    int shownHeight = 0;

    // The client pixel shown at the middle of screen pixel p. Rounds down, so a point left of or
    // above the area (a drag out of the window) maps outside it, as does one right of or below it.
    TPoint ToClient(TPoint p) const;
    // The screen pixels that show any part of the client rectangle r: r scaled, rounded outward.
    TRect ToScreen(const TRect& r) const;
};

TScaling Scaling(int clientWidth, int clientHeight, TScale scale);
