#pragma once
// What the form layer's own files share; the programs include forms.h alone.
#include <QFont>

#include <vector>

class QRadioButton;

namespace forms {

// The row height the list boxes and the combo box's list were designed with.
inline constexpr int kListItemHeight = 13;

// The forms' font: "MS Sans Serif" at 11 pixels, or its substitute drawn narrower.
QFont form_font();

// A set of exclusive radio buttons is one tab stop: the selected button, else the one that
// had the focus last, at first the first one.  The arrow keys move between them.
void one_tab_stop(const std::vector<QRadioButton*>& set);

}  // namespace forms
