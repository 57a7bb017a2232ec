/*
 * Shows a list whose rows all have one size, measured on the last row, so that a row's place is a
 * multiplication and a hit test a division, with no table of items. Painting, hit testing,
 * selecting and paging work in contents coordinates through RowRect and Intersecting; the scroll
 * offsets turn these into viewport coordinates and back. The measured size is kept until a layout,
 * a reset or a change of rows drops it. Places are given only after PlacesKnown has run a layout
 * that was still waiting. Right-to-left views mirror the rectangles.
 */
#include "UniformListView.h"

#include <QHoverEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStylePainter>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// A bar that scrolls by the pixel over `contents` shown `page` at a time, or
// that stays hidden.
void SetPixelBar(QScrollBar& bar, int step, int page, int contents, bool hidden) {
    bar.setSingleStep(step);
    bar.setPageStep(page);
    // A page larger than the contents gives a negative maximum, which setRange raises to the
    // minimum, so the bar has nowhere to go. Contents of 300 with a page of 200 give the range 0
    // to 100.
    bar.setRange(0, hidden ? 0 : contents - page);
}

} // namespace

TUniformListView::TUniformListView(QWidget* parent) : QListView(parent) {
    setUniformItemSizes(true);
}

int TUniformListView::RowCount() const {
    // Rows without columns have no item to draw, so such a model counts as empty for the callers.
    if (model()->columnCount(rootIndex()) <= 0)
        return 0;
    return model()->rowCount(rootIndex());
}

QModelIndex TUniformListView::Row(int row) const {
    return model()->index(row, modelColumn(), rootIndex());
}

bool TUniformListView::Enabled(const QModelIndex& index) const {
    return (model()->flags(index) & Qt::ItemIsEnabled) != 0;
}

// Measures when first asked and keeps the answer, even for an empty list, where it is QSize's
// default of -1 by -1. Code that divides by the height therefore tests it first, and inserting
// rows must drop the kept size.
QSize TUniformListView::ItemSize() const {
    if (!itemSize_) {
        QSize size;
        if (const int rows = RowCount(); rows > 0) {
            // The last item is likely the widest, as QListView assumes.
            const QModelIndex sample = Row(rows - 1);
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            if (const QAbstractItemDelegate* delegate = itemDelegateForIndex(sample))
                size = delegate->sizeHint(option, sample);
        }
        itemSize_ = size;
    }
    return *itemSize_;
}

QSize TUniformListView::ContentsSize() const {
    const int rows = RowCount();
    if (rows <= 0)
        return {};
    const QSize item = ItemSize();
    // The product is taken in 64 bits and cut to the largest int: 200 million rows of 16 pixels
    // make 3,200,000,000, which an int can't hold.
    const qint64 height = qint64(rows) * item.height();
    const int width =
        horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? viewport()->width() : item.width();
    return {width, int(std::min<qint64>(height, INT_MAX))};
}

int TUniformListView::FlipX(int x) const {
    return std::max(viewport()->width(), ContentsSize().width()) - x;
}

// Mirrors a rectangle within the wider of the viewport and the contents. The same call leads there
// and back: in a width of 300, a rectangle at 0 that is 100 wide goes to 200, and the one at 200
// returns to 0.
QRect TUniformListView::Flipped(const QRect& rect) const {
    return {FlipX(rect.x()) - rect.width(), rect.y(), rect.width(), rect.height()};
}

// Gives the row's place in contents coordinates, left to right: at 16 pixels a row, row 5 starts
// at 80. The row reaches at least across the viewport, so the space beside a short text belongs to
// it.
QRect TUniformListView::RowRect(int row) const {
    const QSize item = ItemSize();
    return {0, row * item.height(), std::max(item.width(), viewport()->width()), item.height()};
}

