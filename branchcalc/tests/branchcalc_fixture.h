#pragma once
// branchcalc's form as the program starts it, and the user's one way through it: type x,
// press the button.  Base is a form test or a limit case.
#include <string_view>

#include "Unit1.h"

template <class Base>
class BranchcalcFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        this->create_form(Form1);
        Base::start();
    }

    static void compute(std::string_view x) {
        Base::type_into(Form1->Edit1, x);
        Base::click(Form1->Button1);
    }
};
