/*
 * Checks how the test forms behave as windows: which form is shown and which is main, when the
 * activation handler runs, the order in which Tab and Shift+Tab move focus, the keys that click a
 * button or move within a radio group or a grid, the names labels give to inputs, the classic
 * font, colours and frame, and the pictures of both forms. The tests use the fixture FormsTest and
 * its helpers press, process_events, tab_walk and save_picture, and compare against the layouts of
 * Form1 and Form2.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>

#include <vector>

#include "forms/tests/test_forms.h"

namespace forms_tests {
namespace {

// Closing Form2 by its frame and by close_form both only hide it and neither ends the program;
// what it was given while hidden is still there when it is shown again, and a second show_form
// changes nothing.
TEST_F(FormsTest, SecondFormIsHiddenUntilShownAndOnlyHidesOnClose) {
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(Form1->is_main_form());
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Form2->is_main_form());

    Form2->Edit1->set_text("12");  // a hidden form takes its results all the same
    Form2->ListBox1->add_item("5");
    Form2->show_form();
    EXPECT_TRUE(Form2->isVisible());
    Form2->show_form();
    EXPECT_TRUE(Form2->isVisible());

    Form2->close();  // by its window frame
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Application::instance()->terminated());
    EXPECT_TRUE(Form1->isVisible());
    Form2->show_form();
    EXPECT_EQ(Form2->Edit1->text(), "12");
    EXPECT_EQ(Form2->ListBox1->items(), std::vector<Text>{"5"});
    Form2->close_form();
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Application::instance()->terminated());
}

// The handler ran once at start, when Form1 first became active. Showing Form2 does not run
// Form1's, showing Form1 again does, and activating the already active form adds nothing.
TEST_F(FormsTest, ActivationHandlerRunsWhenTheFormBecomesTheActiveForm) {
    EXPECT_EQ(Form1->activations, 1);
    Form2->show_form();
    process_events();
    EXPECT_EQ(Form1->activations, 1);
    Form1->show_form();
    process_events();
    EXPECT_EQ(Form1->activations, 2);
    Form1->activateWindow();  // already the active form
    process_events();
    EXPECT_EQ(Form1->activations, 2);
}

// tab_walk lists where each Tab lands until the start comes round again. Edit2, tab number 0,
// begins the forward walk and ends it; the radio group is entered at its chosen item 2, and of the
// two free buttons only RadioButton2 is visited. The label takes no focus at all.
TEST_F(FormsTest, TabAndShiftTabWalkTheTabNumbersAndWrap) {
    Form1->show_form();
    process_events();
    Form1->RadioGroup1->set_item_index(2);
    const std::vector<QWidget*> forwards = {
        Form1->Edit1,       Form1->Button1,  Form1->Button2,   Form1->RadioButton2,
        Form1->RadioGroup1->item(2), Form1->ComboBox1, Form1->Memo1, Form1->ListBox1,
        Form1->StringGrid1, Form1->Edit2};
    EXPECT_EQ(tab_walk(Form1->Edit2), forwards);
    const std::vector<QWidget*> backwards = {
        Form1->ListBox1, Form1->Memo1, Form1->ComboBox1, Form1->RadioGroup1->item(2),
        Form1->RadioButton2, Form1->Button2, Form1->Button1, Form1->Edit1, Form1->Edit2,
        Form1->StringGrid1};
    EXPECT_EQ(tab_walk(Form1->StringGrid1, /*backwards=*/true), backwards);
    EXPECT_EQ(Form1->Label1->focusPolicy(), Qt::NoFocus);
}

// Down moves both focus and choice from item 2 to item 3; in the grid, Right then Down moves the
// current cell of the Qt table from (0, 0) to row 1, column 1 while the grid keeps the focus.
TEST_F(FormsTest, ArrowKeysMoveBetweenRadioItemsAndGridCells) {
    Form1->RadioGroup1->item(2)->setFocus(Qt::TabFocusReason);
    Form1->RadioGroup1->set_item_index(2);
    press(Qt::Key_Down);
    EXPECT_EQ(focused_control(), Form1->RadioGroup1->item(3));
    EXPECT_EQ(Form1->RadioGroup1->item_index(), 3);

    Form1->StringGrid1->setFocus(Qt::TabFocusReason);
    Form1->StringGrid1->setCurrentCell(0, 0);
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    EXPECT_EQ(Form1->StringGrid1->currentRow(), 1);
    EXPECT_EQ(Form1->StringGrid1->currentColumn(), 1);
    EXPECT_EQ(focused_control(), Form1->StringGrid1);
}