bool TUniformListView::PlacesKnown() const {
    if (!placesKnown_ && state() != CollapsingState) {
        // A waiting layout runs here, from a const method, because a place worked out before it
        // could rest on an old size. In CollapsingState nothing is run and the answer stays as it
        // was; while that is false, ContentsRect and Intersecting give nothing.
        const_cast<TUniformListView*>(this)->executeDelayedItemsLayout();
        placesKnown_ = true;
    }
    return placesKnown_;
}

QRect TUniformListView::ContentsRect(const QModelIndex& index) const {
    if (!PlacesKnown() || !index.isValid() || index.model() != model() ||
        index.parent() != rootIndex() || index.column() != modelColumn() ||
        index.row() >= RowCount())
        return {};
    const QRect rect = RowRect(index.row());
    return isRightToLeft() ? Flipped(rect) : rect;
}

// Finds the first and last row an area touches by dividing its edges by the row height. With 10
// rows of 16 pixels, an area from 30 to 50 gives rows 1 to 3, since 30 / 16 is 1 and 50 / 16 is 3.
// Both ends are held to the last row.
std::optional<TUniformListView::TRows> TUniformListView::Intersecting(const QRect& area) const {
    if (!PlacesKnown())
        return std::nullopt;
    const int rows = RowCount();
    const int height = ItemHeight();
    if (rows <= 0 || height <= 0)
        return std::nullopt;
    const QRect a = isRightToLeft() ? Flipped(area.normalized()) : area.normalized();
    // The items start at the left edge and reach as far right as any area.
    if (a.right() < 0 || qint64(rows) * height < a.top())
        return std::nullopt;
    const int first = a.top() <= 0 ? 0 : std::min(rows - 1, a.top() / height);
    // True for an area wholly above the contents, where `first` is 0 and the bottom is negative,
    // and for one of no height: top 48 and bottom 47 give row 3, whose top of 48 lies past 47.
    // setSelection relies on the second case.
    if (qint64(first) * height > a.bottom())
        return std::nullopt;
    return TRows{first, std::min(rows - 1, a.bottom() / height)};
}

QModelIndex TUniformListView::LastIntersecting(const QRect& area) const {
    const std::optional<TRows> rows = Intersecting(area);
    return rows ? Row(rows->Last) : QModelIndex();
}

// Picks the row whose centre is nearest to the target's. Where the two overlap sideways only the
// vertical distance counts, so for row 5 of 16-pixel rows, row 4 is 16 away and row 3 is 32. On a
// tie the earlier row stays. A valid `excluded` also bars the disabled rows; without one they take
// part.
QModelIndex TUniformListView::Closest(const QRect& target, std::optional<TRows> rows,
                                      const QModelIndex& excluded) const {
    if (!rows)
        return {};
    int shortest = INT_MAX;
    QModelIndex closest;
    for (int row = rows->First; row <= rows->Last; ++row) {
        const QModelIndex index = Row(row);
        if (excluded.isValid() && (index == excluded || !Enabled(index)))
            continue;
        const QRect rect = RowRect(row);
        const QPoint centre = rect.center();
        const QPoint targetCentre = target.center();
        int distance;
        if ((targetCentre.x() >= rect.x() && targetCentre.x() < rect.right()) ||
            (centre.x() >= target.x() && centre.x() < target.right()))
            distance = std::abs(centre.y() - targetCentre.y());
        else if ((targetCentre.y() >= rect.y() && targetCentre.y() < rect.bottom()) ||
                 (centre.y() >= target.y() && centre.y() < target.bottom()))
            distance = std::abs(centre.x() - targetCentre.x());
        else
            distance = (centre - targetCentre).manhattanLength();
        if (distance < shortest) {
            shortest = distance;
            closest = index;
        }
    }
    return closest;
}

// One range from the first row to the last holds the whole area, so its cost doesn't grow with the
// number of rows.
QItemSelection TUniformListView::Selection(const QRect& area) const {
    QItemSelection selection;
    if (const std::optional<TRows> rows = Intersecting(area))
        selection.select(Row(rows->First), Row(rows->Last));
    return selection;
}

