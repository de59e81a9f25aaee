#pragma once
// arraytools' two forms as the program starts them, with the array and its count as at start,
// and the user's clicks on the first form.  Base is a form test or a limit case.
#include <string_view>

#include "Unit1.h"
#include "Unit2.h"

template <class Base>
class ArraytoolsFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        mas.release();
        n = 0;
        this->create_form(Form1);
        this->create_form(Form2);
        Base::start();
    }

    static void enter(std::string_view count, std::string_view line) {
        Base::type_into(Form1->Edit1, count);
        Base::type_into(Form1->Edit2, line);
        Base::click(Form1->Button1);
    }
    static void list() { Base::click(Form1->Button2); }
    static void sum() { Base::click(Form1->Button4); }
    static void maximum() { Base::click(Form1->Button5); }
    static void multiples(std::string_view K) {
        Base::type_into(Form1->Edit3, K);
        Base::click(Form1->Button6);
    }
    static void sort() { Base::click(Form1->Button7); }
};
