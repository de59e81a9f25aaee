/*
 * Declares the weekday form; its constructor builds the controls, and Button1Click fills both
 * boxes from the chosen radio item.
 */
#pragma once
#include "forms/forms.h"

class TForm1 : public forms::Form {
public:
    TForm1();

    forms::Label *Label1, *Label2, *Label3;
    forms::Edit *Edit1, *Edit2;
    forms::Button* Button1;
    forms::RadioGroup* RadioGroup1;
    forms::Button* Button2;

    void Button1Click(forms::Object* Sender);  // "Определить"
    void Button2Click(forms::Object* Sender);  // "Выход"
};

extern TForm1* Form1;
