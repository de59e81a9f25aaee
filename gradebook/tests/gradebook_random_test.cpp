/*
 * Starts the gradebook as a fresh program run, resetting gruppa and nom before the form is made.
 * It then lists what a random user may do: type names or integers into the five boxes, click the
 * buttons and radio buttons, and leave by Button4. The single test lets RandomUse drive those
 * actions.
 */
#include "Unit1.h"
#include "gradebook/tests/gradebook_fixture.h"
#include "testing/random_use.h"

namespace {

using forms::testing::Typed;

// The program as it starts, and everything its user can do on it.
class GradebookRandomUse : public forms::testing::RandomUse {
protected:
    void start_program() override {
        gruppa = {};
        nom = kNomAsStarted;
        create_form(Form1);
        start();
        may_type("Edit1", Form1->Edit1, Typed::Name);
        may_type("ComboBox1", Form1->ComboBox1, Typed::Name);
        may_type("Edit2", Form1->Edit2, Typed::Integer);
        may_type("Edit3", Form1->Edit3, Typed::Integer);
        may_type("Edit4", Form1->Edit4, Typed::Integer);
        for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
                 Form1->Button1, Form1->Button2, Form1->Button3, Form1->RadioButton1,
                 Form1->RadioButton2, Form1->RadioButton3})
            may_click(button);
        may_exit(Form1->Button4);
    }
};

TEST_F(GradebookRandomUse, KeepsRunningAndShowsOnlyTheSystemsMessages) { run(); }

}  // namespace
