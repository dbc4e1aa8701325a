#pragma once

// The main frame's chrome: its menu bar, status bar, tool bars, scene context menu and the settings
// of its seven docked panes. Free functions, so that a frame without the editor's content (the
// start-up benchmark's reference frame) carries exactly the same chrome.

#include <wx/aui/framemanager.h>

class wxFrame;
class wxMenu;
class wxMenuBar;
class wxStatusBar;
class wxToolBar;
class wxWindow;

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
