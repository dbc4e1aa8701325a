#include "editor/events/EditorEvents.h"

#include "editor/common/TextConvert.h"
#include "editor/events/EditCommentaire.h"
#include "model/Event.h"
#include "model/Game.h"
#include "model/MemTrace.h"
#include "selftest/TestMacros.h"

#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/sizer.h>

#include <algorithm>
#include <typeinfo>

namespace {

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

bool IsOrganisingRow(const Event& event) {
    return event.type == "Commentaire" || event.type == "Dossier" || event.type == "DossierFin";
}

}  // namespace

// Registered so the panel has its place in the built-in test list; the sheet has nothing to check
// without a scene to show.
SELFTEST(EditorEvents, Dialogues) { (void)result_; }

EditorEvents::EditorEvents(wxWindow* parent, Game* game_, int sceneIndex_, needReload* reload_)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wxS("EditorEvents")),
      game(game_), sceneIndex(sceneIndex_), reload(reload_) {
    // An initial size makes the grid's minimum size, so laying the panel out never measures its content.
    m_grid = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxSize(334, 94), wxWANTS_CHARS, wxS("ID_GRID1"));
    m_grid->CreateGrid(0, 2);
    // The labels are shown as written, never translated.
    m_grid->SetColLabelValue(0, wxS("Condition(s)"));
    m_grid->SetColLabelValue(1, wxS("Action(s)"));
    m_grid->EnableEditing(false);
    m_grid->SetDefaultCellOverflow(false);
    m_grid->SetRowMinimalAcceptableHeight(0);   // folded rows are 0 high
    // Every cell is read-only, the last row's included: all editing goes through the panel. One
    // attribute per column costs nothing per row.
    for (int col = 0; col < 2; ++col) {
        auto* readOnly = new wxGridCellAttr;
        readOnly->SetReadOnly();
        m_grid->SetColAttr(col, readOnly);
    }
    m_grid->AutoSize();   // until the first refresh, the columns are as wide as their labels
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_grid, wxSizerFlags(1).Expand());
    SetSizer(sizer);

    m_grid->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, &EditorEvents::OnCellDoubleClick, this);

    memTrace.AddObj("Editeur d'evenements", this);
}

EditorEvents::~EditorEvents() { memTrace.DelObj(this); }

std::vector<bool> EditorEvents::FoldFlags(const std::vector<Event>& events) {
    std::vector<bool> flags;
    flags.reserve(events.size());
    bool folded = false;
    for (const Event& event : events) {
        if (event.type == "Dossier" && event.collapsed)
            folded = true;
        flags.push_back(folded);
        if (event.type == "DossierFin")
            folded = false;
    }
    return flags;
}

std::vector<bool> EditorEvents::VisibleRows(const std::vector<Event>& events) {
    std::vector<bool> visible(events.size(), true);
    std::vector<std::string> open;   // names of the collapsed folders not yet ended
    for (size_t j = 0; j < events.size(); ++j) {
        const Event& event = events[j];
        if (event.type == "Dossier") {
            if (event.collapsed)
                open.push_back(event.text1);
        } else if (event.type == "DossierFin") {
            std::erase(open, event.text1);
        } else if (!open.empty()) {
            visible[j] = false;
        }
    }
    return visible;
}

int EditorEvents::ColumnWidth(int panelWidth) { return static_cast<int>(panelWidth / 2.4); }

std::string EditorEvents::ConditionsText(const Event& event) {
    if (IsOrganisingRow(event))
        return event.text1;
    return JoinLines(event.conditionCodes);
}

std::string EditorEvents::ActionsText(const Event& event) {
    if (event.type == "DossierFin")
        return std::string();
    if (IsOrganisingRow(event))
        return event.text2;
    return JoinLines(event.actionCodes);
}

