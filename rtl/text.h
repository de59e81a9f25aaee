#pragma once
// Text as a single-byte Windows-1251 system sees it, kept here as UTF-8.
#include <string_view>

#include "rtl/types.h"

namespace rtl {

// The text with every character that Windows-1251 lacks replaced by "?": what a control
// hands over when the user typed or pasted such a character.  Malformed UTF-8 bytes count
// as characters it lacks.
Text to_windows1251_repertoire(std::string_view utf8);

// Number of characters: each counts one, as each is one byte in Windows-1251.
int character_count(std::string_view text);

// A short string of the given capacity keeps the first `capacity` characters of the text.
Text short_string(std::string_view text, int capacity);

}  // namespace rtl
