// The uniform list view does what QListView with uniform item sizes does:
// both views are driven side by side by the same keys, clicks, drags, wheel
// turns, scrolls and changes of the items, and after each step they must
// agree on the current item, the selection, the scroll bars, every item's
// place, the item under every point, and every pixel.

#include <filectrl/ListItemDelegate.h>
#include <filectrl/UniformListView.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// One setup that both views are given. The defaults describe the common case, so a table entry
// names only what differs. The entries use designated initializers, which must follow the order of
// these fields.
struct Scenario {
    const char* what;
    int rows;
    int nameLength = 0; // 0: names of every length up to 40
    QSize size = {185, 153};
    QAbstractItemView::SelectionMode selectionMode = QAbstractItemView::ExtendedSelection;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QAbstractItemView::ScrollMode scrollMode = QAbstractItemView::ScrollPerItem;
    Qt::ScrollBarPolicy horizontalPolicy = Qt::ScrollBarAsNeeded;
    int itemHeight = 16; // 0: the style's own delegate
    // Row numbers that can be neither selected nor made current by keys or clicks.
    std::set<int> disabled = {};
};

// With no fixed length the letters run from 1 to 40: row 0 gets 1, row 5 gets 36, row 6 gets 1 +
// 42 % 40 = 3. As 7 and 40 share no factor, 40 rows in a row have 40 different lengths. The row
// number in front keeps every name distinct.
QString NameOf(int row, int length) {
    const int letters = length > 0 ? length : 1 + (row * 7) % 40;
    return QStringLiteral("%1 %2").arg(row).arg(QString(letters, QChar(u'a' + row % 26)));
}

// The model takes ownership of each appended item. Rows are made in order, so the numbers in
// scenario.disabled are the row numbers at the start; steps that add or take rows shift them
// later.
void Fill(QStandardItemModel& model, const Scenario& scenario) {
    model.clear();
    for (int row = 0; row < scenario.rows; ++row) {
        auto* item = new QStandardItem(NameOf(row, scenario.nameLength));
        item->setEditable(false);
        item->setEnabled(scenario.disabled.count(row) == 0);
        model.appendRow(item);
    }
}

// Qt counts 120 units of angle delta to a notch, and a positive delta turns the list towards its
// top: -2 notches send -240. sendEvent delivers the event before it returns, so the scroll bar has
// already reacted.
void Wheel(QListView& view, int notches) {
    const QPoint at(20, 20);
    QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
}

// Keys go to the view itself, which has the focus; the mouse helpers send to the viewport, whose
// coordinates the item positions use.
void Key(QListView& view, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&view, key, modifiers);
}

void Click(QListView& view, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, at);
}

// The pointer stops halfway, so the view sees a movement and not one jump: from (20,10) to (60,90)
// it passes (40,50). The button stays down until the release at the end point.
void Drag(QListView& view, QPoint from, QPoint to) {
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(view.viewport(), (from + to) / 2);
    QTest::mouseMove(view.viewport(), to);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, to);
}

// Lets one list of steps serve models of any size. Row 50 of a 5-row model becomes row 4, and row
// -1, which a view without a current item reports, becomes row 0. An empty model gives an invalid
// index, since clamp needs an upper bound not below the lower one.
QModelIndex RowOf(QListView& view, int row) {
    const int rows = view.model()->rowCount();
    return rows == 0 ? QModelIndex() : view.model()->index(std::clamp(row, 0, rows - 1), 0);
}

// One action, written for a single view and run on each in turn. With onTheModel set it runs once,
// because a second run would change the shared rows twice.
struct Step {
    const char* what;
    std::function<void(QListView&)> act;
    bool onTheModel = false;
};

