// The main frame's chrome put together: the editor's panels docked with the shared chrome, image
// lists, event bindings and the settings it reads when built.

#include "app/Orvella_EditorFrame.h"

#include "app/FrameChrome.h"
#include "app/FrameIds.h"
#include "app/FrameImageList.h"
#include "editor/common/ResBitmap.h"
#include "editor/events/EditorEvents.h"
#include "editor/objects/EditorImages.h"
#include "editor/objects/EditorObjets.h"
#include "textconv/TextConvert.h"

#include <wx/aui/dockart.h>
#include <wx/config.h>
#include <wx/imaglist.h>
#include <wx/notebook.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

// Handlers are bound on the frame by id, not on the controls themselves. Button, tree, menu and
// notebook events climb from a control to its parents, so the frame receives them wherever the
// control sits. A binding may also be made before its control exists, which the scene and analysis
// pages rely on: they are built after the constructor has called this.
void Orvella_EditorFrame::BindHandlers() {
    using F = Orvella_EditorFrame;
    Bind(wxEVT_BUTTON, &F::OnGamePropertiesClicked, this, kIdGamePropertiesButton);
    Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, &F::OnSceneTreeBeginLabelEdit, this, kIdSceneTree);
    Bind(wxEVT_TREE_END_LABEL_EDIT, &F::OnSceneTreeEndLabelEdit, this, kIdSceneTree);
    // Activation, right click and a change of selection share one handler, so it can run twice for
    // one gesture: a double click on an unselected scene first changes the selection, then
    // activates the item.
    Bind(wxEVT_TREE_ITEM_ACTIVATED, &F::OnSceneTreeItemChosen, this, kIdSceneTree);
    Bind(wxEVT_TREE_ITEM_RIGHT_CLICK, &F::OnSceneTreeItemChosen, this, kIdSceneTree);
    Bind(wxEVT_TREE_SEL_CHANGED, &F::OnSceneTreeItemChosen, this, kIdSceneTree);
    Bind(wxEVT_TREE_ITEM_MENU, &F::OnSceneTreeItemMenu, this, kIdSceneTree);
    // The same handler also serves a menu entry bound further down, as does the one for the
    // scene's properties, so neither may rely on which control sent the event.
    Bind(wxEVT_BUTTON, &F::OnEditSceneSelected, this, kIdEditSceneButton);
    Bind(wxEVT_BUTTON, &F::OnScenePropertiesSelected, this, kIdScenePropertiesButton);
    Bind(wxEVT_BUTTON, &F::OnEditModeClicked, this, kIdEditModeButton);
    Bind(wxEVT_BUTTON, &F::OnPreviewModeClicked, this, kIdPreviewModeButton);
    Bind(wxEVT_BUTTON, &F::OnRefreshClicked, this, kIdRefreshButton);
    Bind(wxEVT_BUTTON, &F::OnPlayClicked, this, kIdPlayButton);
    Bind(wxEVT_BUTTON, &F::OnPauseClicked, this, kIdPauseButton);
    Bind(wxEVT_BUTTON, &F::OnChooseObjectClicked, this, kIdChooseObjectButton);
    Bind(wxEVT_BUTTON, &F::OnViewLeftFastClicked, this, kIdViewLeftFastButton);
    Bind(wxEVT_BUTTON, &F::OnViewLeftClicked, this, kIdViewLeftButton);
    Bind(wxEVT_BUTTON, &F::OnViewHomeXClicked, this, kIdViewResetXButton);
    Bind(wxEVT_BUTTON, &F::OnViewRightClicked, this, kIdViewRightButton);
    Bind(wxEVT_BUTTON, &F::OnViewRightFastClicked, this, kIdViewRightFastButton);
    Bind(wxEVT_BUTTON, &F::OnViewUpFastClicked, this, kIdViewUpFastButton);
    Bind(wxEVT_BUTTON, &F::OnViewUpClicked, this, kIdViewUpButton);
    Bind(wxEVT_BUTTON, &F::OnViewHomeYClicked, this, kIdViewResetYButton);
    Bind(wxEVT_BUTTON, &F::OnViewDownClicked, this, kIdViewDownButton);
    Bind(wxEVT_BUTTON, &F::OnViewDownFastClicked, this, kIdViewDownFastButton);
    Bind(wxEVT_BUTTON, &F::OnZoomClicked, this, kIdZoomButton);
    Bind(wxEVT_BUTTON, &F::OnRefreshErrorListClicked, this, kIdErrorRefreshButton);

    Bind(wxEVT_MENU, &F::OnNewSelected, this, kIdMenuNew);
    Bind(wxEVT_MENU, &F::OnOpenSelected, this, kIdMenuOpen);
    Bind(wxEVT_MENU, &F::OnSaveSelected, this, kIdMenuSave);
    Bind(wxEVT_MENU, &F::OnSaveAsSelected, this, kIdMenuSaveAs);
    Bind(wxEVT_MENU, &F::OnPortableSelected, this, kIdMenuPortable);
    Bind(wxEVT_MENU, &F::OnCompileSelected, this, kIdMenuCompile);
    Bind(wxEVT_MENU, &F::OnQuitSelected, this, kIdMenuQuit);
    Bind(wxEVT_MENU, &F::OnShowImagesEditorSelected, this, kIdMenuShowImagesEditor);
    Bind(wxEVT_MENU, &F::OnShowObjectsEditorSelected, this, kIdMenuShowObjectsEditor);
    Bind(wxEVT_MENU, &F::OnShowEventsEditorSelected, this, kIdMenuShowEventsEditor);
    Bind(wxEVT_MENU, &F::OnShowCommonToolBarSelected, this, kIdMenuShowCommonToolBar);
    Bind(wxEVT_MENU, &F::OnShowEditorsToolBarSelected, this, kIdMenuShowEditorsToolBar);
    Bind(wxEVT_MENU, &F::OnShowSceneTestToolBarSelected, this, kIdMenuShowSceneTestToolBar);
    Bind(wxEVT_MENU, &F::OnConvertTQXSelected, this, kIdMenuConvertTQX);
    Bind(wxEVT_MENU, &F::OnPreferencesSelected, this, kIdMenuPreferences);
    Bind(wxEVT_MENU, &F::OnSaveWorkspaceSelected, this, kIdMenuSaveWorkspace);
    Bind(wxEVT_MENU, &F::OnHelpSelected, this, kIdMenuHelp);
    Bind(wxEVT_MENU, &F::OnAboutSelected, this, kIdMenuAbout);
    Bind(wxEVT_MENU, &F::OnEditSceneSelected, this, kIdMenuEditScene);
    Bind(wxEVT_MENU, &F::OnScenePropertiesSelected, this, kIdMenuSceneProperties);
    Bind(wxEVT_MENU, &F::OnRenameSceneSelected, this, kIdMenuRenameScene);
    Bind(wxEVT_MENU, &F::OnAddSceneSelected, this, kIdMenuAddScene);
    Bind(wxEVT_MENU, &F::OnDeleteSceneSelected, this, kIdMenuDeleteScene);
    Bind(wxEVT_MENU, &F::OnCopySceneSelected, this, kIdMenuCopyScene);
    Bind(wxEVT_MENU, &F::OnCutSceneSelected, this, kIdMenuCutScene);
    Bind(wxEVT_MENU, &F::OnPasteSceneSelected, this, kIdMenuPasteScene);

    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &F::OnNotebookPageChanged, this, kIdNotebook);
    // The dock manager lays the frame out on every resize before this runs; not skipping the event
    // spares the frame's own second layout of every pane.
    Bind(wxEVT_SIZE, [](wxSizeEvent&) {});
    // Closing from the window's own button and from the Quit entry both end here, since
    // OnQuitSelected only calls Close.
    Bind(wxEVT_CLOSE_WINDOW, &F::OnClose, this);
    // One handler covers a run of ids, and both ends of the range are included, hence the minus
    // one: with 5 entries the ids run from kFirstId to kFirstId + 4. OnRecentFileSelected
    // subtracts kFirstId to get the entry back.
    Bind(wxEVT_MENU, &F::OnRecentFileSelected, this, RecentList::kFirstId,
         RecentList::kFirstId + RecentList::kMaxEntries - 1);
    // The scene-test tools carry the scene page buttons' ids: they work whether the buttons show or not.
    Bind(wxEVT_TOOL, &F::OnRefreshClicked, this, kIdRefreshButton);
    // A toolbar click is a different event type from a button click, so sharing the id is not
    // enough and each tool needs a binding of its own.
    Bind(wxEVT_TOOL, &F::OnPlayClicked, this, kIdPlayButton);
    Bind(wxEVT_TOOL, &F::OnPauseClicked, this, kIdPauseButton);
}

