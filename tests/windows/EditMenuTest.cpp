// The shared cut/copy/paste menu: which items show over which control, and what each
// does to the focused control and the clipboard.
#include "Calculator.h"
#include "EditMenu.h"
#include "QStringPrinter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace orbelune {
namespace {

// Table-driven check of which menu items EditMenuItems enables for each role and clipboard state.
// For example, Calculator and Edit differ only in SelectAll, and an empty clipboard turns off only
// Paste.
TEST(EditMenu, ItemsByRoleAndClipboard) {
    const struct {
        TEditRole Role;
        bool Clipboard;
        TEditMenuItems Items;  // copy, paste, cut, select all
    } cases[] = {
        {TEditRole::Calculator, true, {true, true, true, false}},
        {TEditRole::Calculator, false, {true, false, true, false}},
        {TEditRole::Memo, true, {true, false, false, true}},
        {TEditRole::ComboBox, true, {true, true, true, true}},
        {TEditRole::Edit, false, {true, false, true, true}},
    };
    for (const auto& c : cases) {
        const TEditMenuItems items = EditMenuItems(c.Role, c.Clipboard);
        EXPECT_EQ(items.Copy, c.Items.Copy);
        EXPECT_EQ(items.Paste, c.Items.Paste);
        EXPECT_EQ(items.Cut, c.Items.Cut);
        EXPECT_EQ(items.SelectAll, c.Items.SelectAll);
    }
}

// A single window holds three controls, each attached to one shared menu with its own role. The
// tests then check that menu actions land on whichever control has focus.
class EditMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The layout is parented to Window, and adding each control to it reparents that control
        // to Window, so the three controls created in the member initializers are deleted along
        // with Window.
        auto* column = new QVBoxLayout(&Window);
        for (QWidget* control : {static_cast<QWidget*>(Edit), static_cast<QWidget*>(Memo),
                                 static_cast<QWidget*>(Calculator)})
            column->addWidget(control);
        Menu.Attach(Edit, TEditRole::Edit);
        Menu.Attach(Memo, TEditRole::Memo);
        Menu.Attach(Calculator, TEditRole::Calculator);
        Window.show();
        // The window is made active so that setFocus in Focus actually moves keyboard focus.
        QApplication::setActiveWindow(&Window);
    }
    void Focus(QWidget* Control) {
        Control->setFocus();
        // Pending events are processed so the focus change has taken effect before it is asserted.
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), Control);
    }

    QWidget Window;
    QLineEdit* Edit = new QLineEdit(QStringLiteral("New York, NY"));
    QPlainTextEdit* Memo = new QPlainTextEdit(QStringLiteral("Mars  12.3"));
    TCalculator* Calculator = new TCalculator;
    TEditMenu Menu;
    // This is the application-wide clipboard, so each test sets or clears it before reading it
    // back.
    QClipboard* Clipboard = QGuiApplication::clipboard();
};

TEST_F(EditMenuTest, CutTakesOnlyTheSelectionAndCopyTheWholeField) {
    Focus(Edit);
    // Cutting these 9 characters leaves " NY" in the field.
    Edit->setSelection(0, 9);  // "New York,"
    Menu.CutToClipboard1Click();
    EXPECT_EQ(Clipboard->text(), "New York,");
    EXPECT_EQ(Edit->text(), " NY");
    // No selection remains after the cut, so the copy takes the whole remaining text.
    Menu.CopyToClipboard1Click();
    EXPECT_EQ(Clipboard->text(), " NY");
    Clipboard->setText(QStringLiteral("Boston"));
    // Everything is selected so the pasted text replaces the field instead of being inserted.
    Edit->selectAll();
    Menu.PasteFromClipboard1Click();
    EXPECT_EQ(Edit->text(), "Boston");
    Menu.CutPastePopupMenuPopup();
    EXPECT_TRUE(Menu.PasteFromClipboard1->isVisible());
    EXPECT_TRUE(Menu.SelectAll1->isVisible());
}

TEST_F(EditMenuTest, MemoAndCalculator) {
    // The memo role hides Cut and Paste, as in the Memo row of the table.
    Focus(Memo);
    Menu.CutPastePopupMenuPopup();
    EXPECT_FALSE(Menu.CutToClipboard1->isVisible());
    EXPECT_FALSE(Menu.PasteFromClipboard1->isVisible());
    // Select all first, so the copy gets the full text, including its double space.
    Menu.SelectAll1Click();
    Menu.CopyToClipboard1Click();
    EXPECT_EQ(Clipboard->text(), "Mars  12.3");

    Focus(Calculator);
    Menu.CutPastePopupMenuPopup();
    EXPECT_FALSE(Menu.SelectAll1->isVisible());
    // The clipboard still holds "Mars  12.3" from the memo copy, so the display keeps its starting
    // "0".
    Menu.PasteFromClipboard1Click();  // not a number: nothing
    EXPECT_EQ(Calculator->Text(), "0");
    Clipboard->setText(QStringLiteral("-2.5"));
    Menu.PasteFromClipboard1Click();
    EXPECT_EQ(Calculator->Text(), "-2.5");
    // The clipboard is cleared first, so "-2.5" can only come from the cut, which also resets the
    // display to "0".
    Clipboard->clear();
    Menu.CutToClipboard1Click();
    EXPECT_EQ(Clipboard->text(), "-2.5");
    EXPECT_EQ(Calculator->Text(), "0");
}

}  // namespace
}  // namespace orbelune
