/*
 * Divides a cell's height into lines of fixed height and steps from left to right across a line,
 * one slot per mark shown.
 */
#include "editor/events/EventCellLayout.h"

#include <algorithm>

namespace eventcell {

Lines FitLines(int height, int count) {
    const int room = std::max(height, 0) / kLineHeight;
    count = std::max(count, 0);
    if (count <= room)
        return {count, false, 0};
    // The last line that fits says that more follow; without one, the cell stays blank.
    const int drawn = std::max(room - 1, 0);
    return {drawn, room >= 1, room >= 1 ? LineTop(room - 1) : 0};
}

LineMarks PlaceMarks(bool inverse, bool global) {
    LineMarks marks{-1, -1, 0, 0};
    int off = 0;
    if (inverse) {
        marks.inverseX = off + 1;
        off += kSlotWidth;
    }
    if (global) {
        marks.globalX = off + 1;
        off += kSlotWidth;
    }
    marks.iconX = off + 1;
    marks.sentenceX = off + kSlotWidth;
    return marks;
}

int BestHeight(int count, bool collapsed) {
    if (collapsed)
        return 0;
    return kLineHeight * std::min(std::max(count, 0), kMostLinesAsked) + 1;
}

}  // namespace eventcell
