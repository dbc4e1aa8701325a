#pragma once

// What every main window has, without the editor's content: the editor's own menus, status bar,
// tool bars and pane settings (from the same functions), with empty panels for the docked editors
// and empty notebook pages. The reference of the start-up benchmarks.

#include "app/FrameChrome.h"
#include "editor/common/TextConvert.h"

#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/toolbar.h>

class BareFrame : public wxFrame {
public:
    // The editor's first client size by default; a benchmark may give the size the editor's
    // window ended at, so both paint as much.
    explicit BareFrame(wxSize clientSize = wxSize(850, 700)) : wxFrame(nullptr, wxID_ANY, TR("Orvella - Nouveau jeu")) {
        m_aui.SetManagedWindow(this);
        SetClientSize(clientSize);
        auto* notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxSize(776, 567));
        for (const char* page : {"Editeur du jeu", "Editeur de scènes", "Analyse de la scène"})
            notebook->AddPage(new wxPanel(notebook), TR(page));
        wxMenu* recentMenu = nullptr;
        SetMenuBar(CreateMainMenuBar(recentMenu));
        CreateMainStatusBar(this);
        FillSceneContextMenu(m_sceneMenu);
        Centre(wxBOTH);
        const struct {
            const char* name;
            MainToolBar which;
        } kToolBars[] = {{"TC", MainToolBar::Common}, {"TE", MainToolBar::Editors}, {"TT", MainToolBar::SceneTest}};
        for (const auto& t : kToolBars)
            m_aui.AddPane(CreateMainToolBar(this, t.which), MainPaneInfo(wxString::FromUTF8(t.name), this));
        for (const char* name : {"EBI", "EO"})
            m_aui.AddPane(new wxPanel(this), MainPaneInfo(wxString::FromUTF8(name), this));
        m_aui.AddPane(notebook, MainPaneInfo(wxS("EP"), this));
        m_aui.AddPane(new wxPanel(this), MainPaneInfo(wxS("EE"), this));
        m_aui.SetFlags(MainAuiFlags());
        m_aui.Update();
    }
    ~BareFrame() override { m_aui.UnInit(); }

private:
    wxAuiManager m_aui;
    wxMenu m_sceneMenu;
};
