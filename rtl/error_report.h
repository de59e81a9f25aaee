#pragma once
// What the error box and the console error report show when a program fails.
#include <cstdint>
#include <string_view>

#include "rtl/types.h"

namespace rtl {

// The exception's message with a full stop added when it is not empty and its last
// character has a code above that of "." (so nothing is added after ".", "!", ")", "," or
// a blank).
Text error_box_text(std::string_view message);

// "Exception <class> in module <module> at <address>.", CR LF, the message with a full stop
// added unless it is empty or already ends in one, CR LF, and one more CR LF.  The address
// is written as eight upper-case hexadecimal digits.
Text console_error_report(std::string_view class_name, std::string_view module,
                          std::uint32_t address, std::string_view message);

// The application's title, made from the program's path: the file name without its
// directory and without everything from its first ".", every letter after the first in
// lower case.
Text application_title(std::string_view program_path);

// The module the console error report names, made from the program's path: the file name
// without its directory, extension kept.
Text module_name(std::string_view program_path);

// The path of the running program's own file, whatever name it was started by: empty when
// the system does not tell it.
Text own_program_path();

// A text of the system's (a file name, in UTF-8) as the console shows it: on Windows in the
// console's output code page (the ANSI code page when the program has no console), each
// character the page lacks as "?"; elsewhere as it is, the terminal taking UTF-8.
Text in_console_code_page(std::string_view utf8);

#ifdef _WIN32
// The text in the given Windows code page, each character the page lacks as "?".
Text in_code_page(std::string_view utf8, unsigned page);
#endif

}  // namespace rtl
