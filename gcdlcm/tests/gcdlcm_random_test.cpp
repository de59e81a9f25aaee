#include "Unit1.h"
#include "testing/random_use.h"

namespace {

using forms::testing::Typed;

// The program as it starts, and everything its user can do on it.
class GcdlcmRandomUse : public forms::testing::RandomUse {
protected:
    void start_program() override {
        create_form(Form1);
        start();
        may_type("Edit1", Form1->Edit1, Typed::Integer);
        may_type("Edit2", Form1->Edit2, Typed::Integer);
        may_click(Form1->Button1);
        may_exit(Form1->Button2);
    }
};

TEST_F(GcdlcmRandomUse, KeepsRunningAndShowsOnlyTheSystemsMessages) { run(); }

}  // namespace
