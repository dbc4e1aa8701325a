#include "editor/events/EventsGrid.h"

#include <algorithm>

void EventsGrid::SetRowHeights(const std::vector<int>& heights) {
    if (static_cast<int>(heights.size()) != GetNumberRows() || GetRowPos(0) != 0) {
        // Not the plain case this shortcut knows: one row at a time.
        for (size_t row = 0; row < heights.size() && static_cast<int>(row) < GetNumberRows(); ++row)
            SetRowSize(static_cast<int>(row), heights[row]);
        return;
    }
    m_rowHeights.Clear();
    m_rowBottoms.Clear();
    m_rowHeights.Alloc(heights.size());
    m_rowBottoms.Alloc(heights.size());
    int bottom = 0;
    for (int height : heights) {
        const int kept = std::max(height, GetRowMinimalAcceptableHeight());
        bottom += kept;
        m_rowHeights.Add(kept);
        m_rowBottoms.Add(bottom);
    }
    InvalidateBestSize();
    if (!GetBatchCount())
        CalcDimensions();   // else ending the batch does it
}
