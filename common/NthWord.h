#pragma once
// The word picker: the programs read a line of blank-separated numbers word by word.
//
// The line is cut at every single blank (code 32) into fields; nothing else separates and
// nothing is trimmed, so two blanks in a row enclose an empty word and a leading blank
// makes the first word empty.  A line with k blanks has k + 1 fields; an empty line has one
// empty field.
#include "rtl/types.h"

using rtl::Integer;
using rtl::Text;

// Field N of the line, counted from 1; for N below 1 the first field, beyond the last field
// the last field again.
Text NthWord(Text line, Integer N);

// Walks the words of one line in order: the first call of next() gives word 1, the second
// word 2, and so on, exactly as NthWord(line, 1), NthWord(line, 2), ... would, each call
// costing only the length of its word.
class WordWalk {
public:
    explicit WordWalk(Text line) : line_(std::move(line)) {}
    Text next();
    bool at_last_word() const { return at_last_; }  // every further next() repeats it

private:
    Text line_;
    std::size_t start_ = 0;  // where the next word begins
    bool at_last_ = false;   // no blank follows start_
};
