#pragma once
// The main form: a count, a line of numbers and a divisor go in; the buttons store the
// array and write what they find into the results window.
#include "Mas_PP.h"
#include "forms/forms.h"

class TForm1 : public forms::Form {
public:
    TForm1();

    forms::Label* Label1;
    forms::Edit* Edit1;
    forms::Label* Label2;
    forms::Edit* Edit2;
    forms::Button* Button1;
    forms::Button* Button2;
    forms::Button* Button3;
    forms::Button* Button4;
    forms::Button* Button5;
    forms::Label* Label3;
    forms::Edit* Edit3;
    forms::Button* Button6;
    forms::Button* Button7;
    forms::Button* Button8;

    void Button1Click(forms::Object* Sender);
    void Button2Click(forms::Object* Sender);
    void Button3Click(forms::Object* Sender);
    void Button4Click(forms::Object* Sender);
    void Button5Click(forms::Object* Sender);
    void Button6Click(forms::Object* Sender);
    void Button7Click(forms::Object* Sender);
    void Button8Click(forms::Object* Sender);
};

extern TForm1* Form1;

// The entered array and the count as last typed; they live from one click to the next.
// After a failed resize n may name more elements than mas holds.
extern arr mas;
extern Integer n;
