// Reading layout descriptions: a small tokenizer and a recursive reader of nested objects. The
// names every layout may use (control classes, colours) are in LayoutRegistry.
#include "platform/forms/Layout.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/forms/Picture.h"
#include "platform/text/Utf8.h"

namespace {

// Turns a layout's text into a form's properties and controls. TLayoutReader::Read drives a
// Parser, which holds the text and one position that moves forward. For each property it takes a
// name and a typed value and hands both to the component's ReadProperty, which may call back the
// reader's conversions. A nested object is made by Create and its body read the same way. The
// Parser and the conversions throw bare messages, and Read catches them to add the layout, the
// line and the property through Fail.
bool IsNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

}

// The text with a position; each Take… reads one token or throws saying what was expected.
struct TLayoutReader::Parser {
    std::string_view text;
    std::size_t at = 0;
    int line = 1;
    std::size_t counted = 0;   // the position whose line `line` is

    // The line of the position, counted on from where it was last asked (the reader asks at
    // every property; the position never goes back).
    int Line()
    {
        // Only the newlines between the last asked position and this one are counted, so a whole
        // layout is scanned once for its line numbers rather than once for each property.
        line += int(std::count(text.begin() + std::ptrdiff_t(counted), text.begin() + std::ptrdiff_t(at), '\n'));
        counted = at;
        return line;
    }

    void SkipSpace()
    {
        while (at < text.size()) {
            // A comment is skipped up to its newline, which the next round takes as space; one on
            // the last line runs to the end of the text. TakeString reads its characters without
            // coming here, so "//" inside quotes stays part of the string.
            if (std::isspace(static_cast<unsigned char>(text[at]))) ++at;
            else if (text.substr(at, 2) == "//") at = std::min(text.find('\n', at), text.size());
            else break;
        }
    }
    bool AtEnd()
    {
        SkipSpace();
        return at >= text.size();
    }
    char Peek()
    {
        SkipSpace();
        // The end of the text reads as '\0', which is no name character, digit or sign, so
        // whatever was expected next fails with its own message.
        return at < text.size() ? text[at] : '\0';
    }
    // A name may hold digits and dots but not begin with a digit. The dot lets "Font.Name" come
    // through as one property name.
    bool PeekName() { return IsNameChar(Peek()) && !std::isdigit(static_cast<unsigned char>(Peek())); }

    std::string TakeName()
    {
        if (!PeekName()) throw Exception("expected a name");
        const std::size_t start = at;
        while (at < text.size() && IsNameChar(text[at])) ++at;
        return std::string(text.substr(start, at - start));
    }
    void Expect(char c)
    {
        if (Peek() != c) throw Exception(std::string("expected '") + c + "'");
        ++at;
    }
    void ExpectWord(std::string_view word)
    {
        if (TakeName() != word) throw Exception("expected " + std::string(word));
    }

    TLayoutValue TakeValue()
    {
        TLayoutValue value;
        const char c = Peek();
        if (c == '\'' || c == '#') {
            value.kind = TLayoutValue::Kind::String;
            value.text = TakeString();
        } else if (c == '[') {
            value.kind = TLayoutValue::Kind::Set;
            ++at;
            // An unclosed set cannot loop for ever: at the end of the text Expect or TakeName
            // throws. A comma must be followed by another name, so "[fsBold,]" is refused.
            while (Peek() != ']') {
                if (!value.items.empty()) Expect(',');
                value.items.push_back(TakeName());
            }
            ++at;
        } else if (c == '-' || c == '$' || std::isdigit(static_cast<unsigned char>(c))) {
            value.kind = TLayoutValue::Kind::Integer;
            value.number = TakeNumber();
        } else {
            value.kind = TLayoutValue::Kind::Identifier;
            value.text = TakeName();
        }
        return value;
    }

    // Reads an optional minus, an optional $ for hexadecimal, then the digits, with no space
    // skipped between them. "-21" gives -21 and "$00EFF7F7" gives 15726583. The caller must have
    // checked that the position is inside the text.
    long long TakeNumber()
    {
        const bool negative = text[at] == '-';
        if (negative) ++at;
        const bool hex = at < text.size() && text[at] == '$';
        if (hex) ++at;
        const int base = hex ? 16 : 10;
        long long n = 0;
        const std::size_t start = at;
        while (at < text.size() && std::isxdigit(static_cast<unsigned char>(text[at]))) {
            const char d = text[at];
            const int digit = std::isdigit(static_cast<unsigned char>(d)) ? d - '0' : std::tolower(d) - 'a' + 10;
            // A hexadecimal letter ends a decimal number and is left for the next token.
            if (digit >= base) break;
            n = n * base + digit;
            // Checked after each digit, so n cannot overflow however long the number is. The limit
            // lets a full 32-bit hexadecimal value through; Integer and Color narrow it further.
            if (n > 0xFFFFFFFFLL) throw Exception("number out of range");
            ++at;
        }
        // The start was noted after the sign and the $, so either of them alone is no number.
        if (at == start) throw Exception("expected a number");
        return negative ? -n : n;
    }

