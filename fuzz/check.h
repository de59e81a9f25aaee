#pragma once
// What the fuzz targets share.  A property that does not hold ends the run with its text,
// and libFuzzer keeps the input that broke it; an exception that no target expects ends the
// run the same way, uncaught.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#define FUZZ_CHECK(condition) \
    ((condition) ? void(0) : fuzz::property_broken(#condition, __FILE__, __LINE__))

namespace fuzz {

[[noreturn]] inline void property_broken(const char* property, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: the property does not hold: %s\n", file, line, property);
    std::abort();
}

inline std::string_view text_of(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