// The order matters: each step starts from the current item, selection and scroll position that
// the one before left behind. A step put in the middle changes what all later ones exercise.
const std::vector<Step>& Steps() {
    using V = QListView;
    using S = QAbstractItemView;
    static const std::vector<Step> steps = {
        {"nothing yet", [](V&) {}},
        {"Down", [](V& v) { Key(v, Qt::Key_Down); }},
        {"Down, Down, Down",
         [](V& v) {
             for (int i = 0; i < 3; ++i)
                 Key(v, Qt::Key_Down);
         }},
        {"Page Down", [](V& v) { Key(v, Qt::Key_PageDown); }},
        {"Page Down again", [](V& v) { Key(v, Qt::Key_PageDown); }},
        {"Shift+Page Up", [](V& v) { Key(v, Qt::Key_PageUp, Qt::ShiftModifier); }},
        {"Shift+Up", [](V& v) { Key(v, Qt::Key_Up, Qt::ShiftModifier); }},
        {"Left and Right",
         [](V& v) {
             Key(v, Qt::Key_Left);
             Key(v, Qt::Key_Right);
         }},
        {"End", [](V& v) { Key(v, Qt::Key_End); }},
        {"Page Down at the end", [](V& v) { Key(v, Qt::Key_PageDown); }},
        {"Down at the end", [](V& v) { Key(v, Qt::Key_Down); }},
        {"Page Up", [](V& v) { Key(v, Qt::Key_PageUp); }},
        {"Shift+Home", [](V& v) { Key(v, Qt::Key_Home, Qt::ShiftModifier); }},
        {"Up at the top", [](V& v) { Key(v, Qt::Key_Up); }},
        {"Page Up at the top", [](V& v) { Key(v, Qt::Key_PageUp); }},
        {"click",
         [](V& v) {
             // Clicks are given in viewport pixels. With items 16 pixels high and the bar at the
             // top, y 40 falls on row 40 / 16 = 2, and the Shift+click at y 100 on row 6, so an
             // extended selection then spans rows 2 to 6.
             Click(v, {30, 40});
         }},
        {"Shift+click",
         [](V& v) {
             Click(v, {30, 100}, Qt::ShiftModifier);
         }},
        {"Ctrl+click",
         [](V& v) {
             Click(v, {5, 8}, Qt::ControlModifier);
         }},
        {"click below the items",
         [](V& v) {
             // Five rows of 16 pixels end at y 80, so there this point hits empty space. In a list
             // longer than the view the same point can meet a row instead.
             Click(v, {30, 145});
         }},
        {"click far right",
         [](V& v) {
             Click(v, {170, 20});
         }},
        {"drag down",
         [](V& v) {
             // Both views get the same path, so in extended selection the range swept must grow
             // alike; the next step sweeps upwards, with the anchor below the pointer.
             Drag(v, {20, 10}, {60, 90});
         }},
        {"drag up",
         [](V& v) {
             Drag(v, {20, 120}, {20, 30});
         }},
        {"wheel down", [](V& v) { Wheel(v, -2); }},
        {"wheel up one notch", [](V& v) { Wheel(v, 1); }},
        {"Ctrl+A", [](V& v) { Key(v, Qt::Key_A, Qt::ControlModifier); }},
        {"bar to its end",
         [](V& v) { v.verticalScrollBar()->setValue(v.verticalScrollBar()->maximum()); }},
        {"bar to its middle",
         [](V& v) { v.verticalScrollBar()->setValue(v.verticalScrollBar()->maximum() / 2); }},
        {"scrolled right",
         [](V& v) { v.horizontalScrollBar()->setValue(v.horizontalScrollBar()->maximum()); }},
        {"to a row at the centre", [](V& v) { v.scrollTo(RowOf(v, 50), S::PositionAtCenter); }},
        {"to a row at the top", [](V& v) { v.scrollTo(RowOf(v, 20), S::PositionAtTop); }},
        {"to the last row at the bottom",
         [](V& v) { v.scrollTo(RowOf(v, v.model()->rowCount() - 1), S::PositionAtBottom); }},
        {"to a row above, visible", [](V& v) { v.scrollTo(RowOf(v, 3), S::EnsureVisible); }},
        {"to a row below, visible", [](V& v) { v.scrollTo(RowOf(v, 70), S::EnsureVisible); }},
        {"current made current again",
         [](V& v) { v.setCurrentIndex(RowOf(v, v.currentIndex().row())); }},
        {"scrolled back left", [](V& v) { v.horizontalScrollBar()->setValue(0); }},
        {"click the half-shown row, then the wheel up",
         [](V& v) {
             // The middle position leaves rows above and below, so the view is free to scroll
             // either way after the click.
             v.verticalScrollBar()->setValue(v.verticalScrollBar()->maximum() / 2);
             // Three pixels above the lower edge usually lies on a row that is cut off there, and
             // the click makes that row current while only part of it shows.
             Click(v, {30, v.viewport()->height() - 3});
             Wheel(v, 1);
             // The wait outlasts the double-click interval, so anything a view puts off until the
             // click can no longer become a double click has happened before the two are compared.
             QTest::qWait(QApplication::doubleClickInterval() + 200);
         }},
        // The model is shared: these act once, and both views then show the
        // same rows.
        {"rows taken at the top",
         [](V& v) { v.model()->removeRows(0, std::min(3, v.model()->rowCount())); }, true},
        {"a long name added at the end",
         [](V& v) {
             // The cast holds because Views gives both views its QStandardItemModel. The model
             // owns the new item, which, unlike those from Fill, is editable by default.
             static_cast<QStandardItemModel&>(*v.model())
                 .appendRow(new QStandardItem(QString(60, QChar(u'w'))));
         },
         true},
        {"a row added at the top",
         [](V& v) {
             // Inserting above everything moves each existing row down by one, so the current item
             // and the selection have to move with their items.
             static_cast<QStandardItemModel&>(*v.model())
                 .insertRow(0, new QStandardItem(QStringLiteral("first")));
         },
         true},
        {"all rows taken", [](V& v) { v.model()->removeRows(0, v.model()->rowCount()); }, true},
        {"Down on no rows", [](V& v) { Key(v, Qt::Key_Down); }},
    };
    return steps;
}

