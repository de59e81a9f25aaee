#include <QFontMetricsF>
#include <QHash>

#include <memory>
#include <vector>

#include "forms/forms.h"

namespace forms {

namespace {

// The advances of one font, each character of the Basic Multilingual Plane measured once, when
// first met: a line of millions of characters is then measured in milliseconds.
class Advances {
public:
    explicit Advances(const QFont& font) : metrics_(font), of_(0x10000, kUnknown) {}

    double of(char16_t c) {
        float& advance = of_[c];
        if (advance == kUnknown) advance = static_cast<float>(metrics_.horizontalAdvance(QChar(c)));
        return advance;
    }
    // A character outside the plane, given as its two halves.
    double of(QStringView pair) const { return metrics_.horizontalAdvance(pair.toString()); }

private:
    static constexpr float kUnknown = -1;
    QFontMetricsF metrics_;
    std::vector<float> of_;
};

Advances& advances(const QFont& font) {
    static QHash<QString, std::shared_ptr<Advances>> by_font;
    std::shared_ptr<Advances>& known = by_font[font.key()];
    if (!known) known = std::make_shared<Advances>(font);
    return *known;
}

}  // namespace

double line_width(const QFont& font, QStringView text) {
    Advances& of_font = advances(font);
    double width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            width += of_font.of(text.mid(i, 2));
            ++i;
        } else {
            width += of_font.of(text[i].unicode());
        }
    }
    return width;
}

}  // namespace forms
