// The browser backend, over Emscripten's HTML5 API and the page around it (WebPage.js). It
// supports:
//  - the viewport in device pixels (CSS pixels × devicePixelRatio) as the screen; a resize, an
//    orientation change or a new devicePixelRatio (zoom, another monitor) is a ScreenChanged
//  - one <canvas> for the window that is not maximised, centred on the page, its pixels the
//    device's (its CSS size is its size over devicePixelRatio), resized with the window; the
//    maximised window is the page's black background and gets the clicks beside the canvas
//  - mouse, touch (the first finger acts as the mouse) and keyboard, in device pixels
//  - frames as the damaged rectangles only, made opaque in the program and put from its memory
//  - the browser owns the loop: one turn per animation frame while work is due, none at all
//    while nothing is (no timer running, no event); the first turn shows the first frame at
//    once, the next ones wait until the page has unpacked the files looked up late
//  - the clock (performance.now), the page's title and icon, the hand cursor
//  - the decimal separator of the browser's language
//  - the end of the program: the picture goes and the page offers to start it again
//  - errors shown on the page
#pragma once

#include <memory>

#include "platform/forms/Backend.h"

std::unique_ptr<Backend> CreateWebBackend();
