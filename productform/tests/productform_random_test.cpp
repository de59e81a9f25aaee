#include "Unit1.h"
#include "Unit2.h"
#include "testing/random_use.h"

namespace {

using forms::testing::Typed;

// The program as it starts, and everything its user can do on it.
class ProductformRandomUse : public forms::testing::RandomUse {
protected:
    void start_program() override {
        create_form(Form1);
        create_form(Form2);
        start();
        may_exit(Form1->Button1);
        // The program never shows its second form; the random user does, to reach its
        // buttons.
        may_show(Form2, "Form2");
        may_close(Form2, "Form2");
        may_type("Form2.Edit1", Form2->Edit1, Typed::Name);
        may_type("Form2.Edit2", Form2->Edit2, Typed::Name);
        may_type("Form2.Edit3", Form2->Edit3, Typed::Name);
        may_click(Form2->Button1);
        may_click(Form2->Button3);
        may_exit(Form2->Button2);
    }
};

TEST_F(ProductformRandomUse, KeepsRunningAndShowsOnlyTheSystemsMessages) { run(); }

}  // namespace
