/*
 * Paints one cell of a folder row from a copy of the folder's event, a kind string and the fold
 * state. Draw fills the cell and then lets the kind decide which picture, text and arrow go on
 * top; GetBestSize reads the same strings to choose the height. A kind outside the four known
 * strings gives a plain filled cell with a best height of 0.
 */
#include "editor/events/DossierRenderer.h"

#include "editor/common/ResBitmap.h"
#include "editor/events/EditCommentaire.h"
#include "textconv/TextConvert.h"

#include <wx/dc.h>

namespace {

const wxColour kSelected(50, 70, 255);

wxFont RowFont(int points) {
    return wxFont(points, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false);
}

}  // namespace

DossierRenderer::DossierRenderer()
    : m_folder(LoadResBitmap("res/dossier48.png")), m_up(LoadResBitmap("res/haut24.png")),
      m_down(LoadResBitmap("res/bas24.png")) {}

DossierRenderer::~DossierRenderer() = default;

void DossierRenderer::Draw(wxGrid&, wxGridCellAttr&, wxDC& dc, const wxRect& rect, int, int, bool isSelected) {
    // The 5-pixel pen is centred on the rectangle's edge, so without the clip its outer half would
    // spill into the neighbouring cells.
    wxDCClipper clip(dc, rect);
    const wxColour colour = EditCommentaire::StoredColour(event);
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    if (isSelected) {
        dc.SetBrush(wxBrush(kSelected, wxBRUSHSTYLE_SOLID));
    } else {
        dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
        dc.SetPen(wxPen(colour, 5, wxPENSTYLE_SOLID));
    }
    dc.DrawRectangle(rect);

    dc.SetFont(RowFont(8));
    dc.SetTextForeground(*wxBLACK);
    // The solid background mode puts text on an opaque patch of the folder's colour, even in a
    // selected row where the rest of the cell is blue.
    dc.SetTextBackground(colour);

    const int x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    // A head row points down while open, an end row up; folding swaps them.
    const wxBitmap& headArrow = collapsed ? m_up : m_down;
    const wxBitmap& endArrow = collapsed ? m_down : m_up;
    if (kind == "DossierG") {
        dc.DrawBitmap(m_folder, x + 4, y + 4, false);
        dc.SetFont(RowFont(12));
        dc.DrawText(ToWx(event.text1), x + 56, y + 16);
        // Measured from the bottom edge: in a row 45 high the arrow's top lies at y + 20.
        dc.DrawBitmap(headArrow, x + w - 64, y + h - 25, false);
    } else if (kind == "DossierD") {
        dc.DrawText(ToWx(event.text2), x + 5, y + 2);
        dc.DrawBitmap(headArrow, x + 40, y + h - 25, false);
    } else if (kind == "DossierFinG") {
        dc.DrawBitmap(endArrow, x + w - 64, y + 1, false);
    } else if (kind == "DossierFinD") {
        dc.DrawBitmap(endArrow, x + 40, y + 1, false);
    }
}

wxSize DossierRenderer::GetBestSize(wxGrid&, wxGridCellAttr&, wxDC&, int, int) {
    int height = 0;
    if (kind == "DossierG" || kind == "DossierD")
        height = kHeadHeight;
    else if (kind == "DossierFinG" || kind == "DossierFinD")
        height = kEndHeight;
    return wxSize(300, height);
}

// The constructor loads the pictures again, so only the public state is copied. A new member that
// Draw or GetBestSize reads must be added here, or clones would use its default.
wxGridCellRenderer* DossierRenderer::Clone() const {
    auto* copy = new DossierRenderer;
    copy->event = event;
    copy->kind = kind;
    copy->collapsed = collapsed;
    return copy;
}
