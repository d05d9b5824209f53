// The list box driven as a user and a screen reader would, drawn at two scales; and a window
// whose layout size changes while it is shown.
#include "tests/forms/FormsFixture.h"

#include <functional>

#include "platform/forms/Look.h"

namespace {

using Log = std::vector<std::string>;

class TfrmList : public TForm {
public:
    explicit TfrmList(TComponent* owner) : TForm(owner)
    {
        Bind("btnBefore", btnBefore);
        Bind("lstRows", lstRows);
        Handler("lstRowsChange", [this](TObject*) { log.push_back(std::to_string(lstRows->ItemIndex())); });
        LoadLayout("TfrmList");
        lstRows->SetItems({"Výchozí", "Merkur", "Venuše", "Země", "Mars", "Jupiter", "Saturn", "Uran", "Neptun",
                           "Pluto", "Halleyova kometa"});
        lstRows->SetAccessibleName("Dráha");
    }
    TButton* btnBefore = nullptr;
    TListBox* lstRows = nullptr;
    Log log;
    int scaleChanges = 0;

protected:
    void ScaleChanged() override { ++scaleChanges; }
};

class ListBoxTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        form = Make<TfrmList>();
        id = form->Handle();
    }
    void Key(TKey key)
    {
        backend.KeyPress(id, key);
        Process();
    }
    TfrmList* form = nullptr;
    WindowId id = 0;
};

TEST_F(ListBoxTest, KeysMoveTheChoiceAndKeepItInViewReportingEveryChange)
{
    TListBox* list = form->lstRows;
    ASSERT_EQ(list->VisibleRows(), 5) << "84 units less the border hold five 16-unit rows";
    Key(TKey::Tab);
    ASSERT_TRUE(list->Focused());
    struct Case {
        TKey key;
        int index, top;
    };
    const Case cases[] = {
        {TKey::Down, 0, 0},  {TKey::Down, 1, 0},     {TKey::Up, 0, 0},       {TKey::Up, 0, 0},
        {TKey::End, 10, 6},  {TKey::Down, 10, 6},    {TKey::PageUp, 6, 6},   {TKey::PageUp, 2, 2},
        {TKey::Home, 0, 0},  {TKey::PageDown, 4, 0}, {TKey::PageDown, 8, 4}, {TKey::Right, 9, 5},
        {TKey::Left, 8, 5},
    };
    Log expected;
    int index = -1;
    for (const Case& c : cases) {
        Key(c.key);
        EXPECT_EQ(list->ItemIndex(), c.index) << int(c.key);
        EXPECT_EQ(list->TopIndex(), c.top) << int(c.key);
        if (c.index != index) expected.push_back(std::to_string(c.index));
        index = c.index;
    }
    EXPECT_EQ(form->log, expected) << "OnChange on every change and only then";
}

TEST_F(ListBoxTest, AClickChoosesTheRowUnderItAndFocusesTheList)
{
    TListBox* list = form->lstRows;
    const int x = list->Left() + 30;
    // Rows start inside the two-unit border; the third row shown is row 2.
    backend.Click(id, x, list->Top() + 2 + 2 * 16 + 8);
    Process();
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_TRUE(list->Focused());
    // A drag with the button held follows the pointer down the rows.
    backend.MouseDown(id, x, list->Top() + 2 + 8);
    backend.MouseMove(id, x, list->Top() + 2 + 4 * 16 + 8);
    backend.MouseUp(id, x, list->Top() + 2 + 4 * 16 + 8);
    Process();
    EXPECT_EQ(list->ItemIndex(), 4);
    EXPECT_EQ(form->log, (Log{"2", "0", "4"}));
    // Scrolled down, a click means the row shown there.
    Key(TKey::End);
    backend.Click(id, x, list->Top() + 2 + 8);
    Process();
    EXPECT_EQ(list->ItemIndex(), 6);
}

