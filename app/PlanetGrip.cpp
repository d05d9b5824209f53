// The planet's grip for the mouse and the finger.
#include "app/PlanetGrip.h"

TPlanetGrip::TPlanetGrip(TComponent* owner) : TControl(owner)
{
    SetCursor(crHandPoint);
}

// Nothing of it is seen: a move composes nothing again.
void TPlanetGrip::CentreOn(TPoint centre)
{
    PlaceWithoutRepaint({centre.X - kSize / 2, centre.Y - kSize / 2, centre.X - kSize / 2 + kSize,
                         centre.Y - kSize / 2 + kSize});
}

void TPlanetGrip::MouseDown(TPoint pos)
{
    TControl::MouseDown(pos);
    if (OnDrag) OnDrag({Left() + pos.X, Top() + pos.Y});
}

void TPlanetGrip::MouseMove(TPoint pos)
{
    TControl::MouseMove(pos);
    if (MousePressed() && OnDrag) OnDrag({Left() + pos.X, Top() + pos.Y});
}