    // 'quoted' runs ('' is a quote) and #code characters, written next to each other.
    std::string TakeString()
    {
        std::string out;
        // Each round takes one quoted run or one #code, and anything else, even a space, ends the
        // string. 'Pokra'#269'ovat' takes three rounds, the middle one adding the UTF-8 bytes of
        // U+010D.
        for (;;) {
            if (at < text.size() && text[at] == '\'') {
                ++at;
                for (;;) {
                    if (at >= text.size() || text[at] == '\n') throw Exception("unterminated string");
                    if (text[at] == '\'') {
                        // Two quotes in a row add one and stay in the run, so 'it''s' gives it's;
                        // a single one closes it.
                        if (at + 1 < text.size() && text[at + 1] == '\'') {
                            out += '\'';
                            at += 2;
                            continue;
                        }
                        ++at;
                        break;
                    }
                    out += text[at++];
                }
            } else if (at < text.size() && text[at] == '#') {
                ++at;
                const long long code = TakeNumber();
                // TakeNumber also accepts a minus and values past the last Unicode code point,
                // neither of which can be a character.
                if (code < 0 || code > 0x10FFFF) throw Exception("character code out of range");
                AppendCodePoint(out, char32_t(code));
            } else {
                return out;
            }
        }
    }
};

namespace {

// Adds where in the layout the error happened to its message.
[[noreturn]] void Fail(std::string_view layout, int line, const std::string& what, const std::string& message)
{
    throw Exception("layout " + std::string(layout) + ", line " + std::to_string(line) + ": " + what
                    + (what.empty() ? "" : ": ") + message);
}

}

void TLayoutReader::Read(std::string_view text, std::string_view className)
{
    Parser p{text};
    std::set<std::string> names;

    // Reads properties and nested objects up to `end` into the component.
    std::function<void(TComponent&, bool)> readBody = [&](TComponent& component, bool isForm) {
        // While this is set, setters can put off work that depends on several properties:
        // TLabel::FitText returns at once. The order of properties in the layout then does not
        // matter to the label's size.
        component.loading_ = true;
        while (true) {
            p.SkipSpace();
            // Asked after the space is skipped and before the name is taken, so a fault anywhere
            // in the property is reported at the line where the property begins.
            const int line = p.Line();
            std::string word;
            try {
                word = p.TakeName();
            } catch (const Exception& e) {
                Fail(className, line, "", e.what());
            }
            if (word == "end") break;
            if (word == "object") {
                std::string name, kind;
                try {
                    name = p.TakeName();
                    p.Expect(':');
                    kind = p.TakeName();
                } catch (const Exception& e) {
                    Fail(className, line, "", e.what());
                }
                // Only the form's own body may hold objects, so the nesting is one level deep.
                if (!isForm) Fail(className, line, component.Name(), "a " + component.ClassName() + " holds no controls");
                // The set catches a second object of the same name, and at the end shows which
                // bound names were found.
                if (!names.insert(name).second) Fail(className, line, name, "named twice");
                TComponent* child = nullptr;
                try {
                    child = Create(kind, name);
                } catch (const Exception& e) {
                    Fail(className, line, name, e.what());
                }
                readBody(*child, false);
                continue;
            }
            const std::string what = component.Name() + "." + word;
            try {
                p.Expect('=');
                const TLayoutValue value = p.TakeValue();
                // A false result means the component does not know the name. It is thrown inside
                // the try, so it gets the same place in its message as a value of the wrong kind.
                if (!component.ReadProperty(word, value, *this))
                    throw Exception("unknown property of " + component.ClassName());
            } catch (const Exception& e) {
                Fail(className, line, what, e.what());
            }
        }
        // Cleared before Loaded is called, as the fitting done there would otherwise still be put
        // off. A control's Loaded runs as its own end is read, ahead of the form's.
        component.loading_ = false;
        component.Loaded();
    };

    p.SkipSpace();
    const int line = p.Line();
    std::string name, kind;
    try {
        p.ExpectWord("object");
        name = p.TakeName();
        p.Expect(':');
        kind = p.TakeName();
    } catch (const Exception& e) {
        Fail(className, line, "", e.what());
    }
    if (kind != className) Fail(className, line, name, "describes " + kind + ", not " + std::string(className));
    // Named before its body is read, since messages about the form's properties use the name.
    form_.SetName(name);
    readBody(form_, true);
    if (!p.AtEnd()) Fail(className, p.Line(), "", "text after the last end");

    // Each name the form binds must have appeared as an object, so a missing control is reported
    // here rather than met later as a field never set. Objects without a binding are allowed.
    for (const auto& [bound, set] : names_.bindings)
        if (!names.count(bound)) throw Exception("layout " + std::string(className) + " has no " + bound);
}

