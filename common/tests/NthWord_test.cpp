#include "NthWord.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct Case {
    const char* line;
    Integer n;
    const char* word;
};

// Each ␣ of the cases is written as a real blank.
const Case kCases[] = {
    {"12 -5 7", 1, "12"},
    {"12 -5 7", 2, "-5"},
    {"12 -5 7", 3, "7"},
    {"12 -5 7", 4, "7"},  // fewer words than N: the last word again
    {"12 -5 7", 1000, "7"},
    {"12 -5 7", INT_MAX, "7"},
    {"12 -5 7", 0, "12"},
    {"12 -5 7", -3, "12"},
    {"12 -5 7", INT_MIN, "12"},
    {"1  2", 1, "1"},
    {"1  2", 2, ""},  // two blanks enclose an empty word
    {"1  2", 3, "2"},
    {" 1 2", 1, ""},  // a leading blank makes the first word empty
    {" 1 2", 2, "1"},
    {" 1 2", 3, "2"},
    {"1 2 ", 2, "2"},
    {"1 2 ", 3, ""},  // a trailing blank makes the last word empty
    {"1 2 ", 9, ""},
    {"42", 1, "42"},
    {"42", 5, "42"},
    {"", 1, ""},
    {"", 7, ""},
    {"1,2 3", 1, "1,2"},  // only the blank separates
    {"a\tb c", 1, "a\tb"},
    {"один два", 2, "два"},
};

TEST(NthWord, PicksFieldNOfTheLine) {
    for (const auto& c : kCases) EXPECT_EQ(NthWord(c.line, c.n), c.word) << c.line << " #" << c.n;
}

TEST(WordWalk, GivesWhatNthWordGivesForOneTwoThree) {
    for (const char* line : {"12 -5 7", "1  2", " 1 2", "1 2 ", "42", "", "  ", "a b  c "}) {
        WordWalk words(line);
        for (Integer n = 1; n <= 8; ++n) EXPECT_EQ(words.next(), NthWord(line, n)) << line << n;
    }
}

}  // namespace
