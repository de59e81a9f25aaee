// The divisor form, driven as the user drives it: type M and N, press "Расчет", read the
// labels.
#include "Unit1.h"
#include "gcdlcm/tests/gcdlcm_fixture.h"
#include "testing/form_test.h"

namespace {

class Gcdlcm : public GcdlcmFixture<forms::testing::FormTest> {};

TEST_F(Gcdlcm, StartsWithBareCaptionsAndEmptyBoxes) {
    EXPECT_EQ(Form1->Label4->caption(), "NOD=");
    EXPECT_EQ(Form1->Label5->caption(), "NOK=");
    EXPECT_EQ(Form1->Edit1->text(), "");
    EXPECT_EQ(Form1->Edit2->text(), "");
}

TEST_F(Gcdlcm, ShowsGreatestDivisorAndExactMultiple) {
    struct Case {
        const char *m, *n, *nod, *nok;
    };
    const Case cases[] = {
        {"12", "18", "NOD=6", "NOK=36"},
        {"18", "12", "NOD=6", "NOK=36"},
        {"7", "7", "NOD=7", "NOK=7"},
        {"1", "9", "NOD=1", "NOK=9"},
        {"9", "1", "NOD=1", "NOK=9"},
        {"1", "1", "NOD=1", "NOK=1"},
        // Multiples beyond 16 bits are shown whole, not reduced modulo 65536.
        {"256", "257", "NOD=1", "NOK=65792"},
        {"1000", "999", "NOD=1", "NOK=999000"},
        {"4464", "4464", "NOD=4464", "NOK=4464"},
        // The largest numbers: 65535 passes of the trial loop, a multiple beyond 2^31.
        {"65535", "65535", "NOD=65535", "NOK=65535"},
        {"65535", "65534", "NOD=1", "NOK=4294770690"},
        {"$FFFF", "21845", "NOD=21845", "NOK=65535"},
        {"  48", "180", "NOD=12", "NOK=720"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "M=" << c.m << " N=" << c.n);
        compute(c.m, c.n);
        EXPECT_EQ(Form1->Label4->caption(), c.nod);
        EXPECT_EQ(Form1->Label5->caption(), c.nok);
    }
    EXPECT_TRUE(error_boxes().empty());
    // Only the result labels change.
    EXPECT_EQ(Form1->Label1->caption(), "NOD и NOK двух натуральных чисел");
    EXPECT_EQ(Form1->Label2->caption(), "M=");
    EXPECT_EQ(Form1->Label3->caption(), "N=");
}

// M is converted and checked before N is read, so a bad M is the one reported even when N
// is bad too; on any failure both labels keep the last results.
TEST_F(Gcdlcm, RefusesWhatIsNotANaturalWord) {
    struct Case {
        const char *m, *n, *box;
    };
    const Case cases[] = {
        {"", "5", "'' is not a valid integer value."},
        {"abc", "xyz", "'abc' is not a valid integer value."},
        {"12 ", "18", "'12 ' is not a valid integer value."},
        {"2147483648", "5", "'2147483648' is not a valid integer value."},
        {"0", "xyz", "Range check error."},
        {"-1", "65535", "Range check error."},
        {"65536", "5", "Range check error."},
        {"70000", "4464", "Range check error."},
        {"12", "", "'' is not a valid integer value."},
        {"12", "1.5", "'1.5' is not a valid integer value."},
        {"5", "0", "Range check error."},
        {"0", "0", "Range check error."},
        {"4464", "70000", "Range check error."},
    };
    compute("12", "18");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "M='" << c.m << "' N='" << c.n << "'");
        const std::size_t before = error_boxes().size();
        compute(c.m, c.n);
        ASSERT_EQ(error_boxes().size(), before + 1);
        EXPECT_EQ(error_boxes().back().text, c.box);
        EXPECT_EQ(Form1->Label4->caption(), "NOD=6");
        EXPECT_EQ(Form1->Label5->caption(), "NOK=36");
    }
}

TEST_F(Gcdlcm, ExitEndsTheProgram) {
    click(Form1->Button2);
    EXPECT_TRUE(forms::Application::instance()->terminated());
    EXPECT_FALSE(Form1->isVisible());
}

TEST_F(Gcdlcm, Picture) {
    compute("1000", "999");
    save_picture(Form1, "gcdlcm-Form1");
}

TEST_F(Gcdlcm, KeyboardWalksTheTabOrderAndInputsAreNamedByTheirLabels) {
    const auto f = Form1;
    EXPECT_EQ(tab_walk(f->Edit1),
              (std::vector<QWidget*>{f->Edit2, f->Button1, f->Button2, f->Edit1}));
    EXPECT_EQ(accessible_names({f->Edit1, f->Edit2}), (std::vector<std::string>{"M=", "N="}));
}

}  // namespace