// Holds the two views side by side on one model, each with a selection of its own. A caller checks
// Shown once, then alternates Do and Agree.
class Views {
public:
    explicit Views(const Scenario& scenario) {
        Fill(model_, scenario);
        auto* layout = new QHBoxLayout(&window_);
        // The cast gives both pointers one type, without which the braced list could not be
        // deduced in the loop.
        for (QListView* view : {&reference_, static_cast<QListView*>(&uniform_)}) {
            view->setUniformItemSizes(true);
            view->setModel(&model_);
            view->setFixedSize(scenario.size);
            view->setLayoutDirection(scenario.direction);
            view->setVerticalScrollMode(scenario.scrollMode);
            view->setHorizontalScrollBarPolicy(scenario.horizontalPolicy);
            view->setSelectionMode(scenario.selectionMode);
            // Rows added by the steps are editable, and an editor opened by a key or a click would
            // take the input meant for the list.
            view->setEditTriggers(QAbstractItemView::NoEditTriggers);
            if (scenario.itemHeight > 0) {
                // setItemDelegate does not take ownership, so the view is made the parent and
                // deletes the delegate. With an item height of 0 the view keeps the delegate it
                // came with.
                auto* delegate = new TListItemDelegate(view);
                delegate->SetItemHeight(scenario.itemHeight);
                view->setItemDelegate(delegate);
            }
            layout->addWidget(view);
        }
        window_.show();
        window_.activateWindow();
        // Focus and key handling need an active window, and styles may draw a selection
        // differently in an inactive one. If activation times out, ok_ stays false and the test
        // stops before its first step.
        ok_ = QTest::qWaitForWindowActive(&window_);
    }

    bool Shown() const { return ok_; }

    // The focus moves to each view before its turn, since focus affects both keys and drawing.
    // Events are processed only after both have acted, so postponed layouts and repaints are done
    // on both sides before Agree compares them.
    void Do(const Step& step) {
        for (QListView* view : Both()) {
            view->setFocus();
            step.act(*view);
            if (step.onTheModel)
                break;
        }
        QApplication::processEvents();
    }

    ::testing::AssertionResult Agree() {
        // The checks go from state to places to pixels and stop at the first difference. A wrong
        // scroll value is thus reported as such, and not merely as two pictures that differ.
        for (auto check : {&Views::SameState, &Views::SamePlaces, &Views::SamePixels}) {
            if (auto result = (this->*check)(); !result)
                return result;
        }
        return ::testing::AssertionSuccess();
    }

private:
    std::vector<QListView*> Both() { return {&reference_, &uniform_}; }

    static std::string Bar(const QScrollBar& bar) {
        return "[" + std::to_string(bar.minimum()) + ".." + std::to_string(bar.maximum()) + " at " +
               std::to_string(bar.value()) + ", page " + std::to_string(bar.pageStep()) +
               ", step " + std::to_string(bar.singleStep()) + (bar.isVisible() ? "" : ", hidden") +
               "]";
    }

    // Puts the whole state into one text, so a single comparison covers it and a failure prints
    // both sides in full. Without a current item the row reads -1.
    static std::string State(const QListView& view) {
        std::vector<int> selected;
        for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
            selected.push_back(index.row());
        // The selection model lists indexes in no promised order, and two equal selections may
        // have been built up differently.
        std::sort(selected.begin(), selected.end());
        std::string text = "current " + std::to_string(view.currentIndex().row()) + ", selected";
        for (const int row : selected)
            text += " " + std::to_string(row);
        return text + ", vertical " + Bar(*view.verticalScrollBar()) + ", horizontal " +
               Bar(*view.horizontalScrollBar());
    }

    ::testing::AssertionResult SameState() {
        const std::string expected = State(reference_);
        const std::string actual = State(uniform_);
        if (expected == actual)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "QListView: " << expected << "\nthis view: " << actual;
    }

