/*
 * Maps UTF-8 text onto what a Windows-1251 system can hold, and measures it in that system's
 * characters. The conversion decodes one character at a time, keeps its bytes when ASCII or the
 * table holds it, and otherwise writes one "?". Counting and shortening need no decoding: they
 * only tell lead bytes from continuation bytes.
 */
#include "rtl/text.h"

#include <algorithm>
#include <array>

namespace rtl {

namespace {

// The characters of Windows-1251 codes 128 to 255 (code 152 is unassigned).
constexpr std::array<char32_t, 127> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E,
    0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC,
    0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    // 0xC0 to 0xFF: А to я, in order
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A,
    0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425,
    0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430,
    0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446,
    0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

bool in_windows1251(char32_t c) {
    // Codes below 0x80 are the same in both; any other code point is searched linearly in the
    // table.
    return c < 0x80 || std::find(kUpperHalf.begin(), kUpperHalf.end(), c) != kUpperHalf.end();
}

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length in bytes of the well-formed UTF-8 character at the start of `s`, with its code
// point; 0 when the bytes there do not form one.
std::size_t decode(std::string_view s, char32_t& c) {
    const auto b0 = static_cast<unsigned char>(s[0]);
    std::size_t length;
    if (b0 < 0x80) { c = b0; return 1; }
    // Lead bytes 0xC0 and 0xC1 are refused here because they could only start an overlong two-byte
    // form; bytes above 0xF4 could only start code points past 0x10FFFF.
    if (b0 >= 0xC2 && b0 <= 0xDF) { length = 2; c = b0 & 0x1F; }
    else if (b0 >= 0xE0 && b0 <= 0xEF) { length = 3; c = b0 & 0x0F; }
    else if (b0 >= 0xF0 && b0 <= 0xF4) { length = 4; c = b0 & 0x07; }
    else return 0;
    // A character cut off at the end of the text counts as malformed, so the loop below never
    // reads past the end.
    if (s.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (!is_continuation(b)) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), code points past 0x10FFFF and
    // UTF-16 surrogates.
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

Text to_windows1251_repertoire(std::string_view utf8) {
    Text result;
    result.reserve(utf8.size());
    while (!utf8.empty()) {
        char32_t c;
        std::size_t length = decode(utf8, c);
        // A malformed byte becomes one "?" and only that byte is skipped, so in "\xC3\x28" the
        // second byte is decoded afresh.
        if (length == 0) {
            result += '?';
            length = 1;
        } else if (in_windows1251(c)) {
            result.append(utf8.substr(0, length));
        } else {
            result += '?';
        }
        utf8.remove_prefix(length);
    }
    return result;
}

int character_count(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char b) {
        return !is_continuation(static_cast<unsigned char>(b));
    }));
}

Text short_string(std::string_view text, int capacity) {
    int kept = 0;
    std::size_t end = 0;
    for (; end < text.size(); ++end) {
        // The test breaks at the lead byte of the first character past capacity, so a cut never
        // splits one: for "РТСК" with capacity 3 it stops at К's lead byte, byte 6.
        if (!is_continuation(static_cast<unsigned char>(text[end])) && kept++ == capacity) break;
    }
    return Text(text.substr(0, end));
}

}  // namespace rtl
