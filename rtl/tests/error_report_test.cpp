/*
 * Checks the text helpers behind error reports. They cover the full stop added to a message box
 * text, the console report that names exception class, module, address and message, and the title
 * and module names taken from a program path. On Windows they also check the name converted into a
 * console code page.
 */
#include "rtl/error_report.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace rtl {
namespace {

// A full stop is added only when the last byte's code is above '.'. "!", ")", ",", space and "-"
// lie below it, while "/", digits and UTF-8 Cyrillic bytes lie above, and an empty message stays
// empty.
TEST(ErrorBoxText, AddsAFullStopAfterCharactersAboveThePoint) {
    const struct {
        const char* message;
        const char* text;
    } cases[] = {
        {"Range check error", "Range check error."},
        {"'' is not a valid integer value", "'' is not a valid integer value."},
        {"", ""},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"(see above)", "(see above)"},
        {"a,", "a,"},
        {"trailing ", "trailing "},
        {"ends in -", "ends in -"},  // "-" lies below "." in the code table
        {"ends in /", "ends in /."},
        {"Ошибка", "Ошибка."},
        {"5", "5."},
    };
    for (const auto& c : cases) EXPECT_EQ(error_box_text(c.message), c.text) << c.message;
}

// The address is written as eight upper-case hexadecimal digits padded with zeros, and each line
// ends in CR LF with a blank line last.
TEST(ConsoleErrorReport, NamesClassModuleAddressAndMessage) {
    EXPECT_EQ(console_error_report("EInOutError", "harmtail", 0x0040A1B2, "Invalid numeric input"),
              "Exception EInOutError in module harmtail at 0040A1B2.\r\n"
              "Invalid numeric input.\r\n\r\n");
    // The full stop is added after anything but a full stop, and not to an empty message.
    EXPECT_EQ(console_error_report("EConvertError", "m", 0xDEADBEEF, "Stop!"),
              "Exception EConvertError in module m at DEADBEEF.\r\nStop!.\r\n\r\n");
    EXPECT_EQ(console_error_report("Exception", "m", 0, "Done."),
              "Exception Exception in module m at 00000000.\r\nDone.\r\n\r\n");
    // With an empty message nothing is added, so only the line ends remain.
    EXPECT_EQ(console_error_report("Exception", "m", 0, ""),
              "Exception Exception in module m at 00000000.\r\n\r\n\r\n");
}

// Both "/" and "\" count as directory separators, the name is cut at its first '.', and only the
// first character keeps its case.
TEST(ApplicationTitle, FileNameWithoutDirectoryOrExtensionInLowerCaseAfterTheFirst) {
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"/usr/local/bin/flatmatrix", "flatmatrix"},
        {"C:\\Work\\Project1.exe", "Project1"},
        {"./FLATMATRIX", "Flatmatrix"},
        {"my.prog.exe", "my"},
        {"build/gcdlcm", "gcdlcm"},
        {"ПРОГРАММА.exe", "Программа"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(application_title(c.path), c.title) << c.path;
}

// Only the directory goes, so every dot after the last separator stays.
TEST(ModuleName, FileNameWithoutDirectoryExtensionKept) {
    const struct {
        const char* path;
        const char* module;
    } cases[] = {
        {"/usr/local/bin/harmtail", "harmtail"},
        {"Z:\\Programs\\harmtail.exe", "harmtail.exe"},
        {"C:/Programs/NestRoot.EXE", "NestRoot.EXE"},
        {"..\\gcd.console.exe", "gcd.console.exe"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(module_name(c.path), c.module) << c.path;
}

// The report names the program's file as the console shows it: on Windows in the console's
// code page, each character the page lacks as "?"; elsewhere as it is.
#ifdef _WIN32
TEST(InCodePage, AFileNameAsEachPageHasIt) {
    const struct {
        UINT page;
        const char* name;
    } cases[] = {
        {866, "\x8f\xe0\xae\xa2\xa5\xe0\xaa\xa0.exe"},
        {1251, "\xcf\xf0\xee\xe2\xe5\xf0\xea\xe0.exe"},
        {437, "????????.exe"},
        {CP_UTF8, "Проверка.exe"},
    };
    // CP_UTF8 returns the text unchanged, and a name in plain ASCII stays the same in page 866.
    for (const auto& c : cases) EXPECT_EQ(in_code_page("Проверка.exe", c.page), c.name) << c.page;
    EXPECT_EQ(in_code_page("harmtail.exe", 866), "harmtail.exe");
}
#else
// Outside Windows no conversion is done.
TEST(InConsoleCodePage, AFileNameAsItIs) {
    EXPECT_EQ(in_console_code_page("Проверка"), "Проверка");
}
#endif

}  // namespace
}  // namespace rtl
