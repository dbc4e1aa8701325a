#include "editor/events/EditorEvents.h"

#include "editor/common/TextConvert.h"
#include "model/Event.h"
#include "model/Game.h"
#include "model/MemTrace.h"

#include <wx/grid.h>
#include <wx/sizer.h>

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

EditorEvents::EditorEvents(wxWindow* parent, Game* game_, int sceneIndex_, needReload* reload_)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wxS("EditorEvents")),
      game(game_), sceneIndex(sceneIndex_), reload(reload_) {
    m_grid = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, wxS("ID_GRID1"));
    m_grid->CreateGrid(0, 2);
    m_grid->SetColLabelValue(0, TR("Condition(s)"));
    m_grid->SetColLabelValue(1, TR("Action(s)"));
    m_grid->EnableEditing(false);
    m_grid->SetDefaultCellOverflow(false);
    m_grid->SetRowMinimalAcceptableHeight(0);   // folded rows are 0 high
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_grid, wxSizerFlags(1).Expand());
    SetSizer(sizer);

    m_grid->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, &EditorEvents::OnCellDoubleClick, this);
    // The two columns share the width. Laying out the main frame sends several size events of the
    // same width, and each column resize recomputes the grid: only a new width is shared out.
    m_grid->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        const int width = m_grid->GetClientSize().x - m_grid->GetRowLabelSize();
        if (width > 20 && width != m_sharedWidth) {
            m_sharedWidth = width;
            m_grid->SetColSize(0, width / 2);
            m_grid->SetColSize(1, width - width / 2);
        }
        event.Skip();
    });

    memTrace.AddObj("Editeur d'evenements", this);
}

EditorEvents::~EditorEvents() { memTrace.DelObj(this); }

std::vector<bool> EditorEvents::VisibleRows(const std::vector<Event>& events) {
    std::vector<bool> visible(events.size(), true);
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].type != "Dossier" || !events[i].collapsed)
            continue;
        // Fold up to this folder's own end row; nested folders fold with it.
        for (size_t j = i + 1; j < events.size(); ++j) {
            if (events[j].type == "DossierFin" && events[j].text1 == events[i].text1)
                break;
            visible[j] = false;
        }
    }
    return visible;
}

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

void EditorEvents::RefreshEventsGrid() {
    wxGridUpdateLocker lock(m_grid);
    if (m_grid->GetNumberRows() > 0)
        m_grid->DeleteRows(0, m_grid->GetNumberRows());
    if (!game || sceneIndex < 0 || static_cast<size_t>(sceneIndex) >= game->scenes.size())
        return;

    const std::vector<Event>& events = game->scenes[sceneIndex].events;
    if (events.empty())
        return;
    m_grid->AppendRows(static_cast<int>(events.size()));
    for (size_t i = 0; i < events.size(); ++i) {
        const int row = static_cast<int>(i);
        const Event& event = events[i];
        m_grid->SetCellValue(row, 0, ToWx(ConditionsText(event)));
        m_grid->SetCellValue(row, 1, ToWx(ActionsText(event)));
        if (IsOrganisingRow(event)) {
            const wxColour colour(static_cast<unsigned char>(event.red), static_cast<unsigned char>(event.green),
                                  static_cast<unsigned char>(event.blue));
            m_grid->SetCellBackgroundColour(row, 0, colour);
            m_grid->SetCellBackgroundColour(row, 1, colour);
        }
    }
    m_grid->AutoSizeRows(false);
    const std::vector<bool> visible = VisibleRows(events);
    for (size_t i = 0; i < visible.size(); ++i)
        if (!visible[i])
            m_grid->SetRowSize(static_cast<int>(i), 0);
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
