#pragma once

// The main-window tests' one way into the frame's private part: the state they check or set up,
// the commands they run without a user gesture, and the controls they look at, each by name.
// Everything else of the frame the tests reach as any caller would: its events and window tree.

#include "app/Orvella_EditorFrame.h"

#include <string>

class EditorFrameProbe {
public:
    explicit EditorFrameProbe(Orvella_EditorFrame& frame) : m_frame(frame) {}

    static int ClampCanvasSide(int side, int limit) { return Orvella_EditorFrame::ClampCanvasSide(side, limit); }

    // ---- state
    Game& EditedGame() { return m_frame.game; }
    const std::string& FileName() const { return m_frame.fileName; }
    int SceneIndex() const { return m_frame.sceneIndex; }
    void SetSceneIndex(int index) { m_frame.sceneIndex = index; }
    bool SceneZoomedOut() const { return m_frame.sceneZoomedOut; }
    const RecentList& RecentFiles() const { return m_frame.recentFiles; }
    const Scene& SceneClipboard() const { return m_frame.sceneClipboard; }
    wxTreeItemId SelectedItem() const { return m_frame.selectedItem; }
    const std::string& NameBeforeRename() const { return m_frame.oldSceneName; }
    bool HasUnsavedChanges() const { return m_frame.HasUnsavedChanges(); }

    // ---- commands
    bool OpenFile(const std::string& path) { return m_frame.OpenFile(path); }
    bool Save() { return m_frame.Save(); }
    void RefreshSceneTree() { m_frame.RefreshSceneTree(); }
    void EnsureScenePage() { m_frame.EnsureScenePage(); }
    void EnsureAnalysisPage() { m_frame.EnsureAnalysisPage(); }
    // The scene tree's in-place rename, as the tree reports its start and end.
    void BeginRename(wxTreeEvent& event) { m_frame.OnSceneTreeBeginLabelEdit(event); }
    void EndRename(wxTreeEvent& event) { m_frame.OnSceneTreeEndLabelEdit(event); }

    // ---- the scene canvas: built on first call, or null until then
    EditorScene& Canvas() { return m_frame.Canvas(); }
    EditorScene* CanvasIfBuilt() const { return m_frame.editorScene; }

    // ---- panes, pages and controls (null until their page is built)
    MainAuiManager& Panes() { return m_frame.auiManager; }
    wxToolBar* CommonToolBar() const { return m_frame.commonToolBar; }
    wxToolBar* EditorsToolBar() const { return m_frame.editorsToolBar; }
    wxToolBar* SceneTestToolBar() const { return m_frame.sceneTestToolBar; }
    EditorImages* ImagesEditor() const { return m_frame.imagesEditor; }
    EditorObjets* ObjectsEditor() const { return m_frame.objectsEditor; }
    EditorEvents* EventsEditor() const { return m_frame.eventsEditor; }
    wxNotebook* Notebook() const { return m_frame.notebook; }
    wxImageList* NotebookImages() const { return m_frame.notebookImages; }

    wxPanel* GamePage() const { return m_frame.gamePage; }
    wxStaticText* GameNameText() const { return m_frame.gameNameText; }
    wxTreeCtrl* SceneTree() const { return m_frame.sceneTree; }
    wxImageList* SceneTreeImages() const { return m_frame.sceneTreeImages; }
    wxStaticText* NoSceneText() const { return m_frame.noSceneText; }
    wxStaticLine* SceneListLine() const { return m_frame.sceneListLine; }
    wxButton* EditSceneButton() const { return m_frame.editSceneButton; }
    wxButton* ScenePropertiesButton() const { return m_frame.scenePropertiesButton; }

    wxPanel* ScenePage() const { return m_frame.scenePage; }
    wxPanel* CanvasPanel() const { return m_frame.canvasPanel; }
    wxBitmapButton* PlayButton() const { return m_frame.playButton; }
    wxBitmapButton* PauseButton() const { return m_frame.pauseButton; }
    wxBitmapButton* RefreshButton() const { return m_frame.refreshButton; }
    wxBitmapButton* ViewUpButton() const { return m_frame.viewUpButton; }
    wxBitmapButton* ZoomButton() const { return m_frame.zoomButton; }
    wxStaticText* InsertObjectCaption() const { return m_frame.insertObjectCaption; }
    wxButton* ChooseObjectButton() const { return m_frame.chooseObjectButton; }
    wxStaticText* InsertKeyText() const { return m_frame.insertKeyText; }
    wxStaticText* EditKeysText() const { return m_frame.editKeysText; }

    wxListCtrl* ErrorList() const { return m_frame.errorList; }
    wxImageList* ErrorListImages() const { return m_frame.errorListImages; }

private:
    Orvella_EditorFrame& m_frame;
};
