#include <gtest/gtest.h>

#include <QLineEdit>

#include <climits>
#include <string>
#include <vector>

#include "forms/tests/test_forms.h"
#include "rtl/exceptions.h"
#include "rtl/text.h"

namespace forms_tests {
namespace {

// No edit box or label shows a line wider than a line can be, whatever the budget says: the
// program's text is refused, and so is a wider one typed, which leaves the box as it was.
// The limit is a width: a line of blanks may be three times as long as a line of letters.
// A memo wraps its lines at their blanks and takes them.
TEST_F(FormsTest, NoEditOrLabelTakesALineWiderThanALineCanBe) {
    for (const char* pattern : {"7", " ", "Ж"}) {
        SCOPED_TRACE(pattern);
        const Text widest = longest_line(pattern);
        const Text wider = widest + pattern;
        Form1->Edit1->set_text("5");
        EXPECT_THROW(Form1->Edit1->set_text(wider), rtl::EOutOfMemory);
        EXPECT_THROW(Form1->Edit1->ensure_room(pattern, rtl::character_count(wider)),
                     rtl::EOutOfMemory);
        EXPECT_EQ(Form1->Edit1->text(), "5");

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
    EXPECT_GT(rtl::character_count(longest_line(" ")),
              2 * rtl::character_count(longest_line("Ж")));

    const Text widest = longest_line("Ж");
    EXPECT_THROW(Form1->Label1->set_caption(widest + "Ж"), rtl::EOutOfMemory);
    EXPECT_EQ(Form1->Label1->caption(), "m=");
    Form1->Label1->set_caption(widest);
    EXPECT_EQ(Form1->Label1->caption(), widest);
    const Text words = longest_line("Ж ") + longest_line("Ж ");
    Form1->Memo1->append_line(words);
    EXPECT_EQ(Form1->Memo1->lines(), std::vector<Text>{words});
}

// Why the widest line is where it is: a line edit brings the end of a line that wide into
// view, but not the end of a line one word wider, which Qt does not lay out.
TEST_F(FormsTest, ALineEditShowsTheEndOfTheWidestLineAndNoMore) {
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

}  // namespace
}  // namespace forms_tests
