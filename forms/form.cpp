#include "forms/forms.h"

#include <QCloseEvent>

#include <algorithm>

#include "forms/internal.h"

namespace forms {

namespace {

constexpr int kFontPixels = 11;
// The substitute font drawn at 92% of its width: then no caption is wider than the original
// font made it, so no label runs under the control beside it.
constexpr int kFontStretch = 92;

// The form that was last activated: a form's activation handler runs when the program's
// active form changes to it, not when the window merely gets the focus back from a message
// box of the program or from another program.
Form* active_form = nullptr;

}  // namespace

QFont form_font() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(kFontPixels);
    font.setStretch(kFontStretch);
    // The original font was drawn without shaping; skipping it keeps a line edit holding
    // megabytes of numbers quick to lay out.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

Form::Form(std::string_view caption, Rect outer) {
    setWindowTitle(to_qt(caption));
    setFont(form_font());
    move(outer.left, outer.top);
    resize(outer.width - 2 * kFrameBorder, outer.height - 2 * kFrameBorder - kCaptionHeight);
}

Form::~Form() {
    if (active_form == this) active_form = nullptr;
    if (Application* app = Application::instance()) app->forget(this);
}

void Form::show_form() {
    if (isVisible()) raise();  // a window that appears is in front already
    show();
    activateWindow();
}

void Form::close_form() { close(); }

bool Form::is_main_form() const {
    const Application* app = Application::instance();
    return app && app->main_form() == this;
}

Label* Form::label(Point at, std::string_view caption) {
    labels_.push_back(new Label(this, at, caption));
    return labels_.back();
}

Label* Form::label(Point at, std::string_view caption, int pixel_height) {
    Label* l = label(at, {});
    QFont own = font();
    own.setPixelSize(pixel_height);
    l->setFont(own);
    l->set_caption(caption);
    return l;
}

Edit* Form::edit(Rect r, int tab) { return input(new Edit(this, r), tab); }

Memo* Form::memo(Rect r, int tab) { return input(new Memo(this, r), tab); }

ListBox* Form::list_box(Rect r, int tab) {
    return input(new ListBox(this, r), tab);
}

ComboBox* Form::combo_box(Rect r, std::initializer_list<std::string_view> items, int tab) {
    return input(new ComboBox(this, r, items), tab);
}

RadioButton* Form::radio_button(Rect r, std::string_view caption, int tab) {
    RadioButton* b = new RadioButton(this, r, caption);
    in_tab_order(b, tab);
    return b;
}

RadioGroup* Form::radio_group(Rect r, std::string_view caption,
                              std::initializer_list<std::string_view> items, int tab) {
    RadioGroup* g = new RadioGroup(this, r, caption, items);
    in_tab_order(g, tab);
    return g;
}

StringGrid* Form::string_grid(Rect r, int col_count, int row_count,
                              std::initializer_list<int> col_widths, int tab) {
    return input(new StringGrid(this, r, col_count, row_count, col_widths), tab);
}

void Form::in_tab_order(QWidget* control, int tab) { tab_order_.emplace_back(tab, control); }


void Form::finish_description() {
    std::stable_sort(tab_order_.begin(), tab_order_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QWidget*> chain;
    std::vector<QRadioButton*> radio_buttons;
    for (const auto& [tab, control] : tab_order_) {
        if (auto* group = dynamic_cast<RadioGroup*>(control)) {
            // The group itself takes no focus: its items stand in its place.
            for (int i = 0; QRadioButton* item = group->item(i); ++i) chain.push_back(item);
        } else {
            chain.push_back(control);
        }
        if (auto* radio_button = dynamic_cast<RadioButton*>(control))
            radio_buttons.push_back(radio_button);
    }
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    one_tab_stop(radio_buttons);

    name_inputs_by_labels();
    // Labels lie beneath every other control, the later ones above the earlier.
    for (auto l = labels_.rbegin(); l != labels_.rend(); ++l) (*l)->lower();
}

namespace {

bool overlap(int begin1, int end1, int begin2, int end2) {
    return begin1 < end2 && begin2 < end1;
}

bool side_by_side(const QRect& a, const QRect& b) {
    return overlap(a.top(), a.bottom() + 1, b.top(), b.bottom() + 1);
}

bool one_above_other(const QRect& a, const QRect& b) {
    return overlap(a.left(), a.right() + 1, b.left(), b.right() + 1);
}

}  // namespace

// An input is named by the label that describes it: the nearest label on its line to its
// left, else the nearest label above it, over its width; no other control lies in between.
// The name follows the label's caption.
void Form::name_inputs_by_labels() {
    for (QWidget* input : inputs_) {
        const QRect box = input->geometry();
        Label* beside = nullptr;
        Label* above = nullptr;
        for (Label* l : labels_) {
            const QRect at = l->geometry();
            if (side_by_side(at, box) && at.left() < box.left()) {
                if (!beside || at.left() > beside->x()) beside = l;
            } else if (one_above_other(at, box) && at.bottom() < box.top()) {
                if (!above || at.top() > above->y()) above = l;
            }
        }
        auto clear = [&](const QRect& gap) {
            for (const auto& [tab, other] : tab_order_)
                if (other != input && gap.intersects(other->geometry())) return false;
            return true;
        };
        if (beside && clear({QPoint(beside->x(), box.top()), QPoint(box.left() - 1, box.bottom())}))
            beside->describe(input);
        else if (above && clear({QPoint(box.left(), above->y()), QPoint(box.right(), box.top() - 1)}))
            above->describe(input);
    }
}

void Form::closeEvent(QCloseEvent* event) {
    event->accept();  // hides the form; it is not destroyed
    if (is_main_form()) Application::instance()->terminate();
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && active_form != this) {
        active_form = this;
        if (activate_) guarded(activate_);
    }
    return QWidget::event(event);
}

}  // namespace forms
