#pragma once
// The basic types the programs are written in: the names say which range a variable keeps.
#include <cstdint>
#include <limits>
#include <string>

namespace rtl {

using Integer = std::int32_t;   // signed 32-bit whole number; + and * wrap on overflow
using Byte = std::uint8_t;      // a count narrowed to its low 8 bits
using Word = std::uint16_t;     // a count narrowed to its low 16 bits
using Real = double;            // what a Real variable stores
using Extended = long double;   // intermediate results: 64-bit significand on x86

// The programs' results depend on the x87 extended format; a long double that is a mere
// double would build and print wrong digits without a word.
static_assert(std::numeric_limits<Extended>::digits == 64,
              "long double must be the x87 extended format with its 64-bit significand: "
              "build with GCC or Clang for x86 Linux, or with MinGW-w64 GCC for Windows "
              "(MSVC's long double is a double)");

// Text as the programs see it: UTF-8 bytes whose characters all lie in the Windows-1251
// repertoire, so that one character here is one character there.
using Text = std::string;

}  // namespace rtl
