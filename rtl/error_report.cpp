/*
 * Builds the texts a failing program shows: the error box message, the console report with its
 * hexadecimal address, and the title and module name taken from the program's own path. The title
 * keeps the file name's first character as it is and lowers the rest, decoding two-byte UTF-8
 * sequences so that Cyrillic letters are lowered too. The program's path comes from the system: on
 * Windows a wide path converted to UTF-8, elsewhere the /proc/self/exe link.
 */
#include "rtl/error_report.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <string>

namespace rtl {

Text error_box_text(std::string_view message) {
    Text text(message);
    // The byte is read as unsigned, so a UTF-8 byte of 0x80 or above counts as above '.', and a
    // message ending in a non-ASCII letter also gets a full stop.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

namespace {

// Lower case for the letters a file name can hold: Latin and Cyrillic.
char32_t lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;  // А..Я
    // This block lies 16 below А, so adding 0x50 moves 0x0400..0x040F onto 0x0450..0x045F.
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50;  // Ѐ..Џ, Ё among them
    return c;
}

// The file name after the last folder separator, "/" or "\\".
std::string_view file_name(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

Text application_title(std::string_view program_path) {
    std::string_view name = file_name(program_path);
    // With no dot, find gives npos and the whole name stays: "Report.Tool.exe" becomes "Report".
    name = name.substr(0, name.find('.'));

    Text title;
    bool first = true;
    for (std::size_t i = 0; i < name.size();) {
        const auto b = static_cast<unsigned char>(name[i]);
        if (b < 0x80) {
            title += static_cast<char>(first ? b : lower(b));
            ++i;
        } else if ((b & 0xE0) == 0xC0 && i + 1 < name.size()) {
            // Five bits of the lead byte and six of the next give the code point: D0 9F gives
            // 0x400 | 0x1F = 0x41F. Lowered letters stay below 0x800, so two bytes still hold
            // them.
            char32_t c = (b & 0x1F) << 6 | (static_cast<unsigned char>(name[i + 1]) & 0x3F);
            if (!first) c = lower(c);
            title += static_cast<char>(0xC0 | c >> 6);
            title += static_cast<char>(0x80 | (c & 0x3F));
            i += 2;
        } else {
            title += name[i++];  // other characters have no case to change
        }
        // Only the very first character, of whatever kind, keeps its case.
        first = false;
    }
    return title;
}

Text console_error_report(std::string_view class_name, std::string_view module,
                          std::uint32_t address, std::string_view message) {
    char hex[9];
    // Digits are filled from the right, four bits each, so 0x1A2B gives "00001A2B".
    for (int i = 7; i >= 0; --i, address >>= 4) hex[i] = "0123456789ABCDEF"[address & 0xF];
    hex[8] = '\0';
    Text report = "Exception ";
    report.append(class_name).append(" in module ").append(module);
    report.append(" at ").append(hex).append(".\r\n").append(message);
    if (!message.empty() && !message.ends_with('.')) report += '.';
    report += "\r\n\r\n";
    return report;
}

Text module_name(std::string_view program_path) { return Text(file_name(program_path)); }

#ifdef _WIN32

namespace {

Text from_wide(const std::wstring& wide, UINT page) {
    const int size = WideCharToMultiByte(page, 0, wide.data(), int(wide.size()), nullptr, 0,
                                         nullptr, nullptr);
    Text text(std::size_t(size), '\0');
    WideCharToMultiByte(page, 0, wide.data(), int(wide.size()), text.data(), size, nullptr,
                        nullptr);
    return text;
}

}  // namespace

Text own_program_path() {
    // A path longer than the buffer comes back cut, the buffer full: then it grows.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        // Zero is the call's failure result, and the caller gets an empty path.
        if (length == 0) return {};
        // A length equal to the buffer size may be a cut path, so the buffer doubles and the call
        // is repeated.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return from_wide(path, CP_UTF8);
}

Text in_console_code_page(std::string_view utf8) {
    const UINT page = GetConsoleOutputCP();
    // GetConsoleOutputCP gives zero without a console, and the ANSI code page is used instead.
    return in_code_page(utf8, page != 0 ? page : GetACP());
}

Text in_code_page(std::string_view utf8, unsigned page) {
    // UTF-8 output needs no conversion, and an empty text skips both conversions.
    if (page == CP_UTF8 || utf8.empty()) return Text(utf8);
    // The conversion goes through UTF-16; each direction first measures, then converts.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring wide(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), length);
    return from_wide(wide, page);
}

#else

Text own_program_path() {
    // The link names the file itself, whatever name or link started the program.
    Text path(256, '\0');
    for (;;) {
        // readlink writes no terminating NUL and returns the byte count; a count equal to the
        // buffer may mean a cut path, so the buffer doubles.
        const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) return {};
        if (std::size_t(length) < path.size()) {
            path.resize(std::size_t(length));
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// Outside Windows the text passes unchanged.
Text in_console_code_page(std::string_view utf8) { return Text(utf8); }

#endif

}  // namespace rtl
