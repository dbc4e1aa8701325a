#pragma once

// The rows behind the events grid: what each cell shows, kept as the refresh made it. A cell's
// attributes and renderer, and the contents of a folder or ordinary row (a copy of its event, its
// sentences), are made the first time the grid asks for them, which is when the cell is drawn or
// measured, so rebuilding a long sheet costs little more than listing its rows.

#include "editor/events/wxGridImageRenderer.h"

#include <wx/colour.h>
#include <wx/grid.h>
#include <wx/string.h>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class EventsGridTable : public wxGridTableBase {
public:
    enum class Kind { Comment, Folder, FolderEnd, Ordinary, Invite };

    struct Row {
        Kind kind = Kind::Invite;
        bool folded = false;   // the running fold flag the row's renderers are given
        std::size_t event = 0;   // folder and ordinary rows: the place of the event shown
        // Folder and ordinary rows: null until first asked for (ContentsAt).
        std::shared_ptr<const wxGridImageRenderer::Contents> contents;
        wxString left, right;   // comment and invite rows
        wxColour background;    // comment rows

        // Made on first use; each holds one reference.
        std::array<wxGridCellAttr*, 2> attrs{nullptr, nullptr};
    };

    // Makes the contents of the event at a place of the sheet, or null when the sheet has changed
    // since the rows were made (the refresh that follows replaces them).
    using ContentsMaker = std::function<std::shared_ptr<const wxGridImageRenderer::Contents>(std::size_t event)>;

    EventsGridTable() = default;
    ~EventsGridTable() override;

    void SetContentsMaker(ContentsMaker maker) { m_maker = std::move(maker); }
    // A folder or ordinary row's contents, made on first use; null for other rows, or when they
    // cannot be made.
    const wxGridImageRenderer::Contents* ContentsAt(int row);

    // Replaces every row and tells the grid: rows deleted, then rows appended.
    void Replace(std::vector<Row> rows);
    const Row& RowAt(int row) const { return m_rows[static_cast<size_t>(row)]; }

    int GetNumberRows() override { return static_cast<int>(m_rows.size()); }
    int GetNumberCols() override { return 2; }
    bool IsEmptyCell(int row, int col) override { return GetValue(row, col).empty(); }
    wxString GetValue(int row, int col) override;
    // Every cell is read-only: all editing goes through the panel.
    void SetValue(int, int, const wxString&) override {}
    void Clear() override;
    bool DeleteRows(size_t pos, size_t numRows) override;
    bool AppendRows(size_t numRows) override;

    wxString GetColLabelValue(int col) override { return col == 0 || col == 1 ? m_labels[col] : wxString(); }
    void SetColLabelValue(int col, const wxString& label) override;

    bool CanHaveAttributes() override { return true; }
    wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind) override;
    void SetAttr(wxGridCellAttr* attr, int row, int col) override;

private:
    static void Release(Row& row);
    void Notify(int message, int position, int count);

    std::vector<Row> m_rows;
    wxString m_labels[2];
    ContentsMaker m_maker;
};
