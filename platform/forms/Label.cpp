// Labels: one line of text on the form's colour, or on what lies beneath when transparent.
#include "platform/forms/Label.h"

#include "platform/forms/Form.h"
#include "platform/forms/Layout.h"
#include "platform/forms/Look.h"
#include "platform/text/Text.h"

void TLabel::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    FitText();
    Invalidate();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    Invalidate();
}

void TLabel::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    Invalidate();
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitText();
}

void TLabel::Loaded()
{
    FitText();
}

void TLabel::FitText()
{
    if (autoSize_ && !Loading()) SetBounds(Left(), Top(), TextWidth(caption_, Font()), TextHeight(Font()));
}

void TLabel::PaintTo(TBitmap& target, TPoint origin)
{
    const TRect box = Bounds(origin.X, origin.Y, Width(), Height());
    if (!transparent_ && Parent()) FillArea(target, box, Parent()->Color());
    DrawCaption(target, box, caption_, Font(), alignment_, Enabled(), false);
}

bool TLabel::ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader)
{
    if (name == "Caption") SetCaption(reader.String(value));
    else if (name == "Alignment")
        SetAlignment(reader.Enum<TAlignment>(value, {{"taLeftJustify", taLeftJustify}, {"taCenter", taCenter},
                                         {"taRightJustify", taRightJustify}}));
    else if (name == "Transparent") SetTransparent(reader.Boolean(value));
    else if (name == "AutoSize") SetAutoSize(reader.Boolean(value));
    else return TControl::ReadProperty(name, value, reader);
    return true;
}
