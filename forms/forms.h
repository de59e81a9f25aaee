#pragma once
// The form layer: an application, its forms and their controls, each control one standard
// Qt widget.  A form describes itself in its constructor, one line per control:
//
//     Label1  = label({16, 8}, "Формирование ...");
//     Edit1   = edit({40, 56, 41, 21}, 0);
//     Button1 = button({376, 48, 75, 25}, "Ввод ", 4, &TForm1::Button1Click);
//
// Positions and sizes are in 96-dpi pixels within the form's client area; the number after
// the caption is the control's place in the tab order.  Every handler runs through one
// guard: an exception ends the handler where it was raised, the error box shows its message
// and the program goes on.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/budget.h"
#include "rtl/text_list.h"
#include "rtl/types.h"

namespace forms {

using rtl::Text;
using Object = QObject;  // the sender a handler receives

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};
struct Point {
    int left = 0, top = 0;
};

class Form;

// The window frame that a form's outer size includes: a 4-pixel border on every side and a
// 19-pixel caption bar above the client area.
inline constexpr int kFrameBorder = 4;
inline constexpr int kCaptionHeight = 19;

// The widest line, in pixels, that a line edit or a label shows.  Qt lays their text out on
// one line at most 2^23 - 1 pixels wide and breaks it at the blank before that: a line edit
// then draws nothing of what lies beyond and its caret goes astray, and a label's caption
// wraps onto a second line.  A wider text is refused with "Out of memory", whether the
// program sets it or the user types it; so the longest line depends on its characters: about
// two million of the digits and blanks of the forms' font.  A memo wraps its lines at its
// width and has no such limit.
inline constexpr double kWidestLine = (1 << 23) - 1;

// The width in pixels of a text laid out on one line in the given font: the sum of the
// advances of its characters, as Qt places them when it does not shape the text.
double line_width(const QFont& font, QStringView text);

// ---- the guard and the error box -------------------------------------------------------

// Runs the handler; an exception from it ends it there and shows the error box.
void guarded(const std::function<void()>& handler);

// Shows the error box: stop icon, one OK button, the given title and text.  Tests replace it
// with a recorder; set_error_box({}) puts the real box back.
using ErrorBox = std::function<void(const Text& title, const Text& text)>;
void set_error_box(ErrorBox box);

// ---- controls ----------------------------------------------------------------------------

// The caption is charged to the memory budget until it is replaced or the label destroyed.
class Label : public QLabel {
public:
    Label(QWidget* parent, Point at, std::string_view caption);
    // Replaces the caption; the label sizes itself to it, growing from its left edge.
    // Raises EOutOfMemory and keeps the old caption when the new one is wider than a line
    // can be or would cross the memory budget.
    void set_caption(std::string_view caption);
    Text caption() const;
    // Names the control for assistive technology by this label's caption, now and after
    // every change of the caption.
    void describe(QWidget* control);

private:
    rtl::BudgetShare held_;
};

// A text the program sets is charged to the memory budget until it is replaced, typed over
// or destroyed; what the user types is not charged.
class Edit : public QLineEdit {
public:
    Edit(QWidget* parent, Rect r);
    Text text() const;  // as typed, characters outside Windows-1251 read as "?"
    // Shows the text from its beginning.  Raises EOutOfMemory and changes nothing when the
    // text is wider than a line can be or would cross the memory budget.
    void set_text(std::string_view text);
    void clear_text() { set_text({}); }
    // Raises EOutOfMemory when the present text followed by `copies` copies of `piece` would
    // not fit in the box or the budget: a handler asks, with the narrowest piece it may
    // append, before it builds a long text for the box, so that a text too long is refused
    // before any of it is built.
    void ensure_room(std::string_view piece, std::size_t copies) const;

protected:
    // A paste, a drop or a middle click whose text would make the line wider than a line
    // can be is refused whole, before any of it is inserted: the box stays as it was.  The
    // context menu greys its Paste for such a text.
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool takes(const QString& incoming) const;

    rtl::BudgetShare held_;
};

