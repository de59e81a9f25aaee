#include "forms/forms.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include <utility>

#include "rtl/error_report.h"
#include "rtl/exceptions.h"

namespace forms {

namespace {

void show_real_error_box(const Text& title, const Text& text) {
    QMessageBox box(QMessageBox::Critical, to_qt(title), to_qt(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

ErrorBox& error_box() {
    static ErrorBox box = show_real_error_box;
    return box;
}

Text program_title() {
    const Application* app = Application::instance();
    return app ? app->title() : Text{};
}

// The toolkit's wait cursor over the program's windows while a handler runs.  The handler
// holds the one thread that draws, so nothing could show the cursor later, once the handler
// has run for a while: it is set at once.  A handler that ends within a few milliseconds
// takes it back too soon for the eye to catch it, so only long work shows it.
class BusyCursor {
public:
    BusyCursor() : shown_(QGuiApplication::instance() != nullptr) {
        if (shown_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor() { end(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    void end() {
        if (shown_) QGuiApplication::restoreOverrideCursor();
        shown_ = false;
    }

private:
    bool shown_;
};

}  // namespace

void guarded(const std::function<void()>& handler) {
    Text message;
    BusyCursor busy;
    try {
        handler();
        return;
    } catch (...) {
        message = rtl::current_failure().message;
    }
    // The user points at the error box with the normal cursor, also while a handler that
    // ran this one is still at work under its own wait cursor.
    busy.end();
    const bool outer_busy = QGuiApplication::instance() && QGuiApplication::overrideCursor();
    if (outer_busy) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    error_box()(program_title(), rtl::error_box_text(message));
    if (outer_busy) QGuiApplication::restoreOverrideCursor();
}

void set_error_box(ErrorBox box) {
    error_box() = box ? std::move(box) : ErrorBox(show_real_error_box);
}

}  // namespace forms
