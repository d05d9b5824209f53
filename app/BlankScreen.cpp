// The blanked picture.
#include "app/BlankScreen.h"

#include "app/KeyCommands.h"
#include "platform/forms/Look.h"
#include "words/Words.h"

void TBlankScreen::PaintTo(const TPaintTarget& target)
{
    FillArea(target, BoundsRect(), clBlack);
}

std::optional<TAccessible> TBlankScreen::Describe() const
{
    TAccessible node;
    node.role = TAccessRole::Picture;
    // The name carries the keys of the Blank command, so a screen reader can say them where the
    // picture shows only black.
    node.name = Text("blank.description", {{"keys", KeysSaid(KeyCommand::Blank)}});
    return node;
}
