/*
 * Declares the matrix form: Button1Click reads the counts and elements into UnitPP's shared
 * matrix, Button2Click shows it in the grid, and Button3Click flattens it, reports the extremes
 * and releases it.
 */
#pragma once
#include "forms/forms.h"

class TForm1 : public forms::Form {
public:
    TForm1();

    forms::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8,
        *Label9, *Label10, *Label11, *Label12, *Label13;
    forms::Edit *Edit1, *Edit2, *Edit3;
    forms::StringGrid* StringGrid1;
    forms::Button *Button1, *Button2, *Button3, *Button4;
    forms::Edit *Edit4, *Edit5;

    void Button1Click(forms::Object* Sender);  // "Ввод "
    void Button2Click(forms::Object* Sender);  // "Вывод"
    void Button3Click(forms::Object* Sender);  // "Расчет"
    void Button4Click(forms::Object* Sender);  // "Выход"
};

extern TForm1* Form1;
