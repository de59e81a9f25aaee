/*
 * Builds the results window's controls at fixed places, numbering the list boxes and edits 0 to 5
 * for the tab order in the order they are created; labels get no tab index.
 */
#include "Unit2.h"

TForm2* Form2 = nullptr;

// Opens where the main form opens, over it.
TForm2::TForm2() : Form{"Показ результатов", {192, 135, 412, 246}} {
    Label1   = label({0, 48}, "Введенный массив");
    ListBox1 = list_box({112, 8, 41, 97}, 0);
    Label2   = label({184, 8}, "Сумма=");
    Edit1    = edit({232, 8, 57, 21}, 1);
    Label3   = label({160, 48}, "max=");
    Edit2    = edit({192, 48, 41, 21}, 2);
    Label4   = label({240, 48}, "встречается");
    Edit3    = edit({312, 48, 41, 21}, 3);
    Label5   = label({360, 48}, "раз");
    Label6   = label({0, 144}, "Массив  кратных элементов");
    ListBox2 = list_box({152, 112, 73, 97}, 4);
    Label7   = label({232, 144}, "Массив по возрастанию");
    ListBox3 = list_box({360, 96, 41, 97}, 5);
}
