// The weekday form, driven as the user drives it: pick an item, press "Определить", read
// the two boxes.
#include "Unit1.h"

#include "testing/form_test.h"

namespace {

class Dayname : public forms::testing::FormTest {
protected:
    // Runs before each test: it creates Form1 and starts it, so every test below begins with the
    // form as the program starts it.
    void SetUp() override {
        FormTest::SetUp();
        create_form(Form1);
        start();
    }
    // Selects an item by clicking its radio button, as a user does, rather than by setting the
    // index directly.
    void choose(int item) { click(Form1->RadioGroup1->item(item)); }
};

// An index of -1 means no item is checked, which is what RadioGroup::item_index returns when no
// button is on.
TEST_F(Dayname, StartsWithNothingSelectedAndEmptyBoxes) {
    EXPECT_EQ(Form1->RadioGroup1->item_index(), -1);
    EXPECT_EQ(Form1->Edit1->text(), "");
    EXPECT_EQ(Form1->Edit2->text(), "");
}

// Whatever the user typed into the boxes is replaced.
TEST_F(Dayname, ShowsNumberAndNameOfTheChosenDay) {
    struct Case {
        int item;
        const char *number, *name;
    };
    // The -1 case must come first, before any item is chosen: Button1Click writes
    // integer_to_text(-1 + 1) = "0", and because -1 lies outside 0..6 the name box keeps the blank
    // it was just given.
    const Case cases[] = {
        {-1, "0", " "},
        {0, "1", "Понедельник"},
        {1, "2", "Вторник"},
        {2, "3", "Среда"},
        {3, "4", "Четверг"},
        {4, "5", "Пятница"},
        {5, "6", "Суббота"},
        {6, "7", "Воскресенье"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item);
        // Clicking can check an item but never uncheck all of them, so once item 0 is chosen the
        // group cannot return to -1.
        if (c.item >= 0) choose(c.item);
        EXPECT_EQ(Form1->RadioGroup1->item_index(), c.item);
        // Text typed into both boxes beforehand shows that the click replaces what the user left
        // there.
        type_into(Form1->Edit1, "typed");
        type_into(Form1->Edit2, "Пятница");
        click(Form1->Button1);
        EXPECT_EQ(Form1->Edit1->text(), c.number);
        EXPECT_EQ(Form1->Edit2->text(), c.name);
        // A second click must give the same texts, because the handler's result depends only on
        // the selection and not on what the boxes already hold.
        click(Form1->Button1);
        EXPECT_EQ(Form1->Edit1->text(), c.number);
        EXPECT_EQ(Form1->Edit2->text(), c.name);
    }
    // None of the clicks may raise an error shown in a message box.
    EXPECT_TRUE(error_boxes().empty());
}

// Only Button1Click writes the boxes, so choosing item 5 afterwards leaves them at item 2's "3"
// and "Среда".
TEST_F(Dayname, ChoosingAloneChangesNeitherBox) {
    choose(2);
    click(Form1->Button1);
    choose(5);
    EXPECT_EQ(Form1->RadioGroup1->item_index(), 5);
    EXPECT_EQ(Form1->Edit1->text(), "3");
    EXPECT_EQ(Form1->Edit2->text(), "Среда");
}

// Button2 calls close_form, which must mark the application terminated and hide the form.
TEST_F(Dayname, ExitEndsTheProgram) {
    click(Form1->Button2);
    EXPECT_TRUE(forms::Application::instance()->terminated());
    EXPECT_FALSE(Form1->isVisible());
}

// Saves an image of the form with Sunday shown; it makes no assertion.
TEST_F(Dayname, Picture) {
    choose(6);
    click(Form1->Button1);
    save_picture(Form1, "dayname-Form1");
}

TEST_F(Dayname, KeyboardWalksTheTabOrderAndInputsAreNamedByTheirLabels) {
    const auto f = Form1;
    // The radio group is one tab stop: its first item while none is chosen, else the chosen.
    EXPECT_EQ(tab_walk(f->Edit1), (std::vector<QWidget*>{f->Edit2, f->Button1,
                                                         f->RadioGroup1->item(0), f->Button2,
                                                         f->Edit1}));
    // Space checks the focused item 0, and each Down moves the check one item further, first to 1
    // and then to 2.
    f->RadioGroup1->item(0)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(f->RadioGroup1->item_index(), 2);
    // Once item 2 is checked, the group's single tab stop follows it, as one_tab_stop arranges.
    EXPECT_EQ(tab_walk(f->Button1).front(), f->RadioGroup1->item(2));
    // The two edits are named by the captions of Label2 and Label3, trailing blank included.
    EXPECT_EQ(accessible_names({f->Edit1, f->Edit2}),
              (std::vector<std::string>{"Номер дня ", "Название дня"}));
}

}  // namespace
