#include "editor/events/EditorEvents.h"

#include "editor/common/HelpService.h"
#include "editor/common/LogStatus.h"
#include "editor/common/PictureControls.h"
#include "editor/common/ResBitmap.h"
#include "editor/common/SceneOfPanel.h"
#include "editor/events/ChoixTemplateEvent.h"
#include "editor/events/DossierRenderer.h"
#include "editor/events/EditActions.h"
#include "editor/events/EditCommentaire.h"
#include "editor/events/EditConditions.h"
#include "editor/events/EditDossier.h"
#include "editor/events/EventCellLayout.h"
#include "editor/events/EventsGrid.h"
#include "editor/events/EventsGridTable.h"
#include "editor/events/wxGridImageRenderer.h"
#include "model/Game.h"
#include "model/MemTrace.h"
#include "model/NeedReload.h"
#include "selftest/TestMacros.h"
#include "textconv/TextConvert.h"

#include <wx/bmpbuttn.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include <algorithm>

namespace {

// The margin the grid's automatic sizing leaves around a row's tallest cell.
constexpr int kRowMargin = 6;

// Help page of the events sheet in the help book.
constexpr int kEventsHelpContext = 24;

// The row of a context-menu command, when it shows an event of the scene.
Event* RowEvent(Scene* scene, int row) {
    if (!scene || row < 0 || static_cast<size_t>(row) >= scene->events.size())
        return nullptr;
    return &scene->events[static_cast<size_t>(row)];
}

// An end row removed on its own leaves its folder without an end: were the folder collapsed, it
// would hide every later row with no way to unfold them but its own double click.
void RemoveRow(std::vector<Event>& events, size_t row) {
    if (events[row].type == "DossierFin") {
        for (size_t i = row; i-- > 0;) {
            if (events[i].type == "Dossier" && events[i].text1 == events[row].text1) {
                events[i].collapsed = false;
                break;
            }
        }
    }
    events.erase(events.begin() + static_cast<std::ptrdiff_t>(row));
}

}  // namespace

// Registered so the panel has its place in the built-in test list; the sheet has nothing to check
// without a scene to show.
SELFTEST(EditorEvents, Dialogues) { (void)result_; }

