// The scene page's controls around the scene canvas, the error list of the analysis page and the
// game properties command.

#include "app/Orvella_EditorFrame.h"

#include "app/FrameIds.h"
#include "editor/choosers/ChoixObjet.h"
#include "editor/common/ResBitmap.h"
#include "editor/dialogs/EditPropJeu.h"
#include "editor/dialogs/MessagePlus.h"
#include "editor/scene/EditorScene.h"
#include "model/ErrorReport.h"
#include "textconv/TextConvert.h"

#include <SFML/Graphics/Texture.hpp>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/config.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

// The single-precision value nearest to 2/3: one zoom step out shows 1.5 times as much.
constexpr float kZoomOut = 0.6666667f;
constexpr float kZoomIn = 1.5f;

}  // namespace

// Casting to unsigned turns a negative sceneIndex into a very large number, so -1 fails the same
// comparison as an index past the end. OnChooseObjectClicked relies on this before it subscripts
// game.scenes.
bool Orvella_EditorFrame::HasCurrentScene() const {
    return !game.scenes.empty() && static_cast<unsigned>(sceneIndex) < game.scenes.size();
}

// The canvas keeps its own copy of sceneIndex, which is brought up to date before the load. The
// preview is not reset here: both button handlers that use this call ResetPreviewScene first.
void Orvella_EditorFrame::ReloadPreviewScene() {
    Canvas().sceneIndex = sceneIndex;
    Canvas().LoadPreviewScene();
}

// Builds the page and the canvas on first use, at 800 by 600 unless RebuildSceneCanvas made one
// first. The page comes first because canvasPanel is the canvas's parent. Do not keep the
// reference across RebuildSceneCanvas, which destroys the object behind it.
EditorScene& Orvella_EditorFrame::Canvas() {
    EnsureScenePage();
    if (!editorScene) CreateCanvas(wxSize(800, 600));
    return *editorScene;
}

// Overwrites editorScene without looking at it, so the caller must have destroyed any previous
// canvas. The new one receives the addresses of game and reloadFlags, which therefore have to
// outlive it.
void Orvella_EditorFrame::CreateCanvas(const wxSize& size) {
    editorScene = new EditorScene(canvasPanel, kIdEditorScene, wxPoint(0, 0), size, 0, &game, &reloadFlags);
    editorScene->sceneIndex = sceneIndex;
    editorScene->LoadPreviewImages();
    editorScene->LoadPreviewScene();
}

void Orvella_EditorFrame::OnNotebookPageChanged(wxBookCtrlEvent& event) {
    event.Skip();
    // Book events travel up from child windows, so one sent by another notebook inside a page is
    // ignored, as is a change that leaves no page selected.
    if (event.GetEventObject() != notebook || event.GetSelection() < 0) return;
    wxWindow* page = notebook->GetPage(event.GetSelection());
    if (page == scenePage) Canvas();
    if (page == analysisPage) EnsureAnalysisPage();
}

// The insertion controls and the play and pause buttons are never shown together. Showing or
// hiding does not move the neighbours, so callers run scenePage->Layout() afterwards.
void Orvella_EditorFrame::SetModeControls(bool insertionShown) {
    EnsureScenePage();
    insertObjectCaption->Show(insertionShown);
    chooseObjectButton->Show(insertionShown);
    insertKeyText->Show(insertionShown);
    editKeysText->Show(insertionShown);
    playButton->Show(!insertionShown);
    pauseButton->Show(!insertionShown);
}

// Unlike the switch to preview, the return to editing also resets the preview and loads the scene
// again.
void Orvella_EditorFrame::OnEditModeClicked(wxCommandEvent&) {
    SetModeControls(true);
    Canvas().playing = false;
    Canvas().editing = true;
    Canvas().ResetPreviewScene();
    ReloadPreviewScene();
    scenePage->Layout();
}

void Orvella_EditorFrame::OnPreviewModeClicked(wxCommandEvent&) {
    SetModeControls(false);
    // Preview mode starts paused: play is enabled, pause is not.
    SetPlaying(false);
    scenePage->Layout();
}

void Orvella_EditorFrame::OnPlayClicked(wxCommandEvent&) { SetPlaying(true); }

void Orvella_EditorFrame::OnPauseClicked(wxCommandEvent&) { SetPlaying(false); }

// Leaves editing mode whichever value is given, and enables exactly one of the two buttons, the
// one that would change the state.
void Orvella_EditorFrame::SetPlaying(bool playing) {
    Canvas().playing = playing;   // builds the scene page too, whose buttons come next
    Canvas().editing = false;
    playButton->Enable(!playing);
    pauseButton->Enable(playing);
}

void Orvella_EditorFrame::OnRefreshClicked(wxCommandEvent&) {
    Canvas().ResetPreviewScene();
    ReloadPreviewScene();
}

void Orvella_EditorFrame::OnZoomClicked(wxCommandEvent&) {
    // Canvas() builds the page that holds the zoom button. Zooming by f divides the view's size by f.
    if (!sceneZoomedOut) {
        // 1 / 0.6666667 is about 1.5, so a view 800 units wide grows to about 1200.
        Canvas().view.zoom(1.f / kZoomOut);
        sceneZoomedOut = true;
        // The picture shows what the next click does, not the current state.
        zoomButton->SetBitmapLabel(LoadResBitmap("res/zoomplus.png"));
    } else {
        // 1 / 1.5 is about 0.667, which brings those 1200 units back to about 800.
        Canvas().view.zoom(1.f / kZoomIn);
        sceneZoomedOut = false;
        zoomButton->SetBitmapLabel(LoadResBitmap("res/zoomminus.png"));
    }
    zoomButton->Refresh();
}

