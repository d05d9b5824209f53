// The drop-down list driven as a user and a screen reader would: opened by a click or a key
// over the controls below it, a row chosen in it, the choice moved closed and open.
#include "tests/forms/FormsFixture.h"

namespace {

using Log = std::vector<std::string>;

class TfrmCombo : public TForm {
public:
    explicit TfrmCombo(TComponent* owner) : TForm(owner)
    {
        Bind("cmbRows", cmbRows);
        Bind("btnUnder", btnUnder);
        Handler("cmbRowsChange", [this](TObject*) { log.push_back(std::to_string(cmbRows->ItemIndex())); });
        Handler("btnUnderClick", [this](TObject*) { log.push_back("btnUnder"); });
        LoadLayout("TfrmCombo");
        cmbRows->SetItems({"Výchozí", "Merkur", "Venuše", "Země", "Mars", "Jupiter", "Saturn", "Uran", "Neptun",
                           "Pluto", "Halleyova kometa"});
        cmbRows->SetAccessibleName("Dráha");
    }
    TComboBox* cmbRows = nullptr;
    TButton* btnUnder = nullptr;
    Log log;
};

class ComboBoxTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        form = Make<TfrmCombo>();
        id = form->Handle();
        box = form->cmbRows;
    }
    void Key(TKey key, TShiftState shift = {})
    {
        backend.KeyPress(id, key, shift);
        Process();
    }
    // A click on row `row` of the open list, as the list shows it now.
    void ClickRow(int row)
    {
        const TListBox* list = box->DropList();
        const int y = list->Top() + 2 + (row - list->TopIndex()) * list->ItemHeight() + list->ItemHeight() / 2;
        backend.Click(id, list->Left() + 30, y);
        Process();
    }
    TfrmCombo* form = nullptr;
    WindowId id = 0;
    TComboBox* box = nullptr;
};

// A click opens the list under the box, over the button there, with as many of its rows as the
// window has room for; a click on a row chooses it, not the button under it, and closes the
// list; a click on the box closes it unchanged.
TEST_F(ComboBoxTest, AClickOpensTheListOverTheControlsBelowAndARowChoosesIt)
{
    backend.Click(id, box->Left() + 20, box->Top() + 15);
    Process();
    ASSERT_TRUE(box->DroppedDown());
    EXPECT_TRUE(box->Focused()) << "the box keeps the focus and the keys";
    const TListBox* list = box->DropList();
    EXPECT_EQ(list->BoundsRect(), Bounds(10, 40, 120, 7 * 20 + 4)) << "seven 20-unit rows fit below";
    EXPECT_EQ(list->VisibleRows(), 7);
    EXPECT_EQ(form->Controls().back(), list) << "drawn over every other control";
    ClickRow(1);   // over the button
    EXPECT_FALSE(box->DroppedDown());
    EXPECT_EQ(box->ItemIndex(), 1);
    EXPECT_EQ(form->log, Log{"1"}) << "the row, not the button under it";

    backend.Click(id, box->Left() + 20, box->Top() + 15);
    Process();
    ASSERT_TRUE(box->DroppedDown());
    EXPECT_EQ(list->ItemIndex(), 1) << "the open list marks the choice";
    backend.Click(id, box->Left() + 20, box->Top() + 15);
    Process();
    EXPECT_FALSE(box->DroppedDown());
    EXPECT_EQ(form->log, Log{"1"});
    backend.Click(id, form->btnUnder->Left() + 20, form->btnUnder->Top() + 10);
    Process();
    EXPECT_EQ(form->log, (Log{"1", "btnUnder"})) << "closed, the button is clicked again";
}

