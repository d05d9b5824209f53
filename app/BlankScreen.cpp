// The blanked picture.
#include "app/BlankScreen.h"

#include "platform/forms/Look.h"

void TBlankScreen::PaintTo(const TPaintTarget& target)
{
    FillArea(target, BoundsRect(), clBlack);
}

std::optional<TAccessible> TBlankScreen::Describe() const
{
    TAccessible node;
    node.role = TAccessRole::Picture;
    node.name = "Obraz je zatemněný; klávesa B nebo tečka ho vrátí.";
    return node;
}
