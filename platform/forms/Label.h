// The label control: UTF-8 text on the form's colour unless transparent, one line or wrapped at
// spaces to the label's width, at the top of its bounds or centred in them. With AutoSize it takes
// the size of its text (a wrapped label keeps its width).
#pragma once

#include <string_view>
#include <vector>

#include "platform/forms/Control.h"

inline constexpr TAlignment taLeftJustify = TAlignment::LeftJustify;
inline constexpr TAlignment taCenter = TAlignment::Center;
inline constexpr TAlignment taRightJustify = TAlignment::RightJustify;

// Where the text sits in the label's height.
enum class TTextLayout { Top, Center, Bottom };
inline constexpr TTextLayout tlTop = TTextLayout::Top;
inline constexpr TTextLayout tlCenter = TTextLayout::Center;
inline constexpr TTextLayout tlBottom = TTextLayout::Bottom;

class TLabel : public TControl {
public:
    using TControl::TControl;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout);

    void PaintTo(const TPaintTarget& target) override;
    // Text to read: the caption, after the accessible name where it has one, and a live
    // label's changes even while it is empty.
    std::optional<TAccessible> Describe() const override;
    bool ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader) override;
    std::string ClassName() const override { return "TLabel"; }

protected:
    void Loaded() override;
    void FontChanged() override { FitText(); }

private:
    void FitText();
    std::vector<std::string_view> Lines() const;

    std::string caption_;
    TAlignment alignment_ = taLeftJustify;
    bool transparent_ = false;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    TTextLayout layout_ = tlTop;
};
