/*
 * Defines two test forms, one with a control of every kind and tab numbers out of the order the
 * controls are made in, the other a results window kept hidden, and runs the forms library against
 * them. FormsTest creates both with create_form before each test and then calls start, so every
 * test begins with Form1 shown as the main form and Form2 hidden. The tests cover the guard that
 * turns a handler's exception into one error box, the memory budget that controls charge and
 * refuse, the widest line an edit box or label takes, pastes and keys at that limit, the wait
 * cursor, each control, the forms as windows and the message loop. ScopedVariable lets one test
 * start this program again under another environment.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QCursor>
#include <QGuiApplication>
#include <QFontInfo>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <new>
#include <optional>
#include <stdexcept>

#include "forms/forms.h"
#include "testing/form_test.h"
#include "testing/budget_left.h"
#include "testing/console_programs.h"
#include "rtl/convert.h"
#include "rtl/error_report.h"
#include "rtl/exceptions.h"
#include "rtl/text.h"

namespace {

using namespace forms;

// A main form with one control of every kind; its tab numbers deliberately differ from
// the order in which the controls are described.
class TTestForm : public Form {
public:
    // The form gets its caption and outer rectangle: left 100, top 80, width 440, height 360. The
    // last number given to each input control is its tab number, so Edit2, at 0, leads the tab
    // order although Edit1 is made first; for Label2 the extra 16 is its font size in pixels.
    TTestForm() : Form{"Проверочная форма", {100, 80, 440, 360}} {
        Label1 = label({8, 8}, "m=");
        Edit1 = edit({32, 8, 97, 21}, 1);
        Edit2 = edit({136, 8, 97, 21}, 0);
        Button1 = button({248, 6, 75, 25}, "Ошибка", 2, &TTestForm::Button1Click);
        Button2 = button({336, 6, 75, 25}, "Выход", 3, &TTestForm::Button2Click);
        RadioButton1 = radio_button({8, 40, 113, 17}, "Ср. балл", 5);
        RadioButton2 = radio_button({8, 60, 113, 17}, "На \"5\"", 4);
        RadioGroup1 = radio_group({128, 36, 113, 105}, "Выбор дня",
                                  {" 0", " 1", " 2", " 3", " 4", " 5", " 6"}, 6);
        ComboBox1 = combo_box({8, 88, 89, 21}, {"РТС", "ВМС", "КИБ"}, 7);
        Memo1 = memo({256, 40, 161, 101}, 8);
        ListBox1 = list_box({8, 120, 41, 97}, 9);
        // Four columns and three rows, counting the header column and row, with one width per
        // column, the first being the header column's 64.
        StringGrid1 = string_grid({56, 152, 361, 121}, 4, 3, {64, 49, 44, 44}, 10);
        Label2 = label({8, 288}, "Шрифт своего размера", 16);
        // Links FormActivate so that activations counts each time the form becomes the active one.
        on_activate(&TTestForm::FormActivate);
    }

    // Edit1 is set before the throw so that tests can see a change made before a failure survive
    // the guard's report.
    void Button1Click(Object*) {
        Edit1->set_text("до ошибки");
        throw rtl::EConvertError("'x' is not a valid integer value");
    }
    // Closing this form, the main one, ends the program.
    void Button2Click(Object*) { close_form(); }
    void FormActivate(Object*) { ++activations; }

    Label* Label1;
    Edit* Edit1;
    Edit* Edit2;
    Button* Button1;
    Button* Button2;
    RadioButton* RadioButton1;
    RadioButton* RadioButton2;
    RadioGroup* RadioGroup1;
    ComboBox* ComboBox1;
    Memo* Memo1;
    ListBox* ListBox1;
    StringGrid* StringGrid1;
    Label* Label2;
    // Starts at 0 and is already 1 once the fixture has started the program.
    int activations = 0;
};

// A results window: created hidden, shown only by code.
class TTestForm2 : public Form {
public:
    // A form with no activation handler, never shown by the fixture; tests show it with show_form.
    TTestForm2() : Form{"Показ результатов", {192, 135, 412, 246}} {
        Label1 = label({184, 8}, "Сумма=");
        Edit1 = edit({232, 8, 57, 21}, 0);
        ListBox1 = list_box({112, 8, 41, 97}, 1);
    }
    Label* Label1;
    Edit* Edit1;
    ListBox* ListBox1;
};

// Set by create_form in SetUp before each test.
TTestForm* Form1 = nullptr;
TTestForm2* Form2 = nullptr;

class FormsTest : public forms::testing::FormTest {
protected:
    // The base SetUp runs first, and both forms exist before start; Form1, created first, is the
    // main form, as ApplicationIsFreshForEveryTest checks.
    void SetUp() override {
        FormTest::SetUp();
        create_form(Form1);
        create_form(Form2);
        start();
    }
};

// An environment variable that a program started from a test inherits, set for as long as
// it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) { set(value); }
    // Removes the variable rather than restoring an earlier value, so one set before the object
    // was made is gone afterwards; copies are deleted so that only one object removes it.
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
    // Kept as the pointer given, so the string must outlive the object; the tests pass literals.
    const char* name_;
};

// Started by a link or a copy of another name, the program still takes its title from its
// own file: this very test, started again as "FLATMATRIX", tells the title it gets.
TEST_F(FormsTest, TheTitleComesFromTheProgramsOwnFileNotTheNameItWasStartedBy) {
    // In the child started below, this variable is set, so the test only prints its title and
    // returns.
    if (std::getenv("FORMS_TESTS_TELL_TITLE")) {
        std::cout << "title=" << Application::instance()->title() << ".\n";
        return;
    }
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const ScopedVariable tell("FORMS_TESTS_TELL_TITLE", "1");
    // GTEST_FILTER limits the child to this one test; both variables are removed again when the
    // test returns.
    const ScopedVariable filter("GTEST_FILTER", "FormsTest." + test);
    // The child is this same program started again as "FLATMATRIX", and the title it prints must
    // still come from its own file name.
    const auto run = rtl::testing::run_console_program(rtl::own_program_path(), "", "FLATMATRIX");
    EXPECT_NE(run.out.find("title=forms_tests."), std::string::npos) << run.out << run.err;
}

// The guard shows one box titled with the program's title and adds a final "." to the message.
// Both Edit1's change made before the throw and Edit2's typed text stay, and the program goes on,
// so a second click shows a second box.
TEST_F(FormsTest, GuardShowsOneBoxKeepsEarlierChangesAndTheProgramGoesOn) {
    type_into(Form1->Edit2, "не тронуто");
    click(Form1->Button1);
    ASSERT_EQ(error_boxes().size(), 1u);
    EXPECT_EQ(error_boxes()[0].title, "forms_tests");
    EXPECT_EQ(error_boxes()[0].title, Application::instance()->title());
    EXPECT_EQ(error_boxes()[0].text, "'x' is not a valid integer value.");
    EXPECT_EQ(Form1->Edit1->text(), "до ошибки");
    EXPECT_EQ(Form1->Edit2->text(), "не тронуто");

    click(Form1->Button1);
    EXPECT_EQ(error_boxes().size(), 2u);
    click(Form1->Button2);
    EXPECT_TRUE(Application::instance()->terminated());
}

// Each failure gives its text with a "." added: the rtl exceptions their fixed texts, bad_alloc
// "Out of memory." and a standard exception its what() text. The last case throws from
// text_to_integer on a one-byte input holding a NUL, which the message quotes whole instead of
// ending there.
TEST_F(FormsTest, GuardCatchesEveryKindOfFailure) {
    struct Case {
        std::function<void()> fail;
        Text text;
    };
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
    for (const Case& c : cases) guarded(c.fail);
    ASSERT_EQ(error_boxes().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(error_boxes()[i].text, cases[i].text) << i;

    // A handler that returns normally shows no box.
    guarded([] {});
    EXPECT_EQ(error_boxes().size(), std::size(cases));
}

TEST_F(FormsTest, RealErrorBoxIsModalWithStopIconAndOneOkButton) {
    // With an empty function the real message box is shown instead of being recorded. It runs its
    // own modal loop, so the check is queued with a zero timer: it runs inside that loop, reads
    // the box and clicks OK, which lets the click return.
    set_error_box({});
    QMessageBox::Icon icon{};
    QString title, text;
    int buttons = 0;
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
    // Starts at AutoText so that the check fails unless the box sets PlainText; in auto mode Qt
    // could take "<b>x</b>" for rich text and show a bold x.
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    guarded([] { rtl::text_to_integer("<b>x</b>"); });
    EXPECT_EQ(from_qt(text), "'<b>x</b>' is not a valid integer value.");
    EXPECT_EQ(format, Qt::PlainText);
}

TEST_F(FormsTest, LabelSizesItselfToItsCaptionFromItsLeftEdge) {
    Label* label = Form1->Label1;
    const QRect before = label->geometry();
    label->set_caption("Максимальный элемент вектора=123");
    const QRect longer = label->geometry();
    EXPECT_EQ(longer.topLeft(), before.topLeft());
    EXPECT_GT(longer.width(), before.width() + 100);
    EXPECT_EQ(label->caption(), "Максимальный элемент вектора=123");

    label->set_caption("n=");
    EXPECT_EQ(label->geometry().topLeft(), before.topLeft());
    EXPECT_LT(label->width(), longer.width() / 4);
}

TEST_F(FormsTest, RadioButtonsAreExclusiveAndNoneIsSelectedAtStart) {
    EXPECT_FALSE(Form1->RadioButton1->checked());
    EXPECT_FALSE(Form1->RadioButton2->checked());
    click(Form1->RadioButton1);
    EXPECT_TRUE(Form1->RadioButton1->checked());
    click(Form1->RadioButton2);
    EXPECT_TRUE(Form1->RadioButton2->checked());
    EXPECT_FALSE(Form1->RadioButton1->checked());

    // The group's items have a parent of their own: choosing one leaves the form's buttons.
    click(Form1->RadioGroup1->item(3));
    EXPECT_TRUE(Form1->RadioButton2->checked());
    click(Form1->RadioButton1);
    EXPECT_EQ(Form1->RadioGroup1->item_index(), 3);
}

TEST_F(FormsTest, RadioGroupStartsWithoutSelectionThenTracksTheChosenItem) {
    RadioGroup* group = Form1->RadioGroup1;
    EXPECT_EQ(group->item_index(), -1);
    click(group->item(6));
    EXPECT_EQ(group->item_index(), 6);
    click(group->item(0));
    EXPECT_EQ(group->item_index(), 0);
    EXPECT_FALSE(group->item(6)->isChecked());

    group->set_item_index(2);
    EXPECT_EQ(group->item_index(), 2);
    group->set_item_index(-1);
    EXPECT_EQ(group->item_index(), -1);
    group->set_item_index(7);
    EXPECT_EQ(group->item_index(), -1);
    EXPECT_EQ(group->item(7), nullptr);
}

TEST_F(FormsTest, ComboBoxIsEditableAndStartsWithEmptyText) {
    ComboBox* combo = Form1->ComboBox1;
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->text(), "");
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->view()->sizeHintForRow(0), 13);

    type_into(combo, "ФИЗ");
    EXPECT_EQ(combo->text(), "ФИЗ");
    EXPECT_EQ(combo->count(), 3);  // typed text does not become an item
    combo->setCurrentIndex(2);
    EXPECT_EQ(combo->text(), "КИБ");
    combo->set_text("");
    EXPECT_EQ(combo->text(), "");
}

TEST_F(FormsTest, TypedTextReadsInTheSingleByteRepertoire) {
    type_into(Form1->Edit1, "a中€b");
    EXPECT_EQ(Form1->Edit1->text(), "a?€b");
    type_into(Form1->ComboBox1, "日本");
    EXPECT_EQ(Form1->ComboBox1->text(), "??");

    const Text long_line(100000, '7');
    type_into(Form1->Edit1, long_line);
    EXPECT_EQ(Form1->Edit1->text(), long_line);
    Form1->Edit1->set_text(long_line);
    EXPECT_EQ(Form1->Edit1->cursorPosition(), 0);  // shows the beginning
    Form1->Edit1->clear_text();
    EXPECT_EQ(Form1->Edit1->text(), "");
}

TEST_F(FormsTest, MemoAndListBoxAppend) {
    Memo* memo = Form1->Memo1;
    EXPECT_TRUE(memo->lines().empty());
    memo->append_line("Иванов РТС 5  4 3");
    memo->append_line("");
    memo->append_line("Петров");
    EXPECT_EQ(memo->lines(), (std::vector<Text>{"Иванов РТС 5  4 3", "", "Петров"}));
    memo->clear_lines();
    EXPECT_TRUE(memo->lines().empty());

    ListBox* list = Form1->ListBox1;
    EXPECT_TRUE(list->items().empty());
    for (const char* item : {"5", "-2", "нет кратных"}) list->add_item(item);
    EXPECT_EQ(list->items(), (std::vector<Text>{"5", "-2", "нет кратных"}));
    EXPECT_EQ(list->visualRect(list->model()->index(1, 0)).height(), 13);
}

// The list box takes a batch whole or not at all: 12 bytes an item and its characters.
TEST_F(FormsTest, ListBoxAndMemoRefuseWhatWouldCrossTheMemoryBudgetAndKeepWhatTheyHad) {
    ListBox* list = Form2->ListBox1;
    Memo* memo = Form1->Memo1;
    memo->append_line("Иванов");
    {
        // Leaves 26 bytes. At 12 bytes an item plus one a character, {"1", "2", "3"} needs 39 and
        // {"1", "22"} needs 27, one too many, so both are refused whole; {"1", "2"} needs exactly
        // 26 and is taken, after which not even an empty item, 12 bytes, fits.
        rtl::testing::BudgetLeft left(26);
        EXPECT_THROW(list->add_items({"1", "2", "3"}), rtl::EOutOfMemory);
        EXPECT_THROW(list->add_items({"1", "22"}), rtl::EOutOfMemory);
        EXPECT_THROW(list->new_batch(2, 3), rtl::EOutOfMemory);
        EXPECT_THROW(memo->append_line("Петров"), rtl::EOutOfMemory);
        // Every refusal left the list empty and the memo with its one line.
        EXPECT_EQ(list->count(), 0);
        EXPECT_EQ(memo->lines(), std::vector<Text>{"Иванов"});

        list->add_items({"1", "2"});  // exactly what is left
        EXPECT_EQ(rtl::budget_in_use(), rtl::kMemoryBudget);
        EXPECT_THROW(list->add_item(""), rtl::EOutOfMemory);
        EXPECT_EQ(list->items(), (std::vector<Text>{"1", "2"}));
        EXPECT_EQ(list->model()->rowCount(), 2);
    }
    list->add_item("нет кратных");  // the room made for a copy of the batch is there again
    EXPECT_EQ(list->items(), (std::vector<Text>{"1", "2", "нет кратных"}));
}

// An empty list takes a batch over; one that has items copies it in, and the batch's charge
// goes over with its texts: the batch is not charged twice.
TEST_F(FormsTest, ABatchAtTheBudgetsEdgeAppendsToAListThatHasItems) {
    ListBox* list = Form2->ListBox1;
    list->add_item("5");
    // Leaves 27 bytes, exactly "-2" (12 + 2) and "7" (12 + 1); appended to a list that already
    // holds "5", the batch must fit without a second charge, and the budget then stands full.
    rtl::testing::BudgetLeft left(2 * 12 + 3);
    list->add_items({"-2", "7"});
    EXPECT_EQ(list->items(), (std::vector<Text>{"5", "-2", "7"}));
    EXPECT_EQ(rtl::budget_in_use(), rtl::kMemoryBudget);
}

// What the program sets into a box or a label is charged until it is replaced, typed over or
// destroyed; a text that would cross the budget is refused and changes nothing.
TEST_F(FormsTest, EditBoxesAndLabelsChargeWhatTheProgramSetsThem) {
    Edit* edit = Form1->Edit1;
    Label* label = Form2->Label1;
    // Each character is charged alike: five cost at least 5 * 64 and one costs exactly a fifth of
    // that. Typing over the box drops the program's charge, back to the level before.
    const std::int64_t before = rtl::budget_in_use();
    edit->set_text("12345");
    const std::int64_t five = rtl::budget_in_use() - before;
    EXPECT_GE(five, 5 * 64);  // a shown line edit lays every character out
    edit->set_text("1");
    EXPECT_EQ(rtl::budget_in_use() - before, five / 5);
    type_into(edit, "набрано");
    EXPECT_EQ(rtl::budget_in_use(), before);
    label->set_caption("");
    const std::int64_t captionless = rtl::budget_in_use();
    label->set_caption("Сумма=77");
    // Measured from an empty caption, so only "Сумма=77", 8 characters, is counted.
    EXPECT_EQ(rtl::budget_in_use() - captionless, 8 * 5);  // five bytes a character, laid out
    {
        // With no budget left every growth throws and changes nothing, while the shorter caption,
        // needing less than it frees, is still taken.
        rtl::testing::BudgetLeft left(0);
        EXPECT_THROW(edit->set_text("1"), rtl::EOutOfMemory);
        EXPECT_THROW(edit->ensure_room("1", 1), rtl::EOutOfMemory);
        EXPECT_THROW(label->set_caption("Сумма=777"), rtl::EOutOfMemory);
        EXPECT_EQ(edit->text(), "набрано");
        EXPECT_EQ(label->caption(), "Сумма=77");
        label->set_caption("Сумма=7");  // a shorter caption gives room back
        EXPECT_EQ(label->caption(), "Сумма=7");
    }
    // Destroying the forms gives back every charge, down to 0.
    Application::instance()->destroy_forms();
    EXPECT_EQ(rtl::budget_in_use(), 0);
}

// No edit box or label shows a line wider than a line can be, whatever the budget says: the
// program's text is refused, and so is a wider one typed, which leaves the box as it was.
// The limit is a width: a line of blanks may be three times as long as a line of letters.
// A memo wraps its lines at their blanks and takes them.
TEST_F(FormsTest, NoEditOrLabelTakesALineWiderThanALineCanBe) {
    for (const char* pattern : {"7", " ", "Ж"}) {
        SCOPED_TRACE(pattern);
        // widest is the longest line of the pattern that fits and wider adds one pattern more.
        // set_text and ensure_room refuse wider and leave "5"; a wider line typed into Edit2 is
        // refused too, leaving "5".
        const Text widest = longest_line(pattern);
        const Text wider = widest + pattern;
        Form1->Edit1->set_text("5");
        EXPECT_THROW(Form1->Edit1->set_text(wider), rtl::EOutOfMemory);
        EXPECT_THROW(Form1->Edit1->ensure_room(pattern, rtl::character_count(wider)),
                     rtl::EOutOfMemory);
        EXPECT_EQ(Form1->Edit1->text(), "5");

        // Edit1 is emptied first, so it holds nothing when room for widest is asked.
        Form1->Edit1->clear_text();
        Form1->Edit1->ensure_room(pattern, rtl::character_count(widest));
        Form1->Edit1->set_text(widest);
        EXPECT_EQ(Form1->Edit1->text(), widest);
        type_into(Form1->Edit2, "5");
        type_into(Form1->Edit2, wider);
        EXPECT_EQ(Form1->Edit2->text(), "5");
        type_into(Form1->Edit2, widest);
        EXPECT_EQ(Form1->Edit2->text(), widest);
    }
    // A blank is so much narrower than "Ж" that the widest line of blanks holds more than twice as
    // many characters.
    EXPECT_GT(rtl::character_count(longest_line(" ")),
              2 * rtl::character_count(longest_line("Ж")));

    const Text widest = longest_line("Ж");
    // The label keeps the same width: one "Ж" past the widest line is refused and "m=" stays.
    EXPECT_THROW(Form1->Label1->set_caption(widest + "Ж"), rtl::EOutOfMemory);
    EXPECT_EQ(Form1->Label1->caption(), "m=");
    Form1->Label1->set_caption(widest);
    EXPECT_EQ(Form1->Label1->caption(), widest);
    // Two widest lines of "Ж " together are twice as wide as an edit box takes, yet the memo takes
    // them as one line.
    const Text words = longest_line("Ж ") + longest_line("Ж ");
    Form1->Memo1->append_line(words);
    EXPECT_EQ(Form1->Memo1->lines(), std::vector<Text>{words});
}

// Why the widest line is where it is: a line edit brings the end of a line that wide into
// view, but not the end of a line one word wider, which Qt does not lay out.
TEST_F(FormsTest, ALineEditShowsTheEndOfTheWidestLineAndNoMore) {
    // widest is the longest line of "5 6 " that fits; the first text cuts it before its last blank
    // and the second adds "5 6". Each goes into a real QLineEdit of 97 pixels with no length
    // limit, and the character under the caret's centre is the text's end only when line_width
    // finds the text no wider than kWidestLine.
    const QString widest = to_qt(longest_line("5 6 "));
    for (const QString& text : {widest.left(widest.lastIndexOf(QLatin1Char(' '))),
                                widest + QStringLiteral("5 6")}) {
        QLineEdit edit(Form1);
        edit.setGeometry(8, 300, 97, 21);
        edit.setMaxLength(INT_MAX);
        edit.setText(text);
        edit.show();
        edit.end(false);
        edit.repaint();  // scrolls the end into view
        const QRect caret = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const bool wider = line_width(edit.font(), text) > kWidestLine;
        SCOPED_TRACE(wider ? "wider" : "widest");
        EXPECT_EQ(edit.cursorPositionAt(caret.center()) == text.size(), !wider);
    }
}

// A paste is answered at once, wherever the cursor stands: taken when the line it makes fits,
// refused whole when not, before any of it is inserted.  The box, its cursor and its undo
// history stay as they were.
TEST_F(FormsTest, APasteIsTakenOrRefusedWholeWhereverItGoes) {
    // most is the length of the widest line of "5"s; each pair of cases puts a paste that makes
    // exactly most characters beside one a character longer. In the middle, 1000 + (most - 1000) =
    // most is taken and 1000 + (most - 999) refused; over the selection 100 to 200 the paste
    // replaces 100 characters, so 900 + (most - 900) = most is taken. The second case pastes 32 <<
    // 20, or 33554432, characters in front of a full box.
    const int most = static_cast<int>(longest_line("5").size());
    const struct {
        const char* where;
        int length;               // of the box's text, all "5"
        int from, to;             // the cursor, or the selection that the paste replaces
        qsizetype pasted;         // characters, all "7"
        bool taken;
    } cases[] = {
        {"in front", 500'000, 0, 0, most, false},
        {"in front of a full box", most, 0, 0, 32 << 20, false},
        {"in the middle", 1000, 500, 500, most - 1000, true},
        {"in the middle", 1000, 500, 500, most - 999, false},
        {"over a selection", 1000, 100, 200, most - 900, true},
        {"over a selection", 1000, 100, 200, most - 899, false},
    };
    Edit* edit = Form1->Edit1;
    edit->setFocus();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.where) + ", " + std::to_string(c.pasted));
        const QString before(c.length, QLatin1Char('5'));
        edit->setText(before);
        edit->setSelection(c.from, c.to - c.from);
        QGuiApplication::clipboard()->setText(QString(c.pasted, QLatin1Char('7')));
        press(Qt::Key_V, Qt::ControlModifier);
        if (c.taken) {
            // QLineEdit::text() reads the Qt text as a QString, whose size counts UTF-16 units;
            // for digits that is the character count.
            ASSERT_EQ(edit->QLineEdit::text().size(), most);
            EXPECT_EQ(edit->QLineEdit::text().mid(c.from, 3), QStringLiteral("777"));
        } else {
            EXPECT_TRUE(edit->QLineEdit::text() == before);
            // A refused paste keeps the selection, or none (-1), and the cursor at c.to.
            EXPECT_EQ(edit->selectionStart(), c.from == c.to ? -1 : c.from);
            EXPECT_EQ(edit->cursorPosition(), c.to);
        }
    }

    // The context menu offers no paste that would be refused.
    for (const qsizetype pasted : {qsizetype{1}, qsizetype{2}}) {
        // With most - 1 characters in the box, one pasted character fills it and two cross it, so
        // Paste is enabled only for one.
        edit->setText(QString(most - 1, QLatin1Char('5')));
        QGuiApplication::clipboard()->setText(QString(pasted, QLatin1Char('7')));
        QContextMenuEvent menu_event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                     edit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(edit, &menu_event);
        // The keyboard context-menu event opens the menu as a popup, found as the active popup
        // widget; its Paste action is found by its text.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QStringLiteral("&Paste"))) paste = action;
        ASSERT_NE(paste, nullptr);
        EXPECT_EQ(paste->isEnabled(), pasted == 1) << pasted;
        // Closing the menu and handling events lets it go before the next round opens another.
        menu->close();
        process_events();
    }
    // Cleared so that no later test finds these texts on the clipboard.
    QGuiApplication::clipboard()->clear();
}

// At the limit one key more is refused; an undo after a refused paste undoes the edit before.
TEST_F(FormsTest, AKeyAtTheLimitAndAnUndoAfterARefusal) {
    Edit* edit = Form1->Edit1;
    edit->setFocus();
    const auto type_seven = [edit] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        QApplication::sendEvent(edit, &key);
    };
    const int most = static_cast<int>(longest_line("5").size());
    // One "7" typed onto most - 1 characters fills the box; the second is refused, so the text
    // still ends in "57".
    edit->setText(QString(most - 1, QLatin1Char('5')));
    edit->end(false);
    type_seven();
    EXPECT_EQ(edit->QLineEdit::text().size(), most);
    type_seven();
    EXPECT_EQ(edit->QLineEdit::text().size(), most);
    EXPECT_TRUE(edit->QLineEdit::text().endsWith(QStringLiteral("57")));

    edit->setText(QStringLiteral("12"));
    edit->end(false);
    type_seven();
    // Pasting most characters onto "127" would cross the limit and is refused without an undo
    // step, so Ctrl+Z undoes the typed "7", back to "12".
    QGuiApplication::clipboard()->setText(QString(most, QLatin1Char('7')));
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "127");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "12");
    QGuiApplication::clipboard()->clear();
}

TEST_F(FormsTest, EmptiedOrDestroyedListsAndMemosGiveTheirShareBack) {
    const std::int64_t before = rtl::budget_in_use();
    Form1->Memo1->append_line("Иванов РТС 5  4 3");
    Form1->ListBox1->add_items(std::vector<Text>(1000, "-2147483648"));
    Form1->ListBox1->add_item("5");
    // The memo line and the 1001 items cost more than 1001 * 23 bytes; clearing both gives back
    // every byte, to the level before.
    EXPECT_GT(rtl::budget_in_use(), before + 1001 * 23);
    Form1->Memo1->clear_lines();
    Form1->ListBox1->clear_items();
    EXPECT_EQ(rtl::budget_in_use(), before);
    EXPECT_EQ(Form1->ListBox1->count(), 0);

    Form2->ListBox1->add_items({"5", "-2"});
    Form1->Memo1->append_line("Петров");
    // What Form2's list and the memo hold again is given back when the forms are destroyed, down
    // to 0.
    Application::instance()->destroy_forms();
    EXPECT_EQ(rtl::budget_in_use(), 0);
}

// The shape of the cursor set over the whole application, or nullopt when none is set.
std::optional<Qt::CursorShape> override_cursor() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? std::optional(cursor->shape()) : std::nullopt;
}

// While a guarded handler runs, the wait cursor is over the application, and it is gone once the
// handler returns.
TEST_F(FormsTest, TheWaitCursorShowsWhileAHandlerRunsAndGoesBeforeTheErrorBox) {
    std::optional<Qt::CursorShape> during;
    guarded([&] { during = override_cursor(); });
    EXPECT_EQ(during, Qt::WaitCursor);
    EXPECT_EQ(override_cursor(), std::nullopt);

    std::vector<std::optional<Qt::CursorShape>> at_box;
    set_error_box([&](const Text&, const Text&) { at_box.push_back(override_cursor()); });
    // A guard inside a guarded handler shows its box under an arrow cursor; after it the outer
    // handler still has the wait cursor, and the outer box comes when no override is left.
    guarded([&] {
        during = std::nullopt;
        guarded([&] { throw rtl::EDivByZero(); });  // a handler that runs another
        during = override_cursor();
        throw std::bad_alloc();
    });
    EXPECT_EQ(during, Qt::WaitCursor);  // the inner one gave back only its own
    EXPECT_EQ(at_box, (std::vector<std::optional<Qt::CursorShape>>{Qt::ArrowCursor,
                                                                     std::nullopt}));
    EXPECT_EQ(override_cursor(), std::nullopt);
}

TEST_F(FormsTest, GridHeadersAreItsFirstRowAndColumn) {
    StringGrid* grid = Form1->StringGrid1;
    EXPECT_EQ(grid->col_count(), 4);
    EXPECT_EQ(grid->row_count(), 3);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r) EXPECT_EQ(grid->cell(c, r), "") << c << "," << r;
    // No default numbers in the headers.
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "");
    EXPECT_EQ(grid->model()->headerData(1, Qt::Vertical).toString(), "");

    // cell takes the column first, and row 0 and column 0 are the headers: (3, 0) lands in
    // horizontal header 2, (0, 2) in vertical header 1, and (2, 1) in the Qt table's row 0, column
    // 1.
    grid->set_cell(3, 0, "3");
    grid->set_cell(0, 2, "2");
    grid->set_cell(2, 1, "-15");
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "3");
    EXPECT_EQ(grid->verticalHeaderItem(1)->text(), "2");
    EXPECT_EQ(grid->item(0, 1)->text(), "-15");
    EXPECT_EQ(grid->cell(3, 0), "3");
    EXPECT_EQ(grid->cell(0, 2), "2");
    EXPECT_EQ(grid->cell(2, 1), "-15");
    grid->set_cell(2, 1, "7");
    EXPECT_EQ(grid->cell(2, 1), "7");

    // The vertical header is the grid's column 0, at the first width 64; the table's column 0 is
    // the grid's column 1, at 49. No cell can be edited by the user.
    EXPECT_EQ(grid->verticalHeader()->width(), 64);
    EXPECT_EQ(grid->columnWidth(0), 49);
    EXPECT_EQ(grid->rowHeight(0), 24);
    EXPECT_EQ(grid->horizontalHeader()->height(), 24);
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(FormsTest, GridIgnoresCellsOutsideIt) {
    StringGrid* grid = Form1->StringGrid1;
    // Cells past the last column or row, at a negative index, or at (0, 0) where the headers meet
    // are dropped; the Qt table keeps 3 columns and 2 rows and every cell, inside or out, reads
    // empty.
    for (auto [c, r] : {std::pair{4, 1}, {1, 3}, {-1, 1}, {1, -1}, {11, 11}, {0, 0}})
        grid->set_cell(c, r, "x");
    EXPECT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->rowCount(), 2);
    for (int c = -1; c <= 4; ++c)
        for (int r = -1; r <= 3; ++r) EXPECT_EQ(grid->cell(c, r), "") << c << "," << r;
}

// Closing Form2 by its frame or by close_form only hides it and never ends the program; what it
// was given while hidden is there when shown again.
TEST_F(FormsTest, SecondFormIsHiddenUntilShownAndOnlyHidesOnClose) {
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(Form1->is_main_form());
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Form2->is_main_form());

    Form2->Edit1->set_text("12");  // a hidden form takes its results all the same
    Form2->ListBox1->add_item("5");
    Form2->show_form();
    EXPECT_TRUE(Form2->isVisible());
    Form2->show_form();
    EXPECT_TRUE(Form2->isVisible());

    Form2->close();  // by its window frame
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Application::instance()->terminated());
    EXPECT_TRUE(Form1->isVisible());
    Form2->show_form();
    EXPECT_EQ(Form2->Edit1->text(), "12");
    EXPECT_EQ(Form2->ListBox1->items(), std::vector<Text>{"5"});
    Form2->close_form();
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Application::instance()->terminated());
}

TEST_F(FormsTest, ClosingTheMainFormEndsTheProgram) {
    // Closing by the frame ends the program, because Form1 is the main form, and hides it.
    Form1->close();
    EXPECT_TRUE(Application::instance()->terminated());
    EXPECT_FALSE(Form1->isVisible());
}

// run enters the message loop. The first queued step shows and closes Form2, then queues a click
// on Button2, whose handler closes the main form, so run returns 0; the timer's exit code 99 after
// five seconds would show that the loop never ended by itself.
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

TEST_F(FormsTest, ActivationHandlerRunsWhenTheFormBecomesTheActiveForm) {
    // The handler ran once when Form1 first became active; showing Form2 does not run it, showing
    // Form1 again does, and activating the already active form adds nothing.
    EXPECT_EQ(Form1->activations, 1);
    Form2->show_form();
    process_events();
    EXPECT_EQ(Form1->activations, 1);
    Form1->show_form();
    process_events();
    EXPECT_EQ(Form1->activations, 2);
    Form1->activateWindow();  // already the active form
    process_events();
    EXPECT_EQ(Form1->activations, 2);
}

TEST_F(FormsTest, TabAndShiftTabWalkTheTabNumbersAndWrap) {
    Form1->show_form();
    process_events();
    Form1->RadioGroup1->set_item_index(2);
    const std::vector<QWidget*> forwards = {
        Form1->Edit1,       Form1->Button1,  Form1->Button2,   Form1->RadioButton2,
        Form1->RadioGroup1->item(2), Form1->ComboBox1, Form1->Memo1, Form1->ListBox1,
        Form1->StringGrid1, Form1->Edit2};
    // Each Tab follows the tab numbers from Edit2, number 0, and comes round to it again; the
    // group is entered at its chosen item, and only RadioButton2 of the two free buttons is
    // visited.
    EXPECT_EQ(tab_walk(Form1->Edit2), forwards);
    const std::vector<QWidget*> backwards = {
        Form1->ListBox1, Form1->Memo1, Form1->ComboBox1, Form1->RadioGroup1->item(2),
        Form1->RadioButton2, Form1->Button2, Form1->Button1, Form1->Edit1, Form1->Edit2,
        Form1->StringGrid1};
    EXPECT_EQ(tab_walk(Form1->StringGrid1, /*backwards=*/true), backwards);
    EXPECT_EQ(Form1->Label1->focusPolicy(), Qt::NoFocus);
}

