/*
 * Runs the form tests on one Qt application that lives for the whole process. SetUp makes sure the
 * application exists and sends error boxes into boxes_ instead of showing them. The action helpers
 * act on widgets directly and, when painting after each action is on, deliver pending events
 * afterwards. TearDown destroys the forms, sets the form variables back to null through forget_
 * and removes the error-box hook. A picture is the form's grabbed client area with a painted
 * window frame and caption around it.
 */
#include "testing/form_test.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QDir>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QPixmap>

#include <cerrno>
#include <cstdlib>

namespace forms::testing {

namespace {

// The offscreen platform has no window stacking and says so on every raise.
QtMessageHandler qt_message_handler = nullptr;
// Drops the offscreen platform's "does not support" warnings and passes every other message on to
// the handler that was installed before this one.
void quieter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (qt_message_handler) qt_message_handler(type, context, message);
}

void ensure_application() {
    if (Application::instance()) return;
    // A platform that is already set in the environment is kept; only when none is set does the
    // offscreen one, which needs no display, take over.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The previous handler is kept so that quieter can forward to it. It is installed before the
    // application is constructed, so the application's start-up messages are filtered too.
    qt_message_handler = qInstallMessageHandler(quieter);
    // The application lives until the process ends: Qt does not survive being started twice.
    static int argc = 1;
#ifdef _WIN32
    // argc and argv must outlive the application, so they are static; the program's own name is
    // the only argument.
    static char* argv[] = {__argv[0], nullptr};
#else
    static char* argv[] = {program_invocation_name, nullptr};
#endif
    // The static initialiser runs once, and a later call returns early because an instance already
    // exists.
    static Application* application = new Application(argc, argv);
    (void)application;
}

// The window frame around the client area, as a form's outer size counts it, in the
// classic colours.
QImage framed(QWidget* form) {
    // The outer size adds a border on every side and a caption on top: were the border 3 and the
    // caption 18, a 200 by 100 client would give 206 by 124.
    constexpr int border = kFrameBorder, caption = kCaptionHeight;
    const QPixmap client = form->grab();
    const int width = client.width() + 2 * border;
    const int height = client.height() + 2 * border + caption;
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter p(&picture);
    const QColor button_face = form->palette().color(QPalette::Window);
    p.fillRect(picture.rect(), button_face);
    // Raised edges: light lines along the top and left, a grey line inside the bottom and right,
    // and the darkest line on the outermost bottom and right.
    p.setPen(QColor(255, 255, 255));
    p.drawLine(1, 1, width - 3, 1);
    p.drawLine(1, 1, 1, height - 3);
    p.setPen(QColor(160, 160, 160));
    p.drawLine(1, height - 2, width - 2, height - 2);
    p.drawLine(width - 2, 1, width - 2, height - 2);
    p.setPen(QColor(105, 105, 105));
    p.drawLine(0, height - 1, width - 1, height - 1);
    p.drawLine(width - 1, 0, width - 1, height - 1);

    // The bar is one pixel shorter than the caption, which leaves a line of the button face
    // between it and the client area.
    const QRect bar(border, border, width - 2 * border, caption - 1);
    QLinearGradient shade(bar.topLeft(), bar.topRight());
    shade.setColorAt(0, QColor(10, 36, 106));
    shade.setColorAt(1, QColor(166, 202, 240));
    p.fillRect(bar, shade);
    QFont title = form->font();
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    // The title stops 24 pixels before the bar's right end, so it cannot run under the 16-pixel
    // close button that sits 17 pixels in from the right.
    p.drawText(bar.adjusted(4, 0, -24, 0), Qt::AlignLeft | Qt::AlignVCenter,
               form->windowTitle());
    // The close button.
    const QRect close(bar.right() - 17, bar.top() + 2, 16, 14);
    p.fillRect(close, button_face);
    p.setPen(Qt::white);
    p.drawLine(close.topLeft(), close.topRight());
    p.drawLine(close.topLeft(), close.bottomLeft());
    p.setPen(QColor(105, 105, 105));
    p.drawLine(close.bottomLeft(), close.bottomRight());
    p.drawLine(close.topRight(), close.bottomRight());
    p.setPen(QPen(Qt::black, 1.5));
    // Inset by 5 and 4, the 16 by 14 button leaves a 6 by 6 square for the cross.
    const QRect cross = close.adjusted(5, 4, -5, -4);
    p.drawLine(cross.topLeft(), cross.bottomRight());
    p.drawLine(cross.bottomLeft(), cross.topRight());

    // The client is drawn last, below the caption and inside the border.
    p.drawPixmap(border, border + caption, client);
    return picture;
}

}  // namespace

