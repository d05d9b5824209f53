// Window messages as controls receive them in WndProc, and the pointer-leave notification a
// control asks for with TrackMouseEvent.
#pragma once

#include <cstdint>

#include "platform/graphics/Geometry.h"

class TControl;

inline constexpr unsigned WM_CANCELMODE = 0x01F;   // the press is over, without a release
inline constexpr unsigned WM_MOUSEMOVE = 0x200;
inline constexpr unsigned WM_LBUTTONDOWN = 0x201;
inline constexpr unsigned WM_LBUTTONUP = 0x202;
inline constexpr unsigned WM_MOUSEWHEEL = 0x20A;   // WParam's high word: WHEEL_DELTA a notch
inline constexpr unsigned WM_MOUSELEAVE = 0x2A3;
inline constexpr int WHEEL_DELTA = 120;

// WParam of mouse messages: the left button is held.
inline constexpr std::uintptr_t MK_LBUTTON = 0x1;

struct TMessage {
    unsigned Msg = 0;
    std::uintptr_t WParam = 0;   // mouse messages: MK_ flags
    std::intptr_t LParam = 0;    // mouse messages: x in the low 16 bits, y in the next 16, signed
    std::intptr_t Result = 0;
};

// The pointer position a mouse message carries, in the receiving control's pixels.
constexpr TPoint MousePos(const TMessage& msg)
{
    return {std::int16_t(msg.LParam & 0xFFFF), std::int16_t((msg.LParam >> 16) & 0xFFFF)};
}

// The wheel's turn a WM_MOUSEWHEEL carries, positive away from the user.
constexpr int WheelDelta(const TMessage& msg)
{
    return std::int16_t((msg.WParam >> 16) & 0xFFFF);
}

constexpr std::intptr_t MakeMouseLParam(TPoint p)
{
    return std::intptr_t(std::uint16_t(p.X)) | std::intptr_t(std::uint16_t(p.Y)) << 16;
}

inline constexpr unsigned TME_LEAVE = 0x2;
inline constexpr unsigned HOVER_DEFAULT = 0xFFFFFFFF;

struct TTrackMouseEvent {
    unsigned Flags = TME_LEAVE;
    TControl* Track = nullptr;
    unsigned HoverTime = HOVER_DEFAULT;   // accepted; hover notifications are not sent
};

// Asks for one WM_MOUSELEAVE to Track when the pointer next leaves it or its window (at once
// if it is not over it now). Returns false when the control is on no form.
bool TrackMouseEvent(const TTrackMouseEvent& request);
