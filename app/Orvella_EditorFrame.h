#pragma once

// The editor's main window: the game, scene and analysis pages in a central notebook, the menus,
// tool bars and status bar, and the docked image-bank, objects and events panels. It owns the
// edited game, which never moves: the panels and the scene canvas keep its address.

#include "app/MainAuiManager.h"
#include "app/RecentList.h"
#include "model/Game.h"
#include "model/NeedReload.h"
#include "model/Scene.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/treebase.h>

#include <cstdint>
#include <string>

struct MainFrameChrome;
class EditorEvents;
class EditorImages;
class EditorObjets;
class EditorScene;
class wxBitmapButton;
class wxBookCtrlEvent;
class wxButton;
class wxCloseEvent;
class wxImageList;
class wxListCtrl;
class wxMouseEvent;
class wxNotebook;
class wxPanel;
class wxStaticLine;
class wxStaticText;
class wxStatusBar;
class wxTextCtrl;
class wxToolBar;
class wxTreeCtrl;
class wxTreeEvent;

class Orvella_EditorFrame : public wxFrame {
public:
    Orvella_EditorFrame(wxWindow* parent, Game startGame);
    ~Orvella_EditorFrame() override;

private:
    // The main-window tests reach the controls and state below through this one class of theirs.
    friend class EditorFrameProbe;

    // ---- page fill routines
    void RefreshGameLabels();
    // Rebuilds the scene tree; every scene item carries its scene's index. Forgets selectedItem.
    void RefreshSceneTree();