QRect TUniformListView::visualRect(const QModelIndex& index) const {
    QRect rect = ContentsRect(index);
    if (!rect.isValid())
        return rect;
    // As wide as the view, and as the widest item.
    const int width = std::max(rect.width(), std::max(ContentsSize().width(), viewport()->width()));
    // setLeft moves only the left edge and so changes the width; the width has to be set after it.
    rect.setLeft(0);
    rect.setWidth(width);
    return rect.translated(-horizontalOffset(), -verticalOffset());
}

QModelIndex TUniformListView::indexAt(const QPoint& point) const {
    const QModelIndex index =
        LastIntersecting(QRect(point.x() + horizontalOffset(), point.y() + verticalOffset(), 1, 1));
    // Intersecting holds its answer to the last row, so a point just past the contents can still
    // give one: with 10 rows of 16 pixels, y = 160 gives row 9, which ends at 159. Testing the
    // rectangle turns that into no item.
    if (index.isValid() && visualRect(index).contains(point))
        return index;
    return {};
}

int TUniformListView::horizontalOffset() const {
    const QScrollBar* bar = horizontalScrollBar();
    // In a right-to-left view the bar's far end shows the start of the rows, so its value is
    // counted from the maximum: with a maximum of 200, the value 200 is offset 0 and the value 50
    // is offset 150.
    return isRightToLeft() ? bar->maximum() - bar->value() : bar->value();
}

int TUniformListView::verticalOffset() const {
    const int value = verticalScrollBar()->value();
    const int rows = RowCount();
    if (verticalScrollMode() == ScrollPerPixel || rows <= 0)
        return value;
    // Scrolling by item, the bar counts rows, so 3 at 16 pixels a row is 48. A value past the row
    // count is taken as the top.
    return value > rows ? 0 : value * ItemHeight();
}

