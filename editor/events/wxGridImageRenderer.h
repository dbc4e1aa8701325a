#pragma once

// Draws one cell of an ordinary event's row: per condition (or action) its marks, its icon and its
// French sentence. Sentences and pictures are looked up once, when the cell's contents are made, so
// that painting only draws: a faulty entry is reported once, not at every repaint.

#include "model/Event.h"

#include <wx/bitmap.h>
#include <wx/grid.h>
#include <wx/string.h>

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

class wxGridImageRenderer : public wxGridCellRenderer {
public:
    // What one line shows, ready to draw.
    struct Line {
        bool inverse = false;
        bool global = false;
        wxBitmap icon;   // not Ok when the code has no picture
        wxString sentence;
    };
    // What both cells of a row draw, made from a copy of the row's event. Immutable once made, so
    // the two cells of a row, and rows of equal events, share one.
    struct Contents {
        explicit Contents(const Event& event);
        const Event event;
        std::vector<Line> conditionLines;
        std::vector<Line> actionLines;
        wxBitmap inverseMark;
        wxBitmap globalMark;
    };

    // `conditions`: the cell shows the event's conditions, else its actions. `collapsed`: the row
    // lies inside a folded folder.
    wxGridImageRenderer(const Event& event, bool conditions, bool collapsed);
    wxGridImageRenderer(std::shared_ptr<const Contents> contents, bool conditions, bool collapsed);
    ~wxGridImageRenderer() override;

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
    wxGridCellRenderer* Clone() const override;

    const std::vector<Line>& Lines() const { return conditions ? m_contents->conditionLines : m_contents->actionLines; }

private:
    std::shared_ptr<const Contents> m_contents;

public:
    const Event& event;   // the copy taken when the contents were made
    const bool conditions;
    const bool collapsed;
};

// The contents made for the events met so far, so that a refresh of the sheet translates only the
// events that changed since the last one.
class EventCellContents {
public:
    std::shared_ptr<const wxGridImageRenderer::Contents> For(const Event& event);

private:
    static std::size_t Hash(const Event& event);

    std::unordered_multimap<std::size_t, std::shared_ptr<const wxGridImageRenderer::Contents>> m_made;
};
