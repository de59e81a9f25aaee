#pragma once
// gradebook's form as the program starts it, with "." as the decimal separator, and the user's
// two ways through it: entering a record and asking for a report.  Base is a form test or a
// limit case.
#include <QAbstractButton>

#include <string_view>

#include "Unit1.h"
#include "rtl/convert.h"

// The position that the program's first entry fills, as the program starts with it: read
// when the tests start, before any of them has entered a record.
inline const Byte kNomAsStarted = nom;

template <class Base>
class GradebookFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        // The unit's state as the program starts.
        gruppa = {};
        nom = kNomAsStarted;
        separator_ = rtl::decimal_separator();
        rtl::set_decimal_separator(".");
        this->create_form(Form1);
        Base::start();
    }
    void TearDown() override {
        rtl::set_decimal_separator(separator_);
        Base::TearDown();
    }

    static void enter(std::string_view fio, std::string_view fak, std::string_view fizik,
                      std::string_view matem, std::string_view prog) {
        Base::type_into(Form1->Edit1, fio);
        Base::type_into(Form1->ComboBox1, fak);
        Base::type_into(Form1->Edit2, fizik);
        Base::type_into(Form1->Edit3, matem);
        Base::type_into(Form1->Edit4, prog);
        Base::click(Form1->Button1);
    }

    static void report(QAbstractButton* choice) {
        Base::click(choice);
        Base::click(Form1->Button3);
    }

private:
    Text separator_;
};