// More rows than fit: a scroll bar at the side. The wheel scrolls three rows a notch, the
// bar's arrows a row, its track beside the thumb a page, and the thumb dragged to the end of
// the track shows the last row; none of it changes the choice, and a click on the bar chooses
// no row. Every row can be shown.
TEST_F(ListBoxTest, TheWheelAndTheScrollBarShowEveryRowWithoutChoosing)
{
    TListBox* list = form->lstRows;
    ASSERT_TRUE(list->ScrollBarShown()) << "eleven rows, five shown";
    list->SetItemIndex(1);
    form->log.clear();
    const int barX = list->Left() + list->Width() - 2 - 8;   // the middle of the 16-unit bar
    const auto wheel = [&](int notches) {
        backend.Wheel(id, list->Left() + 30, list->Top() + 20, notches);
        Process();
    };
    const auto clickBar = [&](int y) {
        backend.Click(id, barX, list->Top() + y);
        Process();
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        int top;
    };
    const Case cases[] = {
        {"a notch towards the user", [&] { wheel(-1); }, 3},
        {"two more: no further than the last row at the bottom", [&] { wheel(-2); }, 6},
        {"a notch away", [&] { wheel(1); }, 3},
        {"the up arrow", [&] { clickBar(2 + 8); }, 2},
        {"the down arrow", [&] { clickBar(list->Height() - 2 - 8); }, 3},
        {"the track under the thumb: a page of four rows", [&] { clickBar(list->Height() - 2 - 16 - 2); }, 6},
        {"the track over the thumb", [&] { clickBar(2 + 16 + 2); }, 2},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(list->TopIndex(), c.top) << c.what;
    }
    // The thumb, wherever it stands, dragged past the track's end.
    list->SetTopIndex(0);
    Process();
    backend.MouseDown(id, barX, list->Top() + 2 + 16 + 2);
    backend.MouseMove(id, barX, list->Top() + list->Height());
    backend.MouseUp(id, barX, list->Top() + list->Height());
    Process();
    EXPECT_EQ(list->TopIndex(), 6) << "the last row shown at the bottom";
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_TRUE(form->log.empty()) << "scrolling chooses nothing";
    backend.Click(id, list->Left() + 30, list->Top() + 2 + 4 * 16 + 8);
    Process();
    EXPECT_EQ(list->ItemIndex(), 10) << "the last row, shown, is chosen with a click";
}

// What a screen reader hears: the list's role and name, its rows and the chosen one; and its
// request chooses a row as a key would, OnChange included.
TEST_F(ListBoxTest, TheDescriptionNamesTheRowsAndTheChoiceAndARequestChooses)
{
    const auto node = [&] {
        const TAccessible* n = backend.Node(id, "lstRows");
        if (n) return *n;
        ADD_FAILURE() << "the list is not described";
        return TAccessible{};
    };
    TAccessible list = node();
    EXPECT_EQ(list.role, TAccessRole::ListBox);
    EXPECT_EQ(list.name, "Dráha");
    EXPECT_EQ(list.options.size(), 11u);
    EXPECT_EQ(list.options.back(), "Halleyova kometa");
    EXPECT_EQ(list.value, -1);
    EXPECT_EQ(list.valueText, "");

    backend.Accessible(id, "lstRows", TAccessAction::SetValue, 10);
    Process();
    list = node();
    EXPECT_EQ(list.value, 10);
    EXPECT_EQ(list.valueText, "Halleyova kometa");
    EXPECT_EQ(form->log, Log{"10"});
    EXPECT_EQ(form->lstRows->TopIndex(), 6) << "the chosen row is brought into view";

    // None chosen again is none, and a click on the first row then chooses it.
    form->lstRows->SetItemIndex(-1);
    Process();
    list = node();
    EXPECT_EQ(list.value, -1);
    EXPECT_EQ(list.valueText, "");
    form->lstRows->SetItemIndex(0);
    EXPECT_EQ(form->log, (Log{"10", "-1", "0"}));
}

