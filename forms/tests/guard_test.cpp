/*
 * Tests the guard that runs form handlers: every exception it catches becomes one error box titled
 * with the application's title, whose text is the error message with a period added, while changes
 * made before the failure stay. The program keeps running afterwards. With an empty hook, the real
 * box is checked: it is modal, with a critical icon, one OK button and plain text. The wait cursor
 * is set while a handler runs and is cleared before any box appears, and nested guards each remove
 * only their own.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>

#include <new>
#include <optional>
#include <stdexcept>
#include <vector>

#include "forms/tests/test_forms.h"
#include "rtl/convert.h"
#include "rtl/exceptions.h"

namespace forms_tests {
namespace {

// Returns nullopt when no override is set, so a test can tell "no override" apart from any
// particular shape.
std::optional<Qt::CursorShape> override_cursor() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? std::optional(cursor->shape()) : std::nullopt;
}

// Button1's handler fails on 'x' after writing Edit1, so Edit1 keeps the text set before the
// failure and Edit2 is untouched.
TEST_F(FormsTest, GuardShowsOneBoxKeepsEarlierChangesAndTheProgramGoesOn) {
    type_into(Form1->Edit2, "не тронуто");
    click(Form1->Button1);
    ASSERT_EQ(error_boxes().size(), 1u);
    EXPECT_EQ(error_boxes()[0].title, "forms_tests");
    EXPECT_EQ(error_boxes()[0].title, Application::instance()->title());
    EXPECT_EQ(error_boxes()[0].text, "'x' is not a valid integer value.");
    EXPECT_EQ(Form1->Edit1->text(), "до ошибки");
    EXPECT_EQ(Form1->Edit2->text(), "не тронуто");

    // A second failure shows a second box, so the guard still works after the first one, and
    // Button2 can still end the program.
    click(Form1->Button1);
    EXPECT_EQ(error_boxes().size(), 2u);
    click(Form1->Button2);
    EXPECT_TRUE(Application::instance()->terminated());
}

TEST_F(FormsTest, GuardCatchesEveryKindOfFailure) {
    struct Case {
        std::function<void()> fail;
        Text text;
    };
    // Each case pairs a failure with the box text it should give: a what() message gets a trailing
    // period, and bad_alloc becomes "Out of memory.".
    const Case cases[] = {
        {[] { throw rtl::EDivByZero(); }, "Division by zero."},
        {[] { throw rtl::ERangeError(); }, "Range check error."},
        {[] { throw rtl::EConvertError("'' is not a valid integer value"); },
         "'' is not a valid integer value."},
        {[] { throw std::bad_alloc(); }, "Out of memory."},
        {[] { throw std::runtime_error("Сбой"); }, "Сбой."},
        // The text as typed, NUL and all.
        {[] { rtl::text_to_integer(std::string_view("\0", 1)); },
         Text("'") + '\0' + "' is not a valid integer value."},
    };
    // Each call catches its own exception, so the loop reaches every case.
    for (const Case& c : cases) guarded(c.fail);
    ASSERT_EQ(error_boxes().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(error_boxes()[i].text, cases[i].text) << i;

    // A handler that does not throw adds no box.
    guarded([] {});
    EXPECT_EQ(error_boxes().size(), std::size(cases));
}

TEST_F(FormsTest, RealErrorBoxIsModalWithStopIconAndOneOkButton) {
    set_error_box({});
    QMessageBox::Icon icon{};
    QString title, text;
    int buttons = 0;
    // The click blocks until the box closes, so a zero-delay timer runs inside the box's event
    // loop to read the box and press OK.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        icon = box->icon();
        title = box->windowTitle();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    click(Form1->Button1);
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(from_qt(title), "forms_tests");
    EXPECT_EQ(from_qt(text), "'x' is not a valid integer value.");
    EXPECT_EQ(buttons, 1);
}

// A conversion error quotes what the user typed: the box shows those characters, not
// markup they might spell.
TEST_F(FormsTest, RealErrorBoxShowsATypedTextAsTyped) {
    set_error_box({});
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    // Shown as rich text, the tags would vanish into bold, so the plain text format keeps the
    // typed characters visible.
    guarded([] { rtl::text_to_integer("<b>x</b>"); });
    EXPECT_EQ(from_qt(text), "'<b>x</b>' is not a valid integer value.");
    EXPECT_EQ(format, Qt::PlainText);
}

TEST_F(FormsTest, TheWaitCursorShowsWhileAHandlerRunsAndGoesBeforeTheErrorBox) {
    std::optional<Qt::CursorShape> during;
    guarded([&] { during = override_cursor(); });
    EXPECT_EQ(during, Qt::WaitCursor);
    EXPECT_EQ(override_cursor(), std::nullopt);

    std::vector<std::optional<Qt::CursorShape>> at_box;
    // The hook records the override cursor each time a box would be shown.
    set_error_box([&](const Text&, const Text&) { at_box.push_back(override_cursor()); });
    guarded([&] {
        during = std::nullopt;
        guarded([&] { throw rtl::EDivByZero(); });  // a handler that runs another
        during = override_cursor();
        throw std::bad_alloc();
    });
    EXPECT_EQ(during, Qt::WaitCursor);  // the inner one gave back only its own
    // The inner box appears over an arrow override and the outer box appears with no override at
    // all.
    EXPECT_EQ(at_box, (std::vector<std::optional<Qt::CursorShape>>{Qt::ArrowCursor,
                                                                     std::nullopt}));
    EXPECT_EQ(override_cursor(), std::nullopt);
}

}  // namespace
}  // namespace forms_tests
