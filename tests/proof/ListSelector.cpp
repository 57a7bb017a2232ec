/*
 * Drives the list with real mouse and key events and checks the highlight after each random step.
 * A step notes the highlight, sends one event through Click or Key, which also count it, then
 * compares the new highlight with the one worked out from the old. Names are compared sorted where
 * several may be highlighted, so the order the list reports them in does not matter.
 */
#include "ListSelector.h"

#include "Printable.h"

#include <filectrl/FileListBox.h>

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool Holds(const std::vector<RawName>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// `names` with `name` added or taken away.
std::vector<RawName> TurnedOver(std::vector<RawName> names, const std::string& name) {
    // With {a, c}, turning b over gives {a, b, c} and turning c over gives {a}. The result is
    // sorted, so the other side of a comparison must be sorted too.
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end())
        names.erase(found);
    else
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<RawName> Sorted(std::vector<RawName> names) {
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

std::vector<RawName> ListSelector::Highlighted() const {
    return list_.HighlightedNames();
}

bool ListSelector::AnyBeginsWithASpace() const {
    for (int row = 0; row < list_.Count(); ++row) {
        if (list_.Item(row).front() == ' ')
            return true;
    }
    return false;
}

// Empty when the list has no current item, which RandomStep takes as nothing to check after
// Ctrl+Space.
std::string ListSelector::CurrentName() const {
    const QModelIndex current = list_.currentIndex();
    return current.isValid() ? list_.Item(current.row()) : std::string();
}

// The row is scrolled into view before its rectangle is read: the click is placed in viewport
// coordinates, and a row out of sight would put it outside the viewport.
void ListSelector::Click(int row, Qt::KeyboardModifiers modifiers) {
    const QModelIndex index = list_.model()->index(row, 0);
    list_.scrollTo(index);
    QTest::mouseClick(list_.viewport(), Qt::LeftButton, modifiers,
                      list_.visualRect(index).center());
    ++clicks_;
}

void ListSelector::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&list_, key, modifiers);
    ++keys_;
}

namespace {

// Down and Up stand twice, so an even pick favours single steps over jumps.
const std::vector<Qt::Key>& Moves() {
    static const std::vector<Qt::Key> keys = {Qt::Key_Down,    Qt::Key_Up,   Qt::Key_Down,
                                              Qt::Key_Up,      Qt::Key_Home, Qt::Key_End,
                                              Qt::Key_PageDown};
    return keys;
}

const std::vector<Qt::KeyboardModifiers>& MoveModifiers() {
    static const std::vector<Qt::KeyboardModifiers> modifiers = {
        Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier};
    return modifiers;
}

} // namespace

void ListSelector::RandomStep(RandomNames& random) {
    // The focus first: leaving a selector that holds a typed mask reads the
    // list again with another mask.
    if (!list_.hasFocus())
        list_.setFocus();
    // Counted after the focus is taken, since that may change the rows; an empty list has no row
    // to draw and ends the step uncounted.
    const int count = list_.Count();
    if (count == 0)
        return;
    const std::vector<RawName> before = Highlighted();
    const int kind = random.Below(100);
    // Of 100 values, 0 to 39 click, 40 to 84 press a move key and 85 to 99 press Ctrl+Space.
    if (kind < 40) {
        static const std::vector<Qt::KeyboardModifiers> modifiers = {
            Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier,
            Qt::ControlModifier | Qt::ShiftModifier};
        const Qt::KeyboardModifiers with = random.Pick(modifiers);
        const int row = random.Below(count);
        const std::string name = list_.Item(row);
        Click(row, with);
        const std::vector<RawName> after = Highlighted();
        SCOPED_TRACE("click on " + Printable(name) + " with " + std::to_string(with.toInt()));
        // Shift, with or without Ctrl, is checked only for holding the clicked file, because the
        // rest of the range depends on where it started, which is not tracked here.
        if (with == Qt::NoModifier)
            EXPECT_EQ(after, std::vector<RawName>{name}) << "a plain click highlights one file";
        else if (with == Qt::ControlModifier)
            EXPECT_EQ(Sorted(after), TurnedOver(before, name)) << "Ctrl+click turns one over";
        else
            EXPECT_TRUE(Holds(after, name)) << "Shift+click highlights up to the file clicked";
    } else if (kind < 85) {
        const Qt::Key key = random.Pick(Moves());
        const Qt::KeyboardModifiers with = random.Pick(MoveModifiers());
        const QModelIndex focus = list_.currentIndex();
        Key(key, with);
        const std::vector<RawName> after = Highlighted();
        SCOPED_TRACE("key " + std::to_string(key) + " with " + std::to_string(with.toInt()));
        // A key may have nowhere to go, such as Up on the first row; the current item then stays
        // and the highlight must too, whatever the modifier.
        if (with == Qt::ControlModifier || list_.currentIndex() == focus)
            EXPECT_EQ(Sorted(after), Sorted(before))
                << "the highlight stays when only the focus moves";
        else if (with == Qt::NoModifier)
            EXPECT_EQ(after, std::vector<RawName>{CurrentName()}) << "a move highlights one file";
        else
            EXPECT_TRUE(Holds(after, CurrentName())) << "Shift highlights up to the focus";
    } else {
        // Read before the key, because the typed space can move the focus to another file.
        const std::string current = CurrentName();
        Key(Qt::Key_Space, Qt::ControlModifier);
        // The space is typed too, and the list searches for a name beginning
        // with a space: hostile names do, and then the focus may move.
        if (!current.empty() && !AnyBeginsWithASpace()) {
            EXPECT_EQ(Sorted(Highlighted()), TurnedOver(before, current))
                << "Ctrl+Space turns the focused file over";
        }
    }
}

// Neither takes the focus nor looks at the highlight, but the key still counts in Keys().
void ListSelector::RandomKey(RandomNames& random) {
    if (random.Percent(15))
        Key(Qt::Key_Space, Qt::ControlModifier);
    else
        Key(random.Pick(Moves()), random.Pick(MoveModifiers()));
}