// Works out where a key takes the current item; it moves nothing itself. Up and Down step by row
// number over disabled rows and stay put when none is left. The page moves go by pixel rectangles
// in contents coordinates. With no current item, the first enabled row is the answer whatever the
// key.
QModelIndex TUniformListView::moveCursor(CursorAction cursorAction,
                                         Qt::KeyboardModifiers modifiers) {
    const int rows = RowCount();
    const auto availableBackward = [this](int row) {
        while (row >= 0 && !Enabled(Row(row)))
            --row;
        return row;
    };
    const auto availableForward = [this, rows](int row) {
        while (row < rows && !Enabled(Row(row)))
            ++row;
        // Both searches report "none" as -1: the backward one by running below row 0, this one by
        // turning the row count into -1.
        return row < rows ? row : -1;
    };

    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        const int row = availableForward(0);
        return row == -1 ? QModelIndex() : Row(row);
    }
    if (cursorAction == MoveUp || cursorAction == MovePrevious) {
        const int row = availableBackward(current.row() - 1);
        return row == -1 ? current : Row(row);
    }
    if (cursorAction == MoveDown || cursorAction == MoveNext) {
        const int row = availableForward(current.row() + 1);
        return row == -1 ? current : Row(row);
    }

    const QRect initialRect = ContentsRect(current);
    QRect rect = initialRect;
    // No rectangle means that the current item's place can't be told, so the move starts over at
    // the first row.
    if (rect.isEmpty())
        return Row(0);
    const QSize contents = ContentsSize();
    const int viewportHeight = viewport()->height();

    switch (cursorAction) {
    // A row is at least as wide as the contents, so one step of its width already passes the edge
    // and the current item stays, here and for MoveRight.
    case MoveLeft:
        for (;;) {
            rect.translate(-rect.width(), 0);
            if (rect.right() <= 0)
                return current;
            if (rect.left() < 0)
                rect.setLeft(0);
            if (const QModelIndex found = Closest(initialRect, Intersecting(rect), current);
                found.isValid())
                return found;
        }
    case MoveRight:
        for (;;) {
            rect.translate(rect.width(), 0);
            if (rect.left() >= contents.width())
                return current;
            if (rect.right() > contents.width())
                rect.setRight(contents.width());
            if (const QModelIndex found = Closest(initialRect, Intersecting(rect), current);
                found.isValid())
                return found;
        }
    case MovePageUp: {
        // A row that fills the view leaves no other to page to, so the move becomes a single step.
        if (rect.height() >= viewportHeight)
            return moveCursor(MoveUp, modifiers);
        // The first item above that still shows with the current one, found
        // a pixel at a time, as QListView does.
        rect.moveTop(rect.top() - viewportHeight + 1);
        // Near the top the search starts from a thin strip at the first pixels instead: from row 3
        // at 16 pixels a row in a view of 100, the top would be -51, and the strip finds row 0.
        if (rect.top() < rect.height()) {
            rect.setTop(0);
            rect.setBottom(1);
        }
        const int highest = initialRect.bottom() - viewport()->rect().height();
        std::optional<TRows> met;
        QModelIndex found = current;
        // `met` starts empty, so at least one round runs. From row 20 (320 to 335) in a view of
        // 100, `highest` is 235. Row 14 starts at 224 and is passed over; row 15 starts at 240 and
        // is taken. Rows 15 to 20 need 96 pixels, and one more row would need 112.
        while (!met || ContentsRect(found).top() <= highest || rect.top() <= 0) {
            rect.translate(0, 1);
            if (rect.bottom() <= 0)
                return current;
            met = Intersecting(rect);
            found = Closest(initialRect, met);
        }
        return found;
    }
    case MovePageDown: {
        if (rect.height() >= viewportHeight)
            return moveCursor(MoveDown, modifiers);
        rect.moveTop(rect.top() + viewportHeight - 1);
        // Past the end the strip sits on the last pixels: with 10 rows of 16 pixels, row 7 in a
        // view of 100 would lead to 211, beyond the 160 there are, and the strip finds row 9.
        if (rect.bottom() > contents.height() - rect.height()) {
            rect.setTop(contents.height() - 1);
            rect.setBottom(contents.height());
        }
        const int lowest = viewport()->rect().height() + initialRect.top();
        std::optional<TRows> met;
        QModelIndex found = current;
        // The mirror of MovePageUp, moving up a pixel at a time. From row 5 (80 to 95) in a view
        // of 100, `lowest` is 180. Row 11 ends at 191 and is passed over; row 10 ends at 175 and
        // is taken.
        while (!met || ContentsRect(found).bottom() >= lowest ||
               rect.bottom() > contents.height()) {
            rect.translate(0, -1);
            if (rect.top() >= contents.height())
                return current;
            met = Intersecting(rect);
            found = Closest(initialRect, met);
        }
        return found;
    }
    case MoveHome:
        return Row(0);
    case MoveEnd:
        return Row(rows - 1);
    default:
        return current;
    }
}

// `rect` comes in viewport coordinates and is moved by the offsets before rows are looked up. Its
// size and the view's state decide whether it is a click, a rubber band that takes the rows it
// touches, or a span between two corners.
void TUniformListView::setSelection(const QRect& rect,
                                    QItemSelectionModel::SelectionFlags command) {
    if (!selectionModel())
        return;
    const QPoint offset(horizontalOffset(), verticalOffset());
    QItemSelection selection;
    if (rect.width() == 1 && rect.height() == 1) {
        // A click: the item under it only.
        const QModelIndex index = LastIntersecting(rect.translated(offset));
        if (index.isValid() && Enabled(index))
            selection.select(index, index);
    } else if (state() == DragSelectingState) {
        selection = Selection(rect.translated(offset));
    } else {
        // From the item at one corner to the item at the other.
        const QModelIndex from = LastIntersecting(QRect(rect.topLeft() + offset, QSize(1, 1)));
        const QModelIndex to = LastIntersecting(QRect(rect.bottomRight() + offset, QSize(1, 1)));
        if (from.isValid() && to.isValid() && Enabled(from) && Enabled(to)) {
            QRect first = ContentsRect(from);
            QRect last = ContentsRect(to);
            // The upper rectangle is stretched down to the lower one, so the two together cover
            // the rows between. From row 2 to row 5 at 16 pixels a row, the first becomes 32 to 79
            // and gives rows 2 to 4, the last gives row 5. With both corners in one row, `last`
            // shrinks to no height and adds nothing.
            if (first.bottom() < last.top())
                first.setBottom(last.top() - 1);
            else
                last.setBottom(first.top() - 1);
            selection.merge(Selection(first), QItemSelectionModel::Select);
            selection.merge(Selection(last), QItemSelectionModel::Select);
        }
    }
    // An empty selection is passed on too, so that a command that clears still does so when no
    // item was found.
    selectionModel()->select(selection, command);
}

