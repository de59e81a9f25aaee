/*
 * Makes a random user out of registered actions. Each may_* call adds an Action: its available
 * predicate is checked before every step, and its take carries the step out through FormTest's
 * helpers and returns a log line. For each step, run draws one available action from the seeded
 * generator and records the inputs' texts and the error-box count. After the step,
 * check_after_step asks whether the program still runs, or has ended when it should have. It also
 * asks whether each new box holds a run-time message or a conversion message that names a typed
 * text. An ending step restarts the program through start_program; the first problem ends the run
 * with the log.
 */
#include "testing/random_use.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <iostream>
#include <sstream>

#include "rtl/convert.h"
#include "rtl/error_report.h"
#include "rtl/exceptions.h"
#include "rtl/text.h"

namespace forms::testing {

namespace {

// An unset or empty variable gives the fallback; a value that is not a number gives 0.
std::uint64_t from_environment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

using Texts = std::vector<Text>;

// Counts up to the largest that any program takes, those at the narrowing and capacity
// bounds, and a thousand, which every program handles quickly.
const Texts kCounts = {"0",  "1",  "2",  "3",   "4",   "5",   "6",   "7",   "10",  "11",
                       "12", "19", "20", "21",  "255", "256", "257", "262", "1000"};
// Counts that no storage holds: refused before anything is allocated.
const Texts kHugeCounts = {"-1",         "-2147483648", "536870912", "1000000000",
                           "2147483647", "$FFFFFFFF",   "$7FFFFFFF", "$80000000"};
const Texts kIntegers = {
    "0",          "1",           "-1",          "2",          "3",          "4",
    "5",          "7",           "12",          "18",         "-7",         "100",
    "65535",      "65536",       "70000",       "4464",       "1000000000", "2147483647",
    "-2147483648", "2147483648", "-2147483649", "$7FFFFFFF",  "$80000000",  "$FFFFFFFF",
    "$100000000", "0x10",        "x1F",         "X1f",        "-$10",       "0X0",
    "007",        "+5",          "99999999999999999999"};
const Texts kReals = {
    "0",      "4",       "4.5",       "4,5",     "5",        "5.000001", "8",      "6",
    "-2.5",   "-3",      "1E400",     "-5E307",  "-4.49E307", "-4.5E307", "-8.99E307",
    "-9E307", "1E-400",  "2e",        "2E+",     ".",        ",",        " 6 ",    "-.",
    ".5",     "5.",      "1.7976931348623157E308",           "1,79769313486232E308",
    "1e4932", "1E4933",  "0E99999",   "4,0000000000000001"};
const Texts kNames = {"Иванов", "Константинопольский", "Петрова Анна", "РТС", "ВМС",
                      "КИБ",    "РАДИО",               "A",            "中文", "€", "Ё"};
const Texts kJunk = {"",    " ",   "  ",   "abc",       "1.5",         "1,5",
                     "1e3", "--1", "+",    "-",         "$",           "0x",
                     "１",  "\t5", "5\t",  "1 2",       "1  2",        " 1",
                     "1 ",  "Ъ",   Text("\0", 1),       Text("5\0", 2)};

// Every run-time error's message as the error box shows it.
Texts run_time_messages() {
    Texts messages;
    for (const rtl::Exception& e :
         std::initializer_list<rtl::Exception>{rtl::EDivByZero(), rtl::EInvalidOp(),
                                               rtl::EZeroDivide(), rtl::EOverflow(),
                                               rtl::EInOutError(), rtl::EStackOverflow(),
                                               rtl::ERangeError(), rtl::EOutOfMemory()})
        messages.push_back(rtl::error_box_text(e.message()));
    return messages;
}

// The texts and the words of the texts that a conversion may name: a count or a mark is a
// whole text, an element a word of its line (words are cut at every single blank).
bool names_a_typed_text(std::string_view named, const Texts& texts) {
    // Example: for the text "12 -7 5" and the name "-7", the whole text does not match and neither
    // does "12", but after the first blank "-7" does. Two blanks in a row give an empty word, so
    // an empty name matches a line with doubled blanks.
    for (std::string_view text : texts) {
        if (text == named) return true;
        for (;;) {
            const std::size_t blank = text.find(' ');
            if (text.substr(0, blank) == named) return true;
            // The last word has no blank after it, and substr with npos takes the rest of the
            // text.
            if (blank == std::string_view::npos) break;
            text.remove_prefix(blank + 1);
        }
    }
    return false;
}

// The conversion's message for a text it refuses, as the error box shows it; nothing for a
// text it takes.
template <class Convert>
std::optional<Text> refusal(Convert convert, const Text& text) {
    // Only EConvertError counts as a refusal; any other exception propagates.
    try {
        convert(text);
    } catch (const rtl::EConvertError& e) {
        return rtl::error_box_text(e.message());
    }
    return std::nullopt;
}

// The box must have the message's exact shape: an opening quote, the named text, then one of the
// two endings, each of which begins with the closing quote.
bool is_conversion_message(const Text& box, const Texts& texts) {
    for (const std::string_view end :
         {"' is not a valid integer value.", "' is not a valid floating point value."}) {
        if (!box.starts_with('\'') || !box.ends_with(end) || box.size() < end.size() + 1)
            continue;
        const Text named = box.substr(1, box.size() - end.size() - 1);
        // A box with the right shape that names a text nobody typed fails at once; the other
        // ending is not tried.
        if (!names_a_typed_text(named, texts)) return false;
        // The ending that matched chooses the converter. Converting the named text again must
        // produce exactly this box, so the message is one the conversion itself gives.
        const auto refused = end.find("integer") != std::string_view::npos
                                 ? refusal(rtl::text_to_integer, named)
                                 : refusal(rtl::text_to_real, named);
        return refused == box;
    }
    return false;
}

// A typed text as the log shows it: control characters escaped, long texts cut short.
std::string shown(const Text& text) {
    std::string s = "\"";
    // Only the first 60 bytes are shown. A NUL or a tab is written as an escape so that the log
    // line stays readable.
    for (char c : text.substr(0, 60)) {
        if (c == '\0') s += "\\0";
        else if (c == '\t') s += "\\t";
        else s += c;
    }
    s += '"';
    if (text.size() > 60) s += " (" + std::to_string(text.size()) + " bytes in all)";
    return s;
}

}  // namespace

std::string RandomUse::typed_text(Typed typed) {
    // chance(10) is true when the draw modulo 100 falls between 0 and 9. small gives -20 to 20,
    // and any_integer gives the low 32 bits of a draw as a signed Integer.
    const auto chance = [this](int percent) { return random_() % 100 < unsigned(percent); };
    const auto one_of = [this](const Texts& texts) { return texts[random_() % texts.size()]; };
    const auto small = [this] { return std::to_string(int(random_() % 41) - 20); };
    const auto any_integer = [this] { return std::to_string(std::int32_t(random_())); };

    // Whatever the box is for, one text in ten is junk. Of the rest, one in a hundred repeats a
    // single character from "0123456789 -" between 1 and 40000 times.
    if (chance(10)) return one_of(kJunk);
    if (chance(1)) return Text(1 + random_() % 40000, "0123456789 -"[random_() % 12]);
    switch (typed) {
    case Typed::Count:
        // Counts: 10% are huge; of the rest, 5% get two leading blanks.
        return chance(10) ? one_of(kHugeCounts) : chance(5) ? "  " + one_of(kCounts)
                                                            : one_of(kCounts);
    case Typed::Integer:
        // Integers: half come from the list, a quarter are small and a quarter are any 32-bit
        // value.
        return chance(50) ? one_of(kIntegers) : chance(50) ? small() : any_integer();
    case Typed::Numbers: {
        // Numbers: 3% are very long lines of 1000 to 4999 words; otherwise there are 0 to 12
        // words, so a line may be empty or a single blank.
        const int words = chance(3) ? 1000 + random_() % 4000 : random_() % 13;
        Text line = chance(5) ? " " : "";
        for (int i = 0; i < words; ++i) {
            // Between words, 5% of the separators are doubled blanks; a leading and a trailing
            // blank each appear 5% of the time.
            if (i > 0) line += chance(5) ? "  " : " ";
            line += chance(20) ? one_of(kIntegers) : chance(70) ? small() : any_integer();
        }
        if (chance(5)) line += ' ';
        return line;
    }
    case Typed::Real: {
        if (chance(50)) return one_of(kReals);
        // Built reals look like "-123,45E-7": an optional sign, a whole part below 100000, either
        // separator, a fraction below 1000000 and, 40% of the time, an exponent from -400 to 400.
        Text real = chance(30) ? "-" : "";
        real += std::to_string(random_() % 100000);
        real += chance(50) ? "." : ",";
        real += std::to_string(random_() % 1000000);
        if (chance(40)) real += "E" + std::to_string(int(random_() % 801) - 400);
        return real;
    }
    case Typed::Name:
        if (chance(50)) return one_of(kNames);
        Text name;
        // From 0 to 19 pieces, taken from Latin and Cyrillic letters, a blank and a digit.
        for (int i = random_() % 20; i > 0; --i) name += one_of({"a", "Z", "я", "Ж", " ", "7"});
        return name;
    }
    return {};
}

void RandomUse::may_type(const std::string& name, QLineEdit* edit, Typed typed) {
    // The edit joins inputs_ so that its text is recorded before every step and can be named by a
    // conversion message.
    inputs_.push_back(edit);
    // Typing is offered only while the edit is visible and enabled, as it is for a user.
    actions_.push_back({[edit] { return edit->isVisible() && edit->isEnabled(); },
                        [this, name, edit, typed] {
                            const Text text = typed_text(typed);
                            type_into(edit, text);
                            return "type " + shown(text) + " into " + name;
                        }});
}

void RandomUse::may_type(const std::string& name, QComboBox* combo, Typed typed) {
    may_type(name, combo->lineEdit(), typed);
}

void RandomUse::may_click(QAbstractButton* button) {
    actions_.push_back({[button] { return button->isVisible() && button->isEnabled(); },
                        [button] {
                            click(button);
                            // The button's text is read after the click for the log line.
                            return "click \"" + from_qt(button->text()) + "\"";
                        }});
}

void RandomUse::may_exit(QAbstractButton* button) {
    may_click(button);
    // Marks the action that may_click has just added.
    actions_.back().ends_program = true;
}

void RandomUse::may_show(Form* form, const std::string& name) {
    // Showing is always offered, even for a form that is already visible.
    actions_.push_back({[] { return true; }, [form, name] {
                            form->show_form();
                            return "show " + name;
                        }});
}

void RandomUse::may_close(Form* form, const std::string& name) {
    // Only a visible form can be closed by its frame.
    actions_.push_back({[form] { return form->isVisible(); }, [form, name] {
                            form->close();
                            return "close " + name + " by its frame";
                        }});
}

std::string RandomUse::check_after_step(bool ended_program, std::size_t boxes_before,
                                        const Texts& texts_before) {
    const Application* app = Application::instance();
    if (ended_program && !app->terminated()) return "the program did not end";
    // A main form that is missing or hidden counts as an ended program.
    if (!ended_program && (app->terminated() || !app->main_form() ||
                           !app->main_form()->isVisible()))
        return "the program ended";

    // Built once per process and shared by every check.
    static const Texts run_time = run_time_messages();
    // Only the boxes shown during this step are checked.
    for (std::size_t i = boxes_before; i < error_boxes().size(); ++i) {
        const RecordedBox& box = error_boxes()[i];
        if (box.title != app->title()) return "an error box titled " + shown(box.title);
        // A conversion message is compared with the texts as they stood before the step.
        if (std::find(run_time.begin(), run_time.end(), box.text) == run_time.end() &&
            !is_conversion_message(box.text, texts_before))
            return "an error box saying " + shown(box.text);
    }
    return {};
}

void RandomUse::run() {
    const std::uint64_t steps = from_environment("RANDOM_USE_STEPS", 3000);
    const std::uint64_t seed = from_environment("RANDOM_USE_SEED", 1);
    std::cout << "random use: seed " << seed << ", " << steps << " steps" << std::endl;
    // The same seed and step count give the same sequence of draws.
    random_.seed(seed);
    // The separator step can change the regional setting, so the original is saved and restored at
    // the end, on a failure too.
    const Text separator = rtl::decimal_separator();

    const auto start_afresh = [this] {
        // Forms are destroyed and their deletions delivered before the actions are cleared,
        // because the old actions point at widgets of those forms.
        Application::instance()->destroy_forms();
        process_events();
        actions_.clear();
        inputs_.clear();
        // start_program creates the forms again and registers their actions.
        start_program();
        // The user changes the regional settings; the program takes the new separator.
        actions_.push_back({[] { return true; }, [] {
                                const Text other = rtl::decimal_separator() == "." ? "," : ".";
                                rtl::set_decimal_separator(other);
                                return "make \"" + other + "\" the decimal separator";
                            }});
    };
    start_afresh();
    std::vector<std::string> log;  // the steps since the program started
    for (std::uint64_t step = 1; step <= steps; ++step) {
        std::vector<const Action*> available;
        // Availability is checked afresh for each step. The separator action is always available,
        // so the list is never empty.
        for (const Action& action : actions_)
            if (action.available()) available.push_back(&action);
        // Ending the program is one step in ten of those it is drawn for, so that a run
        // goes deep into each program before it starts afresh.
        const Action* drawn = available[random_() % available.size()];
        // Example: when an ending action is drawn, it stands only if the next draw modulo 10 is 0;
        // otherwise a new action is drawn from all the available ones, which may be the ending
        // action again.
        while (drawn->ends_program && random_() % 10 != 0)
            drawn = available[random_() % available.size()];
        const Action& action = *drawn;

        Texts texts_before;
        for (const QLineEdit* input : inputs_)
            texts_before.push_back(rtl::to_windows1251_repertoire(from_qt(input->text())));
        const std::size_t boxes_before = error_boxes().size();
        // The step is logged before events are processed, so a failure caused by the step still
        // lists it.
        log.push_back(action.take());
        // Activations, layouts and deletions caused by the step are delivered before the check.
        process_events();

        const std::string problem =
            check_after_step(action.ends_program, boxes_before, texts_before);
        if (!problem.empty()) {
            std::ostringstream steps_taken;
            for (const std::string& line : log) steps_taken << "  " << line << "\n";
            ADD_FAILURE() << "seed " << seed << ", step " << step << ": " << problem
                          << "\nthe steps since the program started:\n"
                          << steps_taken.str();
            // Breaking out still reaches the line that restores the decimal separator.
            break;
        }
        if (action.ends_program) {
            // After an expected ending, the program starts again and the log begins anew.
            start_afresh();
            log.clear();
        }
    }
    rtl::set_decimal_separator(separator);
}

}  // namespace forms::testing
