#pragma once
// The gradebook: three student records entered one after another (name, faculty, three
// marks), and the reports on them: each student's average, the table sorted by average,
// the students whose third mark is 5.
#include <array>

#include "forms/forms.h"
#include "rtl/types.h"

using rtl::Byte;
using rtl::Integer;
using rtl::Real;
using rtl::Text;

struct TStudent {
    Text fio;  // short string of capacity 10
    Text fak;  // short string of capacity 3
    Integer fizik = 0;
    Integer matem = 0;
    Integer prog = 0;
    Real srball = 0;  // set by the average report only
};

inline constexpr int kFioCapacity = 10;
inline constexpr int kFakCapacity = 3;

// The table of records, addressed by positions 1 to 3.
struct TGruppa {
    static constexpr int kSize = 3;
    std::array<TStudent, kSize> records;

    TStudent& operator[](int position) { return records[position - 1]; }
    const TStudent& operator[](int position) const { return records[position - 1]; }
    auto begin() { return records.begin(); }
    auto end() { return records.end(); }
    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }
};

extern TGruppa gruppa;
extern Byte nom;  // the position the next entry fills: 1 to 3, then 4 for good

// ---- the record steps that need no window ---------------------------------------------

// The mean of the three marks.  Their sum is taken in full, so that marks near the Integer
// limits still average to a value between the smallest and the largest of them.
Real average(const TStudent& student);

// Sorts by srball, ascending: an exchange sort whose inner pass runs downwards, comparing
// positions (1, 2), (2, 3), (1, 2).  Equal averages are never exchanged.
void sort_by_average(TGruppa& table);

Text echo_line(const TStudent& student);     // name fak fizik  matem prog
Text average_line(const TStudent& student);  // name srball
Text sorted_line(const TStudent& student);   // name fizik matem prog srball

// ---- the form ---------------------------------------------------------------------------

class TForm1 : public forms::Form {
public:
    TForm1();

    forms::Label* Label1;
    forms::Label* Label2;
    forms::Label* Label3;
    forms::Label* Label4;
    forms::Label* Label5;
    forms::Edit* Edit1;
    forms::ComboBox* ComboBox1;
    forms::Edit* Edit2;
    forms::Edit* Edit3;
    forms::Edit* Edit4;
    forms::Memo* Memo1;
    forms::Button* Button1;
    forms::Button* Button2;
    forms::Button* Button3;
    forms::Button* Button4;
    forms::RadioButton* RadioButton1;
    forms::RadioButton* RadioButton2;
    forms::RadioButton* RadioButton3;

    void FormActivate(forms::Object* Sender);
    void Button1Click(forms::Object* Sender);  // "Ввод и Вывод"
    void Button2Click(forms::Object* Sender);  // "Очистка Memo"
    void Button3Click(forms::Object* Sender);  // "Расчет"
    void Button4Click(forms::Object* Sender);  // "Выход"
};

extern TForm1* Form1;