TEST_F(FormsTest, ArrowKeysMoveBetweenRadioItemsAndGridCells) {
    Form1->RadioGroup1->item(2)->setFocus(Qt::TabFocusReason);
    Form1->RadioGroup1->set_item_index(2);
    // Down moves focus and choice together from item 2 to item 3.
    press(Qt::Key_Down);
    EXPECT_EQ(focused_control(), Form1->RadioGroup1->item(3));
    EXPECT_EQ(Form1->RadioGroup1->item_index(), 3);

    Form1->StringGrid1->setFocus(Qt::TabFocusReason);
    Form1->StringGrid1->setCurrentCell(0, 0);
    // Right then Down moves the current cell of the Qt table from (0, 0) to (1, 1) while the grid
    // keeps the focus.
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    EXPECT_EQ(Form1->StringGrid1->currentRow(), 1);
    EXPECT_EQ(Form1->StringGrid1->currentColumn(), 1);
    EXPECT_EQ(focused_control(), Form1->StringGrid1);
}

TEST_F(FormsTest, EnterAndSpaceClickAFocusedButtonButEnterInAnEditBoxDoesNothing) {
    // Return, keypad Enter and Space each click Button1 once, recording one box; the record is
    // emptied before the next key.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        Form1->Edit1->clear_text();
        Form1->Button1->setFocus(Qt::TabFocusReason);
        press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(error_boxes().size(), 1u) << key;
        EXPECT_EQ(Form1->Edit1->text(), "до ошибки") << key;
        const_cast<std::vector<forms::testing::RecordedBox>&>(error_boxes()).clear();
    }
    Form1->Edit2->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    EXPECT_TRUE(error_boxes().empty());
    EXPECT_FALSE(Application::instance()->terminated());
}

