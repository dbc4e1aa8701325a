#pragma once

// The events sheet panel: one grid row per event of the current scene, conditions on the left,
// actions on the right, and a last row inviting a new event; beside it the template and help
// buttons. A right click opens the context menu, a double click edits the clicked cell. Rows inside
// a collapsed folder are folded to height 0.

#include "editor/events/EventsGrid.h"
#include "editor/events/wxGridImageRenderer.h"
#include "model/Event.h"

#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/panel.h>

#include <functional>
#include <string>
#include <vector>

class Game;
class Scene;
class wxBitmapButton;

class EventsGridTable;
class wxKeyEvent;
class wxMouseEvent;
class wxStaticLine;
class needReload;

class EditorEvents : public wxPanel {
public:
    // Does not fill the grid: call RefreshEventsGrid.
    EditorEvents(wxWindow* parent, Game* game, int sceneIndex, needReload* reload);
    ~EditorEvents() override;

    // Rebuilds the rows from the events of scene sceneIndex of game, plus the last row; no row at
    // all when there is no such scene. Changes nothing in the model.
    void RefreshEventsGrid();

    // Per event: the running fold flag the row's cells are drawn with. A collapsed "Dossier" sets it,
    // any "DossierFin" row is drawn with it and then clears it, whatever its name.
    static std::vector<bool> FoldFlags(const std::vector<Event>& events);
    // Per event: false when the row is folded away. Every collapsed "Dossier" pushes its name; a
    // "DossierFin" removes every pushed entry of its own name; any other row is hidden while some
    // entry remains. Folder start and end rows are never hidden.
    static std::vector<bool> VisibleRows(const std::vector<Event>& events);
    // The width given to each of the two columns for a panel this wide.
    static int ColumnWidth(int panelWidth);

    wxGrid* GetGrid() const { return eventsGrid; }

    // The menu and button identifiers, for the handlers' bindings and for tests.
    enum : int {
        ID_INSERT_EVENT = wxID_HIGHEST + 1401,
        ID_INSERT_COMMENT,
        ID_INSERT_FOLDER,
        ID_DELETE_EVENT,
        ID_DELETE_CONDITIONS,
        ID_DELETE_ACTIONS,
        ID_COPY,
        ID_CUT,
        ID_PASTE_BEFORE,
        ID_PASTE_AFTER,
    };

    Game* game;               // not owned; the main frame's game outlives the panel
    needReload* reloadFlags;  // not owned; the main frame's flags outlive the panel
    int sceneIndex;
    int selectedRow = 0;      // grid row last clicked; kept across refreshes and scene switches
    int selectedColumn = 0;   // 0 conditions, 1 actions
    Event eventClipboard;     // the event copied or cut, shared by every scene

    // Owned by contextMenu; the four delete/copy/cut items follow the kind of the right-clicked row.
    wxMenuItem* insertCommentItem = nullptr;
    wxMenuItem* deleteConditionsItem = nullptr;
    wxMenuItem* deleteEventItem = nullptr;
    wxMenuItem* copyEventItem = nullptr;
    wxBitmapButton* templateButton = nullptr;
    wxMenu contextMenu;
    wxMenuItem* deleteActionsItem = nullptr;
    wxBitmapButton* helpButton = nullptr;
    wxMenuItem* cutEventItem = nullptr;
    wxStaticLine* separatorLine = nullptr;
    EventsGrid* eventsGrid = nullptr;

    // When set, shows the context menu instead of popping it up under the mouse (tests).
    std::function<void(wxMenu&)> showContextMenu;

    // The commands, bound by the constructor; public so the sheet can be driven like a user would.
    void OnGridCellRightClick(wxGridEvent& event);
    void OnGridCellLeftDClick(wxGridEvent& event);
    void OnTemplateButtonClick(wxCommandEvent& event);
    void OnInsertEventSelected(wxCommandEvent& event);
    void OnInsertCommentSelected(wxCommandEvent& event);
    void OnInsertFolderSelected(wxCommandEvent& event);
    void OnDeleteEventSelected(wxCommandEvent& event);
    void OnDeleteConditionsSelected(wxCommandEvent& event);
    void OnDeleteActionsSelected(wxCommandEvent& event);
    void OnCopySelected(wxCommandEvent& event);
    void OnCutSelected(wxCommandEvent& event);
    void OnPasteBeforeSelected(wxCommandEvent& event);
    void OnPasteAfterSelected(wxCommandEvent& event);

private:
    void BuildContextMenu();
    void OnGridKeyDown(wxKeyEvent& event);
    void OnGridMouseMove(wxMouseEvent& event);
    // Takes the pointer's sentences away; they come back when the pointer reaches another cell
    // than `stay` (so a click does not bring back the tip it hid).
    void HideTip(const wxGridCellCoords& stay = wxGridNoCellCoords);
    // The cell under a point of the grid's cell window.
    wxGridCellCoords CellAt(const wxPoint& inGridWindow) const;
    // The current scene, or null when the index names none.
    Scene* CurrentScene() const;
    // The contents the last refresh showed for this event at `place`, or one row off; else null.
    std::shared_ptr<const wxGridImageRenderer::Contents> ShownContents(const Event& event, size_t place) const;
    // The contents of the event at `place` of the sheet the grid shows (the table's maker).
    std::shared_ptr<const wxGridImageRenderer::Contents> MakeContents(size_t place);
    // Where an inserted row goes: at the selected row, or after the last event.
    std::vector<Event>::iterator InsertionPlace(Scene& scene) const;
    void PasteAt(int place);
    // As CurrentScene, but a missing scene is reported in a warning box.
    Scene* CheckedScene() const;
    void MarkChanged();
    // The event of the row a context-menu command acts on; when the row shows none, `refusal` goes
    // to the status bar, the sheet is refreshed and the result is null.
    Event* CommandRow(const char* refusal);

    int m_lineHeight = 0;   // one line of a cell or a row label, once measured
    EventCellContents m_cellContents;
    EventsGridTable* m_table = nullptr;   // owned by the grid
    wxGridCellCoords m_tipCell;           // the cell whose sentences the tooltip shows
};
