// The placed stretches in the picture: drawn whole as soon as they are placed, and a handle at
// each one's start that the pointer drags along the path (a finger's size, for a tablet). A
// view of the lesson, as the panel is: what the user does goes to the window as a request.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/HandlePlace.h"
#include "controls/DragHandle.h"
#include "lesson/Lesson.h"
#include "platform/forms/Form.h"
#include "render/OrbitView.h"
#include "render/PlacedStretches.h"
#include "render/SweptTick.h"

// A handle's size in the window's units: taken with a finger.
inline constexpr int kHandleSize = 36;

class PlacedView {
public:
    using Place = std::function<void(const std::function<void(PlacedStretches&)>&)>;
    // Once the layout is loaded: the handles over the picture; positions in the user's separator.
    PlacedView(TForm& form, const Lesson& lesson, Place place, std::string separator);

    // Draws the stretches anew when they, the picture's frame or the revolution changed, or when
    // `again` (the canvas was cleared); places the handles, shown over a visible picture only,
    // clear of the apsides' letters.
    void Show(const SweptFrame& frame, const TRect& paintBounds, OrbitView& view, bool again,
              const HandleClearance& clear);

private:
    // The start nearest to the pointer's place on the path.
    void Drag(int stretch, TPoint formPoint);
    // How far the running planet has come, as the canvas shows it.
    PlanetSoFar Planet() const;

    const Lesson& lesson_;
    Place place_;
    std::string separator_;
    std::array<TDragHandle*, kMostStretches> handles_{};
    // What the canvas shows, to draw only what changes, and the path on it.
    std::optional<StretchesOnCanvas> shown_;
    int drawnRun_ = -1;
    PathOnCanvas onCanvas_;
    SweptFrame frame_{};
    TRect paintBounds_;
};
