#pragma once

// Draws one cell of an ordinary event's row: per condition (or action) its marks, its icon and its
// French sentence. Sentences and pictures are looked up once, when the renderer is made, so that
// painting only draws: a faulty entry is reported once, not at every repaint.

#include "model/Event.h"

#include <wx/bitmap.h>
#include <wx/grid.h>
#include <wx/string.h>

#include <vector>

class wxGridImageRenderer : public wxGridCellRenderer {
public:
    // `conditions`: the cell shows the event's conditions, else its actions. `collapsed`: the row
    // lies inside a folded folder.
    wxGridImageRenderer(const Event& event, bool conditions, bool collapsed);
    ~wxGridImageRenderer() override;

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
    wxGridCellRenderer* Clone() const override;

    // What one line shows, ready to draw.
    struct Line {
        bool inverse = false;
        bool global = false;
        wxBitmap icon;   // not Ok when the code has no picture
        wxString sentence;
    };
    const std::vector<Line>& Lines() const { return m_lines; }

    const Event event;
    const bool conditions;
    const bool collapsed;

private:
    wxGridImageRenderer(const wxGridImageRenderer& other);

    std::vector<Line> m_lines;
    wxBitmap m_inverseMark;
    wxBitmap m_globalMark;
};
