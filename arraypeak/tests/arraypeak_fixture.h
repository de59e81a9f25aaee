#pragma once
// arraypeak's form as the program starts it, and the user's one way through it.  Base is a form
// test or a limit case.
#include <string_view>

#include "Unit1.h"

template <class Base>
class ArraypeakFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        this->create_form(Form1);
        Base::start();
    }

    static void compute(std::string_view n, std::string_view line) {
        Base::type_into(Form1->Edit1, n);
        Base::type_into(Form1->Edit2, line);
        Base::click(Form1->Button1);
    }
};