// Enter clicks a focused button as Space does.
class Button : public QPushButton {
public:
    Button(QWidget* parent, Rect r, std::string_view caption);
protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class RadioButton : public QRadioButton {
public:
    RadioButton(QWidget* parent, Rect r, std::string_view caption);
    bool checked() const { return isChecked(); }
};

class RadioGroup : public QGroupBox {
public:
    RadioGroup(QWidget* parent, Rect r, std::string_view caption,
               std::initializer_list<std::string_view> items);
    int item_index() const;  // -1 while no item is selected
    void set_item_index(int index);
    QRadioButton* item(int index) const;
private:
    std::vector<QRadioButton*> items_;
    QButtonGroup* exclusive_;  // the items exclude one another, not the form's own buttons
};

class ComboBox : public QComboBox {
public:
    ComboBox(QWidget* parent, Rect r, std::initializer_list<std::string_view> items);
    Text text() const;
    void set_text(std::string_view text);
};

// The lines a program appends are charged to the memory budget (what the user types is not)
// until the memo is emptied or destroyed.
class Memo : public QPlainTextEdit {
public:
    Memo(QWidget* parent, Rect r);
    // Raises EOutOfMemory and appends nothing when the line would cross the memory budget.
    void append_line(std::string_view line);
    void clear_lines();
    std::vector<Text> lines() const;

private:
    rtl::BudgetShare held_;
};

// The items live in a list of their own, one buffer of text with the place where each item
// ends, and the view shows them through a model over that list.  The items are charged to
// the memory budget: their characters and 12 bytes each (where an item ends, and the row's
// position and place in the scrolling order that the view keeps).
class ListBox : public QListView {
public:
    ListBox(QWidget* parent, Rect r);
    ~ListBox() override;
    // Each raises EOutOfMemory and appends nothing when the items would cross the memory
    // budget.  A batch is appended in one insertion: ten million items take well under a
    // second.
    void add_item(std::string_view item);
    void add_items(const std::vector<Text>& items);
    void add_items(rtl::TextList&& items);
    // An empty batch with room for `items` more items of `chars` characters in all; raises
    // EOutOfMemory at once when they would not fit in the box or the budget, so that a batch
    // too large is refused before any of it is built.
    rtl::TextList new_batch(std::size_t items, std::size_t chars) const;
    void clear_items();
    int count() const;
    std::vector<Text> items() const;

private:
    class Items;
    Items* items_;
};

// A grid of text cells addressed by column and row.  The first row and the first column are
// fixed header cells; the user cannot edit any cell.  Setting a cell outside the grid has no
// visible effect, and neither has setting the corner cell (0, 0), which stays empty.
class StringGrid : public QTableWidget {
public:
    StringGrid(QWidget* parent, Rect r, int col_count, int row_count,
               std::initializer_list<int> col_widths);
    int col_count() const { return col_count_; }
    int row_count() const { return row_count_; }
    void set_cell(int col, int row, std::string_view text);
    Text cell(int col, int row) const;
private:
    QTableWidgetItem* cell_item(int col, int row) const;  // a header cell or an item
    int col_count_, row_count_;
};

// ---- forms -------------------------------------------------------------------------------

class Form : public QWidget {
public:
    // A form's caption, its screen position and its outer window size.
    Form(std::string_view caption, Rect outer);
    ~Form() override;

    void show_form();   // not modal; a visible form comes to the front
    void close_form();  // the main form ends the program; another form only hides
    bool is_main_form() const;

protected:
    Label* label(Point at, std::string_view caption);
    Label* label(Point at, std::string_view caption, int pixel_height);  // a font of its own
    Edit* edit(Rect r, int tab);
    Memo* memo(Rect r, int tab);
    ListBox* list_box(Rect r, int tab);
    ComboBox* combo_box(Rect r, std::initializer_list<std::string_view> items, int tab);
    RadioButton* radio_button(Rect r, std::string_view caption, int tab);
    RadioGroup* radio_group(Rect r, std::string_view caption,
                            std::initializer_list<std::string_view> items, int tab);
    StringGrid* string_grid(Rect r, int col_count, int row_count,
                            std::initializer_list<int> col_widths, int tab);

    template <class F>
    Button* button(Rect r, std::string_view caption, int tab, void (F::*handler)(Object*)) {
        Button* b = new Button(this, r, caption);
        in_tab_order(b, tab);
        QObject::connect(b, &QPushButton::clicked, b, [this, handler, b] {
            guarded([&] { (static_cast<F*>(this)->*handler)(b); });
        });
        return b;
    }

    // The form's activation (when it becomes the program's active form).
    template <class F>
    void on_activate(void (F::*handler)(Object*)) {
        activate_ = [this, handler] { (static_cast<F*>(this)->*handler)(this); };
    }

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void in_tab_order(QWidget* control, int tab);
    // An input: in the tab order, and named by its label once the description is finished.
    template <class C>
    C* input(C* control, int tab) {
        in_tab_order(control, tab);
        inputs_.push_back(control);
        return control;
    }
    friend class Application;
    // Applies the tab order, names the inputs after their labels and puts the labels
    // beneath the other controls, once the constructor has run.
    void finish_description();
    void name_inputs_by_labels();

    std::vector<std::pair<int, QWidget*>> tab_order_;
    std::vector<Label*> labels_;
    std::vector<QWidget*> inputs_;
    std::function<void()> activate_;
};

// ---- the application -----------------------------------------------------------------------

class Application {
public:
    Application(int& argc, char** argv);
    ~Application();

    // Creates the form; the first one created is the main form and is shown, later ones
    // start hidden.
    template <class F>
    void create_form(F*& form) {
        form = new F();
        adopt(form);
    }

    // Runs the message loop until the main form closes; returns the exit code.
    int run();
    // What run() does before its loop: shows the main form and brings it to the front.
    void show_main_form();
    // Destroys every form and forgets the main form, so that forms can be created anew as
    // at start-up (the tests start each case from fresh forms).
    void destroy_forms();

    static Application* instance();
    Form* main_form() const { return main_form_; }
    bool terminated() const { return terminated_; }  // the main form has closed
    Text title() const { return title_; }

private:
    friend class Form;
    void adopt(Form* form);
    void forget(Form* form);  // a form being destroyed
    void terminate();

    struct Impl;
    Impl* impl_;
    Form* main_form_ = nullptr;
    std::vector<Form*> forms_;
    bool terminated_ = false;
    Text title_;
};

// Converts between the layer's UTF-8 texts and Qt's strings.
QString to_qt(std::string_view text);
Text from_qt(const QString& text);

}  // namespace forms
