// Layout descriptions: what they set, and errors that name what could not be read.
#include "tests/forms/FormsFixture.h"

#include <fstream>
#include <iterator>

namespace {

class LayoutTest : public FormsTest {};

TEST_F(LayoutTest, SetsPropertiesInFileOrder)
{
    TfrmControls* form = Make<TfrmControls>();
    EXPECT_EQ(form->Name(), "frmControls");
    EXPECT_EQ(form->ClientWidth(), 240);
    EXPECT_EQ(form->Color(), 0xEFF7F7u);
    // Code 269 is U+010D, the letter č, so the quoted pieces on either side of it form one
    // caption.
    EXPECT_EQ(form->btnB->Caption(), "Pokračovat") << "'…'#269'…' joins a character code";
    EXPECT_EQ(form->btnB->BoundsRect(), Bounds(80, 10, 60, 25));
    EXPECT_FALSE(form->btnOff->Enabled());
    EXPECT_EQ(form->trbSpeed->Max(), 2);
    EXPECT_EQ(form->trbSpeed->Position(), 1);
    EXPECT_TRUE(form->chbShow->Checked());
    EXPECT_FALSE(form->tmrTick->Enabled());
    EXPECT_EQ(form->tmrTick->Interval(), 50u);
    EXPECT_EQ(form->imgClose->Cursor(), crHandPoint);
    EXPECT_EQ(form->log, std::vector<std::string>{"activate"}) << "no change or click events while loading";
    // Controls come in file order: the label first, the image last.
    ASSERT_EQ(form->Controls().size(), 7u);
    EXPECT_EQ(form->Controls().front()->Name(), "lblTitle");
    EXPECT_EQ(form->Controls().back(), form->imgClose);
}

TEST_F(LayoutTest, MissingLayoutResourceIsNamed)
{
    TForm form(nullptr);
    try {
        form.LoadLayout("TfrmNowhere");
        // FAIL ends the test at once, whereas ADD_FAILURE in the table-driven tests below lets the
        // remaining cases run.
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.what()).find("TfrmNowhere"), std::string::npos) << e.what();
    }
}

