/*
 * WordWalk cuts its line at each single blank, one field per call; NthWord steps through the
 * fields until it reaches field N or the last one.
 */
#include "NthWord.h"

Text WordWalk::next() {
    // Once the last field has been given, the search is skipped and the same last field comes
    // back.
    const std::size_t blank = at_last_ ? Text::npos : line_.find(' ', start_);
    if (blank == Text::npos) {
        at_last_ = true;
        return line_.substr(start_);
    }
    Text word = line_.substr(start_, blank - start_);
    start_ = blank + 1;
    return word;
}

Text NthWord(Text line, Integer N) {
    WordWalk words(std::move(line));
    Text word = words.next();
    // The loop stops early at the last field: NthWord("3 4 5", 7) gives "5". Any N of 1 or below
    // gives "3".
    for (Integer i = 2; i <= N && !words.at_last_word(); ++i) word = words.next();
    return word;
}