    ::testing::AssertionResult SamePlaces() {
        const int rows = model_.rowCount();
        // Starts one before the first row and ends one past the last. Both give an invalid index,
        // for which the two views must also return the same rectangle.
        for (int row = -1; row <= rows; ++row) {
            const QModelIndex index = model_.index(row, 0);
            if (reference_.visualRect(index) != uniform_.visualRect(index))
                return ::testing::AssertionFailure()
                       << "row " << row << ": QListView places it at "
                       << Text(reference_.visualRect(index)) << ", this view at "
                       << Text(uniform_.visualRect(index));
        }
        // Reaches 4 pixels beyond the viewport on each side, so points outside are asked for too.
        // Steps of 3 down meet a 16-pixel row at least five times, and the offset within the row
        // shifts from one row to the next.
        const QRect area = reference_.viewport()->rect().adjusted(-4, -4, 4, 4);
        for (int y = area.top(); y <= area.bottom(); y += 3) {
            for (int x = area.left(); x <= area.right(); x += 7) {
                const QPoint at(x, y);
                const int expected = reference_.indexAt(at).row();
                const int actual = uniform_.indexAt(at).row();
                if (expected != actual)
                    return ::testing::AssertionFailure()
                           << "at " << x << "," << y << ": QListView finds row " << expected
                           << ", this view row " << actual;
            }
        }
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult SamePixels() {
        std::vector<QImage> shots;
        for (QListView* view : Both()) {
            // Each view is given the focus just before its picture is taken; otherwise only one of
            // them would show a focus frame.
            view->setFocus();
            shots.push_back(view->grab().toImage());
        }
        if (shots[0] == shots[1])
            return ::testing::AssertionSuccess();
        // The paths are fixed, so a later scenario whose pictures differ overwrites these. What
        // remains belongs to the last such failure.
        shots[0].save(QStringLiteral("/tmp/uniform-list-expected.png"));
        shots[1].save(QStringLiteral("/tmp/uniform-list-actual.png"));
        return ::testing::AssertionFailure()
               << "the pictures differ (/tmp/uniform-list-expected.png, -actual.png)";
    }

    static std::string Text(const QRect& rect) {
        return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " +
               std::to_string(rect.width()) + "x" + std::to_string(rect.height());
    }

    // Adding the views to the layout makes them children of the window. Members are destroyed in
    // reverse order, so the views go first and leave their parent; declared after them, the window
    // would try to delete views that are members.
    QWidget window_;
    QStandardItemModel model_;
    QListView reference_;
    TUniformListView uniform_;
    bool ok_ = false;
};

} // namespace

TEST(UniformListView, DoesWhatQListViewDoesStepByStep) {
    using V = QAbstractItemView;
    // Five rows of 16 pixels fit the default height, while a height of 28 is less than two such
    // rows. The disabled rows include the first, the last and a run of three, so keys that aim at
    // an end or move by one have to find another row.
    const Scenario scenarios[] = {
        {.what = "two hundred names", .rows = 200},
        {.what = "names wider than the list", .rows = 90, .nameLength = 45},
        {.what = "a few names, no bars", .rows = 5, .nameLength = 6},
        {.what = "one at a time", .rows = 100, .selectionMode = V::SingleSelection},
        {.what = "right to left", .rows = 120, .direction = Qt::RightToLeft},
        {.what = "by the pixel", .rows = 150, .scrollMode = V::ScrollPerPixel},
        {.what = "no horizontal bar",
         .rows = 90,
         .nameLength = 45,
         .horizontalPolicy = Qt::ScrollBarAlwaysOff},
        {.what = "the style's item height", .rows = 100, .itemHeight = 0},
        {.what = "disabled rows", .rows = 100, .disabled = {0, 4, 5, 6, 30, 99}},
        {.what = "a view shorter than two items", .rows = 60, .size = {185, 28}},
        {.what = "no rows", .rows = 0},
    };
    for (const Scenario& scenario : scenarios) {
        // Every scenario starts with a fresh window, model and selection, so nothing carries over
        // from the one before.
        Views views(scenario);
        ASSERT_TRUE(views.Shown()) << scenario.what;
        for (const Step& step : Steps()) {
            views.Do(step);
            const ::testing::AssertionResult agree = views.Agree();
            EXPECT_TRUE(agree) << scenario.what << ", after " << step.what;
            // Once the views disagree, the following steps start from different states and would
            // only repeat the failure. The next scenario still runs.
            if (!agree)
                break;
        }
    }
}
