#pragma once

// The window of a floating pane. The toolkit's own one follows its moves only while they are slow
// (it skips every move of more than three pixels, and under X11 a dragged window moves by more
// than that at once), so a pane dragged back over the main window never showed where it would
// dock and never docked. This one reports every move made with the left button down to its
// manager, and the release that ends it; a double click on its title docks the pane back.

// framemanager.h first: floatpane.h does not stand on its own.
#include <wx/aui/framemanager.h>
#include <wx/aui/floatpane.h>

class MainAuiManager;
typedef struct _GtkGesture GtkGesture;

class FloatingPaneFrame : public wxAuiFloatingFrame {
public:
    FloatingPaneFrame(wxWindow* parent, MainAuiManager* owner, const wxAuiPaneInfo& pane);
    ~FloatingPaneFrame() override;

    // Above the client area, inside the frame: the title bar. `screen` is in screen pixels.
    bool IsOnTitle(const wxPoint& screen) const;
    // A double click at `screen`: on the title, the pane docks back (after the event, since the
    // dock removes this window).
    void OnDoubleClick(const wxPoint& screen);

private:
    void OnMove(wxMoveEvent& event);
    void OnIdle(wxIdleEvent& event);

    MainAuiManager* m_owner;    // not owned; the main frame's manager outlives its floating panes
    wxWindow* m_pane;           // not owned; the pane's window, which the manager hands back
    GtkGesture* m_clicks = nullptr;   // owned by the GTK window, released with it
    bool m_dragging = false;    // a move with the left button down was reported
    wxSize m_lastSize;          // at the last move
};
