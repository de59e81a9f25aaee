// The two-form program: the main form with its one button, and the second form that the
// program creates but never shows.
#include "Unit1.h"
#include "Unit2.h"

#include "testing/form_test.h"

namespace {

class Productform : public forms::testing::FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        create_form(Form1);
        create_form(Form2);
        start();
    }
};

TEST_F(Productform, StartsWithOnlyTheMainFormShown) {
    EXPECT_EQ(forms::Application::instance()->main_form(), Form1);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(forms::from_qt(Form1->Button1->text()), "Button1");
    ASSERT_NE(Form2, nullptr);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(forms::Application::instance()->terminated());
}

TEST_F(Productform, ItsOneButtonEndsTheProgram) {
    click(Form1->Button1);
    EXPECT_TRUE(forms::Application::instance()->terminated());
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_FALSE(Form2->isVisible());
}

// Reached only by code, since the form never shows; its "Выход" ends the program through
// the main form.
TEST_F(Productform, SecondFormHandlers) {
    click(Form2->Button1);
    EXPECT_EQ(Form2->Edit3->text(), "");
    click(Form2->Button3);
    EXPECT_EQ(Form2->Edit3->text(), "0");
    EXPECT_FALSE(forms::Application::instance()->terminated());
    click(Form2->Button2);
    EXPECT_TRUE(forms::Application::instance()->terminated());
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_TRUE(error_boxes().empty());
}

TEST_F(Productform, Picture) {
    save_picture(Form1, "productform-Form1");
    save_picture(Form2, "productform-Form2");
}

TEST_F(Productform, KeyboardWalksTheTabOrderAndInputsAreNamedByTheirLabels) {
    EXPECT_EQ(tab_walk(Form1->Button1), std::vector<QWidget*>{Form1->Button1});
    const auto f = Form2;
    f->show_form();
    process_events();
    EXPECT_EQ(tab_walk(f->Edit1), (std::vector<QWidget*>{f->Button2, f->Edit2, f->Edit3,
                                                         f->Button1, f->Button3, f->Edit1}));
    EXPECT_EQ(accessible_names({f->Edit1, f->Edit2, f->Edit3}),
              (std::vector<std::string>{"R=", "S=", "P="}));
}

}  // namespace
