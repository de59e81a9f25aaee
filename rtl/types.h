#pragma once
// The basic types the programs are written in: the names say which range a variable keeps.
#include <cstdint>
#include <string>

namespace rtl {

using Integer = std::int32_t;   // signed 32-bit whole number; + and * wrap on overflow
using Byte = std::uint8_t;      // a count narrowed to its low 8 bits
using Word = std::uint16_t;     // a count narrowed to its low 16 bits
using Real = double;            // what a Real variable stores
using Extended = long double;   // intermediate results: 64-bit significand on x86

// Text as the programs see it: UTF-8 bytes whose characters all lie in the Windows-1251
// repertoire, so that one character here is one character there.
using Text = std::string;

}  // namespace rtl
