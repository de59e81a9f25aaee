#include <QFontMetricsF>
#include <QHash>

#include <optional>
#include <vector>

#include "forms/forms.h"

namespace forms {

namespace {

constexpr float kUnknown = -1;

// The advances of the characters of the Basic Multilingual Plane in each font met, each
// measured when first met: a line of millions of characters is then measured in
// milliseconds.  Only numbers are kept, no font object, which must not outlive the
// application.
std::vector<float>& advances_in(const QFont& font) {
    static QHash<QString, std::vector<float>> by_font;
    std::vector<float>& advances = by_font[font.key()];
    if (advances.empty()) advances.assign(0x10000, kUnknown);
    return advances;
}

}  // namespace

double line_width(const QFont& font, QStringView text) {
    std::vector<float>& advances = advances_in(font);
    std::optional<QFontMetricsF> metrics;  // made only when a character is new
    const auto measure = [&](QStringView characters) {
        if (!metrics) metrics.emplace(font);
        return metrics->horizontalAdvance(characters.toString());
    };
    double width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            width += measure(text.mid(i, 2));  // a character outside the plane
            ++i;
            continue;
        }
        float& advance = advances[text[i].unicode()];
        if (advance == kUnknown) advance = static_cast<float>(measure(text.mid(i, 1)));
        width += advance;
    }
    return width;
}

}  // namespace forms
