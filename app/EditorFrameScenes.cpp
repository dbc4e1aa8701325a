// The scene list of the game page and the scene clipboard.

#include "app/Orvella_EditorFrame.h"

#include "app/SceneNames.h"
#include "app/SceneTreeItems.h"
#include "editor/common/LogStatus.h"
#include "editor/events/EditorEvents.h"
#include "editor/objects/EditorImages.h"
#include "editor/objects/EditorObjets.h"
#include "editor/scene/EditPropScene.h"
#include "editor/scene/EditorScene.h"
#include "textconv/TextConvert.h"

#include <wx/log.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

namespace {

void Status(const char* text) { LogStatus(TR(text)); }

}  // namespace

// Images are left as loaded: they belong to the game, not to a scene.
void Orvella_EditorFrame::SwitchEditorsToScene() { RefreshEditors(false); }

// Each editor gets its game pointer and scene index before its refresh, since the refresh has to
// work from the new values. With no canvas yet, none is built just to follow a scene change.
void Orvella_EditorFrame::RefreshEditors(bool withImages) {
    imagesEditor->game = &game;
    imagesEditor->RefreshImagesTree();
    objectsEditor->game = &game;
    objectsEditor->sceneIndex = sceneIndex;
    objectsEditor->RefreshObjectsTree();
    eventsEditor->game = &game;
    eventsEditor->sceneIndex = sceneIndex;
    eventsEditor->RefreshEventsGrid();
    if (editorScene) {   // a canvas built later loads all this itself
        editorScene->ResetPreviewScene();
        editorScene->sceneIndex = sceneIndex;
        // Images are loaded before the scene, in the same order as in CreateCanvas.
        if (withImages) editorScene->LoadPreviewImages();
        editorScene->LoadPreviewScene();
    }
    RefreshGameLabels();
}

// Gives the scene picked in the tree, which may differ from sceneIndex, the scene being edited.
// Results outside the list become -1: with 3 scenes, 2 is returned as it is and 3 gives -1.
// Callers need a single test before they subscript game.scenes.
int Orvella_EditorFrame::ChosenSceneIndex() const {
    const int index = SceneItemIndex(*sceneTree, selectedItem);
    return index >= 0 && index < static_cast<int>(game.scenes.size()) ? index : -1;
}

// Choosing an item just records it for the menu commands. The editors stay on their scene until
// OnEditSceneSelected runs.
void Orvella_EditorFrame::OnSceneTreeItemChosen(wxTreeEvent& event) { selectedItem = event.GetItem(); }

void Orvella_EditorFrame::OnSceneTreeItemMenu(wxTreeEvent&) { ShowContextMenu(); }

void Orvella_EditorFrame::ShowContextMenu() { PopupMenu(&sceneContextMenu); }

void Orvella_EditorFrame::OnEditSceneSelected(wxCommandEvent&) {
    if (game.scenes.empty()) return;
    const int index = ChosenSceneIndex();
    if (index < 0) {
        wxLogWarning(wxS("%s"), TR("La scène demandée n'a pas été trouvée !"));
        return;
    }
    // The index must change before the switch, because RefreshEditors hands sceneIndex to the
    // editors and the canvas.
    sceneIndex = index;
    SwitchEditorsToScene();
}

void Orvella_EditorFrame::OnScenePropertiesSelected(wxCommandEvent&) {
    const int index = ChosenSceneIndex();
    if (index < 0) {
        Status("La scène n'a pas pu être trouvée !");
        return;
    }
    // The dialog gets a pointer into game.scenes, so no scene may be added or removed while it is
    // open.
    EditPropScene dialog(this, &game.scenes[index]);
    dialog.ShowModal();
}

void Orvella_EditorFrame::OnRenameSceneSelected(wxCommandEvent&) {
    if (ChosenSceneIndex() < 0) {
        Status("Aucune scène sélectionnée");
        return;
    }
    // This just opens the label for editing. The name in the model changes in
    // OnSceneTreeEndLabelEdit, once the user confirms.
    sceneTree->EditLabel(selectedItem);
}

void Orvella_EditorFrame::OnSceneTreeBeginLabelEdit(wxTreeEvent& event) {
    const int index = SceneItemIndex(*sceneTree, event.GetItem());
    if (index < 0 || index >= static_cast<int>(game.scenes.size())) {
        event.Veto();   // the root keeps its label
        return;
    }
    oldSceneName = game.scenes[index].name;
}