QRegion TUniformListView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const QRect viewportRect = viewport()->rect();
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.parent() != rootIndex())
            continue;
        const QModelIndex top = model()->index(range.top(), modelColumn(), range.parent());
        const QModelIndex bottom = model()->index(range.bottom(), modelColumn(), range.parent());
        // One rectangle stands for a whole range, from its top item to its bottom item, and ranges
        // out of view are left out, so a long selection stays cheap to repaint.
        const QRect rect(visualRect(top).topLeft(), visualRect(bottom).bottomRight());
        if (viewportRect.intersects(rect))
            region += rect;
    }
    return region;
}

void TUniformListView::doItemsLayout() {
    // Showing the scroll bars resizes the view: no second layout for that.
    const State before = state();
    setState(ExpandingState);
    LayOutBarsNow();
    itemSize_.reset();
    placesKnown_ = true;
    // The flag is set before this call because the base asks for geometries, and those must not
    // start another layout. QListView's version is passed over, since it would lay out the items
    // one by one.
    QAbstractItemView::doItemsLayout();
    setState(before);
}

void TUniformListView::LayOutBarsNow() {
    // The same margins: the scroll area only lays out its bars and viewport
    // again, at once, where a change of range would have it wait a turn of
    // the event loop.
    setViewportMargins(viewportMargins());
}

void TUniformListView::reset() {
    itemSize_.reset();
    hover_ = QPersistentModelIndex();
    QListView::reset();
}

void TUniformListView::rowsInserted(const QModelIndex& parent, int start, int end) {
    // The new rows may include a new last row, which is the one measured, and a list that was
    // empty has kept a size that can't be used.
    itemSize_.reset();
    QListView::rowsInserted(parent, start, end);
}

void TUniformListView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    QListView::rowsAboutToBeRemoved(parent, start, end);
    // Dropped after the base call, which may move the current item off the rows that go and so
    // measure again while they are still in the model.
    itemSize_.reset();
    placesKnown_ = false;
}

void TUniformListView::updateGeometries() {
    QScrollBar* horizontal = horizontalScrollBar();
    QScrollBar* vertical = verticalScrollBar();
    const int rows = RowCount();
    if (geometry().isEmpty() || rows <= 0) {
        horizontal->setRange(0, 0);
        vertical->setRange(0, 0);
    } else {
        const QSize item = ItemSize();
        const QSize contents = ContentsSize();
        const QSize view = viewport()->size();
        // The room there would be with no bar showing; the viewport's own size already lacks the
        // bars that show now.
        const QSize most = contentsRect().marginsRemoved(viewportMargins()).size();

        // When both bars come as needed, one must not show only because the
        // other took its room: the two would take turns forever.
        const bool bothAsNeeded = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                                  horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
        const bool verticalWanted = contents.height() > most.height();
        // With room for 200 by 100, bars 15 thick and contents of 190 by 95, neither bar is
        // wanted. Judged by a viewport that both bars have cut to 185 by 85, each would seem
        // needed and both would stay.
        const bool horizontalWanted =
            contents.width() > most.width() - (verticalWanted ? vertical->width() : 0);
        SetPixelBar(*horizontal, item.width(), view.width(), contents.width(),
                    bothAsNeeded && !horizontalWanted);

        if (verticalScrollMode() == ScrollPerItem) {
            // One step per item; a page is the items that fit whole.
            const int page = contents.height() <= view.height() ? rows + 1
                             : item.height() > 0                ? view.height() / item.height()
                                                                : 0;
            vertical->setSingleStep(1);
            vertical->setPageStep(page);
            vertical->setRange(0, rows - page);
        } else {
            const bool verticalStillWanted =
                contents.height() >
                most.height() - (contents.width() > most.width() ? horizontal->height() : 0);
            SetPixelBar(*vertical, item.height(), view.height(), contents.height(),
                        bothAsNeeded && !verticalStillWanted);
        }
    }
    // QListView's version would set the bars again from its own layout, so the call goes straight
    // to its base.
    QAbstractItemView::updateGeometries();
    LayOutBarsNow();
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        horizontal->setRange(0, 0);
}