// The offset is in scene units, not pixels, and y grows downwards. When the view covers 1.5 times
// as much, a step of 100 crosses two thirds of the pixels it did before.
void Orvella_EditorFrame::MoveView(float dx, float dy) { Canvas().view.move(dx, dy); }

void Orvella_EditorFrame::OnViewLeftFastClicked(wxCommandEvent&) { MoveView(-100, 0); }
void Orvella_EditorFrame::OnViewLeftClicked(wxCommandEvent&) { MoveView(-50, 0); }
void Orvella_EditorFrame::OnViewRightClicked(wxCommandEvent&) { MoveView(50, 0); }
void Orvella_EditorFrame::OnViewRightFastClicked(wxCommandEvent&) { MoveView(100, 0); }
void Orvella_EditorFrame::OnViewUpFastClicked(wxCommandEvent&) { MoveView(0, -100); }
void Orvella_EditorFrame::OnViewUpClicked(wxCommandEvent&) { MoveView(0, -50); }
void Orvella_EditorFrame::OnViewDownClicked(wxCommandEvent&) { MoveView(0, 50); }
void Orvella_EditorFrame::OnViewDownFastClicked(wxCommandEvent&) { MoveView(0, 100); }

// Puts x = 0 in the middle of the canvas and leaves the height of the view alone;
// OnViewHomeYClicked does the reverse.
void Orvella_EditorFrame::OnViewHomeXClicked(wxCommandEvent&) {
    Canvas().view.setCenter(0, Canvas().view.getCenter().y);
}

void Orvella_EditorFrame::OnViewHomeYClicked(wxCommandEvent&) {
    Canvas().view.setCenter(Canvas().view.getCenter().x, 0);
}

void Orvella_EditorFrame::OnChooseObjectClicked(wxCommandEvent&) {
    if (!HasCurrentScene()) {
        wxLogWarning(wxS("%s"), TR("Aucune scène à éditer. Ajoutez une scène avant de pouvoir l'éditer."));
        return;
    }
    ChoixObjet dialog(this, &game.scenes[sceneIndex]);
    // A result of 1 means an object was chosen. With another result the canvas keeps its previous
    // objectToInsert.
    if (dialog.ShowModal() == 1) Canvas().objectToInsert = dialog.objectChosen;
}

void Orvella_EditorFrame::OnRefreshErrorListClicked(wxCommandEvent&) {
    if (!HasCurrentScene()) {
        wxLogWarning(wxS("%s"),
                     TR("Aucune scène à éditer/ou scène invalide. Ajoutez une scène avant de pouvoir l'éditer."));
        return;
    }
    EnsureAnalysisPage();
    errorList->DeleteAllItems();
    const ErrorReport& report = Canvas().PreviewErrors();
    // Messages and levels are parallel lists. Taking the shorter length keeps both subscripts in
    // range: 3 messages with 2 levels give 2 rows.
    const size_t n = std::min(report.messages.size(), report.levels.size());
    for (size_t i = 0; i < n; ++i) {
        // Newest first; the level picks the picture (1 warning, 2 error).
        const int image = std::clamp(report.levels[i], 0, 2);
        // Inserting at row 0 pushes earlier rows down, so A, B, C are listed as C, B, A. The clamp
        // keeps the picture valid: a level of 5 uses picture 2, a level of -1 picture 0.
        errorList->InsertItem(0, ToWx(report.messages[i]), image);
    }
}

void Orvella_EditorFrame::OnGamePropertiesClicked(wxCommandEvent&) {
    {
        EditPropJeu dialog(this, &game);
        dialog.ShowModal();
    }
    wxConfigBase* config = wxConfigBase::Get();
    wxString answer;
    // The answer stays empty when nothing was stored, and then the user is asked. A stored "Y"
    // rebuilds without a question; other stored text skips both the question and the rebuild.
    config->Read(wxS("/Auto/TailleEditeurScene"), &answer);
    bool rebuild = answer == wxS("Y");
    if (answer.empty()) {
        MessagePlus question(this, TR("Voulez vous mettre à jour l'éditeur de scènes\navec la taille de la fenêtre de jeu ?"),
                             0);
        rebuild = question.ShowModal() == wxID_YES;
        if (question.dontAskAgain) config->Write(wxS("/Auto/TailleEditeurScene"), rebuild ? wxS("Y") : wxS("N"));
    }
    if (rebuild) RebuildSceneCanvas();
    RefreshGameLabels();
}

// The inner max keeps the upper bound at 1 or more, as std::clamp needs a low bound no greater
// than the high one. With a limit of 4096, a side of 10000 gives 4096 and 0 gives 1; a limit of 0
// gives 1.
int Orvella_EditorFrame::ClampCanvasSide(int side, int limit) {
    return std::clamp(side, 1, std::max(1, std::min(limit, 8192)));
}

void Orvella_EditorFrame::RebuildSceneCanvas() {
    // The minimum is taken while both values are unsigned, so the result fits an int.
    const int limit = static_cast<int>(std::min(8192u, sf::Texture::getMaximumSize()));
    const wxSize size(ClampCanvasSide(game.windowWidth, limit), ClampCanvasSide(game.windowHeight, limit));
    EnsureScenePage();
    // The old canvas goes first, since the new one takes the same parent and window id.
    if (editorScene) editorScene->Destroy();
    CreateCanvas(size);
}
