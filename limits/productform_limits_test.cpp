// productform at its limits: the user reaches one button, which ends the program; the
// second form stays hidden and holds nothing.
#include <gtest/gtest.h>

#include "Unit1.h"
#include "Unit2.h"
#include "forms/forms.h"
#include "limits/form_limits.h"

namespace {

class Productform : public limits::FormLimits {
protected:
    void SetUp() override {
        FormLimits::SetUp();
        create_form(Form1);
        create_form(Form2);
        start();
    }
};

TEST_F(Productform, TheOneButton) {
    limits::Case measured("productform Button1");
    click(Form1->Button1);
    const bool ended = forms::Application::instance()->terminated();
    measured.finish(ended ? "the program ends" : "the program goes on");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(Form2->isVisible());
}

}  // namespace
