/*
 * Declares the main form, its one button and that button's click handler.
 */
#pragma once
#include "forms/forms.h"

class TForm1 : public forms::Form {
public:
    TForm1();

    forms::Button* Button1;

    void Button1Click(forms::Object* Sender);  // "Button1"
};

extern TForm1* Form1;
