/*
 * The main form holds one button, whose click closes the form and ends the program.
 */
#include "Unit1.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() : Form("Form1", {492, 240, 544, 375}) {
    Button1 = button({136, 112, 75, 25}, "Button1", 0, &TForm1::Button1Click);
}

void TForm1::Button1Click(forms::Object*) { close_form(); }
