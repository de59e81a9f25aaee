#include "forms/forms.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <utility>

#include "forms/internal.h"
#include "rtl/budget.h"
#include "rtl/exceptions.h"
#include "rtl/text.h"

namespace forms {

namespace {

constexpr int kGridRowHeight = 24;

// What a shown control keeps of each character the program gives it, measured with texts of
// a hundred thousand to sixteen million characters: a line edit lays its whole text out at
// once (64 to 67 bytes), a label keeps its caption (4 bytes), a memo lays a long line out
// (7 to 11 bytes) and keeps a block of about 900 bytes for every line.
constexpr std::int64_t kEditCharBytes = 68;
constexpr std::int64_t kLabelCharBytes = 5;
constexpr std::int64_t kMemoCharBytes = 12;
constexpr std::int64_t kMemoLineBytes = 1024;

bool fits_line(const QWidget* control, QStringView text) {
    return line_width(control->font(), text) <= kWidestLine;
}

// The text that the program gives a control to show as one line, with the control's share of
// the budget charged for it: raises EOutOfMemory and changes nothing when the text would
// cross the budget or the control cannot show so wide a line.  The budget is asked before
// the text is copied.
QString charged_line(const QWidget* control, std::string_view text, std::int64_t char_bytes,
                     rtl::BudgetShare& held) {
    const std::int64_t bytes = char_bytes * rtl::character_count(text);
    rtl::ensure_budget_room(bytes - held.bytes());
    QString line = to_qt(text);
    if (!fits_line(control, line)) throw rtl::EOutOfMemory();
    held.replace(bytes);
    return line;
}

// Refuses a text wider than a line can be: the box stays as it was before the change.
class LineLimit : public QValidator {
public:
    explicit LineLimit(QLineEdit* edit) : QValidator(edit), edit_(edit) {}
    State validate(QString& input, int&) const override {
        return fits_line(edit_, input) ? Acceptable : Invalid;
    }

private:
    QLineEdit* edit_;
};

}  // namespace

QString to_qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Text from_qt(const QString& text) { return text.toStdString(); }

Label::Label(QWidget* parent, Point at, std::string_view caption) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    // A caption that outgrows its room covers what lies under it instead of mixing with it.
    setAutoFillBackground(true);
    move(at.left, at.top);
    set_caption(caption);
}

void Label::set_caption(std::string_view caption) {
    setText(charged_line(this, caption, kLabelCharBytes, held_));
    adjustSize();  // keeps the left and top edge
    describe(buddy());
}

// Not every kind of control takes its name from its buddy (item views do not), so the
// label also gives its caption as the control's name.
void Label::describe(QWidget* control) {
    if (!control) return;
    setBuddy(control);
    control->setAccessibleName(text());
}

Text Label::caption() const { return from_qt(text()); }

Edit::Edit(QWidget* parent, Rect r) : QLineEdit(parent) {
    setGeometry(r.left, r.top, r.width, r.height);
    // A typed or pasted text wider than a line can be is refused whole.  A length limit
    // would cut it instead, but Qt copies the part it keeps once for each of its characters,
    // which for a long paste never ends.
    setMaxLength(INT_MAX);
    setValidator(new LineLimit(this));
    // A text typed over the program's is the user's, and not charged.
    connect(this, &QLineEdit::textEdited, this, [this] { held_.release(); });
}

Text Edit::text() const { return rtl::to_windows1251_repertoire(from_qt(QLineEdit::text())); }

// The box shows the beginning of a text that the program sets, however long it grows.
void Edit::set_text(std::string_view text) {
    setText(charged_line(this, text, kEditCharBytes, held_));
    setCursorPosition(0);
}

void Edit::ensure_room(std::string_view piece, std::size_t copies) const {
    const QString now = QLineEdit::text();
    const QString more = to_qt(piece);
    const double width = line_width(font(), now) + line_width(font(), more) * double(copies);
    if (width > kWidestLine) throw rtl::EOutOfMemory();
    // Within the widest line the text has a few million characters at most.
    const auto length = now.size() + more.size() * static_cast<qsizetype>(copies);
    rtl::ensure_budget_room(kEditCharBytes * length - held_.bytes());
}

// Qt would insert the text first and, the validator refusing it, take it back one character
// at a time, moving everything after the cursor each time: minutes for a long paste in front
// of a long text.  So a text that cannot fit is refused before it is inserted.
bool Edit::takes(const QString& incoming) const {
    return line_width(font(), QLineEdit::text()) - line_width(font(), selectedText()) +
               line_width(font(), incoming) <=
           kWidestLine;
}

