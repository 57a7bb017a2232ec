/*
 * Measures the free room on both sides of the owner, from which WidthBeside picks a width and
 * CornerBeside a position.
 */
#include "BesideWindow.h"

#include <algorithm>

namespace {

// Negative when the owner reaches too near the edge, so no width fits there.
int RoomRight(const QRect& owner, const QRect& area, int gap) {
    return area.x() + area.width() - (owner.x() + owner.width()) - gap;
}

int RoomLeft(const QRect& owner, const QRect& area, int gap) {
    return owner.x() - area.x() - gap;
}

// Moves [start, start + length) inside [low, low + span), keeping its start
// in when it is longer.
int Inside(int start, int length, int low, int span) {
    // With low 0 and span 1920, start 1800 and length 400 give 1520; length 2000 gives -80, raised
    // to 0.
    return std::max(low, std::min(start, low + span - length));
}

} // namespace

int WidthBeside(const QRect& owner, int preferred, int least, const QRect& area, int gap) {
    // Rooms of 1010 and 90 with a gap of 10 leave 1000.
    const int room = std::max(RoomRight(owner, area, gap), RoomLeft(owner, area, gap)) - gap;
    if (room < least)
        return preferred;
    return std::min(preferred, room);
}

QPoint CornerBeside(const QRect& owner, const QSize& size, const QRect& area, int gap) {
    QPoint corner;
    if (size.width() <= RoomRight(owner, area, gap))
        corner = QPoint(owner.x() + owner.width() + gap, owner.y());
    else if (size.width() <= RoomLeft(owner, area, gap))
        corner = QPoint(owner.x() - gap - size.width(), owner.y());
    else
        corner = QPoint(owner.x() + (owner.width() - size.width()) / 2,
                        owner.y() + (owner.height() - size.height()) / 2);
    return QPoint(Inside(corner.x(), size.width(), area.x(), area.width()),
                  Inside(corner.y(), size.height(), area.y(), area.height()));
}
