#pragma once

// The main frame's chrome: its size when it opens, icon, central notebook and pages, menu bar,
// status bar, tool bars, scene context menu and its seven docked panes. Free functions, so that a
// frame without the editor's content (the start-up benchmark's reference frame) is built by the
// same code and carries exactly the same chrome.

#include <wx/aui/framemanager.h>
#include <wx/gdicmn.h>

class wxFrame;
class wxMenu;
class wxMenuBar;
class wxNotebook;
class wxPanel;
class wxStatusBar;
class wxToolBar;
class wxWindow;

// The main window's client size when it opens (the editor then grows it if its main page needs more).
wxSize MainFrameClientSize();

// What BuildMainFrameChrome made; every window belongs to the frame.
struct MainFrameChrome {
    wxNotebook* notebook = nullptr;
    wxPanel* gamePage = nullptr;       // the three pages are empty: the caller fills them
    wxPanel* scenePage = nullptr;
    wxPanel* analysisPage = nullptr;
    wxMenu* recentMenu = nullptr;      // the empty "Récemment ouvert" submenu
    wxStatusBar* statusBar = nullptr;
    wxToolBar* commonToolBar = nullptr;
    wxToolBar* editorsToolBar = nullptr;
    wxToolBar* sceneTestToolBar = nullptr;
};

// Makes `frame` a main window without content: `aui` manages it, it takes the opening client size
// and the icon, gets the notebook with its three named pages and their tab pictures, the menus,
// the status bar and the tool bars, and is centred; `sceneMenu` receives the scene context menu.
// Nothing is docked yet: see DockMainFrame.
MainFrameChrome BuildMainFrameChrome(wxFrame& frame, wxAuiManager& aui, wxMenu& sceneMenu);

// Docks the three tool bars, the image-bank, objects and events panels and the notebook, and sets
// the dock manager's flags. The caller updates the manager once everything is in place.
void DockMainFrame(wxAuiManager& aui, const MainFrameChrome& chrome, wxWindow* imagesPanel, wxWindow* objectsPanel,
                   wxWindow* eventsPanel);

// "&Fichier", "&Editeurs", "O&utils", "&Options", "&Aide". `recentMenu` receives the empty
// "Récemment ouvert" submenu, which the file menu owns.
wxMenuBar* CreateMainMenuBar(wxMenu*& recentMenu);

// The two-field status bar, installed on the frame.
wxStatusBar* CreateMainStatusBar(wxFrame* frame);

// Edit, properties, rename, add, delete, copy, cut and paste of a scene.
void FillSceneContextMenu(wxMenu& menu);

enum class MainToolBar { Common, Editors, SceneTest };

// A filled and realized tool bar. Its tools carry the ids of the menu items or buttons whose
// commands they run.
wxToolBar* CreateMainToolBar(wxWindow* parent, MainToolBar which);

// The docking settings of the pane named "TC", "TE", "TT" (tool bars), "EBI", "EO", "EE" (panels)
// or "EP" (the notebook); `frame` scales the panels' best sizes to its screen.
wxAuiPaneInfo MainPaneInfo(const wxString& name, const wxWindow* frame);

// Floating, active pane and transparent dragging hints.
int MainAuiFlags();