void Edit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !takes(QGuiApplication::clipboard()->text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void Edit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton &&
        !takes(QGuiApplication::clipboard()->text(QClipboard::Selection))) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void Edit::dropEvent(QDropEvent* event) {
    if (event->mimeData()->hasText() && !takes(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

void Edit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The standard menu names its actions only by their texts, which end in their shortcuts.
    const QString paste_keys =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions())
        if (action->text().endsWith(paste_keys))
            action->setEnabled(action->isEnabled() && takes(QGuiApplication::clipboard()->text()));
    menu->popup(event->globalPos());
}

Button::Button(QWidget* parent, Rect r, std::string_view caption)
    : QPushButton(to_qt(caption), parent) {
    setGeometry(r.left, r.top, r.width, r.height);
    setAutoDefault(false);
}

void Button::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !event->isAutoRepeat() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

RadioButton::RadioButton(QWidget* parent, Rect r, std::string_view caption)
    : QRadioButton(to_qt(caption), parent) {
    setGeometry(r.left, r.top, r.width, r.height);
}

void one_tab_stop(const std::vector<QRadioButton*>& set) {
    auto stop_at = [set](QRadioButton* stop) {
        for (QRadioButton* b : set)
            b->setFocusPolicy(b == stop ? Qt::StrongFocus
                                        : Qt::FocusPolicy(Qt::StrongFocus & ~Qt::TabFocus));
    };
    if (set.empty()) return;
    stop_at(set.front());
    for (QRadioButton* b : set)
        QObject::connect(b, &QAbstractButton::toggled, b, [stop_at, b](bool on) {
            if (on) stop_at(b);
        });
}

RadioGroup::RadioGroup(QWidget* parent, Rect r, std::string_view caption,
                       std::initializer_list<std::string_view> items)
    : QGroupBox(to_qt(caption), parent), exclusive_(new QButtonGroup(this)) {
    setGeometry(r.left, r.top, r.width, r.height);
    // One column; every item gets an equal share of the height, its button centred in it.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 2, 8, 2);
    column->setSpacing(0);
    for (std::string_view caption_of_item : items) {
        auto* item = new QRadioButton(to_qt(caption_of_item), this);
        item->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        column->addWidget(item);
        exclusive_->addButton(item);
        items_.push_back(item);
    }
    one_tab_stop(items_);
}

int RadioGroup::item_index() const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->isChecked()) return static_cast<int>(i);
    return -1;
}

// An index outside the items (-1 among them) leaves no item selected.
void RadioGroup::set_item_index(int index) {
    if (QRadioButton* chosen = item(index)) {
        chosen->setChecked(true);
        return;
    }
    // An exclusive group refuses to leave all its buttons unchecked.
    exclusive_->setExclusive(false);
    for (QRadioButton* each : items_) each->setChecked(false);
    exclusive_->setExclusive(true);
}

QRadioButton* RadioGroup::item(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
    return items_[static_cast<std::size_t>(index)];
}

ComboBox::ComboBox(QWidget* parent, Rect r, std::initializer_list<std::string_view> items)
    : QComboBox(parent) {
    setGeometry(r.left, r.top, r.width, r.height);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);  // what the user types is text, not a new item
    for (std::string_view item : items) {
        addItem(to_qt(item));
        setItemData(count() - 1, QSize(0, kListItemHeight), Qt::SizeHintRole);
    }
    setCurrentIndex(-1);
    clearEditText();
}

Text ComboBox::text() const { return rtl::to_windows1251_repertoire(from_qt(currentText())); }

void ComboBox::set_text(std::string_view text) { setEditText(to_qt(text)); }

Memo::Memo(QWidget* parent, Rect r) : QPlainTextEdit(parent) {
    setGeometry(r.left, r.top, r.width, r.height);
    setTabChangesFocus(true);
}

void Memo::append_line(std::string_view line) {
    held_.add(kMemoLineBytes + kMemoCharBytes * rtl::character_count(line));
    appendPlainText(to_qt(line));
}

void Memo::clear_lines() {
    clear();
    held_.release();
}

std::vector<Text> Memo::lines() const {
    std::vector<Text> result;
    const QString all = toPlainText();
    if (all.isEmpty()) return result;
    for (const QString& line : all.split(QLatin1Char('\n')))
        result.push_back(rtl::to_windows1251_repertoire(from_qt(line)));
    return result;
}

StringGrid::StringGrid(QWidget* parent, Rect r, int col_count, int row_count,
                       std::initializer_list<int> col_widths)
    : QTableWidget(std::max(row_count - 1, 0), std::max(col_count - 1, 0), parent),
      col_count_(col_count),
      row_count_(row_count) {
    setGeometry(r.left, r.top, r.width, r.height);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);  // the arrow keys move between cells, Tab leaves the grid
    setCornerButtonEnabled(false);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    verticalHeader()->setDefaultSectionSize(kGridRowHeight);
    horizontalHeader()->setFixedHeight(kGridRowHeight);
    // Empty header items, or the headers would show the table's own row and column numbers.
    for (int c = 1; c < col_count; ++c) setHorizontalHeaderItem(c - 1, new QTableWidgetItem);
    for (int row = 1; row < row_count; ++row)
        setVerticalHeaderItem(row - 1, new QTableWidgetItem);
    int c = 0;
    for (int width : col_widths) {
        if (c == 0)
            verticalHeader()->setFixedWidth(width);
        else if (c < col_count)
            setColumnWidth(c - 1, width);
        ++c;
    }
}

// Cell (0, 0), where the fixed row meets the fixed column, is the table's corner; the
// programs never write it, so it stays an empty header cell.
QTableWidgetItem* StringGrid::cell_item(int col, int row) const {
    if (col < 0 || row < 0 || col >= col_count_ || row >= row_count_) return nullptr;
    if (row == 0 && col == 0) return nullptr;
    if (row == 0) return horizontalHeaderItem(col - 1);
    if (col == 0) return verticalHeaderItem(row - 1);
    return item(row - 1, col - 1);
}

void StringGrid::set_cell(int col, int row, std::string_view text) {
    if (col < 1 || row < 1) {
        if (QTableWidgetItem* header = cell_item(col, row)) header->setText(to_qt(text));
        return;
    }
    if (col >= col_count_ || row >= row_count_) return;
    if (QTableWidgetItem* existing = item(row - 1, col - 1))
        existing->setText(to_qt(text));
    else
        setItem(row - 1, col - 1, new QTableWidgetItem(to_qt(text)));
}

Text StringGrid::cell(int col, int row) const {
    const QTableWidgetItem* found = cell_item(col, row);
    return found ? from_qt(found->text()) : Text{};
}

}  // namespace forms
