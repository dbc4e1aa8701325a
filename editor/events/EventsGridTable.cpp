/*
 * Feeds the grid from a vector of rows and builds what a cell needs only when it is asked for. A
 * request for an attribute first obtains the row's contents from the maker, then creates a
 * renderer that fits the row's kind and keeps it for later requests. Changes to the number of rows
 * are reported to the grid by messages, sent after the vector has changed. The table holds one
 * counted reference per stored attribute and has to drop it before a row goes away.
 */
#include "editor/events/EventsGridTable.h"

#include "editor/events/DossierRenderer.h"
#include "editor/events/EditCommentaire.h"

#include <utility>

EventsGridTable::~EventsGridTable() {
    for (Row& row : m_rows)
        Release(row);
}

void EventsGridTable::Release(Row& row) {
    for (wxGridCellAttr*& attr : row.attrs) {
        if (attr)
            attr->DecRef();
        attr = nullptr;
    }
}

void EventsGridTable::Notify(int message, int position, int count) {
    // There is no view until the table is given to a grid, and then nobody needs telling.
    if (wxGrid* grid = GetView()) {
        wxGridTableMessage notice(this, message, position, count);
        grid->ProcessTableMessage(notice);
    }
}

void EventsGridTable::Replace(std::vector<Row> rows) {
    // The old count is read before the rows go. Each message is sent once GetNumberRows gives the
    // new count, so that grid and table agree while it is handled.
    const int old = GetNumberRows();
    for (Row& row : m_rows)
        Release(row);
    m_rows.clear();
    if (old > 0)
        Notify(wxGRIDTABLE_NOTIFY_ROWS_DELETED, 0, old);
    m_rows = std::move(rows);
    // For appended rows wxGrid reads the count from the first number, where a deletion has its
    // position.
    if (!m_rows.empty())
        Notify(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, static_cast<int>(m_rows.size()), 0);
}

wxString EventsGridTable::GetValue(int row, int col) {
    if (row < 0 || row >= GetNumberRows())
        return wxString();
    const Row& r = m_rows[static_cast<size_t>(row)];
    return col == 0 ? r.left : col == 1 ? r.right : wxString();
}

void EventsGridTable::Clear() {
    for (Row& row : m_rows) {
        row.left.clear();
        row.right.clear();
    }
}

bool EventsGridTable::DeleteRows(size_t pos, size_t numRows) {
    if (pos >= m_rows.size())
        return false;
    // With 10 rows, asking for 5 from position 8 removes 2. The references are released before the
    // erase because Row has no destructor to drop them.
    numRows = std::min(numRows, m_rows.size() - pos);
    for (size_t i = pos; i < pos + numRows; ++i)
        Release(m_rows[i]);
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(pos),
                 m_rows.begin() + static_cast<std::ptrdiff_t>(pos + numRows));
    Notify(wxGRIDTABLE_NOTIFY_ROWS_DELETED, static_cast<int>(pos), static_cast<int>(numRows));
    return true;
}

bool EventsGridTable::AppendRows(size_t numRows) {
    m_rows.resize(m_rows.size() + numRows);
    Notify(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, static_cast<int>(numRows), 0);
    return true;
}

void EventsGridTable::SetColLabelValue(int col, const wxString& label) {
    if (col == 0 || col == 1)
        m_labels[col] = label;
}

const wxGridImageRenderer::Contents* EventsGridTable::ContentsAt(int row) {
    if (row < 0 || row >= GetNumberRows())
        return nullptr;
    Row& r = m_rows[static_cast<size_t>(row)];
    const bool hasEvent = r.kind == Kind::Folder || r.kind == Kind::FolderEnd || r.kind == Kind::Ordinary;
    // A null from the maker is not remembered, so the next request tries again.
    if (hasEvent && !r.contents && m_maker)
        r.contents = m_maker(r.event);
    return r.contents.get();
}

wxGridCellAttr* EventsGridTable::GetAttr(int row, int col, wxGridCellAttr::wxAttrKind) {
    if (row < 0 || row >= GetNumberRows() || col < 0 || col > 1)
        return nullptr;
    // Asked for first, since it may fill r.contents, which the renderers below use.
    const wxGridImageRenderer::Contents* contents = ContentsAt(row);
    Row& r = m_rows[static_cast<size_t>(row)];
    wxGridCellAttr*& attr = r.attrs[static_cast<size_t>(col)];
    if (!attr) {
        attr = new wxGridCellAttr;
        attr->SetReadOnly();
        // A row whose event is gone (a change the refresh has not shown yet) draws as an empty cell.
        const Kind kind = contents || r.kind == Kind::Comment || r.kind == Kind::Invite ? r.kind : Kind::Invite;
        switch (kind) {
        case Kind::Comment:
            attr->SetBackgroundColour(r.background);
            break;
        case Kind::Folder:
        case Kind::FolderEnd: {
            auto* renderer = new DossierRenderer;
            renderer->event = contents->event;
            // Column 0 of a folder row gives DossierG, column 1 of a folder's end DossierFinD.
            renderer->kind = std::string(r.kind == Kind::Folder ? "Dossier" : "DossierFin") + (col == 0 ? "G" : "D");
            renderer->collapsed = r.folded;
            attr->SetRenderer(renderer);
            break;
        }
        case Kind::Ordinary:
            attr->SetRenderer(new wxGridImageRenderer(r.contents, col == 0, r.folded));
            break;
        case Kind::Invite:
            break;
        }
    }
    // The caller releases the reference it gets; the table keeps its own, so the attribute serves
    // later requests.
    attr->IncRef();
    return attr;
}

void EventsGridTable::SetAttr(wxGridCellAttr* attr, int row, int col) {
    if (row < 0 || row >= GetNumberRows() || col < 0 || col > 1) {
        if (attr)
            attr->DecRef();
        return;
    }
    wxGridCellAttr*& stored = m_rows[static_cast<size_t>(row)].attrs[static_cast<size_t>(col)];
    if (stored)
        stored->DecRef();
    stored = attr;   // the table takes the caller's reference
    if (stored)
        stored->SetReadOnly();
}