int EditorEvents::FittedRowHeight(int row, wxDC& dc, int lineHeight) const {
    int tallest = lineHeight;   // the row label's one line
    for (int col = 0; col < 2; ++col) {
        const wxGridCellRendererPtr renderer(m_grid->GetCellRenderer(row, col));
        int height;
        if (typeid(*renderer) == typeid(wxGridCellStringRenderer)) {
            // Plain text is one font line per line of text, empty lines included.
            const wxString value = m_grid->GetCellValue(row, col);
            height = lineHeight * static_cast<int>(value.Freq(wxS('\n')) + 1);
        } else {
            const wxGridCellAttrPtr attr = m_grid->GetOrCreateCellAttrPtr(row, col);
            height = renderer->GetBestHeight(*m_grid, *attr, dc, row, col, m_grid->GetColSize(col));
        }
        tallest = std::max(tallest, height);
    }
    return tallest + 6;   // the margin the grid's automatic sizing leaves around a row
}

void EditorEvents::RefreshEventsGrid() {
    wxGridUpdateLocker lock(m_grid);
    m_grid->ClearGrid();
    if (m_grid->GetNumberRows() > 0)
        m_grid->DeleteRows(0, m_grid->GetNumberRows());
    if (!game || sceneIndex < 0 || static_cast<size_t>(sceneIndex) >= game->scenes.size())
        return;

    // Columns share the panel's width as it is now; a later resize waits for the next refresh.
    const int width = ColumnWidth(GetSize().x);
    m_grid->SetColSize(0, width);
    m_grid->SetColSize(1, width);

    // Measuring every cell's text through the toolkit's automatic sizing costs far more than the
    // rest of the refresh: each row is fitted as it is appended, from one measured line height.
    // A row is sized while it is the last one, so setting its height moves no later row.
    wxClientDC dc(m_grid->GetGridWindow());
    if (m_lineHeight == 0) {   // the fonts never change: measured once
        dc.SetFont(m_grid->GetLabelFont());
        const int labelLine = dc.GetTextExtent(wxS("9")).y;
        dc.SetFont(m_grid->GetDefaultCellFont());
        m_lineHeight = std::max(dc.GetTextExtent(wxS("W")).y, labelLine);
    }
    dc.SetFont(m_grid->GetDefaultCellFont());
    const int lineHeight = m_lineHeight;

    const std::vector<Event>& events = game->scenes[sceneIndex].events;
    const std::vector<bool> visible = VisibleRows(events);
    const int rows = static_cast<int>(events.size());
    for (int row = 0; row < rows; ++row) {
        const Event& event = events[row];
        m_grid->AppendRows(1);
        // Until the cell renderers draw them, folder and event rows show their texts plainly.
        if (IsOrganisingRow(event)) {
            // Channels outside 0..255 (a hand-edited file) are clamped, as the row's dialogs show them.
            const wxColour colour(EditCommentaire::Channel(event.red), EditCommentaire::Channel(event.green),
                                  EditCommentaire::Channel(event.blue));
            m_grid->SetCellBackgroundColour(row, 0, colour);
            m_grid->SetCellBackgroundColour(row, 1, colour);
        }
        m_grid->SetCellValue(row, 0, ToWx(ConditionsText(event)));
        m_grid->SetCellValue(row, 1, ToWx(ActionsText(event)));
        m_grid->SetRowSize(row, visible[row] ? FittedRowHeight(row, dc, lineHeight) : 0);
    }
    m_grid->AppendRows(1);
    const wxString invite = TR("Double-cliquez pour \ncréer un nouvel évènement");
    m_grid->SetCellValue(rows, 0, invite);
    m_grid->SetCellValue(rows, 1, invite);
    m_grid->SetRowSize(rows, FittedRowHeight(rows, dc, lineHeight));

    // The remembered cell may lie past the end of another scene's sheet: only the cursor is clamped.
    m_grid->SetGridCursor(std::clamp(selectedRow, 0, rows), std::clamp(selectedColumn, 0, 1));
    Layout();
}

void EditorEvents::OnCellDoubleClick(wxGridEvent& event) {
    if (!game || sceneIndex < 0 || static_cast<size_t>(sceneIndex) >= game->scenes.size())
        return;
    std::vector<Event>& events = game->scenes[sceneIndex].events;
    const int row = event.GetRow();
    if (row < 0 || static_cast<size_t>(row) >= events.size())
        return;
    if (events[row].type == "Dossier") {
        // Folding is editor state only: no reload flag.
        events[row].collapsed = !events[row].collapsed;
        CallAfter(&EditorEvents::RefreshEventsGrid);
    }
}
