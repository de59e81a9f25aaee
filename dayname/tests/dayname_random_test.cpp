#include "Unit1.h"
#include "testing/random_use.h"

namespace {

using forms::testing::Typed;

// The program as it starts, and everything its user can do on it.
class DaynameRandomUse : public forms::testing::RandomUse {
protected:
    void start_program() override {
        create_form(Form1);
        start();
        may_type("Edit1", Form1->Edit1, Typed::Name);
        may_type("Edit2", Form1->Edit2, Typed::Name);
        may_click(Form1->Button1);
        for (int i = 0; i < 7; ++i) may_click(Form1->RadioGroup1->item(i));
        may_exit(Form1->Button2);
    }
};

TEST_F(DaynameRandomUse, KeepsRunningAndShowsOnlyTheSystemsMessages) { run(); }

}  // namespace