TEST_F(FormsTest, InputsAreNamedByTheLabelsThatDescribeThem) {
    // Edit2 has a label on its line only beyond Edit1; the memo and the list have none.
    EXPECT_EQ(accessible_names({Form1->Edit1, Form1->Edit2, Form1->Button1, Form1->Memo1,
                                Form2->Edit1, Form2->ListBox1}),
              (std::vector<Text>{"m=", "", "Ошибка", "", "Сумма=", ""}));
    Form1->Label1->set_caption("k=");
    EXPECT_EQ(accessible_names({Form1->Edit1}), std::vector<Text>{"k="});
}

TEST_F(FormsTest, FormsUseTheClassicFontColourAndFrame) {
    EXPECT_EQ(Form1->font().family(), "MS Sans Serif");
    EXPECT_EQ(Form1->font().pixelSize(), 11);
    EXPECT_EQ(Form1->Edit1->font().pixelSize(), 11);
    EXPECT_EQ(Form1->Label2->font().pixelSize(), 16);
    // The family asked for is "MS Sans Serif", while what is drawn is one of the two families
    // checked.
    const QString shown = QFontInfo(Form1->font()).family();
    EXPECT_TRUE(shown == "Liberation Sans" || shown == "DejaVu Sans") << shown.toStdString();
    EXPECT_EQ(Form1->palette().color(QPalette::Window), QColor(240, 240, 240));
    EXPECT_EQ(Form1->palette().color(QPalette::Button), QColor(240, 240, 240));

    EXPECT_EQ(Form1->pos(), QPoint(100, 80));
    // The client size is the outer 440 by 360 less 8 across and 27 down for the frame.
    EXPECT_EQ(Form1->size(), QSize(440 - 8, 360 - 27));
    EXPECT_EQ(Form1->windowTitle(), "Проверочная форма");
}

