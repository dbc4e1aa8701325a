#include "app/FloatingPaneFrame.h"

#include "app/MainAuiManager.h"

#include <gtk/gtk.h>
#include <wx/utils.h>

namespace {

// The toolkit draws the title of a floating pane itself and hands no click on it to wx: a gesture
// watching the GTK window before its children sees them. It claims nothing, so the title still
// drags the window.
extern "C" void OnTitlePressed(GtkGestureMultiPress* gesture, gint presses, gdouble, gdouble, gpointer data) {
    if (presses != 2)
        return;
    const GdkEvent* event = gtk_gesture_get_last_event(
        GTK_GESTURE(gesture), gtk_gesture_single_get_current_sequence(GTK_GESTURE_SINGLE(gesture)));
    gdouble x = 0, y = 0;
    if (event == nullptr || !gdk_event_get_root_coords(event, &x, &y))
        return;
    static_cast<FloatingPaneFrame*>(data)->OnDoubleClick(wxPoint(static_cast<int>(x), static_cast<int>(y)));
}

bool LeftButtonDown() { return wxGetMouseState().LeftIsDown(); }

}  // namespace

FloatingPaneFrame::FloatingPaneFrame(wxWindow* parent, MainAuiManager* owner, const wxAuiPaneInfo& pane)
    : wxAuiFloatingFrame(parent, owner, pane), m_owner(owner), m_pane(pane.window) {
    // Bound after the toolkit's table, so these run first.
    Bind(wxEVT_MOVE, &FloatingPaneFrame::OnMove, this);
    Bind(wxEVT_IDLE, &FloatingPaneFrame::OnIdle, this);

    GtkWidget* widget = static_cast<GtkWidget*>(GetHandle());
    m_clicks = gtk_gesture_multi_press_new(widget);
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(m_clicks), GDK_BUTTON_PRIMARY);
    gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(m_clicks), GTK_PHASE_CAPTURE);
    g_signal_connect(m_clicks, "pressed", G_CALLBACK(OnTitlePressed), this);
    g_object_set_data_full(G_OBJECT(widget), "orvella-title-clicks", m_clicks, g_object_unref);
}

FloatingPaneFrame::~FloatingPaneFrame() { g_signal_handlers_disconnect_by_data(m_clicks, this); }

bool FloatingPaneFrame::IsOnTitle(const wxPoint& screen) const {
    const wxRect frame = GetScreenRect();
    const int clientTop = ClientToScreen(wxPoint(0, 0)).y;
    return frame.Contains(screen) && screen.y < clientTop;
}

void FloatingPaneFrame::OnDoubleClick(const wxPoint& screen) {
    if (!IsOnTitle(screen))
        return;
    wxWindow* pane = m_pane;
    MainAuiManager* owner = m_owner;
    owner->CallAfter([owner, pane] { owner->DockBack(pane); });
}

void FloatingPaneFrame::OnMove(wxMoveEvent& event) {
    // A move that changes the size is a resize from a left or top edge: no dock for that.
    const bool resized = GetSize() != m_lastSize;
    m_lastSize = GetSize();
    if (!LeftButtonDown() || (resized && !m_dragging)) {
        event.Skip();
        return;
    }
    if (!m_dragging) {
        m_dragging = true;
        OnMoveStart();
    }
    OnMoving(GetRect(), wxALL);
}

void FloatingPaneFrame::OnIdle(wxIdleEvent& event) {
    event.Skip();
    if (!m_dragging)
        return;
    if (LeftButtonDown()) {
        event.RequestMore();
        return;
    }
    m_dragging = false;
    OnMoveFinished();   // may dock the pane, which destroys this window after the event
}