void Orvella_EditorFrame::BuildImageLists() {
    // The order of the names fixes the image indexes: jeueditor.png is 0, which RefreshSceneTree
    // gives to the root, and sceneeditor.png is 1. AssignImageList hands the list to the tree,
    // which deletes it; the member is only a way to reach it and must not be deleted here.
    sceneTreeImages = FrameImageList({"jeueditor.png", "sceneeditor.png"});
    sceneTree->AssignImageList(sceneTreeImages);
}

// Each panel keeps working on the frame's own `game` and `reloadFlags` through their addresses.
// Commands that change the game therefore assign into that member and never put another object in
// its place.
void Orvella_EditorFrame::AddPanes(const MainFrameChrome& chrome) {
    // The panels start on the default game; LoadGameIntoEditors hands them the real one.
    imagesEditor = new EditorImages(this, &game, &reloadFlags);
    objectsEditor = new EditorObjets(this, &game, 0, &reloadFlags);
    eventsEditor = new EditorEvents(this, &game, 0, &reloadFlags);
    DockMainFrame(auiManager, chrome, imagesEditor, objectsEditor, eventsEditor);
}

// Needs the panes from AddPanes and the recent menu already attached: a saved layout is applied to
// panes the manager knows, and the last step before the colours looks one of them up.
void Orvella_EditorFrame::RestoreSettings() {
    wxConfigBase* config = wxConfigBase::Get();
    wxString perspective;
    config->Read(wxS("/Workspace/Actuel"), &perspective);
    // The one Update below lays the restored panes out.
    if (!perspective.empty()) auiManager.LoadPerspective(perspective, false);
    // The screens may have changed since the layout was saved.
    auiManager.KeepFloatingPanesOnScreen();
    // After the saved layout, which may be older than this least width: the tree root shows whole.
    auiManager.GetPane(objectsEditor).MinSize(objectsEditor->GetMinSize());

    if (config->Exists(wxS("/Couleurs"))) ApplyCaptionColours();

    // `path` is declared inside the loop, so a key that is missing gives an empty string and not
    // the path of the entry before it. OpenFile writes the same keys in the same order, newest
    // first.
    for (int i = 0; i < RecentList::kMaxEntries; ++i) {
        wxString path;
        config->Read(wxString::Format(wxS("/Recent/%d"), i), &path);
        recentFiles.AppendEntry(path);
    }
    auiManager.Update();
    auiManager.ReshowFloatingPanesWhenFrameAppears();
}

