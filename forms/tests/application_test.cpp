#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <iostream>
#include <string>

#include "forms/tests/test_forms.h"
#include "rtl/convert.h"
#include "rtl/error_report.h"
#include "testing/console_programs.h"

namespace forms_tests {
namespace {

// An environment variable that a program started from a test inherits, set for as long as
// it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) { set(value); }
    ~ScopedVariable() { set(""); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void set(const std::string& value) const {
#ifdef _WIN32
        _putenv_s(name_, value.c_str());  // an empty value removes it
#else
        if (value.empty()) unsetenv(name_);
        else setenv(name_, value.c_str(), 1);
#endif
    }
    const char* name_;
};

// Started by a link or a copy of another name, the program still takes its title from its
// own file: this very test, started again as "FLATMATRIX", tells the title it gets.
TEST_F(FormsTest, TheTitleComesFromTheProgramsOwnFileNotTheNameItWasStartedBy) {
    if (std::getenv("FORMS_TESTS_TELL_TITLE")) {
        std::cout << "title=" << Application::instance()->title() << ".\n";
        return;
    }
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const ScopedVariable tell("FORMS_TESTS_TELL_TITLE", "1");
    const ScopedVariable filter("GTEST_FILTER", "FormsTest." + test);
    const auto run = rtl::testing::run_console_program(rtl::own_program_path(), "", "FLATMATRIX");
    EXPECT_NE(run.out.find("title=forms_tests."), std::string::npos) << run.out << run.err;
}

TEST_F(FormsTest, ClosingTheMainFormEndsTheProgram) {
    Form1->close();
    EXPECT_TRUE(Application::instance()->terminated());
    EXPECT_FALSE(Form1->isVisible());
}

TEST_F(FormsTest, MessageLoopRunsUntilTheMainFormCloses) {
    bool second_form_shown = false;
    QTimer::singleShot(0, [&] {
        Form2->show_form();
        Form2->close();  // only hides: the loop goes on
        second_form_shown = true;
        QTimer::singleShot(0, [] { Form1->Button2->click(); });
    });
    QTimer never_ending;  // stops a loop that would not end by itself
    never_ending.callOnTimeout([] { QCoreApplication::exit(99); });
    never_ending.start(5000);
    EXPECT_EQ(Application::instance()->run(), 0);
    EXPECT_TRUE(second_form_shown);
    EXPECT_TRUE(Application::instance()->terminated());
}

TEST_F(FormsTest, ApplicationIsFreshForEveryTest) {
    // The previous test may have closed the main form: this one starts as the program does.
    EXPECT_FALSE(Application::instance()->terminated());
    EXPECT_EQ(Application::instance()->main_form(), Form1);
}

TEST_F(FormsTest, DecimalSeparatorFollowsTheLocale) {
    const QString point = QLocale::system().decimalPoint();
    const Text expected = point.isEmpty() ? "." : from_qt(point.left(1));
    EXPECT_EQ(rtl::decimal_separator(), expected);
    rtl::set_decimal_separator("#");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    EXPECT_EQ(rtl::decimal_separator(), expected);
}

}  // namespace
}  // namespace forms_tests