EditorEvents::EditorEvents(wxWindow* parent, Game* game_, int sceneIndex_, needReload* reload_)
    : wxPanel(), game(game_), reloadFlags(reload_), sceneIndex(sceneIndex_) {
    memTrace.AddObj("Editeur d'evenements", this);
    Create(parent, wxID_ANY, wxDefaultPosition, wxSize(536, 252), wxTAB_TRAVERSAL, wxS("wxID_ANY"));

    auto* sizer = new wxFlexGridSizer(3, 0, 0);
    sizer->AddGrowableCol(0);
    sizer->AddGrowableRow(0);
    // An initial size makes the grid's minimum size, so laying the panel out never measures its content.
    eventsGrid = new EventsGrid(this, wxID_ANY, wxDefaultPosition, wxSize(334, 94), wxWANTS_CHARS, wxS("ID_GRID1"));
    m_table = new EventsGridTable;
    m_table->SetContentsMaker([this](size_t place) { return MakeContents(place); });
    eventsGrid->SetTable(m_table, true, wxGrid::wxGridSelectCells);
    sizer->Add(eventsGrid, 9, wxALL | wxEXPAND, 5);

    auto* lineSizer = new wxBoxSizer(wxHORIZONTAL);
    separatorLine = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(1, 94), wxLI_VERTICAL,
                                     wxS("ID_STATICLINE1"));
    lineSizer->Add(separatorLine, 1, wxALL | wxEXPAND, 5);
    sizer->Add(lineSizer, 1, wxEXPAND, 0);

    auto* buttons = new wxFlexGridSizer(1, 0, 0);
    buttons->AddGrowableCol(0);
    buttons->AddGrowableRow(0);
    templateButton = PictureButton(this, "res/templateicon.png", "ID_BITMAPBUTTON2");
    templateButton->SetToolTip(TR("Insérer un modèle d'évènements"));
    buttons->Add(templateButton, 1, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    helpButton = PictureButton(this, "res/helpicon.png", "ID_BITMAPBUTTON1");
    helpButton->SetToolTip(TR("Aide"));
    buttons->Add(helpButton, 1, wxALL | wxALIGN_CENTER_HORIZONTAL | wxALIGN_BOTTOM, 5);
    sizer->Add(buttons, 1, wxEXPAND, 0);
    SetSizer(sizer);

    BuildContextMenu();
    sizer->SetSizeHints(this);

    eventsGrid->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &EditorEvents::OnGridCellRightClick, this);
    eventsGrid->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, &EditorEvents::OnGridCellLeftDClick, this);
    templateButton->Bind(wxEVT_BUTTON, &EditorEvents::OnTemplateButtonClick, this);
    Bind(wxEVT_MENU, &EditorEvents::OnInsertCommentSelected, this, ID_INSERT_COMMENT);
    Bind(wxEVT_MENU, &EditorEvents::OnInsertFolderSelected, this, ID_INSERT_FOLDER);
    Bind(wxEVT_MENU, &EditorEvents::OnDeleteEventSelected, this, ID_DELETE_EVENT);
    Bind(wxEVT_MENU, &EditorEvents::OnDeleteConditionsSelected, this, ID_DELETE_CONDITIONS);
    Bind(wxEVT_MENU, &EditorEvents::OnDeleteActionsSelected, this, ID_DELETE_ACTIONS);
    Bind(wxEVT_MENU, &EditorEvents::OnCopySelected, this, ID_COPY);
    Bind(wxEVT_MENU, &EditorEvents::OnCutSelected, this, ID_CUT);
    Bind(wxEVT_MENU, &EditorEvents::OnPasteBeforeSelected, this, ID_PASTE_BEFORE);
    Bind(wxEVT_MENU, &EditorEvents::OnPasteAfterSelected, this, ID_PASTE_AFTER);
    Bind(wxEVT_MENU, &EditorEvents::OnInsertEventSelected, this, ID_INSERT_EVENT);
    helpButton->Bind(wxEVT_BUTTON, [](wxCommandEvent&) { Help().DisplayHelp(kEventsHelpContext); });
    // The menu shows Ctrl-DEL beside "Supprimer cet évènement": the key works on the cursor's row.
    eventsGrid->Bind(wxEVT_KEY_DOWN, &EditorEvents::OnGridKeyDown, this);
    // A sentence longer than its column is cut at the cell's edge: the pointer shows it whole.
    eventsGrid->GetGridWindow()->Bind(wxEVT_MOTION, &EditorEvents::OnGridMouseMove, this);
    // The toolkit would otherwise keep the tip up after the pointer has left or clicked.
    eventsGrid->GetGridWindow()->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& e) {
        e.Skip();
        HideTip();
    });
    for (const wxEventTypeTag<wxMouseEvent>& click :
         {wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN, wxEVT_MIDDLE_DOWN, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DCLICK,
          wxEVT_MIDDLE_DCLICK, wxEVT_AUX1_DOWN, wxEVT_AUX2_DOWN})
        eventsGrid->GetGridWindow()->Bind(click, [this](wxMouseEvent& e) {
            e.Skip();
            HideTip(CellAt(e.GetPosition()));
        });

    // The labels are shown as written, never translated.
    eventsGrid->SetColLabelValue(0, wxS("Condition(s)"));
    eventsGrid->SetColLabelValue(1, wxS("Action(s)"));
    eventsGrid->EnableEditing(false);
    eventsGrid->SetDefaultCellOverflow(false);
    eventsGrid->SetRowMinimalAcceptableHeight(0);   // folded rows are 0 high
    eventsGrid->AutoSize();   // until the first refresh, the columns are as wide as their labels
}

EditorEvents::~EditorEvents() {
    // The grid outlives this panel's members: its rows no longer make anything.
    m_table->SetContentsMaker(nullptr);
    memTrace.DelObj(this);
}

