#include "forms/forms.h"

#include <QApplication>
#include <QLocale>
#include <QPalette>

#include "forms/internal.h"
#include "forms/program_icon.h"
#include "rtl/convert.h"
#include "rtl/error_report.h"
#include "rtl/text.h"

namespace forms {

namespace {

const QColor kButtonFace{240, 240, 240};

// The decimal separator is one character of the user's regional settings; a character that
// a single-byte Cyrillic system cannot hold reads as "?" there as everywhere.
void take_decimal_separator() {
    const QString point = QLocale::system().decimalPoint();
    rtl::set_decimal_separator(
        point.isEmpty() ? Text(".") : rtl::to_windows1251_repertoire(from_qt(point.left(1))));
}

class LocaleWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LocaleChange) take_decimal_separator();
        return false;
    }
};

Application* the_application = nullptr;

}  // namespace

struct Application::Impl {
    Impl(int& argc, char** argv) : app(argc, argv), locale_watch(&app) {}
    QApplication app;
    LocaleWatch locale_watch;
};

Application::Application(int& argc, char** argv) {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    impl_ = new Impl(argc, argv);
    identify_to_desktop();
    the_application = this;
    // The program's own file names it, whatever name or link started it; the name it was
    // started by only where the system does not tell.
    Text own_path = rtl::own_program_path();
    if (own_path.empty() && argc > 0 && argv[0]) own_path = argv[0];
    title_ = rtl::application_title(own_path);

    QApplication::setQuitOnLastWindowClosed(false);
    // The classic look on every platform: sunken edit boxes, raised buttons and grid
    // headers, etched group frames.
    QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setFont(form_font());
    QApplication::setPalette(QPalette(kButtonFace));
    take_decimal_separator();
    impl_->app.installEventFilter(&impl_->locale_watch);
}

Application::~Application() {
    destroy_forms();
    impl_->app.removeEventFilter(&impl_->locale_watch);
    the_application = nullptr;
    delete impl_;
}

Application* Application::instance() { return the_application; }

void Application::adopt(Form* form) {
    forms_.push_back(form);
    if (!main_form_) main_form_ = form;
    form->finish_description();
}

void Application::forget(Form* form) {
    std::erase(forms_, form);
    if (main_form_ == form) main_form_ = nullptr;
}

void Application::show_main_form() {
    if (main_form_) main_form_->show_form();
}

int Application::run() {
    if (!main_form_ || terminated_) return 0;
    show_main_form();
    return impl_->app.exec();
}

void Application::terminate() {
    terminated_ = true;
    QCoreApplication::quit();
}

void Application::destroy_forms() {
    while (!forms_.empty()) delete forms_.back();  // each form's destructor forgets it
    main_form_ = nullptr;
    terminated_ = false;
}

}  // namespace forms
