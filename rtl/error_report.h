#pragma once
// What the error box and the console error report show when a program fails.
#include <string_view>

#include "rtl/types.h"

namespace rtl {

// The exception's message with a full stop added when it is not empty and its last
// character has a code above that of "." (so nothing is added after ".", "!", ")", "," or
// a blank).
Text error_box_text(std::string_view message);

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

}  // namespace rtl