void Orvella_EditorFrame::OnSceneTreeEndLabelEdit(wxTreeEvent& event) {
    // A cancelled edit leaves the model as it was, and its label is not examined.
    if (event.IsEditCancelled()) return;
    const int index = SceneItemIndex(*sceneTree, event.GetItem());
    const std::string newName = ToModel(event.GetLabel());
    // The tree writes into the edited item after this handler: it must not be deleted here, so a
    // refused edit is vetoed and the list rebuilt once the event is over.
    if (SceneNameExists(game.scenes, newName, index)) {
        wxLogWarning(wxS("%s"), TR("Impossible de renommer : une scène porte déjà ce nom !"));
        event.Veto();
        CallAfter(&Orvella_EditorFrame::RefreshSceneTree);
        return;
    }
    if (index < 0 || index >= static_cast<int>(game.scenes.size())) {
        wxLogError(wxS("%s"), TR("La scène à renommer n'a pas pu être trouvée !"));
        event.Veto();
        return;
    }
    // The item needs no update here: the tree writes the label itself when the edit is not vetoed.
    game.scenes[index].name = newName;
}

// The scene goes at the end, so existing items keep their indices and sceneIndex still points at
// the same scene. With 2 scenes present, the new item gets index 2.
void Orvella_EditorFrame::OnAddSceneSelected(wxCommandEvent&) {
    Scene scene;
    scene.name = FreeSceneName(game.scenes, "Nouvelle scène ");
    game.scenes.push_back(scene);
    AppendSceneItem(*sceneTree, ToWx(scene.name), static_cast<int>(game.scenes.size()) - 1);
    // A root without children cannot be expanded: the first scene would be hidden under it.
    if (sceneTree->GetChildrenCount(sceneTree->GetRootItem(), false) == 1) sceneTree->Expand(sceneTree->GetRootItem());
    ShowNoSceneHint(false);
}

void Orvella_EditorFrame::OnDeleteSceneSelected(wxCommandEvent&) {
    // The index is read once, before the tree is rebuilt, because the chosen item may not survive
    // RefreshSceneTree.
    const int index = ChosenSceneIndex();
    if (index < 0) {
        Status("Aucun objet sélectionnée");
        return;
    }
    game.scenes.erase(game.scenes.begin() + index);
    RefreshSceneTree();   // the items after it carry shifted indices
    SceneRemovedAt(index);
}

void Orvella_EditorFrame::OnCopySceneSelected(wxCommandEvent&) {
    const int index = ChosenSceneIndex();
    if (index < 0) {
        Status("La scène à copier n'a pas pu être trouvée !");
        return;
    }
    // The clipboard holds a scene of its own, so it can still be pasted after the original leaves
    // the list.
    sceneClipboard = game.scenes[index];
}

void Orvella_EditorFrame::OnCutSceneSelected(wxCommandEvent&) {
    const int index = ChosenSceneIndex();
    if (index < 0) {
        Status("La scène à couper n'a pas pu être trouvée !");
        RefreshSceneTree();
        return;
    }
    // The scene must be stored before the erase, which destroys it or overwrites it with the next
    // one.
    sceneClipboard = game.scenes[index];
    game.scenes.erase(game.scenes.begin() + index);
    RefreshSceneTree();
    SceneRemovedAt(index);
}

// Inserts before the chosen scene: with B chosen in A, B, C, the list becomes A, copy, B, C. The
// clipboard is renamed on each paste against the current names, and it stays filled for further
// pastes.
void Orvella_EditorFrame::OnPasteSceneSelected(wxCommandEvent&) {
    const int index = ChosenSceneIndex();
    if (index < 0) return;
    sceneClipboard.name = FreeSceneName(game.scenes, "Scene copiée ");
    game.scenes.insert(game.scenes.begin() + index, sceneClipboard);
    RefreshSceneTree();
    // The current scene moved down one place: follow it so the editors keep editing it.
    if (index <= sceneIndex) {
        // Pasting at 1 while scene 2 is edited moves that scene to 3. Pasting exactly at the
        // current index moves it too, hence the <= in the test.
        sceneIndex = IndexAfterInsertion(sceneIndex, index);
        SwitchEditorsToScene();
    }
}

// Call this after the erase: the count passed on is size() + 1, the number of scenes before the
// removal. Removing scene 1 of 4 leaves 3, and 4 is passed. Removing the current scene itself also
// ends in a switch, so the editors drop what they showed of it.
void Orvella_EditorFrame::SceneRemovedAt(int removed) {
    if (removed > sceneIndex) return;   // the current scene kept its place
    sceneIndex = IndexAfterRemoval(sceneIndex, removed, static_cast<int>(game.scenes.size()) + 1);
    SwitchEditorsToScene();
}
