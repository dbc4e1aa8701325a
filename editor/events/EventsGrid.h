#pragma once

// The events sheet's grid: a wxGrid that can be given every row's height at once. Setting heights
// one row at a time moves the bottom of every later row each time, which costs the square of the
// number of rows on a long sheet.

#include <wx/grid.h>

#include <vector>

class EventsGrid : public wxGrid {
public:
    using wxGrid::wxGrid;

    // One height per row, in row order; the count must be the grid's number of rows.
    void SetRowHeights(const std::vector<int>& heights);
};
