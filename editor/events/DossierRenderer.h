#pragma once

// Draws a cell of a folder's head row or end row: the folder's colour, its picture and name, its
// text and the arrow that tells whether it is folded. The pictures are taken when the renderer is
// made, so that painting only draws.

#include "model/Event.h"

#include <wx/bitmap.h>
#include <wx/grid.h>

#include <string>

class DossierRenderer : public wxGridCellStringRenderer {
public:
    // Best heights of a head row's cells and of an end row's.
    static constexpr int kHeadHeight = 45;
    static constexpr int kEndHeight = 20;

    // The creator sets the three members afterwards.
    DossierRenderer();
    ~DossierRenderer() override;

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
    wxGridCellRenderer* Clone() const override;

    Event event;
    std::string kind;   // "DossierG", "DossierD" (head row), "DossierFinG", "DossierFinD" (end row)
    bool collapsed = false;

private:
    wxBitmap m_folder;
    wxBitmap m_up;
    wxBitmap m_down;
};
