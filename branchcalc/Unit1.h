/*
 * Declares the branch-calculation form: an edit for x, labels for a and y, and buttons to compute
 * or close.
 */
#pragma once
#include "forms/forms.h"

class TForm1 : public forms::Form {
public:
    TForm1();

    forms::Label* Label1;
    forms::Edit* Edit1;
    forms::Label *Label2, *Label3, *Label4;
    forms::Button *Button1, *Button2;

    void Button1Click(forms::Object* Sender);  // "Расчет"
    void Button2Click(forms::Object* Sender);  // "Выход"
};

// Null until main's create_form sets it.
extern TForm1* Form1;
