/*
 * Extends the docking manager so that floating panes can return to a dock, fit the screen area and
 * show again after the frame is mapped. For a frame not yet on screen,
 * ReshowFloatingPanesWhenFrameAppears connects a GTK handler; it calls OnFrameAppeared, which
 * disconnects it and queues ReshowFloatingPanes. m_frameMapped holds that handler's id, and
 * m_shownHint follows the hint calls.
 */
#include "app/MainAuiManager.h"

#include "app/FloatingPaneFrame.h"
#include "app/FrameChrome.h"

#include <gtk/gtk.h>
#include <wx/display.h>

#include <algorithm>

namespace {

extern "C" gboolean OnFrameMapped(GtkWidget*, GdkEvent*, gpointer data) {
    static_cast<MainAuiManager*>(data)->OnFrameAppeared();
    // FALSE lets the event go on to its other handlers.
    return FALSE;
}

}  // namespace

MainAuiManager::~MainAuiManager() {
    // The handler carries this manager as its data, so it must not outlive it.
    if (m_frameMapped != 0 && GetManagedWindow() != nullptr)
        g_signal_handler_disconnect(GetManagedWindow()->GetHandle(), m_frameMapped);
}

wxAuiFloatingFrame* MainAuiManager::CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) {
    return new FloatingPaneFrame(parent, this, pane);
}

void MainAuiManager::DockBack(wxWindow* window) {
    wxAuiPaneInfo& pane = GetPane(window);
    if (!pane.IsOk() || !pane.IsFloating())
        return;
    // With no side remembered, just the four dock fields come from the default settings; the
    // pane's other settings stay.
    if (pane.dock_direction == wxAUI_DOCK_NONE) {
        const wxAuiPaneInfo home = MainPaneInfo(pane.name, GetManagedWindow());
        pane.dock_direction = home.dock_direction;
        pane.dock_layer = home.dock_layer;
        pane.dock_row = home.dock_row;
        pane.dock_pos = home.dock_pos;
    }
    pane.Dock();
    Update();
}

wxRect MainAuiManager::FitInside(const wxRect& rect, const wxRect& area) {
    wxRect fitted(rect.GetPosition(), wxSize(std::min(rect.width, area.width), std::min(rect.height, area.height)));
    // GetRight() is the last column inside, hence the + 1: in an area from 0, 1920 wide, a 300
    // wide rectangle at 1800 moves to 1919 + 1 - 300 = 1620. The size is cut down first because
    // std::clamp needs an upper bound no lower than the lower one.
    fitted.x = std::clamp(fitted.x, area.x, area.GetRight() + 1 - fitted.width);
    fitted.y = std::clamp(fitted.y, area.y, area.GetBottom() + 1 - fitted.height);
    return fitted;
}

void MainAuiManager::KeepFloatingPanesOnScreen() {
    wxAuiPaneInfoArray& panes = GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i) {
        wxAuiPaneInfo& pane = panes.Item(i);
        if (!pane.IsFloating() || pane.floating_pos == wxDefaultPosition)
            continue;   // the toolkit places a pane without a position itself
        wxSize size = pane.floating_size;
        if (size.x <= 0 || size.y <= 0)
            size = pane.best_size.IsFullySpecified() ? pane.best_size : pane.window->GetBestSize();
        const wxRect rect(pane.floating_pos, size);
        int screen = wxDisplay::GetFromPoint(rect.GetPosition() + rect.GetSize() / 2);
        if (screen == wxNOT_FOUND)
            screen = wxDisplay::GetFromWindow(GetManagedWindow());
        const wxRect area = wxDisplay(screen == wxNOT_FOUND ? 0u : static_cast<unsigned>(screen)).GetClientArea();
        const wxRect fitted = FitInside(rect, area);
        pane.floating_pos = fitted.GetPosition();
        // A default size that already fits stays default, leaving the choice to the toolkit.
        if (fitted.GetSize() != size || pane.floating_size != wxDefaultSize)
            pane.floating_size = fitted.GetSize();
    }
}

void MainAuiManager::ReshowFloatingPanesWhenFrameAppears() {
    wxWindow* frame = GetManagedWindow();
    // A handler already waiting is kept, so repeated calls connect one at most.
    if (frame == nullptr || m_frameMapped != 0)
        return;
    if (frame->IsShownOnScreen()) {
        ReshowFloatingPanes();
        return;
    }
    m_frameMapped = g_signal_connect(frame->GetHandle(), "map-event", G_CALLBACK(OnFrameMapped), this);
}

void MainAuiManager::OnFrameAppeared() {
    if (m_frameMapped == 0)
        return;
    g_signal_handler_disconnect(GetManagedWindow()->GetHandle(), m_frameMapped);
    m_frameMapped = 0;
    // After the event: the window manager is still taking the frame in.
    CallAfter([this] { ReshowFloatingPanes(); });
}

void MainAuiManager::ReshowFloatingPanes() {
    wxAuiPaneInfoArray& panes = GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i) {
        const wxAuiPaneInfo& pane = panes.Item(i);
        if (pane.IsFloating() && pane.frame != nullptr && pane.frame->IsShown()) {
            // Show does nothing on a window already shown, so it is hidden first to be mapped
            // anew.
            pane.frame->Hide();
            pane.frame->Show();
        }
    }
}

void MainAuiManager::ShowHint(const wxRect& rect) {
    wxAuiManager::ShowHint(rect);
    m_shownHint = rect;
}

void MainAuiManager::HideHint() {
    wxAuiManager::HideHint();
    m_shownHint = wxRect();
}