// Closed, the keys move the choice as a list's do; F4, Space, Enter and Alt+Down open it and
// close it again, and Esc and the focus leaving close it. Open, the keys move the choice in
// it and scroll it, a row of the last seven shown after End.
TEST_F(ComboBoxTest, KeysMoveTheChoiceOpenOrClosedAndOpenAndCloseTheList)
{
    box->SetFocus();
    ASSERT_TRUE(box->Focused());
    struct Case {
        TKey key;
        TShiftState shift;
        int index;
        bool dropped;
    };
    const Case cases[] = {
        {TKey::Down, {}, 0, false},     {TKey::Down, {}, 1, false},    {TKey::End, {}, 10, false},
        {TKey::Up, {}, 9, false},       {TKey::Home, {}, 0, false},    {TKey::PageDown, {}, 6, false},
        {TKey::F4, {}, 6, true},        {TKey::F4, {}, 6, false},      {TKey::Space, {}, 6, true},
        {TKey::End, {}, 10, true},      {TKey::Space, {}, 10, false},  {TKey::Enter, {}, 10, true},
        {TKey::Escape, {}, 10, false},  {TKey::Down, {.Alt = true}, 10, true},
    };
    Log expected;
    int index = -1;
    for (const Case& c : cases) {
        Key(c.key, c.shift);
        SCOPED_TRACE(int(c.key));
        EXPECT_EQ(box->ItemIndex(), c.index);
        EXPECT_EQ(box->DroppedDown(), c.dropped);
        if (c.index != index) expected.push_back(std::to_string(c.index));
        index = c.index;
    }
    EXPECT_EQ(form->log, expected) << "OnChange on every change and only then";
    EXPECT_EQ(box->DropList()->TopIndex(), 4) << "the last row in view";
    Key(TKey::Tab);
    EXPECT_TRUE(form->btnUnder->Focused());
    EXPECT_FALSE(box->DroppedDown()) << "the focus left";
}

// The open list that cannot show every row scrolls: the wheel over it and its scroll bar move
// its rows, choosing none and leaving it open, and a row scrolled to is chosen with a click.
TEST_F(ComboBoxTest, TheOpenListScrollsToEveryRow)
{
    box->SetDroppedDown(true);
    Process();
    const TListBox* list = box->DropList();
    ASSERT_TRUE(list->ScrollBarShown());
    backend.Wheel(id, list->Left() + 30, list->Top() + 30, -2);
    Process();
    EXPECT_EQ(list->TopIndex(), 4) << "the last row at the bottom";
    backend.Click(id, list->Left() + list->Width() - 2 - 8, list->Top() + 2 + 8);   // the up arrow
    Process();
    EXPECT_EQ(list->TopIndex(), 3);
    EXPECT_TRUE(box->DroppedDown());
    EXPECT_TRUE(form->log.empty()) << "scrolling chooses nothing";
    ClickRow(9);   // shown only scrolled
    EXPECT_EQ(box->ItemIndex(), 9);
    EXPECT_FALSE(box->DroppedDown());
}

// The open list closes unchanged when another windowed control is shown over the form (a card,
// a blank screen), and when a press falls outside the list and its box, wherever it falls.
TEST_F(ComboBoxTest, TheOpenListClosesForAControlShownAndAPressElsewhere)
{
    box->SetDroppedDown(true);
    form->btnUnder->SetVisible(false);
    Process();
    ASSERT_TRUE(box->DroppedDown()) << "a control hidden changes nothing";
    form->btnUnder->SetVisible(true);
    Process();
    EXPECT_FALSE(box->DroppedDown()) << "a control shown";
    box->SetDroppedDown(true);
    Process();
    ASSERT_TRUE(box->DroppedDown());
    backend.Click(id, 180, 20);   // the form's ground, beside the box
    Process();
    EXPECT_FALSE(box->DroppedDown()) << "a press elsewhere";
    EXPECT_TRUE(form->log.empty());
}

// Where there is more room above the box than below, the list opens above it.
TEST_F(ComboBoxTest, TheListOpensAboveWhereThereIsMoreRoom)
{
    box->SetBounds(10, 150, 120, 30);
    box->SetDroppedDown(true);
    Process();
    ASSERT_TRUE(box->DroppedDown());
    EXPECT_EQ(box->DropList()->BoundsRect(), Bounds(10, 150 - (7 * 20 + 4), 120, 7 * 20 + 4));
}

// A screen reader hears of the box as a list of its rows with the chosen one, never of the
// open list; its request chooses a row as a key would, OnChange included.
TEST_F(ComboBoxTest, AScreenReaderKnowsItAsAListOfItsRows)
{
    box->SetDroppedDown(true);
    Process();
    const TAccessible* node = backend.Node(id, "cmbRows");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->role, TAccessRole::ListBox);
    EXPECT_EQ(node->name, "Dráha");
    EXPECT_EQ(node->options.size(), 11u);
    EXPECT_EQ(node->value, -1);
    EXPECT_EQ(backend.Described(id).size(), 2u) << "the box and the button";
    backend.Accessible(id, "cmbRows", TAccessAction::SetValue, 10);
    Process();
    node = backend.Node(id, "cmbRows");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->valueText, "Halleyova kometa");
    EXPECT_EQ(form->log, Log{"10"});
    box->SetItemIndex(-1);
    EXPECT_EQ(form->log, (Log{"10", "-1"})) << "a negative index chooses none";
}

}  // namespace
