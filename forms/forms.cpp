#include "forms/forms.h"
#include "forms/program_icon.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <exception>
#include <new>
#include <utility>

#include "rtl/convert.h"
#include "rtl/error_report.h"
#include "rtl/exceptions.h"
#include "rtl/text.h"

namespace forms {

namespace {

constexpr int kFontPixels = 11;
// The substitute font drawn at 92% of its width: then no caption is wider than the original
// font made it, so no label runs under the control beside it.
constexpr int kFontStretch = 92;
const QColor kButtonFace{240, 240, 240};
constexpr int kListItemHeight = 13;
constexpr int kGridRowHeight = 24;
// What a memo keeps of a line it is given: each character in two bytes, and the line's block
// with its layout, measured at about 900 bytes.
constexpr std::int64_t kMemoLineBytes = 1024;
constexpr std::int64_t kMemoCharBytes = 2;

QFont form_font() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(kFontPixels);
    font.setStretch(kFontStretch);
    // The original font was drawn without shaping; skipping it keeps a line edit holding
    // megabytes of numbers quick to lay out.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The decimal separator is one character of the user's regional settings; a character that
// a single-byte Cyrillic system cannot hold reads as "?" there as everywhere.
void take_decimal_separator() {
    const QString point = QLocale::system().decimalPoint();
    rtl::set_decimal_separator(
        point.isEmpty() ? Text(".") : rtl::to_windows1251_repertoire(from_qt(point.left(1))));
}

class LocaleWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LocaleChange) take_decimal_separator();
        return false;
    }
};