// Makes the component, names it, gives it its parent and hands it to the form's binding, all
// before its properties are read. What this throws, a binding's complaint about the kind included,
// gets its place in the layout from Read.
TComponent* TLayoutReader::Create(const std::string& kind, const std::string& name)
{
    const auto own = names_.classes.find(kind);
    const auto& standard = StandardClasses();
    const auto builtIn = standard.find(kind);
    if (own == names_.classes.end() && builtIn == standard.end()) throw Exception("unknown control kind " + kind);
    // The form's own classes come first, so a form can replace a standard kind under the same
    // name. The form is the owner either way.
    TComponent* component = (own != names_.classes.end() ? own->second : builtIn->second)(&form_);
    component->SetName(name);
    // Components that are not controls have no place in the window, so they get an owner but no
    // parent.
    if (auto* control = dynamic_cast<TControl*>(component)) control->SetParent(&form_);
    if (const auto bind = names_.bindings.find(name); bind != names_.bindings.end()) bind->second(component);
    return component;
}

int TLayoutReader::Integer(const TLayoutValue& value) const
{
    if (value.kind != TLayoutValue::Kind::Integer) throw Exception("expected a number");
    // The tokenizer lets through up to 4294967295, so $FFFFFFFF is a valid token but is refused
    // here.
    if (value.number < INT32_MIN || value.number > INT32_MAX) throw Exception("number out of range");
    return int(value.number);
}

bool TLayoutReader::Boolean(const TLayoutValue& value) const
{
    // The spelling must match exactly: "true" is an unknown value, and 1 is not a name at all.
    return Enum<bool>(value, {{"True", true}, {"False", false}});
}

std::string TLayoutReader::Caption(const TLayoutValue& value) const
{
    const std::string& text = String(value);
    if (!names_.words) return text;
    // A key has at least one dot, none at either end, and otherwise only a to z and digits.
    // "main.start" is looked up, while "Start", "start" and "Loading..." are shown as written. The
    // empty test comes first because front and back need a character.
    bool word = !text.empty() && text.front() != '.' && text.back() != '.';
    bool dotted = false;
    for (const char c : text) {
        dotted = dotted || c == '.';
        word = word && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.');
    }
    return word && dotted ? names_.words(text) : text;
}

// The reference returned is into the value, so it must not outlive it.
const std::string& TLayoutReader::String(const TLayoutValue& value) const
{
    if (value.kind != TLayoutValue::Kind::String) throw Exception("expected a string");
    return value.text;
}

const std::string& TLayoutReader::Identifier(const TLayoutValue& value) const
{
    if (value.kind != TLayoutValue::Kind::Identifier) throw Exception("expected a name");
    return value.text;
}

TColor TLayoutReader::Color(const TLayoutValue& value) const
{
    if (value.kind == TLayoutValue::Kind::Integer) {
        // Colours have three bytes; $00EFF7F7 fits, as its leading zeros add nothing.
        if (value.number < 0 || value.number > 0xFFFFFF) throw Exception("colour out of range");
        return TColor(value.number);
    }
    const std::string& name = Identifier(value);
    if (const std::optional<TColor> color = NamedColor(name)) return *color;
    throw Exception("unknown value " + name);
}

TNotifyEvent TLayoutReader::NotifyHandler(const TLayoutValue& value) const
{
    const std::string& name = Identifier(value);
    const auto it = names_.handlers.find(name);
    if (it == names_.handlers.end()) throw Exception("unknown handler " + name);
    // The handler was found by name but may be of the other event type; get_if then gives null and
    // the message says so instead of calling it unknown.
    if (const auto* handler = std::get_if<TNotifyEvent>(&it->second)) return *handler;
    throw Exception("handler " + name + " takes other arguments");
}

TCloseQueryEvent TLayoutReader::CloseQueryHandler(const TLayoutValue& value) const
{
    const std::string& name = Identifier(value);
    const auto it = names_.handlers.find(name);
    if (it == names_.handlers.end()) throw Exception("unknown handler " + name);
    if (const auto* handler = std::get_if<TCloseQueryEvent>(&it->second)) return *handler;
    throw Exception("handler " + name + " takes other arguments");
}

void TLayoutReader::Picture(const TLayoutValue& value, TPicture& picture) const
{
    picture.LoadFromResource(String(value));
}

bool TLayoutReader::FontProperty(const std::string& name, const TLayoutValue& value, TFont& font) const
{
    if (name == "Font.Name") font.Name = String(value);
    else if (name == "Font.Height") font.Height = Integer(value);
    else if (name == "Font.Color") font.Color = Color(value);
    else if (name == "Font.Style") {
        if (value.kind != TLayoutValue::Kind::Set) throw Exception("expected a set such as [fsBold]");
        // Cleared first because the set states the whole style: "[]" turns bold off.
        font.Bold = false;
        for (const std::string& item : value.items) {
            if (item != "fsBold") throw Exception("unknown value " + item);
            font.Bold = true;
        }
    } else return false;
    // False is returned only for a name that is no font property, so that a ReadProperty can go on
    // to try others.
    return true;
}
