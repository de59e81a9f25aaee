/*
 * Sets arraytools up as at start and tells the random use what may be typed into each edit, which
 * buttons may be clicked, which one exits and which window may be closed; run() then drives that
 * use.
 */
#include "Unit1.h"
#include "Unit2.h"
#include "testing/random_use.h"

namespace {

using forms::testing::Typed;

// The program as it starts, and everything its user can do on it.
class ArraytoolsRandomUse : public forms::testing::RandomUse {
protected:
    void start_program() override {
        // mas and n outlive the forms, so each run resets them first.
        mas.release();
        n = 0;
        create_form(Form1);
        create_form(Form2);
        start();
        may_type("Edit1", Form1->Edit1, Typed::Count);
        may_type("Edit2", Form1->Edit2, Typed::Numbers);
        may_type("Edit3", Form1->Edit3, Typed::Integer);
        for (forms::Button* button : {Form1->Button1, Form1->Button2, Form1->Button3,
                                      Form1->Button4, Form1->Button5, Form1->Button6,
                                      Form1->Button7})
            may_click(button);
        // Button8 closes the main form, so it is left out of the clicks and registered as the
        // exit.
        may_exit(Form1->Button8);
        may_type("Form2.Edit1", Form2->Edit1, Typed::Name);
        may_type("Form2.Edit2", Form2->Edit2, Typed::Name);
        may_type("Form2.Edit3", Form2->Edit3, Typed::Name);
        may_close(Form2, "Form2");
    }
};

TEST_F(ArraytoolsRandomUse, KeepsRunningAndShowsOnlyTheSystemsMessages) { run(); }

}  // namespace
