#pragma once

// The events sheet panel: one grid row per event of the current scene, conditions on the left,
// actions on the right, and a last row inviting a new event; rows inside a collapsed folder are
// folded to height 0.

#include <wx/panel.h>

#include <string>
#include <vector>

class Event;
class Game;
class wxDC;
class wxGrid;
class wxGridEvent;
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
    // The plain texts of a row's two cells.
    static std::string ConditionsText(const Event& event);
    static std::string ActionsText(const Event& event);

    wxGrid* GetGrid() const { return m_grid; }

    Game* game;          // not owned; the main frame's game outlives the panel
    int sceneIndex;
    needReload* reload;  // not owned; the main frame's flags outlive the panel
    int selectedRow = 0;     // grid row last clicked; kept across refreshes and scene switches
    int selectedColumn = 0;  // 0 conditions, 1 actions

private:
    void OnCellDoubleClick(wxGridEvent& event);
    // What the grid's automatic sizing would make the row's height, without measuring every text.
    int FittedRowHeight(int row, wxDC& dc, int lineHeight) const;

    wxGrid* m_grid = nullptr;
    int m_lineHeight = 0;   // one line of a cell or a row label, once measured
};