void EditorEvents::BuildContextMenu() {
    AppendPictureItem(contextMenu, ID_INSERT_EVENT, "Insérer un évènement", nullptr);
    insertCommentItem = AppendPictureItem(contextMenu, ID_INSERT_COMMENT, "Insérer un commentaire", "res/commentaire.png");
    AppendPictureItem(contextMenu, ID_INSERT_FOLDER, "Insérer un dossier", "res/dossier.png");
    contextMenu.AppendSeparator();
    deleteEventItem = AppendPictureItem(contextMenu, ID_DELETE_EVENT, "Supprimer cet évènement\tCtrl-DEL",
                                  "res/deleteicon.png",
                                  "Supprimer l'évènement complet ( Action et Condition ) de la scène");
    deleteConditionsItem = AppendPictureItem(contextMenu, ID_DELETE_CONDITIONS, "Supprimer les conditions de l'évènement",
                                       "res/deletecondition.png");
    deleteActionsItem = AppendPictureItem(contextMenu, ID_DELETE_ACTIONS, "Supprimer les actions de l'évènement",
                                    "res/deleteaction.png");
    contextMenu.AppendSeparator();
    copyEventItem = AppendPictureItem(contextMenu, ID_COPY, "Copier cet évènement", "res/copyicon.png");
    cutEventItem = AppendPictureItem(contextMenu, ID_CUT, "Couper cet évènement", "res/cuticon.png");
    auto* paste = new wxMenu;
    paste->Append(ID_PASTE_BEFORE, TR("Avant"));
    paste->Append(ID_PASTE_AFTER, TR("Après"));
    contextMenu.AppendSubMenu(paste, TR("Coller"));
}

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

void EditorEvents::RefreshEventsGrid() {
    wxGridUpdateLocker lock(eventsGrid);
    // The sentences shown by the pointer belong to the old rows.
    m_tipCell = wxGridNoCellCoords;
    eventsGrid->GetGridWindow()->SetToolTip(wxString());
    Scene* scene = CurrentScene();
    if (!scene) {
        m_table->Replace({});
        return;
    }

    // Columns share the panel's width as it is now; a later resize waits for the next refresh.
    const int width = ColumnWidth(GetSize().x);
    eventsGrid->SetColSize(0, width);
    eventsGrid->SetColSize(1, width);

    if (m_lineHeight == 0) {   // the fonts never change: measured once
        wxClientDC dc(eventsGrid->GetGridWindow());
        dc.SetFont(eventsGrid->GetLabelFont());
        const int labelLine = dc.GetTextExtent(wxS("9")).y;
        dc.SetFont(eventsGrid->GetDefaultCellFont());
        m_lineHeight = std::max(dc.GetTextExtent(wxS("W")).y, labelLine);
    }
    const int lineHeight = m_lineHeight;

    // Each row's cells are described here and made by the table when first drawn; the heights are
    // those the grid's automatic sizing would give, known without measuring every cell.
    const std::vector<Event>& events = scene->events;
    const std::vector<bool> folded = FoldFlags(events);
    const std::vector<bool> visible = VisibleRows(events);
    const size_t count = events.size();
    std::vector<EventsGridTable::Row> rows(count + 1);
    std::vector<int> heights(count + 1, 0);
    for (size_t i = 0; i < count; ++i) {
        const Event& event = events[i];
        EventsGridTable::Row& row = rows[i];
        row.folded = folded[i];
        int cellHeight = 0;
        if (event.type == "Commentaire") {
            row.kind = EventsGridTable::Kind::Comment;
            // Channels outside 0..255 (a hand-edited file) are clamped, as the comment dialog shows them.
            row.background = EditCommentaire::StoredColour(event);
            row.left = ToWx(event.text1);
            row.right = ToWx(event.text2);
            // Plain text is one font line per line of text, empty lines included.
            cellHeight = lineHeight * static_cast<int>(std::max(row.left.Freq(wxS('\n')), row.right.Freq(wxS('\n'))) + 1);
        } else {
            // A row equal to the one the last refresh showed at this place, or at the next or the
            // one before (an insertion or removal above it), keeps its contents; the others are
            // made when first drawn, so that a long sheet copies and translates only what it shows.
            row.event = i;
            row.contents = ShownContents(event, i);
            if (event.type == "Dossier" || event.type == "DossierFin") {
                const bool head = event.type == "Dossier";
                row.kind = head ? EventsGridTable::Kind::Folder : EventsGridTable::Kind::FolderEnd;
                cellHeight = head ? DossierRenderer::kHeadHeight : DossierRenderer::kEndHeight;
            } else {
                row.kind = EventsGridTable::Kind::Ordinary;
                const auto lines = std::max(wxGridImageRenderer::Contents::ConditionCount(event),
                                            wxGridImageRenderer::Contents::ActionCount(event));
                cellHeight = eventcell::BestHeight(static_cast<int>(lines), folded[i]);
            }
        }
        heights[i] = visible[i] ? std::max(lineHeight, cellHeight) + kRowMargin : 0;
    }
    EventsGridTable::Row& invite = rows[count];
    invite.kind = EventsGridTable::Kind::Invite;
    invite.left = invite.right = TR("Double-cliquez pour \ncréer un nouvel évènement");
    heights[count] = lineHeight * static_cast<int>(invite.left.Freq(wxS('\n')) + 1) + kRowMargin;
    m_table->Replace(std::move(rows));
    eventsGrid->SetRowHeights(heights);

    // The remembered cell may lie past the end of another scene's sheet: only the cursor is clamped.
    const int last = static_cast<int>(count);
    eventsGrid->SetGridCursor(std::clamp(selectedRow, 0, last), std::clamp(selectedColumn, 0, 1));
    Layout();
}

