#include "forms/forms.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <climits>
#include <utility>

#include "forms/internal.h"
#include "rtl/budget.h"
#include "rtl/exceptions.h"

namespace forms {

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

    // Everything that can fail happens before the view hears of the new rows.  The batch's
    // texts come with their charge; an empty list takes the batch's storage over.
    void append(rtl::TextList&& batch) {
        if (batch.empty()) return;
        if (batch.size() > kMostRows - texts_.size()) throw rtl::EOutOfMemory();
        const std::int64_t view_before = view_.bytes();
        view_.add(static_cast<std::int64_t>(batch.size()) * kViewRowBytes);
        try {
            if (!texts_.empty()) texts_.make_room(batch.size(), batch.chars());
        } catch (...) {
            view_.replace(view_before);
            throw;
        }
        const int first = static_cast<int>(texts_.size());
        beginInsertRows({}, first, first + static_cast<int>(batch.size()) - 1);
        texts_.append(std::move(batch));
        endInsertRows();
    }

    void clear() {
        beginResetModel();
        texts_.clear();
        view_.release();
        endResetModel();
    }

    const rtl::TextList& texts() const { return texts_; }

private:
    static constexpr std::int64_t kViewRowBytes = 2 * sizeof(int);
    // The view places its rows by their offset in pixels, an int.
    static constexpr std::size_t kMostRows = INT_MAX / kListItemHeight;

    rtl::TextList texts_;
    rtl::BudgetShare view_;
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

}  // namespace forms
