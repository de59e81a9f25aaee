#pragma once
// The results window: every result of the main form is written here, shown or not.
#include "forms/forms.h"

class TForm2 : public forms::Form {
public:
    TForm2();

    forms::Label* Label1;
    forms::ListBox* ListBox1;
    forms::Label* Label2;
    forms::Edit* Edit1;
    forms::Label* Label3;
    forms::Edit* Edit2;
    forms::Label* Label4;
    forms::Edit* Edit3;
    forms::Label* Label5;
    forms::Label* Label6;
    forms::ListBox* ListBox2;
    forms::Label* Label7;
    forms::ListBox* ListBox3;
};

extern TForm2* Form2;
