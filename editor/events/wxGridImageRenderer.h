#pragma once

// Draws one cell of an ordinary event's row: per condition (or action) its marks, its icon and its
// French sentence. Sentences and pictures are looked up once, the first time a cell of the row is
// drawn or asked for its lines, so that a long sheet translates only the rows shown and painting
// again only draws: a faulty entry is reported once, not at every repaint.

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
    // What both cells of a row draw, made from a copy of the row's event. Its lines never change
    // once made, so the two cells of a row, and rows of equal events, share one.
    class Contents {
    public:
        explicit Contents(const Event& event);
        // The entries of an event a row shows: hand-edited files and templates may hold parallel
        // lists of different lengths, and only the entries present in every list are shown.
        static std::size_t ConditionCount(const Event& event);
        static std::size_t ActionCount(const Event& event);

        const Event event;
        // Entries shown, known without translating: what a row's height needs.
        const std::size_t conditionCount;
        const std::size_t actionCount;

        const std::vector<Line>& ConditionLines() const { return Made().conditionLines; }
        const std::vector<Line>& ActionLines() const { return Made().actionLines; }
        const wxBitmap& InverseMark() const { return Made().inverseMark; }
        const wxBitmap& GlobalMark() const { return Made().globalMark; }

    private:
        struct Drawn {
            std::vector<Line> conditionLines;
            std::vector<Line> actionLines;
            wxBitmap inverseMark;
            wxBitmap globalMark;
        };
        const Drawn& Made() const;

        // Filled on first use; the sheet lives on the GUI thread only.
        mutable std::unique_ptr<Drawn> m_drawn;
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

    const std::vector<Line>& Lines() const { return conditions ? m_contents->ConditionLines() : m_contents->ActionLines(); }

private:
    std::shared_ptr<const Contents> m_contents;

public:
    const Event& event;   // the copy taken when the contents were made
    const bool conditions;
    const bool collapsed;
};

// The contents made for the events drawn so far, so that a row drawn again after a refresh, or
// another row of an equal event, is not copied and translated again.
class EventCellContents {
public:
    std::shared_ptr<const wxGridImageRenderer::Contents> For(const Event& event);

    static std::size_t Hash(const Event& event);

private:
    std::unordered_multimap<std::size_t, std::shared_ptr<const wxGridImageRenderer::Contents>> m_made;
};