TEST_F(LayoutTest, ErrorsNameWhatCouldNotBeRead)
{
    struct Case {
        const char* body;        // between the form's object line and its end
        const char* mentions;    // must appear in the message
    };
    const Case cases[] = {
        {"object x: TGadget\nend", "unknown control kind TGadget"},
        {"Colour = clRed", "Colour"},
        {"object btn: TButton\n  Caption = 'A'\n  Kolor = 1\nend", "btn.Kolor"},
        {"BorderStyle = bsSizeable", "bsSizeable"},
        {"OnCreate = FormMissing", "unknown handler FormMissing"},
        {"OnCreate = FormQuery", "FormQuery takes other arguments"},
        {"object btn: TLabel\nend", "btn is a TLabel"},
        {"object btn: TButton\n  Left = 'x'\nend", "expected a number"},
        {"object btn: TButton\n  Caption = 'open\nend", "unterminated string"},
        {"object btn: TButton\n  Font.Style = [fsItalic]\nend", "fsItalic"},
        {"object img: TImage\n  Picture = 'NOPIC'\nend", "NOPIC"},
        {"ClientWidth 10", "expected '='"},
    };
    // Each case gets its own form and names, so nothing built before one error can affect the next
    // case.
    for (const Case& c : cases) {
        TForm form(nullptr);
        TButton* btn = nullptr;
        TLayoutNames names;
        // FormQuery is registered, but with a close-query signature, so using it for OnCreate
        // fails on its arguments. FormMissing is not registered and fails on the lookup instead.
        names.handlers["FormQuery"] = TCloseQueryEvent([](TObject*, bool&) {});
        // The reader passes the component it made for btn. For a TLabel the cast gives null and
        // the throw supplies the expected message; for a TButton it succeeds, so those cases get
        // as far as their own error.
        names.bindings["btn"] = [&btn](TComponent* comp) {
            btn = dynamic_cast<TButton*>(comp);
            if (!btn) throw Exception("btn is a " + comp->ClassName() + ", not the kind its field holds");
        };
        // The body is wrapped as the contents of a complete form, leaving the fault in the body as
        // the thing to report. Cases without a btn object also leave that binding unfilled, so
        // matching the text shows that the body's own error was the one raised.
        const std::string text = std::string("object f: TfrmTest\n") + c.body + "\nend\n";
        try {
            TLayoutReader(form, names).Read(text, "TfrmTest");
            ADD_FAILURE() << "no exception for: " << c.body;
        } catch (const Exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST_F(LayoutTest, ErrorGivesTheLine)
{
    // The line is counted on from property to property, through comments and nested objects.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"object f: TfrmTest\n  Left = 1\n  Wrong = 2\nend", "layout TfrmTest, line 3: f.Wrong: unknown property of TForm"},
        {"object f: TfrmTest\n  // a comment\n  object l: TLabel\n    Left = 1\n\n    Wrong = 2\n  end\nend",
         "layout TfrmTest, line 6: l.Wrong: unknown property of TLabel"},
        {"object f: TfrmTest\n  object l: TLabel\n  end\n  Left = 1\nend\n\nend", "layout TfrmTest, line 7: text after the last end"},
    };
    for (const auto& c : cases) {
        TForm form(nullptr);
        try {
            TLayoutReader(form, TLayoutNames{}).Read(c.text, "TfrmTest");
            ADD_FAILURE() << "no exception for " << c.text;
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST_F(LayoutTest, BoundControlMissingFromTheLayoutIsAnError)
{
    TForm form(nullptr);
    TImage* imgPaint = nullptr;
    TLayoutNames names;
    // No object of this name is in the text, so the error has to come from the binding being left
    // over once reading is done.
    names.bindings["imgPaint"] = [&imgPaint](TComponent* c) { imgPaint = dynamic_cast<TImage*>(c); };
    EXPECT_THROW(TLayoutReader(form, names).Read("object f: TfrmTest\nend", "TfrmTest"), Exception);
    EXPECT_THROW(TLayoutReader(form, names).Read("object f: TfrmOther\nend", "TfrmTest"), Exception)
        << "the top object's class must be the layout's";
}

TEST_F(LayoutTest, ControlsTakeTheFormFontUnlessTheyHaveTheirOwn)
{
    TForm form(nullptr);
    TLayoutNames names;
    // lblOwn sets only height and style, so its font name must still come from the form. Fonts are
    // therefore merged property by property, not replaced whole.
    TLayoutReader(form, names).Read(R"(object f: TfrmTest
  Font.Name = 'Arial'
  Font.Height = -13
  object lblOwn: TLabel
    Font.Height = -21
    Font.Style = [fsBold]
  end
  object lblForm: TLabel
  end
end)", "TfrmTest");
    // The indexes below rely on file order: lblOwn is 0 and lblForm is 1. A wrong count stops the
    // test before they are used.
    ASSERT_EQ(form.Controls().size(), 2u);
    const TFont own = form.Controls()[0]->Font();
    const TFont inherited = form.Controls()[1]->Font();
    EXPECT_EQ(own.Name, "Arial");
    EXPECT_EQ(own.Height, -21);
    EXPECT_TRUE(own.Bold);
    EXPECT_EQ(inherited.Height, -13);
    EXPECT_FALSE(inherited.Bold);
}

// A wrapped, centred label: its lines one below the other, the block in the middle of the label
// both ways, nothing outside it.
TEST_F(LayoutTest, WrappedLabelCentresItsLines)
{
    TForm form(nullptr);
    TLayoutNames names;
    TLayoutReader(form, names).Read(R"(object f: TfrmTest
  Color = clWhite
  object lbl: TLabel
    Left = 20
    Top = 10
    Width = 120
    Height = 60
    AutoSize = False
    Alignment = taCenter
    Layout = tlCenter
    WordWrap = True
    Caption = 'Spojnice opisuje stejné plochy'
    Font.Height = -12
  end
end)", "TfrmTest");
    auto* label = dynamic_cast<TLabel*>(form.Controls().at(0));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->WordWrap());
    EXPECT_EQ(label->Layout(), tlCenter);
    EXPECT_EQ(label->BoundsRect(), Bounds(20, 10, 120, 60));

    // The label covers x 20 to 140 and y 10 to 70, so the bitmap leaves a white margin on all four
    // sides where ink drawn outside the label would show.
    TBitmap target(160, 80, clWhite);
    label->PaintTo({target, {}, {0, 0}});
    // The box the ink fills, and how many bands of rows carry ink.
    TRect ink{160, 80, 0, 0};
    // A band is a run of consecutive rows with ink. Tall letters such as S or l bridge the gap
    // between an i's dot and its stem, so one line of text counts as one band.
    int bands = 0;
    bool previousRow = false;
    for (int y = 0; y < 80; ++y) {
        bool row = false;
        for (int x = 0; x < 160; ++x)
            if (target.Pixel(x, y) != clWhite) {
                row = true;
                // Right and Bottom are exclusive, hence the + 1: a single pixel at (30, 20) gives
                // {30, 20, 31, 21}. The box starts inside out, so the first ink pixel sets all
                // four sides.
                ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1), std::max(ink.Bottom, y + 1)};
            }
        // Counts only the step from a blank row to an inked one: blank, ink, ink, blank, ink adds
        // up to 2.
        bands += row && !previousRow;
        previousRow = row;
    }
    EXPECT_EQ(bands, 2) << "two lines of text";
    EXPECT_GE(ink.Left, 20);
    EXPECT_LE(ink.Right, 140);
    // Compares the left margin with the right one; 140 is the label's left 20 plus its width 120.
    // The two units of slack allow for odd remainders and the blank edges of letters.
    EXPECT_NEAR(ink.Left - 20, 140 - ink.Right, 2) << "centred across";
    // Likewise for the margins above and below, where 70 is top 10 plus height 60.
    EXPECT_NEAR(ink.Top - 10, 70 - ink.Bottom, 5) << "centred down (the descent is below the ink)";
}

TEST(Resources, FoundByNameAndTypeInAnyCase)
{
    // Binary mode keeps the bytes as stored, with no line-end translation on platforms that do it.
    std::ifstream file(FORMS_TEST_RES "/key.bmp", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    // Without this check an unreadable file would give no bytes and match a resource that was not
    // found, so the comparison below would pass on nothing.
    ASSERT_FALSE(bytes.empty());
    for (auto [name, type] : {std::pair{"KEYPIC", "PICTURE"}, std::pair{"keypic", "Picture"}}) {
        const auto found = FindResource(name, type);
        // The four-iterator form of std::equal also compares lengths, so a truncated or padded
        // resource fails.
        EXPECT_TRUE(std::equal(found.begin(), found.end(), bytes.begin(), bytes.end())) << name << " " << type;
    }
    // The type is part of the lookup: an existing name under another type gives an empty result,
    // just as an unknown name does, and not an exception.
    EXPECT_TRUE(FindResource("KEYPIC", "LAYOUT").empty());
    EXPECT_TRUE(FindResource("NOPIC", "PICTURE").empty());
}

}