Scene* EditorEvents::CurrentScene() const { return SceneOfPanel(game, sceneIndex); }

std::shared_ptr<const wxGridImageRenderer::Contents> EditorEvents::ShownContents(const Event& event, size_t place) const {
    const size_t shown = static_cast<size_t>(m_table->GetNumberRows());
    for (const size_t candidate : {place, place + 1, place - 1}) {
        if (candidate >= shown)   // place - 1 wraps past the end at the first row
            continue;
        const auto& contents = m_table->RowAt(static_cast<int>(candidate)).contents;
        if (contents && contents->event == event)
            return contents;
    }
    return nullptr;
}

std::shared_ptr<const wxGridImageRenderer::Contents> EditorEvents::MakeContents(size_t place) {
    const Scene* scene = CurrentScene();
    // The rows are those of the last refresh: a sheet changed since then shows nothing new until
    // the refresh that follows every change.
    const size_t rows = static_cast<size_t>(m_table->GetNumberRows());
    if (!scene || place >= scene->events.size() || scene->events.size() + 1 != rows)
        return nullptr;
    return m_cellContents.For(scene->events[place]);
}

Scene* EditorEvents::CheckedScene() const { return SceneToEdit(game, sceneIndex); }

void EditorEvents::MarkChanged() {
    if (reloadFlags)
        reloadFlags->events = true;
}

void EditorEvents::OnGridCellRightClick(wxGridEvent& event) {
    HideTip(wxGridCellCoords(event.GetRow(), event.GetCol()));   // no tip over the menu
    selectedRow = event.GetRow();
    selectedColumn = event.GetCol();
    if (const Event* row = RowEvent(CurrentScene(), selectedRow)) {
        const std::string& type = row->type;
        const bool folderRow = type == "Dossier" || type == "DossierFin";
        const bool ordinary = !folderRow && type != "Commentaire";
        deleteConditionsItem->Enable(ordinary);
        deleteActionsItem->Enable(ordinary);
        copyEventItem->Enable(!folderRow);
        cutEventItem->Enable(!folderRow);
    }
    if (showContextMenu)
        showContextMenu(contextMenu);
    else
        PopupMenu(&contextMenu);
}

void EditorEvents::OnGridKeyDown(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (event.GetModifiers() == wxMOD_CONTROL && (key == WXK_DELETE || key == WXK_NUMPAD_DELETE)) {
        selectedRow = eventsGrid->GetGridCursorRow();
        selectedColumn = eventsGrid->GetGridCursorCol();
        wxCommandEvent command(wxEVT_MENU, ID_DELETE_EVENT);
        OnDeleteEventSelected(command);
        return;
    }
    event.Skip();
}

wxGridCellCoords EditorEvents::CellAt(const wxPoint& inGridWindow) const {
    return eventsGrid->XYToCell(eventsGrid->CalcUnscrolledPosition(inGridWindow));
}

void EditorEvents::HideTip(const wxGridCellCoords& stay) {
    m_tipCell = stay;
    eventsGrid->GetGridWindow()->SetToolTip(wxString());
}