// The painting flag is static, so it is reset here or it would carry over from the test before.
void FormTest::SetUp() {
    ensure_application();
    painting_after_each_action_ = false;
    boxes_.clear();
    set_error_box([this](const Text& title, const Text& text) {
        boxes_.push_back({title, text});
    });
}

// Pending events go first so the forms receive them before they are destroyed. The form variables
// are nulled only after destroy_forms. The second pass delivers the deletions this causes, and the
// hook is removed so that no box is recorded into a finished fixture.
void FormTest::TearDown() {
    process_events();
    Application::instance()->destroy_forms();
    for (const auto& forget : forget_) forget();
    forget_.clear();
    process_events();
    set_error_box({});
}

void FormTest::start() {
    Application::instance()->show_main_form();
    process_events();
}

void FormTest::process_events() {
    // processEvents does not deliver DeferredDelete events on its own, so they are sent explicitly
    // first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void FormTest::after_action() {
    if (painting_after_each_action_) process_events();
}

void FormTest::click(QAbstractButton* button) {
    button->click();
    after_action();
}

void FormTest::type_into(QLineEdit* edit, std::string_view text) {
    edit->selectAll();
    // insert replaces the selection, so the old text is replaced completely.
    edit->insert(to_qt(text));
    after_action();
}

void FormTest::type_into(QComboBox* combo, std::string_view text) {
    type_into(combo->lineEdit(), text);
}

void FormTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    // With no focused widget the key goes nowhere and no events are processed.
    if (!target) return;
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &down);
    // The release goes to whatever has the focus after the press, as after Tab moves it; if the
    // focus was lost, it goes to the original target.
    if (QWidget* now = QApplication::focusWidget()) target = now;
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &up);
    // Unlike click and type_into, a key press always delivers pending events.
    process_events();
}

QWidget* FormTest::focused_control() {
    QWidget* w = QApplication::focusWidget();
    // A combo box's edit box is its child, so the focus on that edit box is reported as the combo
    // box.
    if (w && qobject_cast<QComboBox*>(w->parentWidget())) return w->parentWidget();
    return w;
}

std::vector<QWidget*> FormTest::tab_walk(QWidget* from, bool backwards) {
    from->setFocus(Qt::TabFocusReason);
    process_events();
    std::vector<QWidget*> reached;
    do {
        if (backwards)
            press(Qt::Key_Backtab, Qt::ShiftModifier);
        else
            press(Qt::Key_Tab);
        reached.push_back(focused_control());
    } while (reached.back() != from && reached.size() < 40);
    return reached;
}

std::vector<Text> FormTest::accessible_names(const std::vector<QWidget*>& controls) {
    std::vector<Text> names;
    for (QWidget* control : controls) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        // A control without an accessible interface gets an empty name.
        names.push_back(face ? from_qt(face->text(QAccessible::Name)) : Text{});
    }
    return names;
}

Text FormTest::longest_line(std::string_view pattern) {
    ensure_application();
    const QFont font = QApplication::font();  // the forms' font
    const QString copy = to_qt(pattern);
    const auto copies = static_cast<std::size_t>(kWidestLine / line_width(font, copy));
    QString line = copy.repeated(static_cast<qsizetype>(copies));
    double width = line_width(font, line);
    for (const QChar c : copy) {
        // Only characters from the start of one more copy are tried, each adding its own measured
        // width; the first one that would pass the limit ends the line.
        const double wider = width + line_width(font, QStringView(&c, 1));
        if (wider > kWidestLine) break;
        line += c;
        width = wider;
    }
    return from_qt(line);
}

QImage FormTest::save_picture(QWidget* form, const std::string& name) {
    // A form that was never shown has not laid out its groups yet.
    for (QWidget* child : form->findChildren<QWidget*>())
        if (QLayout* layout = child->layout()) layout->activate();
    const QImage picture = framed(form);
    const char* dir = std::getenv("FORMS_PICTURE_DIR");
    // If the variable is unset or empty, nothing is written.
    if (dir && *dir) {
        const QString path = QDir(QString::fromLocal8Bit(dir)).filePath(to_qt(name + ".png"));
        // A picture that cannot be written fails the test but does not stop it.
        EXPECT_TRUE(picture.save(path, "PNG")) << "cannot write " << path.toStdString();
    }
    return picture;
}

}  // namespace forms::testing
