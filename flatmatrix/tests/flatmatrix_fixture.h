#pragma once
// flatmatrix's form as the program starts it, with the matrix and its counts as at start, and
// the user's three clicks.  Base is a form test or a limit case.
#include <string_view>

#include "Unit1.h"
#include "UnitPP.h"

template <class Base>
class FlatmatrixFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        UnitPP::Matrix.release();
        UnitPP::m = UnitPP::n = 0;
        this->create_form(Form1);
        Base::start();
    }

    static void enter(std::string_view m, std::string_view n, std::string_view line) {
        Base::type_into(Form1->Edit1, m);
        Base::type_into(Form1->Edit2, n);
        Base::type_into(Form1->Edit3, line);
        Base::click(Form1->Button1);
    }
    static void show() { Base::click(Form1->Button2); }
    static void compute() { Base::click(Form1->Button3); }
};