void EditorEvents::OnGridMouseMove(wxMouseEvent& event) {
    event.Skip();
    const wxGridCellCoords cell = CellAt(event.GetPosition());
    if (cell == m_tipCell)
        return;
    m_tipCell = cell;
    wxString tip;
    if (cell.GetRow() >= 0 && cell.GetRow() < m_table->GetNumberRows() && (cell.GetCol() == 0 || cell.GetCol() == 1)) {
        const EventsGridTable::Row& row = m_table->RowAt(cell.GetRow());
        const wxGridImageRenderer::Contents* contents = m_table->ContentsAt(cell.GetRow());
        if (row.kind == EventsGridTable::Kind::Ordinary && contents) {
            for (const wxGridImageRenderer::Line& line :
                 cell.GetCol() == 0 ? contents->ConditionLines() : contents->ActionLines())
                tip += (tip.empty() ? wxString() : wxString(wxS("\n"))) + line.sentence;
        }
    }
    eventsGrid->GetGridWindow()->SetToolTip(tip);
}


std::vector<Event>::iterator EditorEvents::InsertionPlace(Scene& scene) const {
    return RowEvent(&scene, selectedRow) ? scene.events.begin() + selectedRow : scene.events.end();
}

Event* EditorEvents::CommandRow(const char* refusal) {
    Scene* scene = CurrentScene();
    if (!scene)
        return nullptr;
    Event* row = RowEvent(scene, selectedRow);
    if (!row) {
        LogStatus(TR(refusal));
        RefreshEventsGrid();
    }
    return row;
}

void EditorEvents::OnCopySelected(wxCommandEvent&) {
    const Event* row = RowEvent(CurrentScene(), selectedRow);
    if (!row) {
        LogStatus(TR("Impossible de trouver l'évènement à copier"));
        return;
    }
    eventClipboard = *row;
}

void EditorEvents::OnCutSelected(wxCommandEvent&) {
    const Event* row = CommandRow("Impossible de trouver l'évènement à couper");
    if (!row)
        return;
    MarkChanged();
    eventClipboard = *row;
    RemoveRow(CurrentScene()->events, static_cast<size_t>(selectedRow));
    RefreshEventsGrid();
}

void EditorEvents::PasteAt(int place) {
    Scene* scene = CurrentScene();
    if (!scene)
        return;
    // Pasting never places an event after the last one: the place must be an existing row.
    if (!RowEvent(scene, place)) {
        LogStatus(TR("Impossible de coller l'évènement à cet endroit"));
        RefreshEventsGrid();
        return;
    }
    MarkChanged();
    scene->events.insert(scene->events.begin() + place, eventClipboard);
    RefreshEventsGrid();
}

void EditorEvents::OnPasteBeforeSelected(wxCommandEvent&) { PasteAt(selectedRow); }

void EditorEvents::OnPasteAfterSelected(wxCommandEvent&) { PasteAt(selectedRow + 1); }

void EditorEvents::OnDeleteEventSelected(wxCommandEvent&) {
    const Event* row = CommandRow("Impossible de trouver l'évènement à supprimer");
    if (!row)
        return;
    std::vector<Event>& events = CurrentScene()->events;
    const size_t index = static_cast<size_t>(selectedRow);
    if (row->type != "Dossier") {
        MarkChanged();
        RemoveRow(events, index);
        RefreshEventsGrid();
        return;
    }
    // A folder goes with the first later end of its name, nesting aside; its content stays.
    size_t end = index + 1;
    while (end < events.size() && !(events[end].type == "DossierFin" && events[end].text1 == row->text1))
        ++end;
    if (end >= events.size()) {
        wxLogError(wxS("%s"), TR("N'a pas pu localiser la fin du dossier"));
        return;
    }
    events.erase(events.begin() + static_cast<std::ptrdiff_t>(end));
    events.erase(events.begin() + static_cast<std::ptrdiff_t>(index));
    RefreshEventsGrid();
}

void EditorEvents::OnDeleteConditionsSelected(wxCommandEvent&) {
    Event* row = CommandRow("Impossible de trouver l'évènement à supprimer");
    if (!row)
        return;
    MarkChanged();
    row->type = "AND";
    row->conditionCodes.clear();
    row->conditionLocal.clear();
    row->conditionInverse.clear();
    row->conditionParameters.clear();
    RefreshEventsGrid();
}