// Return, keypad Enter (sent with the keypad modifier) and Space each click Button1 once, which
// writes "до ошибки" and throws, so one box is recorded; the record is emptied before the next
// key.
TEST_F(FormsTest, EnterAndSpaceClickAFocusedButtonButEnterInAnEditBoxDoesNothing) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        Form1->Edit1->clear_text();
        Form1->Button1->setFocus(Qt::TabFocusReason);
        press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(error_boxes().size(), 1u) << key;
        EXPECT_EQ(Form1->Edit1->text(), "до ошибки") << key;
        const_cast<std::vector<forms::testing::RecordedBox>&>(error_boxes()).clear();
    }
    Form1->Edit2->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    EXPECT_TRUE(error_boxes().empty());
    EXPECT_FALSE(Application::instance()->terminated());
}

TEST_F(FormsTest, InputsAreNamedByTheLabelsThatDescribeThem) {
    // Edit2 has a label on its line only beyond Edit1; the memo and the list have none.
    EXPECT_EQ(accessible_names({Form1->Edit1, Form1->Edit2, Form1->Button1, Form1->Memo1,
                                Form2->Edit1, Form2->ListBox1}),
              (std::vector<Text>{"m=", "", "Ошибка", "", "Сумма=", ""}));
    Form1->Label1->set_caption("k=");
    EXPECT_EQ(accessible_names({Form1->Edit1}), std::vector<Text>{"k="});
}

// The family is asked for by name at 11 pixels, while what is drawn is one of the two families
// checked. The client size is the outer 440 by 360 less 8 across and 27 down for the frame.
TEST_F(FormsTest, FormsUseTheClassicFontColourAndFrame) {
    EXPECT_EQ(Form1->font().family(), "MS Sans Serif");
    EXPECT_EQ(Form1->font().pixelSize(), 11);
    EXPECT_EQ(Form1->Edit1->font().pixelSize(), 11);
    EXPECT_EQ(Form1->Label2->font().pixelSize(), 16);
    const QString shown = QFontInfo(Form1->font()).family();
    EXPECT_TRUE(shown == "Liberation Sans" || shown == "DejaVu Sans") << shown.toStdString();
    EXPECT_EQ(Form1->palette().color(QPalette::Window), QColor(240, 240, 240));
    EXPECT_EQ(Form1->palette().color(QPalette::Button), QColor(240, 240, 240));

    EXPECT_EQ(Form1->pos(), QPoint(100, 80));
    EXPECT_EQ(Form1->size(), QSize(440 - 8, 360 - 27));
    EXPECT_EQ(Form1->windowTitle(), "Проверочная форма");
}

// Each picture is taken at the form's outer size, frame included; Form2 is drawn although it was
// never shown.
TEST_F(FormsTest, TestFormPicture) {
    Form1->Edit1->set_text("2");
    Form1->Label1->set_caption("k=");
    Form1->RadioButton2->setChecked(true);
    Form1->RadioGroup1->set_item_index(3);
    Form1->ComboBox1->set_text("РТС");
    Form1->Memo1->append_line("Иванов РТС 5  4 3");
    for (const char* item : {"5", "-2", "7"}) Form1->ListBox1->add_item(item);
    for (int c = 1; c < 4; ++c) Form1->StringGrid1->set_cell(c, 0, std::to_string(c));
    for (int r = 1; r < 3; ++r) Form1->StringGrid1->set_cell(0, r, std::to_string(r));
    Form1->StringGrid1->set_cell(1, 1, "-15");
    const QImage first = save_picture(Form1, "forms-TTestForm");
    EXPECT_EQ(first.size(), QSize(440, 360));

    Form2->Edit1->set_text("12");
    const QImage second = save_picture(Form2, "forms-TTestForm2");  // hidden
    EXPECT_EQ(second.size(), QSize(412, 246));
}

}  // namespace
}  // namespace forms_tests
