#pragma once

// The events sheet panel: one grid row per event of the current scene, conditions on the left,
// actions on the right; rows inside a collapsed folder are folded to height 0.

#include <wx/panel.h>

#include <string>
#include <vector>

class Event;
class Game;
class wxGrid;
class wxGridEvent;
class needReload;

class EditorEvents : public wxPanel {
public:
    // Does not fill the grid: call RefreshEventsGrid.
    EditorEvents(wxWindow* parent, Game* game, int sceneIndex, needReload* reload);
    ~EditorEvents() override;

    // Rebuilds the rows from the events of scene sceneIndex of game; no rows when there is none.
    void RefreshEventsGrid();

    // Per event: false when the row lies inside a collapsed folder (between a collapsed "Dossier"
    // and the "DossierFin" of the same text1, or the end of the sheet).
    static std::vector<bool> VisibleRows(const std::vector<Event>& events);
    // The plain texts of a row's two cells.
    static std::string ConditionsText(const Event& event);
    static std::string ActionsText(const Event& event);

    wxGrid* GetGrid() const { return m_grid; }

    Game* game;          // not owned; the main frame's game outlives the panel
    int sceneIndex;
    needReload* reload;  // not owned; the main frame's flags outlive the panel

private:
    void OnCellDoubleClick(wxGridEvent& event);

    wxGrid* m_grid = nullptr;
    int m_sharedWidth = 0;   // the width last shared between the two columns
};