void EditorEvents::OnDeleteActionsSelected(wxCommandEvent&) {
    Event* row = CommandRow("Impossible de trouver l'évènement à supprimer");
    if (!row)
        return;
    MarkChanged();
    row->actionCodes.clear();
    row->actionLocal.clear();
    row->actionParameters.clear();
    RefreshEventsGrid();
}

void EditorEvents::OnInsertEventSelected(wxCommandEvent&) {
    HideTip();   // no tip over the dialog
    Scene* scene = CheckedScene();
    if (!scene)
        return;
    // A new event starts from its first condition, as a double click on the last row does, but
    // takes the place of the selected row.
    EditConditions dialog(this, Event(), scene);
    dialog.ShowModal();
    if (dialog.event.conditionCodes.empty())
        return;
    MarkChanged();
    scene->events.insert(InsertionPlace(*scene), dialog.event);
    RefreshEventsGrid();
}

void EditorEvents::OnInsertCommentSelected(wxCommandEvent&) {
    HideTip();   // no tip over the dialog
    Scene* scene = CheckedScene();
    if (!scene)
        return;
    Event comment;
    comment.type = "Commentaire";
    EditCommentaire dialog(this, &comment);
    if (dialog.ShowModal() != 1)
        return;
    scene->events.insert(InsertionPlace(*scene), comment);
    RefreshEventsGrid();
}

void EditorEvents::OnInsertFolderSelected(wxCommandEvent&) {
    HideTip();   // no tip over the dialog
    Scene* scene = CheckedScene();
    if (!scene)
        return;
    Event folder;
    folder.type = "Dossier";
    Event end;
    end.type = "DossierFin";
    EditDossier dialog(this, &folder);
    if (dialog.ShowModal() != 1)
        return;
    end.red = folder.red;
    end.green = folder.green;
    end.blue = folder.blue;
    end.text1 = folder.text1;
    end.text2 = folder.text2;
    scene->events.insert(InsertionPlace(*scene), {folder, end});
    RefreshEventsGrid();
}

void EditorEvents::OnTemplateButtonClick(wxCommandEvent&) {
    HideTip();   // no tip over the dialog
    Scene* scene = CheckedScene();
    if (!scene)
        return;
    ChoixTemplateEvent dialog(this);
    if (dialog.ShowModal() == 1) {
        for (const Event& event : dialog.chosenTemplate.events) {
            MarkChanged();
            scene->events.push_back(event);
        }
    }
    RefreshEventsGrid();
}

void EditorEvents::OnGridCellLeftDClick(wxGridEvent& event) {
    HideTip(wxGridCellCoords(event.GetRow(), event.GetCol()));   // no tip over the dialog
    Scene* scene = CheckedScene();
    if (!scene)
        return;
    selectedRow = event.GetRow();
    selectedColumn = event.GetCol();
    Event* row = RowEvent(scene, selectedRow);
    if (row && row->type == "Commentaire") {
        EditCommentaire dialog(this, row);
        dialog.ShowModal();
    } else if (row && row->type == "Dossier") {
        row->collapsed = !row->collapsed;   // editor state only: not a change of the game
    } else if (row && row->type == "DossierFin") {
        // nothing to edit on an end row
    } else if (selectedColumn == 0 || selectedColumn == 1) {
        // The dialog's close box keeps its edits, as its "Ok" does.
        const bool conditions = selectedColumn == 0;
        const Event start = row ? *row : Event();
        Event edited;
        if (conditions) {
            EditConditions dialog(this, start, scene);
            dialog.ShowModal();
            edited = std::move(dialog.event);
        } else {
            EditActions dialog(this, start, scene);
            dialog.ShowModal();
            edited = std::move(dialog.event);
        }
        // On the last row, an event is made only once it holds its first condition or action.
        if (row)
            *row = std::move(edited);
        else if (!(conditions ? edited.conditionCodes : edited.actionCodes).empty())
            scene->events.push_back(std::move(edited));
        MarkChanged();
    }
    RefreshEventsGrid();
}
