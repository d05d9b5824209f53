// The label control: one line of UTF-8 text at the top of its bounds, on the form's colour
// unless transparent. With AutoSize it takes the size of its text.
#pragma once

#include "platform/forms/Control.h"

inline constexpr TAlignment taLeftJustify = TAlignment::LeftJustify;
inline constexpr TAlignment taCenter = TAlignment::Center;
inline constexpr TAlignment taRightJustify = TAlignment::RightJustify;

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

    void PaintTo(TBitmap& target, TPoint origin) override;
    bool ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader) override;
    std::string ClassName() const override { return "TLabel"; }

protected:
    void Loaded() override;
    void FontChanged() override { FitText(); }

private:
    void FitText();

    std::string caption_;
    TAlignment alignment_ = taLeftJustify;
    bool transparent_ = false;
    bool autoSize_ = true;
};
