#include "rtl/error_report.h"

#include <algorithm>

namespace rtl {

Text error_box_text(std::string_view message) {
    Text text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

namespace {

// Lower case for the letters a file name can hold: Latin and Cyrillic.
char32_t lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;  // А..Я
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
    name = name.substr(0, name.find('.'));

    Text title;
    bool first = true;
    for (std::size_t i = 0; i < name.size();) {
        const auto b = static_cast<unsigned char>(name[i]);
        if (b < 0x80) {
            title += static_cast<char>(first ? b : lower(b));
            ++i;
        } else if ((b & 0xE0) == 0xC0 && i + 1 < name.size()) {
            char32_t c = (b & 0x1F) << 6 | (static_cast<unsigned char>(name[i + 1]) & 0x3F);
            if (!first) c = lower(c);
            title += static_cast<char>(0xC0 | c >> 6);
            title += static_cast<char>(0x80 | (c & 0x3F));
            i += 2;
        } else {
            title += name[i++];  // other characters have no case to change
        }
        first = false;
    }
    return title;
}

Text module_name(std::string_view program_path) {
    std::string_view name = file_name(program_path);
    constexpr std::string_view kExtension = ".exe";
    const auto lower_ascii = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 0x20) : c; };
    if (name.size() > kExtension.size() &&
        std::ranges::equal(name.substr(name.size() - kExtension.size()), kExtension, {},
                           lower_ascii))
        name.remove_suffix(kExtension.size());
    return Text(name);
}

}  // namespace rtl