// The chosen row is drawn in the highlight colour; the focus adds a mark of light dots on it,
// a pen wide at every scale, and it goes with the focus.
TEST_F(ListBoxTest, TheChosenRowIsHighlightedAndMarkedWhileFocusedAtEveryScale)
{
    for (const double factor : {1.0, 2.0}) {
        SCOPED_TRACE(factor);
        Application->DestroyForms();
        Application->SetForcedScale(factor);
        backend.SetScreenSize(1000, 800);
        form = Make<TfrmList>();
        id = form->Handle();
        TListBox* list = form->lstRows;
        list->SetItemIndex(1);
        const TDeviceScale s = form->Scale();
        // The rows end where the 16-unit scroll bar begins.
        const TRect row = s.Rect({list->Left() + 2, list->Top() + 2 + 16, list->Left() + list->Width() - 2 - 16,
                                  list->Top() + 2 + 32});
        const auto lightOnEdge = [&] {
            int n = 0;
            for (int x = row.Left; x < row.Right; ++x) n += backend.Frame(id).Pixel(x, row.Top) == clHighlightText;
            return n;
        };
        Process();
        EXPECT_EQ(backend.Frame(id).Pixel(row.Left + row.Width() - 3, row.Top + row.Height() / 2), clHighlight);
        EXPECT_EQ(lightOnEdge(), 0) << "no mark without the focus";
        list->SetFocus();
        Process();
        // Every other dot of the top edge, each a pen wide.
        const int dots = row.Width() / s.Pen(1);
        EXPECT_NEAR(lightOnEdge(), dots / 2 * s.Pen(1), s.Pen(1));
        form->btnBefore->SetFocus();
        Process();
        EXPECT_EQ(lightOnEdge(), 0);
    }
}

// A shown window given a new layout size is fitted to the screen as for a changed screen: at
// the scale that fits, centred, with a new frame; the form hears of a changed scale and of
// nothing when the scale stays.
TEST_F(ListBoxTest, AWindowGivenAnotherSizeIsFittedAnew)
{
    Application->DestroyForms();
    Application->SetForcedScale(std::nullopt);
    backend.SetScreenSize(1920, 1080);
    form = Make<TfrmList>();
    form->SetClientSize(800, 600);
    Process();
    id = form->Handle();
    EXPECT_EQ(backend.WindowOf(id).place, Bounds(240, 0, 1440, 1080));
    const int before = form->scaleChanges;

    form->SetClientWidth(1067);
    Process();
    EXPECT_EQ(backend.WindowOf(id).place, Bounds(0, 0, 1920, 1080)) << "edge to edge";
    EXPECT_EQ(backend.Frame(id).BoundsRect(), Bounds(0, 0, 1920, 1080));
    EXPECT_NEAR(form->Scale().factor, 1.8, 0.001);
    EXPECT_EQ(form->scaleChanges, before + 1);
    EXPECT_EQ(form->ClientRect(), Bounds(0, 0, 1067, 600));

    form->SetClientWidth(800);
    Process();
    EXPECT_EQ(backend.WindowOf(id).place, Bounds(240, 0, 1440, 1080));
    EXPECT_EQ(form->Scale().factor, 1.8);
    EXPECT_EQ(form->scaleChanges, before + 2);

    // At a forced scale that both sizes fit, only the window's width changes.
    Application->SetForcedScale(1.0);
    form->Hide();
    form->Show();
    Process();
    id = form->Handle();
    const int atOne = form->scaleChanges;
    form->SetClientWidth(1067);
    Process();
    EXPECT_EQ(backend.WindowOf(id).place, Bounds(426, 240, 1067, 600));
    EXPECT_EQ(backend.Frame(id).BoundsRect(), Bounds(0, 0, 1067, 600));
    EXPECT_EQ(form->scaleChanges, atOne);
}

}  // namespace
