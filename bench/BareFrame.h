#pragma once

// The reference of the start-up benchmarks: the editor's main window without its content. It is
// built by the same calls as the editor's frame (BuildMainFrameChrome, DockMainFrame), so it has
// the same client size when it opens, icon, notebook pages and tab pictures, menus, status bar,
// tool bars and docked panes, and cannot drift from it; the panels and pages stay empty.

#include "app/FrameChrome.h"
#include "textconv/TextConvert.h"

#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>

class BareFrame : public wxFrame {
public:
    BareFrame() : wxFrame(nullptr, wxID_ANY, TR("Orvella - Nouveau jeu")) {
        const MainFrameChrome chrome = BuildMainFrameChrome(*this, m_aui, m_sceneMenu);
        DockMainFrame(m_aui, chrome, new wxPanel(this), new wxPanel(this), new wxPanel(this));
        m_aui.Update();
    }
    ~BareFrame() override { m_aui.UnInit(); }

private:
    wxAuiManager m_aui;
    wxMenu m_sceneMenu;
};
