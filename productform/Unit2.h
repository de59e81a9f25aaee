#pragma once
#include "forms/forms.h"

// The second form: created with the program, never shown by it.
class TForm2 : public forms::Form {
public:
    TForm2();

    forms::Edit* Edit1;
    forms::Label* Label1;
    forms::Button* Button2;
    forms::Edit* Edit2;
    forms::Label* Label2;
    forms::Edit* Edit3;
    forms::Label* Label3;
    forms::Button *Button1, *Button3;

    void Button2Click(forms::Object* Sender);  // "Выход"
    void Button1Click(forms::Object* Sender);  // "Произведение X*Y"
    void Button3Click(forms::Object* Sender);  // "Вывод P"
};

extern TForm2* Form2;