// Called only when the configuration has a /Couleurs entry or group; otherwise the manager keeps
// the art it already has. The Update at the end of RestoreSettings then draws with the new
// colours.
void Orvella_EditorFrame::ApplyCaptionColours() {
    wxConfigBase* config = wxConfigBase::Get();
    auto* art = new wxAuiDefaultDockArt();
    // A missing component keeps the value read before it (120 before the first).
    long r = 120, g = 120, b = 120;
    const struct {
        const char* key;
        int setting;
    } kColours[] = {
        {"A1", wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR},
        {"A2", wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR},
        {"I1", wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR},
        {"I2", wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR},
    };
    // The three components live outside the loop and carry over from one colour to the next. If A1
    // is 10, 20, 30 and A2 has only its V key, at 40, then A2 becomes 10, 40, 30. Changing the
    // order of the table changes such results.
    for (const auto& c : kColours) {
        const wxString base = wxS("/Couleurs/") + wxString::FromAscii(c.key);
        config->Read(base + wxS("R"), &r);
        config->Read(base + wxS("V"), &g);
        config->Read(base + wxS("B"), &b);
        // Only the low eight bits of a stored number count: 300 becomes 44 and -1 becomes 255.
        art->SetColour(c.setting, wxColour(static_cast<unsigned char>(r & 0xFF), static_cast<unsigned char>(g & 0xFF),
                                           static_cast<unsigned char>(b & 0xFF)));
    }
    // The manager takes ownership of the art provider and deletes it, so it must come from new and
    // is not freed here.
    auiManager.SetArtProvider(art);
}
