#pragma once
// What the form tests share: one application on Qt's offscreen platform, error boxes
// recorded instead of shown, the user's clicks and typing, and pictures of the forms.
//
//     class Flatmatrix : public forms::testing::FormTest {};
//     TEST_F(Flatmatrix, ...) {
//         create_form(Form1);   // as the main block does: the first form is the main form
//         start();              // as the message loop does: the main form shows
//         type_into(Form1->Edit1, "2");
//         click(Form1->Button1);
//         EXPECT_EQ(error_boxes().size(), 0u);
//     }
//
// Every test starts without forms; the forms a test created are destroyed after it and the
// form variables it passed to create_form are set back to null.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/forms.h"

namespace forms::testing {

struct RecordedBox {
    Text title;
    Text text;
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class F>
    void create_form(F*& form) {
        Application::instance()->create_form(form);
        forget_.push_back([&form] { form = nullptr; });
    }

    // Shows the main form as the message loop does at start-up and lets it become active.
    static void start();
    // Delivers what is pending: activations, layouts, deferred deletions.
    static void process_events();

    // The user's actions.  Typing replaces the whole text, as after selecting all of it.
    // When painting_after_each_action is on, the forms then paint what changed, as the
    // message loop does after each action.
    static void click(QAbstractButton* button);
    static void type_into(QLineEdit* edit, std::string_view text);
    static void type_into(QComboBox* combo, std::string_view text);
    // A key pressed and released on the control that has the focus.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The control that has the focus: the edit box of a combo box counts as the combo box.
    static QWidget* focused_control();
    // Puts the focus on the control, then presses Tab (or Shift+Tab) until the focus comes
    // back to it, at most 40 times; returns the control focused after each press.
    static std::vector<QWidget*> tab_walk(QWidget* from, bool backwards = false);
    // What a screen reader announces as each control's name.
    static std::vector<Text> accessible_names(const std::vector<QWidget*>& controls);

    // The error boxes shown since the test began, in order.
    const std::vector<RecordedBox>& error_boxes() const { return boxes_; }
    // The texts of those boxes after the first `from` ones.
    std::vector<Text> error_texts(std::size_t from = 0) const {
        std::vector<Text> texts;
        for (std::size_t i = from; i < boxes_.size(); ++i) texts.push_back(boxes_[i].text);
        return texts;
    }

    // Writes the form, framed as its window, to <FORMS_PICTURE_DIR>/<name>.png when that
    // variable is set; hidden forms are drawn too.  Returns the picture either way.
    static QImage save_picture(QWidget* form, const std::string& name);

    // The pattern repeated, the last copy cut short, as far as an edit box takes it: one
    // character more would make the line too wide to show.
    static Text longest_line(std::string_view pattern);

protected:
    // Off at the start of every test.  The limit cases turn it on: a text too long for the
    // toolkit fails when it is laid out, not when it is set.
    static void paint_after_each_action(bool on) { painting_after_each_action_ = on; }

private:
    static void after_action();

    static inline bool painting_after_each_action_ = false;
    std::vector<RecordedBox> boxes_;
    std::vector<std::function<void()>> forget_;
};

}  // namespace forms::testing