void show_real_error_box(const Text& title, const Text& text) {
    QMessageBox box(QMessageBox::Critical, to_qt(title), to_qt(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

ErrorBox& error_box() {
    static ErrorBox box = show_real_error_box;
    return box;
}

Text program_title() {
    const Application* app = Application::instance();
    return app ? app->title() : Text{};
}

// The form that was last activated: a form's activation handler runs when the program's
// active form changes to it, not when the window merely gets the focus back from a message
// box of the program or from another program.
Form* active_form = nullptr;

}  // namespace

QString to_qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Text from_qt(const QString& text) { return text.toStdString(); }

// ---- the guard and the error box -------------------------------------------------------

namespace {

// The toolkit's wait cursor over the program's windows while a handler runs.  The handler
// holds the one thread that draws, so nothing could show the cursor later, once the handler
// has run for a while: it is set at once.  A handler that ends within a few milliseconds
// takes it back too soon for the eye to catch it, so only long work shows it.
class BusyCursor {
public:
    BusyCursor() : shown_(QGuiApplication::instance() != nullptr) {
        if (shown_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor() { end(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    void end() {
        if (shown_) QGuiApplication::restoreOverrideCursor();
        shown_ = false;
    }

private:
    bool shown_;
};

}  // namespace

void guarded(const std::function<void()>& handler) {
    Text message;
    BusyCursor busy;
    try {
        handler();
        return;
    } catch (...) {
        message = rtl::current_failure().message;
    }
    // The user points at the error box with the normal cursor, also while a handler that
    // ran this one is still at work under its own wait cursor.
    busy.end();
    const bool outer_busy = QGuiApplication::instance() && QGuiApplication::overrideCursor();
    if (outer_busy) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    error_box()(program_title(), rtl::error_box_text(message));
    if (outer_busy) QGuiApplication::restoreOverrideCursor();
}

void set_error_box(ErrorBox box) {
    error_box() = box ? std::move(box) : ErrorBox(show_real_error_box);
}

// ---- controls ----------------------------------------------------------------------------

Label::Label(QWidget* parent, Point at, std::string_view caption) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    // A caption that outgrows its room covers what lies under it instead of mixing with it.
    setAutoFillBackground(true);
    move(at.left, at.top);
    set_caption(caption);
}

void Label::set_caption(std::string_view caption) {
    setText(to_qt(caption));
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
    setMaxLength(INT_MAX);
}

Text Edit::text() const { return rtl::to_windows1251_repertoire(from_qt(QLineEdit::text())); }

// The box shows the beginning of a text that the program sets, however long it grows.
void Edit::set_text(std::string_view text) {
    setText(to_qt(text));
    setCursorPosition(0);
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

namespace {

// A set of exclusive radio buttons is one tab stop: the selected button, else the one that
// had the focus last, at first the first one.  The arrow keys move between them.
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

}  // namespace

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

Memo::~Memo() { rtl::give_back_budget(charged_); }

void Memo::append_line(std::string_view line) {
    const QString text = to_qt(line);
    const std::int64_t cost = kMemoLineBytes + kMemoCharBytes * text.size();
    rtl::charge_budget(cost);
    charged_ += cost;
    appendPlainText(text);
}

void Memo::clear_lines() {
    clear();
    rtl::give_back_budget(std::exchange(charged_, 0));
}

std::vector<Text> Memo::lines() const {
    std::vector<Text> result;
    const QString all = toPlainText();
    if (all.isEmpty()) return result;
    for (const QString& line : all.split(QLatin1Char('\n')))
        result.push_back(rtl::to_windows1251_repertoire(from_qt(line)));
    return result;
}

namespace {

// Rows of the height the list boxes were designed with, whatever the font asks for.
class RowHeight : public QStyledItemDelegate {
public:
    RowHeight(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

}  // namespace

// A list box's rows, charged to the memory budget: the items' texts, and for each row what
// the view keeps of it, its position and its place in the scrolling order.
class ListBox::Items : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    ~Items() override { rtl::give_back_budget(view_bytes_); }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(texts_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        return to_qt(texts_[static_cast<std::size_t>(index.row())]);
    }

    // Raises EOutOfMemory when `items` more rows of `chars` characters in all would not fit.
    void ensure_room(std::size_t items, std::size_t chars) const {
        if (items > kMostRows - texts_.size()) throw rtl::EOutOfMemory();
        rtl::ensure_budget_room(
            static_cast<std::int64_t>(items) * (rtl::TextList::kItemBytes + kViewRowBytes) +
            static_cast<std::int64_t>(chars));
    }

    // Everything that can fail happens before the view hears of the new rows.
    void append(rtl::TextList&& batch) {
        if (batch.empty()) return;
        if (batch.size() > kMostRows - texts_.size()) throw rtl::EOutOfMemory();
        const std::int64_t view_bytes = static_cast<std::int64_t>(batch.size()) * kViewRowBytes;
        rtl::charge_budget(view_bytes);
        try {
            texts_.reserve(texts_.empty() ? 0 : batch.size(), texts_.empty() ? 0 : batch.chars());
        } catch (...) {
            rtl::give_back_budget(view_bytes);
            throw;
        }
        view_bytes_ += view_bytes;
        const int first = static_cast<int>(texts_.size());
        beginInsertRows({}, first, first + static_cast<int>(batch.size()) - 1);
        if (texts_.empty())
            texts_ = std::move(batch);
        else
            texts_.append(batch);
        endInsertRows();
    }

    void clear() {
        beginResetModel();
        texts_.clear();
        rtl::give_back_budget(std::exchange(view_bytes_, 0));
        endResetModel();
    }

    const rtl::TextList& texts() const { return texts_; }

private:
    static constexpr std::int64_t kViewRowBytes = 2 * sizeof(int);
    // The view places its rows by their offset in pixels, an int.
    static constexpr std::size_t kMostRows = INT_MAX / kListItemHeight;

    rtl::TextList texts_;
    std::int64_t view_bytes_ = 0;
};

ListBox::ListBox(QWidget* parent, Rect r) : QListView(parent), items_(new Items(this)) {
    setGeometry(r.left, r.top, r.width, r.height);
    setModel(items_);
    setItemDelegate(new RowHeight(kListItemHeight, this));
    // Every row is as high as the next; an item wider than the box is cut off at its edge.
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    // Scrolling by items would have the view copy every row's position each time its
    // geometry changes, which for millions of rows takes longer than laying them out.
    setVerticalScrollMode(ScrollPerPixel);
}

ListBox::~ListBox() = default;

void ListBox::add_item(std::string_view item) {
    rtl::TextList one;
    one.push_back(item);
    add_items(std::move(one));
}

void ListBox::add_items(const std::vector<Text>& items) {
    std::size_t chars = 0;
    for (const Text& item : items) chars += item.size();
    rtl::TextList batch = new_batch(items.size(), chars);
    for (const Text& item : items) batch.push_back(item);
    add_items(std::move(batch));
}

rtl::TextList ListBox::new_batch(std::size_t items, std::size_t chars) const {
    items_->ensure_room(items, chars);
    rtl::TextList batch;
    batch.reserve(items, chars);
    return batch;
}

void ListBox::add_items(rtl::TextList&& items) { items_->append(std::move(items)); }

void ListBox::clear_items() { items_->clear(); }

int ListBox::count() const { return items_->rowCount({}); }

std::vector<Text> ListBox::items() const {
    const rtl::TextList& texts = items_->texts();
    std::vector<Text> result;
    result.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) result.emplace_back(texts[i]);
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

// ---- forms -------------------------------------------------------------------------------

Form::Form(std::string_view caption, Rect outer) {
    setWindowTitle(to_qt(caption));
    setFont(form_font());
    move(outer.left, outer.top);
    resize(outer.width - 2 * kFrameBorder, outer.height - 2 * kFrameBorder - kCaptionHeight);
}

Form::~Form() {
    if (active_form == this) active_form = nullptr;
    if (Application* app = Application::instance()) app->forget(this);
}

void Form::show_form() {
    if (isVisible()) raise();  // a window that appears is in front already
    show();
    activateWindow();
}

void Form::close_form() { close(); }

bool Form::is_main_form() const {
    const Application* app = Application::instance();
    return app && app->main_form() == this;
}

Label* Form::label(Point at, std::string_view caption) {
    labels_.push_back(new Label(this, at, caption));
    return labels_.back();
}

Label* Form::label(Point at, std::string_view caption, int pixel_height) {
    Label* l = label(at, {});
    QFont own = font();
    own.setPixelSize(pixel_height);
    l->setFont(own);
    l->set_caption(caption);
    return l;
}

Edit* Form::edit(Rect r, int tab) { return input(new Edit(this, r), tab); }

Memo* Form::memo(Rect r, int tab) { return input(new Memo(this, r), tab); }

ListBox* Form::list_box(Rect r, int tab) {
    return input(new ListBox(this, r), tab);
}

ComboBox* Form::combo_box(Rect r, std::initializer_list<std::string_view> items, int tab) {
    return input(new ComboBox(this, r, items), tab);
}

RadioButton* Form::radio_button(Rect r, std::string_view caption, int tab) {
    RadioButton* b = new RadioButton(this, r, caption);
    in_tab_order(b, tab);
    return b;
}

RadioGroup* Form::radio_group(Rect r, std::string_view caption,
                              std::initializer_list<std::string_view> items, int tab) {
    RadioGroup* g = new RadioGroup(this, r, caption, items);
    in_tab_order(g, tab);
    return g;
}

StringGrid* Form::string_grid(Rect r, int col_count, int row_count,
                              std::initializer_list<int> col_widths, int tab) {
    return input(new StringGrid(this, r, col_count, row_count, col_widths), tab);
}

void Form::in_tab_order(QWidget* control, int tab) { tab_order_.emplace_back(tab, control); }


void Form::finish_description() {
    std::stable_sort(tab_order_.begin(), tab_order_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QWidget*> chain;
    std::vector<QRadioButton*> radio_buttons;
    for (const auto& [tab, control] : tab_order_) {
        if (auto* group = dynamic_cast<RadioGroup*>(control)) {
            // The group itself takes no focus: its items stand in its place.
            for (int i = 0; QRadioButton* item = group->item(i); ++i) chain.push_back(item);
        } else {
            chain.push_back(control);
        }
        if (auto* radio_button = dynamic_cast<RadioButton*>(control))
            radio_buttons.push_back(radio_button);
    }
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    one_tab_stop(radio_buttons);

    name_inputs_by_labels();
    // Labels lie beneath every other control, the later ones above the earlier.
    for (auto l = labels_.rbegin(); l != labels_.rend(); ++l) (*l)->lower();
}

namespace {

bool overlap(int begin1, int end1, int begin2, int end2) {
    return begin1 < end2 && begin2 < end1;
}

bool side_by_side(const QRect& a, const QRect& b) {
    return overlap(a.top(), a.bottom() + 1, b.top(), b.bottom() + 1);
}

bool one_above_other(const QRect& a, const QRect& b) {
    return overlap(a.left(), a.right() + 1, b.left(), b.right() + 1);
}

}  // namespace

// An input is named by the label that describes it: the nearest label on its line to its
// left, else the nearest label above it, over its width; no other control lies in between.
// The name follows the label's caption.
void Form::name_inputs_by_labels() {
    for (QWidget* input : inputs_) {
        const QRect box = input->geometry();
        Label* beside = nullptr;
        Label* above = nullptr;
        for (Label* l : labels_) {
            const QRect at = l->geometry();
            if (side_by_side(at, box) && at.left() < box.left()) {
                if (!beside || at.left() > beside->x()) beside = l;
            } else if (one_above_other(at, box) && at.bottom() < box.top()) {
                if (!above || at.top() > above->y()) above = l;
            }
        }
        auto clear = [&](const QRect& gap) {
            for (const auto& [tab, other] : tab_order_)
                if (other != input && gap.intersects(other->geometry())) return false;
            return true;
        };
        if (beside && clear({QPoint(beside->x(), box.top()), QPoint(box.left() - 1, box.bottom())}))
            beside->describe(input);
        else if (above && clear({QPoint(box.left(), above->y()), QPoint(box.right(), box.top() - 1)}))
            above->describe(input);
    }
}

void Form::closeEvent(QCloseEvent* event) {
    event->accept();  // hides the form; it is not destroyed
    if (is_main_form()) Application::instance()->terminate();
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && active_form != this) {
        active_form = this;
        if (activate_) guarded(activate_);
    }
    return QWidget::event(event);
}

// ---- the application -----------------------------------------------------------------------

namespace {
Application* the_application = nullptr;
}

struct Application::Impl {
    Impl(int& argc, char** argv) : app(argc, argv), locale_watch(&app) {}
    QApplication app;
    LocaleWatch locale_watch;
};

Application::Application(int& argc, char** argv) {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    impl_ = new Impl(argc, argv);
    show_program_icon();
    the_application = this;
    title_ = rtl::application_title(argc > 0 && argv[0] ? argv[0] : "");

    QApplication::setQuitOnLastWindowClosed(false);
    // The classic look on every platform: sunken edit boxes, raised buttons and grid
    // headers, etched group frames.
    QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setFont(form_font());
    QApplication::setPalette(QPalette(kButtonFace));
    take_decimal_separator();
    impl_->app.installEventFilter(&impl_->locale_watch);
}

Application::~Application() {
    destroy_forms();
    impl_->app.removeEventFilter(&impl_->locale_watch);
    the_application = nullptr;
    delete impl_;
}

Application* Application::instance() { return the_application; }

void Application::adopt(Form* form) {
    forms_.push_back(form);
    if (!main_form_) main_form_ = form;
    form->finish_description();
}

void Application::forget(Form* form) {
    std::erase(forms_, form);
    if (main_form_ == form) main_form_ = nullptr;
}

void Application::show_main_form() {
    if (main_form_) main_form_->show_form();
}

int Application::run() {
    if (!main_form_ || terminated_) return 0;
    show_main_form();
    return impl_->app.exec();
}

void Application::terminate() {
    terminated_ = true;
    QCoreApplication::quit();
}

void Application::destroy_forms() {
    while (!forms_.empty()) delete forms_.back();  // each form's destructor forgets it
    main_form_ = nullptr;
    terminated_ = false;
}

}  // namespace forms