// Gives the bar value that brings an item to where `hint` says, in pixels or in rows as the bar
// counts. `rect` is in viewport coordinates, so adding its top to the value puts the item at the
// top edge.
int TUniformListView::VerticalScrollToValue(const QModelIndex& index, const QRect& rect,
                                            ScrollHint hint) const {
    const QRect area = viewport()->rect();
    const bool above = hint == EnsureVisible && rect.top() < area.top();
    const bool below = hint == EnsureVisible && rect.bottom() > area.bottom();
    const int value = verticalScrollBar()->value();
    if (verticalScrollMode() == ScrollPerPixel) {
        if (hint == PositionAtTop || above)
            return value + rect.top();
        // In a view of 100, an item from 120 to 135 needs 36 more to end on the last line. For an
        // item taller than the view the smaller number is its top, so its beginning shows rather
        // than its end.
        if (hint == PositionAtBottom || below)
            return value + std::min(rect.top(), rect.bottom() - area.height() + 1);
        if (hint == PositionAtCenter)
            return value + rect.top() - (area.height() - rect.height()) / 2;
        return value;
    }
    if (above)
        hint = PositionAtTop;
    else if (below)
        hint = PositionAtBottom;
    const int row = index.row();
    const int current = std::clamp(value, 0, RowCount());
    if (hint == EnsureVisible || row < 0)
        return current;
    // The items above `row` that show with it at the bottom of the view.
    const int height = ItemHeight();
    const int room = area.height() - rect.height();
    // A view of 100 leaves 84 pixels above a 16-pixel row, enough for 5 more. Row 20 at the bottom
    // thus means a value of 15, and at the centre 20 - 6 / 2 = 17. Row 2 has only 2 rows above it,
    // so its value at the bottom is 0. An item taller than the view is shown alone.
    const int fitAbove = room < 0 ? 0 : height > 0 ? std::min(row, room / height) : row;
    const int shown = fitAbove + 1;
    switch (hint) {
    case PositionAtTop:
        return row;
    case PositionAtBottom:
        return row - shown + 1;
    case PositionAtCenter:
        return row - shown / 2;
    default:
        return current;
    }
}

void TUniformListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (index.parent() != rootIndex() || index.column() != modelColumn())
        return;
    const QRect rect = visualRect(index);
    if (!rect.isValid())
        return;
    if (hint == EnsureVisible && viewport()->rect().contains(rect)) {
        viewport()->update(rect);
        return;
    }
    // Only the vertical bar is moved. A row wider than the viewport isn't contained in it even
    // when its full height shows; then it is neither above nor below, and an EnsureVisible request
    // leaves the bar where it is.
    verticalScrollBar()->setValue(VerticalScrollToValue(index, rect, hint));
}

