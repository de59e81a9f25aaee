/*
 * Runs the matrix form under random use: typing into all five boxes, clicking the three working
 * buttons and exiting by Button4, with the expectation that only the system's messages appear.
 */
#include "Unit1.h"
#include "UnitPP.h"
#include "testing/random_use.h"

namespace {

using forms::testing::Typed;

// The program as it starts, and everything its user can do on it.
class FlatmatrixRandomUse : public forms::testing::RandomUse {
protected:
    void start_program() override {
        // UnitPP's matrix and counts outlive any form, so each start resets them.
        UnitPP::Matrix.release();
        UnitPP::m = UnitPP::n = 0;
        create_form(Form1);
        start();
        may_type("Edit1", Form1->Edit1, Typed::Count);
        may_type("Edit2", Form1->Edit2, Typed::Count);
        may_type("Edit3", Form1->Edit3, Typed::Numbers);
        may_type("Edit4", Form1->Edit4, Typed::Name);
        may_type("Edit5", Form1->Edit5, Typed::Name);
        may_click(Form1->Button1);
        may_click(Form1->Button2);
        may_click(Form1->Button3);
        may_exit(Form1->Button4);
    }
};

TEST_F(FlatmatrixRandomUse, KeepsRunningAndShowsOnlyTheSystemsMessages) { run(); }

}  // namespace
