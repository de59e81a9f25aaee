#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>

#include "forms/forms.h"
#include "testing/form_test.h"

namespace {

using namespace forms;

class TIconForm1 : public Form {
public:
    TIconForm1() : Form{"Form1", {100, 80, 200, 120}} { Label1 = label({8, 8}, "Главная"); }
    Label* Label1;
};

class TIconForm2 : public Form {
public:
    TIconForm2() : Form{"Form2", {320, 80, 200, 120}} { Label1 = label({8, 8}, "Вторая"); }
    Label* Label1;
};

TIconForm1* Form1 = nullptr;
TIconForm2* Form2 = nullptr;

class ProgramIconTest : public forms::testing::FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        create_form(Form1);
        create_form(Form2);  // created hidden, as a second form is
        start();
    }
};

// An X11 window carries every size its icon offers, sent to the server as it maps: the sizes
// that window managers draw, and none larger.
TEST_F(ProgramIconTest, TheApplicationOffersTheSizesWindowManagersDraw) {
    const QIcon icon = QGuiApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(),
              QList<QSize>({QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
}

TEST_F(ProgramIconTest, EveryFormShowsItShownOrHidden) {
    const qint64 key = QGuiApplication::windowIcon().cacheKey();
    EXPECT_EQ(Form1->windowIcon().cacheKey(), key);
    EXPECT_EQ(Form2->windowIcon().cacheKey(), key);
    Form2->show_form();
    process_events();
    EXPECT_EQ(Form2->windowIcon().cacheKey(), key);
}

// At 16 px every part of the drawing falls on whole pixels: the caption bar, the client
// area and the largest element of the array keep their own colours.
TEST_F(ProgramIconTest, AtSixteenPixelsThePartsKeepTheirColours) {
    const QImage image = Form1->windowIcon().pixmap(QSize(16, 16)).toImage();
    ASSERT_EQ(image.size(), QSize(16, 16));
    EXPECT_EQ(image.pixelColor(5, 3), QColor(0x1c, 0x45, 0x87));  // caption bar
    EXPECT_EQ(image.pixelColor(2, 5), QColor(Qt::white));         // client area
    EXPECT_EQ(image.pixelColor(7, 6), QColor(0xf2, 0x8c, 0x1e));  // the largest element
    EXPECT_EQ(image.pixelColor(3, 8), QColor(Qt::white));         // above a smaller one
    EXPECT_EQ(image.pixelColor(3, 9), QColor(0x6d, 0x87, 0xb3));  // a smaller element
    EXPECT_EQ(image.pixelColor(0, 8).alpha(), 0);                 // around the window
}

TEST_F(ProgramIconTest, TheDesktopFindsTheProgramsMenuEntryByItsName) {
    EXPECT_EQ(QGuiApplication::desktopFileName(),
              QStringLiteral("local.exercises.") + QCoreApplication::applicationName());
}

}  // namespace
