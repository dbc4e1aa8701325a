#pragma once

// Where the pieces of an events grid cell go: the lines a cell of a given height has room for and
// the places of a line's marks, icon and sentence. Pure arithmetic, shared by the cell renderer and
// its tests. Positions are offsets from the cell's left edge and top edge.

namespace eventcell {

constexpr int kLineHeight = 17;
constexpr int kSlotWidth = 18;   // one mark (inverse, global) and its margin
constexpr int kBestWidth = 300;
constexpr int kMostLinesAsked = 3;

struct Lines {
    int drawn;         // entries drawn, from the first
    bool ellipsis;     // "..." stands on the line after the last one drawn
    int ellipsisTop;   // its top, when shown
};

// A cell `height` pixels high showing `count` entries: all of them when they fit; else one line
// less than fit, followed by "...". A cell lower than one line shows nothing at all.
Lines FitLines(int height, int count);

// Top of line `index`.
constexpr int LineTop(int index) { return kLineHeight * index + 1; }

struct LineMarks {
    int inverseX;    // -1 when the entry is not inverted
    int globalX;     // -1 when the entry is local
    int iconX;
    int sentenceX;
};

// Marks stand in front of the icon in this order: inverse (conditions only), global.
LineMarks PlaceMarks(bool inverse, bool global);

// Height a cell asks for: one line per entry up to three, nothing for a folded row.
int BestHeight(int count, bool collapsed);

}  // namespace eventcell
