// Layout descriptions: the text a form's windows and controls are built from, e.g.
//   object frmMain: TfrmMain
//     ClientWidth = 800
//     object btnStart: TButton
//       Caption = 'Start'
//       OnClick = btnStartClick
//     end
//   end
// Values are numbers (-21, $00EFF7F7), strings ('it''s', 'Pokra'#269'ovat'), identifiers
// (True, clBlack, stCircle, handler names) and sets ([fsBold]). `//` starts a comment.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/forms/Component.h"
#include "platform/forms/LayoutRegistry.h"
#include "platform/graphics/Color.h"
#include "platform/text/Font.h"

class TForm;
class TPicture;

struct TLayoutValue {
    enum class Kind { Integer, String, Identifier, Set };
    Kind kind = Kind::Integer;
    long long number = 0;
    std::string text;                 // the string (UTF-8) or the identifier
    std::vector<std::string> items;   // the set's identifiers
};

// What a form tells the reader before loading: its fields, handlers and extra kinds by name.
struct TLayoutNames {
    std::map<std::string, std::function<void(TComponent*)>> bindings;   // throw on a kind mismatch
    std::map<std::string, std::variant<TNotifyEvent, TCloseQueryEvent>> handlers;
    std::map<std::string, TComponentFactory> classes;
    // The text of a caption that is a key of the program's words (TLayoutReader::Caption).
    std::function<std::string(std::string_view key)> words;
};

// Reads a layout into a form. The conversions are for ReadProperty: each throws Exception
// saying what it expected; the reader adds where in the layout it was.
class TLayoutReader {
public:
    TLayoutReader(TForm& form, const TLayoutNames& names) : form_(form), names_(names) {}

    // Builds the form's properties and controls from the description; `className` must be
    // the class of its top object. Throws Exception naming what it could not read.
    void Read(std::string_view text, std::string_view className);

    int Integer(const TLayoutValue& value) const;
    bool Boolean(const TLayoutValue& value) const;
    const std::string& String(const TLayoutValue& value) const;
    const std::string& Identifier(const TLayoutValue& value) const;
    // A caption: the string, or where it is a key of the program's words (dotted lowercase
    // words and digits, "main.start") and the names give their look-up, the key's text.
    std::string Caption(const TLayoutValue& value) const;
    // A colour constant (clBlack …) or a number.
    TColor Color(const TLayoutValue& value) const;
    TNotifyEvent NotifyHandler(const TLayoutValue& value) const;
    TCloseQueryEvent CloseQueryHandler(const TLayoutValue& value) const;
    // Loads the picture resource the string value names.
    void Picture(const TLayoutValue& value, TPicture& picture) const;
    // Font.Name, Font.Height, Font.Color, Font.Style ([fsBold]); false for other names.
    bool FontProperty(const std::string& name, const TLayoutValue& value, TFont& font) const;

    template <class E>
    E Enum(const TLayoutValue& value, std::initializer_list<std::pair<const char*, E>> names) const
    {
        const std::string& id = Identifier(value);
        for (const auto& [text, e] : names)
            if (id == text) return e;
        throw Exception("unknown value " + id);
    }

private:
    struct Parser;
    TComponent* Create(const std::string& kind, const std::string& name);

    TForm& form_;
    const TLayoutNames& names_;
};