TEST_F(FormsTest, DecimalSeparatorFollowsTheLocale) {
    // The locale's first decimal character, or "." when it gives none; a LocaleChange event sent
    // to the application brings it back after set_decimal_separator("#").
    const QString point = QLocale::system().decimalPoint();
    const Text expected = point.isEmpty() ? "." : from_qt(point.left(1));
    EXPECT_EQ(rtl::decimal_separator(), expected);
    rtl::set_decimal_separator("#");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    EXPECT_EQ(rtl::decimal_separator(), expected);
}

TEST_F(FormsTest, TestFormPicture) {
    Form1->Edit1->set_text("2");
    Form1->Label1->set_caption("k=");
    Form1->RadioButton2->setChecked(true);
    Form1->RadioGroup1->set_item_index(3);
    Form1->ComboBox1->set_text("РТС");
    Form1->Memo1->append_line("Иванов РТС 5  4 3");
    for (const char* item : {"5", "-2", "7"}) Form1->ListBox1->add_item(item);
    for (int c = 1; c < 4; ++c) Form1->StringGrid1->set_cell(c, 0, std::to_string(c));
    for (int r = 1; r < 3; ++r) Form1->StringGrid1->set_cell(0, r, std::to_string(r));
    Form1->StringGrid1->set_cell(1, 1, "-15");
    // The picture is taken at the form's outer size, frame included; Form2 is drawn although it
    // was never shown.
    const QImage first = save_picture(Form1, "forms-TTestForm");
    EXPECT_EQ(first.size(), QSize(440, 360));

    Form2->Edit1->set_text("12");
    const QImage second = save_picture(Form2, "forms-TTestForm2");  // hidden
    EXPECT_EQ(second.size(), QSize(412, 246));
}

}  // namespace
