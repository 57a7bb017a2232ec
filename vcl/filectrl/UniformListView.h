#pragma once
// A QListView of one column whose items all take the size of the last one,
// shown top to bottom: what QListView shows with uniform item sizes in list
// mode, pixel for pixel, key for key and click for click.
//
// QListView lays out every item before it shows any, at each change of the
// items: a pass over a million rows, and two arrays of a million positions.
// Here an item's place follows from its row, so a million items cost what ten
// do. It stays a QListView, so that the accessibility tree shows a list; it
// takes over everything that reads the layout: painting, hit testing, the
// keys that move the current item, selecting by rectangle and scrolling.
//
// Not for lists that wrap, have spacing or a grid, hide rows, show icons
// (IconMode), flow left to right, draw a selection rectangle, or drag and
// drop.

#include <QListView>
#include <QPersistentModelIndex>

#include <optional>

class TUniformListView : public QListView {
    Q_OBJECT
public:
    explicit TUniformListView(QWidget* parent = nullptr);

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;
    void reset() override;

protected:
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private:
    // The rows an area of the contents meets: first and last.
    struct TRows {
        int First;
        int Last;
    };

    int RowCount() const;
    bool PlacesKnown() const;
    QSize ItemSize() const;
    int ItemHeight() const { return ItemSize().height(); }
    QSize ContentsSize() const;
    int FlipX(int x) const;
    // Mirrors a contents rectangle for right-to-left layouts.
    QRect Flipped(const QRect& rect) const;
    // A row's rectangle in the contents, before any mirroring.
    QRect RowRect(int row) const;
    // The item's rectangle in the contents; none for an index not shown.
    QRect ContentsRect(const QModelIndex& index) const;
    std::optional<TRows> Intersecting(const QRect& area) const;
    // The last row `area` meets, as an index.
    QModelIndex LastIntersecting(const QRect& area) const;
    // Of `rows`, the item closest to `target`; with `excluded`, neither it
    // nor a disabled item, as a move of the current item skips them.
    QModelIndex Closest(const QRect& target, std::optional<TRows> rows,
                        const QModelIndex& excluded = {}) const;
    QItemSelection Selection(const QRect& area) const;
    bool Enabled(const QModelIndex& index) const;
    QModelIndex Row(int row) const;
    int VerticalScrollToValue(const QModelIndex& index, const QRect& rect, ScrollHint hint) const;
    void FollowHover(const QPoint& point);
    // Shows or hides the scroll bars for their ranges now, and sizes the
    // viewport to match.
    void LayOutBarsNow();

    // The size every item takes, asked of the delegate for the last row once
    // per layout.
    mutable std::optional<QSize> itemSize_;
    // While rows are being removed no item has a place, as in QListView,
    // which then forgets its layout: a current item moved off the removed
    // rows is not scrolled to. The first question afterwards lays out again.
    mutable bool placesKnown_ = true;
    QPersistentModelIndex hover_;
};
