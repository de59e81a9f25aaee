/*
 * Checks the text conversions on typed inputs: which characters survive the Windows-1251
 * repertoire, and how many bytes a short string keeps when each UTF-8 character counts as one.
 */
#include "rtl/text.h"

#include <gtest/gtest.h>

namespace rtl {
namespace {

TEST(Windows1251Repertoire, CharactersItLacksBecomeQuestionMarks) {
    const struct {
        const char* typed;
        const char* read;
    } cases[] = {
        {"Иванов", "Иванов"},
        {"Ёж №5 «x» — €", "Ёж №5 «x» — €"},
        {"Ğ日本", "???"},
        {"a😀b", "a?b"},            // one character, one "?"
        {"\xE0\xA0\x80-\xE0\xBF\xBF", "?-?"},  // U+0800 and U+0FFF, the first three-byte ones
        {"\xC3\x28", "?("},         // malformed UTF-8
        {"tab\there", "tab\there"},
    };
    for (const auto& c : cases) EXPECT_EQ(to_windows1251_repertoire(c.typed), c.read) << c.typed;
}

TEST(ShortString, KeepsTheFirstCharactersEachCountingOne) {
    EXPECT_EQ(short_string("Константинов", 10), "Константин");
    EXPECT_EQ(short_string("РТСК", 3), "РТС");
    EXPECT_EQ(short_string("ab", 3), "ab");
    EXPECT_EQ(short_string("", 3), "");
    // Each two-byte Cyrillic letter counts one, so ten letters held in twenty bytes give 10.
    EXPECT_EQ(character_count("Константин"), 10);
    EXPECT_EQ(character_count("a Б"), 3);
}

}  // namespace
}  // namespace rtl
