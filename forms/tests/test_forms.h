#pragma once
// The forms the form layer's tests drive: a main form with one control of every kind and a
// results window, created before each test and shown as at start-up.
#include "forms/forms.h"
#include "rtl/exceptions.h"
#include "testing/form_test.h"

namespace forms_tests {

using namespace forms;

// A main form with one control of every kind; its tab numbers deliberately differ from
// the order in which the controls are described.
class TTestForm : public Form {
public:
    TTestForm() : Form{"Проверочная форма", {100, 80, 440, 360}} {
        Label1 = label({8, 8}, "m=");
        Edit1 = edit({32, 8, 97, 21}, 1);
        Edit2 = edit({136, 8, 97, 21}, 0);
        Button1 = button({248, 6, 75, 25}, "Ошибка", 2, &TTestForm::Button1Click);
        Button2 = button({336, 6, 75, 25}, "Выход", 3, &TTestForm::Button2Click);
        RadioButton1 = radio_button({8, 40, 113, 17}, "Ср. балл", 5);
        RadioButton2 = radio_button({8, 60, 113, 17}, "На \"5\"", 4);
        RadioGroup1 = radio_group({128, 36, 113, 105}, "Выбор дня",
                                  {" 0", " 1", " 2", " 3", " 4", " 5", " 6"}, 6);
        ComboBox1 = combo_box({8, 88, 89, 21}, {"РТС", "ВМС", "КИБ"}, 7);
        Memo1 = memo({256, 40, 161, 101}, 8);
        ListBox1 = list_box({8, 120, 41, 97}, 9);
        StringGrid1 = string_grid({56, 152, 361, 121}, 4, 3, {64, 49, 44, 44}, 10);
        Label2 = label({8, 288}, "Шрифт своего размера", 16);
        on_activate(&TTestForm::FormActivate);
    }

    void Button1Click(Object*) {
        Edit1->set_text("до ошибки");
        throw rtl::EConvertError("'x' is not a valid integer value");
    }
    void Button2Click(Object*) { close_form(); }
    void FormActivate(Object*) { ++activations; }

    Label* Label1;
    Edit* Edit1;
    Edit* Edit2;
    Button* Button1;
    Button* Button2;
    RadioButton* RadioButton1;
    RadioButton* RadioButton2;
    RadioGroup* RadioGroup1;
    ComboBox* ComboBox1;
    Memo* Memo1;
    ListBox* ListBox1;
    StringGrid* StringGrid1;
    Label* Label2;
    int activations = 0;
};

// A results window: created hidden, shown only by code.
class TTestForm2 : public Form {
public:
    TTestForm2() : Form{"Показ результатов", {192, 135, 412, 246}} {
        Label1 = label({184, 8}, "Сумма=");
        Edit1 = edit({232, 8, 57, 21}, 0);
        ListBox1 = list_box({112, 8, 41, 97}, 1);
    }
    Label* Label1;
    Edit* Edit1;
    ListBox* ListBox1;
};

inline TTestForm* Form1 = nullptr;
inline TTestForm2* Form2 = nullptr;

class FormsTest : public forms::testing::FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        create_form(Form1);
        create_form(Form2);
        start();
    }
};

}  // namespace forms_tests