    // ---- file commands
    void OnNewSelected(wxCommandEvent& event);
    void OnOpenSelected(wxCommandEvent& event);
    void OnRecentFileSelected(wxCommandEvent& event);
    void OnSaveSelected(wxCommandEvent& event);
    void OnSaveAsSelected(wxCommandEvent& event);
    void OnPortableSelected(wxCommandEvent& event);
    void OnCompileSelected(wxCommandEvent& event);
    void OnConvertTQXSelected(wxCommandEvent& event);
    void OnQuitSelected(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    // Reads a project file into game. A file that cannot be read changes nothing: not the game,
    // not fileName, the title or the recent files. True when the game was read.
    bool OpenFile(const std::string& path);
    // Asks for a path (the dialog asks before replacing a file) and writes the game there. Path
    // and title change only when the write succeeded. True when the game was written.
    bool SaveAs();
    // Writes the game to fileName, or asks for one when there is none. True when written.
    bool Save();
    void LoadGameIntoEditors();
    // True when the game differs from what was last opened, saved or created.
    bool HasUnsavedChanges() const;
    // Asks whether to save unsaved changes first (Oui / Non / Annuler). True when the caller may
    // go on: nothing to save, "Non", or "Oui" followed by a successful save.
    bool ConfirmDiscardChanges();

    // ---- scene list and scene clipboard
    void SwitchEditorsToScene();
    void OnSceneTreeItemChosen(wxTreeEvent& event);
    void OnSceneTreeItemMenu(wxTreeEvent& event);
    void OnEditSceneSelected(wxCommandEvent& event);
    void OnScenePropertiesSelected(wxCommandEvent& event);
    void OnRenameSceneSelected(wxCommandEvent& event);
    void OnSceneTreeBeginLabelEdit(wxTreeEvent& event);
    void OnSceneTreeEndLabelEdit(wxTreeEvent& event);
    void OnAddSceneSelected(wxCommandEvent& event);
    void OnDeleteSceneSelected(wxCommandEvent& event);
    void OnCopySceneSelected(wxCommandEvent& event);
    void OnCutSceneSelected(wxCommandEvent& event);
    void OnPasteSceneSelected(wxCommandEvent& event);
    // Index of the scene the chosen item stands for, or -1 (no item, the root, a stale item).
    int ChosenSceneIndex() const;
    // The scene context menu over the frame; the tests override it to skip the nested menu loop.
    virtual void ShowContextMenu();

    // ---- scene-editor controls
    void OnEditModeClicked(wxCommandEvent& event);
    void OnPreviewModeClicked(wxCommandEvent& event);
    void OnPlayClicked(wxCommandEvent& event);
    void OnPauseClicked(wxCommandEvent& event);
    void OnRefreshClicked(wxCommandEvent& event);
    void OnZoomClicked(wxCommandEvent& event);
    void OnViewLeftFastClicked(wxCommandEvent& event);
    void OnViewLeftClicked(wxCommandEvent& event);
    void OnViewHomeXClicked(wxCommandEvent& event);
    void OnViewRightClicked(wxCommandEvent& event);
    void OnViewRightFastClicked(wxCommandEvent& event);
    void OnViewUpFastClicked(wxCommandEvent& event);
    void OnViewUpClicked(wxCommandEvent& event);
    void OnViewHomeYClicked(wxCommandEvent& event);
    void OnViewDownClicked(wxCommandEvent& event);
    void OnViewDownFastClicked(wxCommandEvent& event);
    void OnChooseObjectClicked(wxCommandEvent& event);
    void OnRefreshErrorListClicked(wxCommandEvent& event);
    void OnGamePropertiesClicked(wxCommandEvent& event);
    // Replaces the canvas by one of the game's window size, clamped to what a texture can hold.
    void RebuildSceneCanvas();
    // The scene canvas, built on first use: opening its GL window is the costliest part of the
    // frame, so it waits until the scene page shows or a command needs it. It then loads the
    // game's images and the current scene.
    EditorScene& Canvas();
    // The scene and analysis pages are filled the first time they show or a command needs their
    // controls, for the same reason: the frame opens faster.
    void EnsureScenePage();
    void EnsureAnalysisPage();
    // A game window dimension as a canvas can take it: 1 .. min(8192, the GL texture limit).
    static int ClampCanvasSide(int side, int limit = 8192);

    // ---- window, help and settings commands
    void OnShowImagesEditorSelected(wxCommandEvent& event);
    void OnShowObjectsEditorSelected(wxCommandEvent& event);
    void OnShowEventsEditorSelected(wxCommandEvent& event);
    void OnShowCommonToolBarSelected(wxCommandEvent& event);
    void OnShowEditorsToolBarSelected(wxCommandEvent& event);
    void OnShowSceneTestToolBarSelected(wxCommandEvent& event);
    void OnPreferencesSelected(wxCommandEvent& event);
    void OnSaveWorkspaceSelected(wxCommandEvent& event);
    void OnHelpSelected(wxCommandEvent& event);
    void OnAboutSelected(wxCommandEvent& event);
    void OnCanvasPanelRightUp(wxMouseEvent& event);

    // ---- members (windows are owned by the window tree; the pointers do not own them)
    MainAuiManager auiManager;

    wxNotebook* notebook = nullptr;
    wxPanel* gamePage = nullptr;
    wxPanel* scenePage = nullptr;
    wxPanel* analysisPage = nullptr;

    wxStaticText* gameNameCaption = nullptr;
    wxStaticText* gameNameText = nullptr;
    wxStaticText* gameAuthorCaption = nullptr;
    wxStaticText* gameAuthorText = nullptr;
    wxStaticText* windowSizeCaption = nullptr;
    wxButton* gamePropertiesButton = nullptr;
    wxTreeCtrl* sceneTree = nullptr;
    wxStaticText* firstSceneText = nullptr;
    wxStaticText* noSceneText = nullptr;
    wxStaticLine* sceneListLine = nullptr;
    wxButton* editSceneButton = nullptr;
    wxButton* scenePropertiesButton = nullptr;

    wxBitmapButton* editModeButton = nullptr;
    wxStaticText* editModeText = nullptr;
    wxBitmapButton* previewModeButton = nullptr;
    wxStaticText* previewModeText = nullptr;
    wxStaticText* refreshCaption = nullptr;
    wxBitmapButton* refreshButton = nullptr;
    wxBitmapButton* playButton = nullptr;
    wxBitmapButton* pauseButton = nullptr;
    wxStaticText* insertObjectCaption = nullptr;
    wxButton* chooseObjectButton = nullptr;
    wxStaticText* insertKeyText = nullptr;
    wxStaticText* editKeysText = nullptr;
    wxPanel* canvasPanel = nullptr;
    EditorScene* editorScene = nullptr;   // null until Canvas() first builds it
    wxBitmapButton* viewLeftFastButton = nullptr;
    wxBitmapButton* viewLeftButton = nullptr;
    wxBitmapButton* viewResetXButton = nullptr;
    wxBitmapButton* viewRightButton = nullptr;
    wxBitmapButton* viewRightFastButton = nullptr;
    wxBitmapButton* viewUpFastButton = nullptr;
    wxBitmapButton* viewUpButton = nullptr;
    wxBitmapButton* viewResetYButton = nullptr;
    wxBitmapButton* viewDownButton = nullptr;
    wxBitmapButton* viewDownFastButton = nullptr;
    wxBitmapButton* zoomButton = nullptr;

    wxBitmapButton* errorRefreshButton = nullptr;
    wxStaticText* errorListCaption = nullptr;
    wxListCtrl* errorList = nullptr;
    wxStaticText* eventFilterCaption = nullptr;
    wxTextCtrl* eventFilterText = nullptr;
    wxButton* eventFilterOkButton = nullptr;
    wxButton* eventFilterAllButton = nullptr;

    wxStatusBar* statusBar = nullptr;
    wxMenu* recentMenu = nullptr;     // owned by the file menu
    wxMenu sceneContextMenu;

    EditorImages* imagesEditor = nullptr;
    EditorObjets* objectsEditor = nullptr;
    EditorEvents* eventsEditor = nullptr;
    needReload reloadFlags;
    wxImageList* notebookImages = nullptr;    // owned by the notebook
    wxImageList* sceneTreeImages = nullptr;   // owned by the scene tree
    wxImageList* errorListImages = nullptr;   // owned by the error list, once the page is built
    Scene sceneClipboard;
    bool sceneZoomedOut = false;
    wxToolBar* commonToolBar = nullptr;
    wxToolBar* editorsToolBar = nullptr;
    wxToolBar* sceneTestToolBar = nullptr;
    RecentList recentFiles;
    wxTreeItemId selectedItem;
    std::string oldSceneName;
    std::string fileName;
    Game game;
    int sceneIndex = 0;

    void BuildGamePage();
    void BuildScenePage();
    void BuildAnalysisPage();
    void BindHandlers();
    void BuildImageLists();
    void AddPanes(const MainFrameChrome& chrome);
    void RestoreSettings();
    void ApplyCaptionColours();
    // Widens and heightens the window, within the screen, until the main page shows whole.
    void GrowToShowMainPage();
    // Shows the no-scene help text, or empties it, and lays the game page out again when it changed.
    void ShowNoSceneHint(bool shown);

    // Writes the game to path; true when it was written (the failure is logged).
    bool WriteGame(const std::string& path);
    // Records the game as what the file on disk (or a fresh game) holds.
    void MarkSaved();
    // Reloads the current scene into the preview from one copy of the game.
    void ReloadPreviewScene();
    void CreateCanvas(const wxSize& size);
    void OnNotebookPageChanged(wxBookCtrlEvent& event);
    // Keeps sceneIndex on the same scene after scene `removed` left the list (or on a valid one).
    void SceneRemovedAt(int removed);
    bool HasCurrentScene() const;
    void MoveView(float dx, float dy);
    void ShowEditorPane(wxWindow* window);
    void ShowToolBarPane(wxWindow* window);
    void SetModeControls(bool insertionShown);
    // Points the panels and the canvas (when built) at the current scene; `withImages` reloads the
    // canvas's pictures too.
    void RefreshEditors(bool withImages);
    // Runs or stops the canvas's scene test, outside edition, and sets the play and pause buttons.
    void SetPlaying(bool playing);

    std::uint64_t m_savedFingerprint = 0;
    bool m_scenePageBuilt = false;
    bool m_analysisPageBuilt = false;
};
