#include "NthWord.h"

Text WordWalk::next() {
    if (at_last_) return last_;
    const std::size_t blank = line_.find(' ', start_);
    if (blank == Text::npos) {
        at_last_ = true;
        last_ = line_.substr(start_);
        return last_;
    }
    Text word = line_.substr(start_, blank - start_);
    start_ = blank + 1;
    return word;
}

Text NthWord(Text line, Integer N) {
    WordWalk words(std::move(line));
    Text word = words.next();
    for (Integer i = 2; i <= N && !words.at_last_word(); ++i) word = words.next();
    return word;
}
