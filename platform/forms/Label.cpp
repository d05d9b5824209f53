// Labels: a line of text, or lines wrapped to the width, on the form's colour, or on what lies
// beneath when transparent.
#include "platform/forms/Label.h"

#include <algorithm>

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

void TLabel::SetWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    FitText();
    Invalidate();
}

void TLabel::SetLayout(TTextLayout layout)
{
    layout_ = layout;
    Invalidate();
}

void TLabel::Loaded()
{
    FitText();
}

void TLabel::FitText()
{
    if (!autoSize_ || Loading()) return;
    if (wordWrap_) SetBounds(Left(), Top(), Width(), static_cast<int>(Lines().size()) * TextHeight(Font()));
    else SetBounds(Left(), Top(), TextWidth(caption_, Font()), TextHeight(Font()));
}

std::vector<std::string_view> TLabel::Lines() const
{
    if (!wordWrap_) return {caption_};
    return WrapText(caption_, Font(), Width());
}

void TLabel::PaintTo(const TPaintTarget& target)
{
    const TRect box = BoundsRect();
    if (!transparent_ && Parent()) FillArea(target, box, Parent()->Color());
    // Lines are broken and placed in units, so that they break alike at every scale.
    const int lineHeight = TextHeight(Font());
    const std::vector<std::string_view> lines = Lines();
    const int textHeight = static_cast<int>(lines.size()) * lineHeight;
    // Text taller than the label starts at its top and is cut at its bottom.
    const int room = std::max(box.Height() - textHeight, 0);
    int top = box.Top;
    if (layout_ == tlCenter) top += room / 2;
    if (layout_ == tlBottom) top += room;
    // Each line may reach down to the label's bottom edge (descenders), never past it.
    for (const std::string_view line : lines) {
        DrawCaption(target, {box.Left, top, box.Right, box.Bottom}, line, Font(), alignment_, Enabled(), false);
        top += lineHeight;
    }
}

bool TLabel::ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader)
{
    if (name == "Caption") SetCaption(reader.Caption(value));
    else if (name == "Alignment")
        SetAlignment(reader.Enum<TAlignment>(value, {{"taLeftJustify", taLeftJustify}, {"taCenter", taCenter},
                                         {"taRightJustify", taRightJustify}}));
    else if (name == "Transparent") SetTransparent(reader.Boolean(value));
    else if (name == "AutoSize") SetAutoSize(reader.Boolean(value));
    else if (name == "WordWrap") SetWordWrap(reader.Boolean(value));
    else if (name == "Layout")
        SetLayout(reader.Enum<TTextLayout>(value, {{"tlTop", tlTop}, {"tlCenter", tlCenter}, {"tlBottom", tlBottom}}));
    else return TControl::ReadProperty(name, value, reader);
    return true;
}

std::optional<TAccessible> TLabel::Describe() const
{
    if (caption_.empty() && !AccessibleLive()) return std::nullopt;
    TAccessible node;
    node.role = TAccessRole::Text;
    // A name says what the caption is of: "oranžová plocha: 0,100 T" (a colon, where a comma
    // would stand beside a decimal comma).
    node.name = AccessibleName().empty() ? caption_ : AccessibleName() + ": " + caption_;
    node.live = AccessibleLive();
    return node;
}
