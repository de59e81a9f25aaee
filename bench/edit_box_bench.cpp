// An edit box holding the widest line of digits it shows: what one more key costs, the box
// measuring the width of its whole line before it takes the key, and what a paste that cannot
// fit costs before it is refused.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include "forms/forms.h"

namespace {

class TEditForm : public forms::Form {
public:
    TEditForm() : Form{"Form1", {192, 135, 412, 246}} { Edit1 = edit({16, 16, 353, 21}, 0); }
    forms::Edit* Edit1;
};

// The box filled to within one digit of its edge, the cursor at the end.
forms::Edit* nearly_full_box() {
    TEditForm* form = nullptr;
    forms::Application::instance()->create_form(form);
    forms::Application::instance()->show_main_form();
    forms::Edit* edit = form->Edit1;
    const double digit = forms::line_width(edit->font(), u"5");
    edit->setText(QString(static_cast<qsizetype>(forms::kWidestLine / digit) - 1, u'5'));
    edit->setFocus();
    edit->end(false);
    QCoreApplication::processEvents();
    return edit;
}

// The measure alone, which the box takes of its line on every change.
void WidthOfTheLine(benchmark::State& state) {
    const QString line(1'500'000, u'5');
    const QFont font = QApplication::font();
    for (auto _ : state) benchmark::DoNotOptimize(forms::line_width(font, line));
}
BENCHMARK(WidthOfTheLine)->Unit(benchmark::kMillisecond);

// A key typed and taken back: the box lays its whole line out again after each.
void KeyAtTheEdge(benchmark::State& state) {
    forms::Edit* edit = nearly_full_box();
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        QApplication::sendEvent(edit, &key);  // taken
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(edit, &back);
    }
    state.counters["characters"] = static_cast<double>(edit->QLineEdit::text().size());
    forms::Application::instance()->destroy_forms();
}
BENCHMARK(KeyAtTheEdge)->Unit(benchmark::kMillisecond);

void RefusedPaste(benchmark::State& state) {
    forms::Edit* edit = nearly_full_box();
    QGuiApplication::clipboard()->setText(QString(32 << 20, u'7'));
    for (auto _ : state) {
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(edit, &paste);
    }
    QGuiApplication::clipboard()->clear();
    forms::Application::instance()->destroy_forms();
}
BENCHMARK(RefusedPaste)->Unit(benchmark::kMillisecond);

}  // namespace
