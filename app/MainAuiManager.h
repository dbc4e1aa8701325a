#pragma once

// The main frame's docking manager: the toolkit's, with floating panes that dock back when dragged
// onto an edge of the frame or double-clicked on their title, and saved layouts kept on screen.

#include <wx/aui/framemanager.h>

class MainAuiManager : public wxAuiManager {
public:
    MainAuiManager() = default;
    ~MainAuiManager() override;

    wxAuiFloatingFrame* CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) override;

    // Docks the floating pane of `window` where it was docked last (its default side when it never
    // was) and lays the frame out. A pane that is not floating is left alone.
    void DockBack(wxWindow* window);

    // Moves every floating pane that a saved layout put off the screens back onto the screen that
    // holds its centre, or the frame's; one larger than the screen shrinks to it. Call after
    // LoadPerspective and before Update.
    void KeepFloatingPanesOnScreen();
    // The largest part of `rect` that fits inside `area`, moved the least.
    static wxRect FitInside(const wxRect& rect, const wxRect& area);

    // Some window managers read a window's tie to its parent when it first shows: a floating pane
    // restored before the frame appeared would stay below the frame for good. The floating panes
    // show again, once, when the frame first appears on screen.
    void ReshowFloatingPanesWhenFrameAppears();
    void ReshowFloatingPanes();
    // The frame's first appearance (a GTK signal handler calls it).
    void OnFrameAppeared();

    void ShowHint(const wxRect& rect) override;
    void HideHint() override;
    // Where the docking hint shows now; empty when none does.
    const wxRect& ShownHint() const { return m_shownHint; }

private:
    wxRect m_shownHint;
    unsigned long m_frameMapped = 0;   // the GTK handler waiting for the frame to appear, or 0
};
