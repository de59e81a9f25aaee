#pragma once
// A random user for the form tests, seeded and reproducible.  It types texts that users
// type (numbers at and past every bound, both decimal separators, hexadecimal, blanks, junk,
// empty and long lines, huge counts) into a program's boxes, clicks its buttons, picks its
// radio items, shows and closes its second forms and changes the regional decimal
// separator.  After every step the program must still run (unless the step ended it; then
// it starts afresh), and every error box must hold one of the system's own messages: a
// conversion message naming a text as typed, or the message of one of the run-time errors.
//
//     class FlatmatrixRandomUse : public forms::testing::RandomUse {
//         void start_program() override {
//             UnitPP::Matrix.release();   // the unit-level variables as at start-up
//             create_form(Form1);
//             start();
//             may_type("Edit1", Form1->Edit1, Typed::Count);
//             may_click(Form1->Button1);
//             may_exit(Form1->Button4);
//         }
//     };
//     TEST_F(FlatmatrixRandomUse, ...) { run(); }
//
// RANDOM_USE_STEPS (default 3000) and RANDOM_USE_SEED (default 1) set the length of the run
// and its seed.  A failure names the seed, the step and the steps since the program started.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "testing/form_test.h"

namespace forms::testing {

// What a box is for, and so what the random user mostly types into it.
enum class Typed {
    Count,    // a count of elements, rows or columns
    Integer,  // any Integer: a mark, a divisor, a number
    Numbers,  // a line of blank-separated integers
    Real,     // a real number with the regional separator or the other one
    Name,     // any text
};

class RandomUse : public FormTest {
protected:
    // Sets the program's unit-level variables as at start-up, creates its forms as its main
    // block does, starts, and says what the user may do.  Called again after a step that
    // ended the program.
    virtual void start_program() = 0;

    void may_type(const std::string& name, QLineEdit* edit, Typed typed);
    void may_type(const std::string& name, QComboBox* combo, Typed typed);
    void may_click(QAbstractButton* button);  // a button, or a radio button to select
    void may_exit(QAbstractButton* button);   // a button that ends the program
    void may_show(Form* form, const std::string& name);   // as code that shows it would
    void may_close(Form* form, const std::string& name);  // by its window frame

    // Takes the steps; stops at the first one after which the program misbehaves.
    void run();

private:
    struct Action {
        std::function<bool()> available;
        std::function<std::string()> take;  // returns the step as the log shows it
        bool ends_program = false;
    };
    std::string typed_text(Typed typed);
    std::string check_after_step(bool ended_program, std::size_t boxes_before,
                                 const std::vector<Text>& texts_before);

    std::mt19937_64 random_;
    std::vector<Action> actions_;
    std::vector<QLineEdit*> inputs_;
};

}  // namespace forms::testing
