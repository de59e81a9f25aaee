/*
 * Drives each kind of control on the test forms through the fixture FormsTest: labels that size
 * themselves to their captions, free radio buttons and radio groups, the editable combo box, edit
 * boxes, memos, list boxes and the string grid. Each test acts as a user or a program would, by
 * clicking, typing, pressing keys or calling setters, then reads back text, state or geometry. The
 * budget tests watch rtl::budget_in_use and shrink what is left with rtl::testing::BudgetLeft, so
 * that a refused change can be seen to leave its control untouched.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

#include <string>
#include <vector>

#include "forms/tests/test_forms.h"
#include "rtl/budget.h"
#include "rtl/exceptions.h"
#include "testing/budget_left.h"

namespace forms_tests {
namespace {

// The label keeps its top-left corner and grows or shrinks only to the right: the long caption
// adds more than 100 pixels, and "n=" then leaves it under a quarter of that width.
TEST_F(FormsTest, LabelSizesItselfToItsCaptionFromItsLeftEdge) {
    Label* label = Form1->Label1;
    const QRect before = label->geometry();
    label->set_caption("Максимальный элемент вектора=123");
    const QRect longer = label->geometry();
    EXPECT_EQ(longer.topLeft(), before.topLeft());
    EXPECT_GT(longer.width(), before.width() + 100);
    EXPECT_EQ(label->caption(), "Максимальный элемент вектора=123");

    label->set_caption("n=");
    EXPECT_EQ(label->geometry().topLeft(), before.topLeft());
    EXPECT_LT(label->width(), longer.width() / 4);
}

TEST_F(FormsTest, RadioButtonsAreExclusiveAndNoneIsSelectedAtStart) {
    EXPECT_FALSE(Form1->RadioButton1->checked());
    EXPECT_FALSE(Form1->RadioButton2->checked());
    click(Form1->RadioButton1);
    EXPECT_TRUE(Form1->RadioButton1->checked());
    click(Form1->RadioButton2);
    EXPECT_TRUE(Form1->RadioButton2->checked());
    EXPECT_FALSE(Form1->RadioButton1->checked());

    // The group's items have a parent of their own: choosing one leaves the form's buttons.
    click(Form1->RadioGroup1->item(3));
    // Choosing item 3 leaves RadioButton2 checked, and checking RadioButton1 leaves item 3 chosen:
    // the two sets never clear each other.
    EXPECT_TRUE(Form1->RadioButton2->checked());
    click(Form1->RadioButton1);
    EXPECT_EQ(Form1->RadioGroup1->item_index(), 3);
}

TEST_F(FormsTest, RadioGroupStartsWithoutSelectionThenTracksTheChosenItem) {
    RadioGroup* group = Form1->RadioGroup1;
    EXPECT_EQ(group->item_index(), -1);
    click(group->item(6));
    EXPECT_EQ(group->item_index(), 6);
    click(group->item(0));
    EXPECT_EQ(group->item_index(), 0);
    EXPECT_FALSE(group->item(6)->isChecked());

    group->set_item_index(2);
    EXPECT_EQ(group->item_index(), 2);
    group->set_item_index(-1);
    EXPECT_EQ(group->item_index(), -1);
    // An index out of range, such as 7 for the seven items 0 to 6, leaves no item chosen, so
    // item_index reads -1 and item(7) is null.
    group->set_item_index(7);
    EXPECT_EQ(group->item_index(), -1);
    EXPECT_EQ(group->item(7), nullptr);
}

TEST_F(FormsTest, ComboBoxIsEditableAndStartsWithEmptyText) {
    ComboBox* combo = Form1->ComboBox1;
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->text(), "");
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->view()->sizeHintForRow(0), 13);

    // Typed text becomes the combo's text without joining the list; choosing index 2 then replaces
    // it with that item's text.
    type_into(combo, "ФИЗ");
    EXPECT_EQ(combo->text(), "ФИЗ");
    EXPECT_EQ(combo->count(), 3);  // typed text does not become an item
    combo->setCurrentIndex(2);
    EXPECT_EQ(combo->text(), "КИБ");
    combo->set_text("");
    EXPECT_EQ(combo->text(), "");
}

// A character outside the single-byte repertoire reads back as one "?", as "中" does here and each
// of "日本" does, while "€" is kept, so it lies inside it.
TEST_F(FormsTest, TypedTextReadsInTheSingleByteRepertoire) {
    type_into(Form1->Edit1, "a中€b");
    EXPECT_EQ(Form1->Edit1->text(), "a?€b");
    type_into(Form1->ComboBox1, "日本");
    EXPECT_EQ(Form1->ComboBox1->text(), "??");

    const Text long_line(100000, '7');
    type_into(Form1->Edit1, long_line);
    EXPECT_EQ(Form1->Edit1->text(), long_line);
    Form1->Edit1->set_text(long_line);
    EXPECT_EQ(Form1->Edit1->cursorPosition(), 0);  // shows the beginning
    Form1->Edit1->clear_text();
    EXPECT_EQ(Form1->Edit1->text(), "");
}

TEST_F(FormsTest, MemoAndListBoxAppend) {
    Memo* memo = Form1->Memo1;
    EXPECT_TRUE(memo->lines().empty());
    memo->append_line("Иванов РТС 5  4 3");
    memo->append_line("");
    memo->append_line("Петров");
    EXPECT_EQ(memo->lines(), (std::vector<Text>{"Иванов РТС 5  4 3", "", "Петров"}));
    memo->clear_lines();
    EXPECT_TRUE(memo->lines().empty());

    ListBox* list = Form1->ListBox1;
    EXPECT_TRUE(list->items().empty());
    for (const char* item : {"5", "-2", "нет кратных"}) list->add_item(item);
    EXPECT_EQ(list->items(), (std::vector<Text>{"5", "-2", "нет кратных"}));
    EXPECT_EQ(list->visualRect(list->model()->index(1, 0)).height(), 13);
}

// What the program sets into a box or a label is charged until it is replaced, typed over or
// destroyed; a text that would cross the budget is refused and changes nothing.
TEST_F(FormsTest, EditBoxesAndLabelsChargeWhatTheProgramSetsThem) {
    Edit* edit = Form1->Edit1;
    Label* label = Form2->Label1;
    // Each character costs the same: five characters are charged at least 5 * 64, and a single one
    // exactly a fifth of that. Typing over the box drops the program's charge, back to the level
    // before.
    const std::int64_t before = rtl::budget_in_use();
    edit->set_text("12345");
    const std::int64_t five = rtl::budget_in_use() - before;
    EXPECT_GE(five, 5 * 64);  // a shown line edit lays every character out
    edit->set_text("1");
    EXPECT_EQ(rtl::budget_in_use() - before, five / 5);
    type_into(edit, "набрано");
    EXPECT_EQ(rtl::budget_in_use(), before);
    label->set_caption("");
    const std::int64_t captionless = rtl::budget_in_use();
    label->set_caption("Сумма=77");
    EXPECT_EQ(rtl::budget_in_use() - captionless, 8 * 5);  // five bytes a character, laid out
    {
        // With no budget left, each growth throws EOutOfMemory and leaves the text and the caption
        // as they were, but the shorter caption still goes through because it needs less than it
        // frees.
        rtl::testing::BudgetLeft left(0);
        EXPECT_THROW(edit->set_text("1"), rtl::EOutOfMemory);
        EXPECT_THROW(edit->ensure_room("1", 1), rtl::EOutOfMemory);
        EXPECT_THROW(label->set_caption("Сумма=777"), rtl::EOutOfMemory);
        EXPECT_EQ(edit->text(), "набрано");
        EXPECT_EQ(label->caption(), "Сумма=77");
        label->set_caption("Сумма=7");  // a shorter caption gives room back
        EXPECT_EQ(label->caption(), "Сумма=7");
    }
    // Destroying the forms gives back every charge, down to 0 and not just to the level the test
    // started from.
    Application::instance()->destroy_forms();
    EXPECT_EQ(rtl::budget_in_use(), 0);
}

// A paste is answered at once, wherever the cursor stands: taken when the line it makes fits,
// refused whole when not, before any of it is inserted.  The box, its cursor and its undo
// history stay as they were.
TEST_F(FormsTest, APasteIsTakenOrRefusedWholeWhereverItGoes) {
    // most is the length of the widest line of "5"s the box takes; each pair of cases puts a paste
    // that makes exactly most characters, taken, beside one a character longer, refused. In the
    // middle, 1000 + (most - 1000) = most fits and 1000 + (most - 999) does not; over the
    // selection 100 to 200 the paste replaces 100 characters, so 900 + (most - 900) = most fits.
    // The second case pastes 32 << 20 characters, 33554432, in front of a box that is already
    // full.
    const int most = static_cast<int>(longest_line("5").size());
    const struct {
        const char* where;
        int length;               // of the box's text, all "5"
        int from, to;             // the cursor, or the selection that the paste replaces
        qsizetype pasted;         // characters, all "7"
        bool taken;
    } cases[] = {
        {"in front", 500'000, 0, 0, most, false},
        {"in front of a full box", most, 0, 0, 32 << 20, false},
        {"in the middle", 1000, 500, 500, most - 1000, true},
        {"in the middle", 1000, 500, 500, most - 999, false},
        {"over a selection", 1000, 100, 200, most - 900, true},
        {"over a selection", 1000, 100, 200, most - 899, false},
    };
    Edit* edit = Form1->Edit1;
    edit->setFocus();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.where) + ", " + std::to_string(c.pasted));
        const QString before(c.length, QLatin1Char('5'));
        edit->setText(before);
        edit->setSelection(c.from, c.to - c.from);
        QGuiApplication::clipboard()->setText(QString(c.pasted, QLatin1Char('7')));
        press(Qt::Key_V, Qt::ControlModifier);
        if (c.taken) {
            ASSERT_EQ(edit->QLineEdit::text().size(), most);
            EXPECT_EQ(edit->QLineEdit::text().mid(c.from, 3), QStringLiteral("777"));
        } else {
            EXPECT_TRUE(edit->QLineEdit::text() == before);
            // A refused paste keeps the selection, and with none selectionStart is -1; the cursor
            // stays at c.to either way.
            EXPECT_EQ(edit->selectionStart(), c.from == c.to ? -1 : c.from);
            EXPECT_EQ(edit->cursorPosition(), c.to);
        }
    }

    // The context menu offers no paste that would be refused.
    for (const qsizetype pasted : {qsizetype{1}, qsizetype{2}}) {
        // With most - 1 characters in the box, a paste of one character fills it exactly and one
        // of two crosses it, so Paste is enabled only for the one.
        edit->setText(QString(most - 1, QLatin1Char('5')));
        QGuiApplication::clipboard()->setText(QString(pasted, QLatin1Char('7')));
        QContextMenuEvent menu_event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                     edit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(edit, &menu_event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QStringLiteral("&Paste"))) paste = action;
        ASSERT_NE(paste, nullptr);
        EXPECT_EQ(paste->isEnabled(), pasted == 1) << pasted;
        menu->close();
        process_events();
    }
    QGuiApplication::clipboard()->clear();
}

// At the limit one key more is refused; an undo after a refused paste undoes the edit before.
TEST_F(FormsTest, AKeyAtTheLimitAndAnUndoAfterARefusal) {
    Edit* edit = Form1->Edit1;
    edit->setFocus();
    const auto type_seven = [edit] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        QApplication::sendEvent(edit, &key);
    };
    const int most = static_cast<int>(longest_line("5").size());
    edit->setText(QString(most - 1, QLatin1Char('5')));
    edit->end(false);
    type_seven();
    EXPECT_EQ(edit->QLineEdit::text().size(), most);
    type_seven();
    EXPECT_EQ(edit->QLineEdit::text().size(), most);
    EXPECT_TRUE(edit->QLineEdit::text().endsWith(QStringLiteral("57")));

    // Pasting most characters onto "127" would cross the limit and is refused without entering the
    // undo history, so Ctrl+Z undoes the typed "7", back to "12".
    edit->setText(QStringLiteral("12"));
    edit->end(false);
    type_seven();
    QGuiApplication::clipboard()->setText(QString(most, QLatin1Char('7')));
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "127");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "12");
    QGuiApplication::clipboard()->clear();
}

TEST_F(FormsTest, GridHeadersAreItsFirstRowAndColumn) {
    StringGrid* grid = Form1->StringGrid1;
    EXPECT_EQ(grid->col_count(), 4);
    EXPECT_EQ(grid->row_count(), 3);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r) EXPECT_EQ(grid->cell(c, r), "") << c << "," << r;
    // No default numbers in the headers.
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "");
    EXPECT_EQ(grid->model()->headerData(1, Qt::Vertical).toString(), "");

    grid->set_cell(3, 0, "3");
    grid->set_cell(0, 2, "2");
    grid->set_cell(2, 1, "-15");
    // cell takes the column first and row 0 and column 0 are the headers: (3, 0) is horizontal
    // header 2, (0, 2) is vertical header 1, and (2, 1) is the Qt table's row 0, column 1.
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "3");
    EXPECT_EQ(grid->verticalHeaderItem(1)->text(), "2");
    EXPECT_EQ(grid->item(0, 1)->text(), "-15");
    EXPECT_EQ(grid->cell(3, 0), "3");
    EXPECT_EQ(grid->cell(0, 2), "2");
    EXPECT_EQ(grid->cell(2, 1), "-15");
    grid->set_cell(2, 1, "7");
    EXPECT_EQ(grid->cell(2, 1), "7");

    EXPECT_EQ(grid->verticalHeader()->width(), 64);
    EXPECT_EQ(grid->columnWidth(0), 49);
    EXPECT_EQ(grid->rowHeight(0), 24);
    EXPECT_EQ(grid->horizontalHeader()->height(), 24);
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// Cells past the last column or row, at a negative index, or at (0, 0) where the two headers meet
// are dropped: the Qt table keeps 3 columns and 2 rows and every cell, inside or out, reads empty.
TEST_F(FormsTest, GridIgnoresCellsOutsideIt) {
    StringGrid* grid = Form1->StringGrid1;
    for (auto [c, r] : {std::pair{4, 1}, {1, 3}, {-1, 1}, {1, -1}, {11, 11}, {0, 0}})
        grid->set_cell(c, r, "x");
    EXPECT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->rowCount(), 2);
    for (int c = -1; c <= 4; ++c)
        for (int r = -1; r <= 3; ++r) EXPECT_EQ(grid->cell(c, r), "") << c << "," << r;
}

}  // namespace
}  // namespace forms_tests