void TUniformListView::scrollContentsBy(int dx, int dy) {
    // QListView's own layout never runs here, so all it does is to give up
    // its delayed scroll to a clicked item, as the user scrolled meanwhile.
    QListView::scrollContentsBy(dx, dy);
    const int rows = RowCount();
    if (rows <= 0)
        return;
    if (verticalScrollMode() == ScrollPerItem && dy != 0) {
        // The bar has moved already: dy rows back is where it was.
        const int now = std::clamp(verticalScrollBar()->value(), 0, rows);
        const int before = std::clamp(now + dy, 0, rows);
        // `dy` comes in rows and has to become pixels: when the bar goes from 3 to 5, it is -2,
        // `before` is 3, and at 16 pixels a row the picture moves by -32, that is, up.
        dy = (before - now) * ItemHeight();
    }
    if (isRightToLeft())
        dx = -dx;
    // The area still waiting for a repaint has to move along with the picture, so it is shifted
    // before the viewport scrolls.
    scrollDirtyRegion(dx, dy);
    viewport()->scroll(dx, dy);
}

// QListView keeps its hovered item to itself, so the view follows the mouse on its own for
// paintEvent to mark the row.
void TUniformListView::FollowHover(const QPoint& point) {
    hover_ = indexAt(point);
}

bool TUniformListView::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        FollowHover(static_cast<QHoverEvent*>(event)->position().toPoint());
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        hover_ = QPersistentModelIndex();
        break;
    default:
        break;
    }
    return QListView::viewportEvent(event);
}

void TUniformListView::mouseMoveEvent(QMouseEvent* event) {
    // While a layout runs, doItemsLayout holds the view in ExpandingState, and the places under
    // the mouse aren't settled.
    if (isVisible() && state() != ExpandingState && state() != CollapsingState)
        FollowHover(event->position().toPoint());
    QListView::mouseMoveEvent(event);
}

void TUniformListView::paintEvent(QPaintEvent* event) {
    if (!itemDelegate())
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QStylePainter painter(viewport());

    // Only the rows the event's area touches are drawn: with an offset of 48, 16-pixel rows and an
    // area from 0 to 99, these are rows 3 to 9.
    const std::optional<TRows> rows =
        Intersecting(event->rect().translated(horizontalOffset(), verticalOffset()));
    if (!rows)
        return;
    const QModelIndex current = currentIndex();
    const QItemSelectionModel* selections = selectionModel();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QStyle::State state = option.state;
    const bool enabled = (state & QStyle::State_Enabled) != 0;
    const int widest = std::max(viewport()->width(), ContentsSize().width());

    for (int row = rows->First; row <= rows->Last; ++row) {
        const QModelIndex index = Row(row);
        if (!index.isValid())
            continue;
        option.rect = visualRect(index);
        option.rect.setWidth(std::min(widest, option.rect.width()));
        // Each row starts from the view's own state, so that a flag set for one row, such as
        // selected or focused, doesn't carry over to the next.
        option.state = state;
        if (selections && selections->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) {
            const bool itemEnabled = Enabled(index);
            option.state.setFlag(QStyle::State_Enabled, itemEnabled);
            // The palette is shared by the rows of this pass, so the group is set for enabled rows
            // too; otherwise the rows after a disabled one would keep its colours.
            option.palette.setCurrentColorGroup(itemEnabled ? QPalette::Normal
                                                            : QPalette::Disabled);
        }
        if (focus && current == index) {
            option.state |= QStyle::State_HasFocus;
            if (this->state() == EditingState)
                option.state |= QStyle::State_Editing;
        }
        option.state.setFlag(QStyle::State_MouseOver, index == hover_);
        if (alternatingRowColors()) {
            // Only the alternate rows' background; the delegate paints the rest.
            option.features.setFlag(QStyleOptionViewItem::Alternate, (row & 1) != 0);
            const QStyle::State kept = option.state;
            option.state &= ~QStyle::State_Selected;
            painter.drawPrimitive(QStyle::PE_PanelItemViewRow, option);
            option.state = kept;
        }
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}
