// The main frame's window, help and settings commands.

#include "app/Orvella_EditorFrame.h"

#include "editor/common/DialogService.h"
#include "editor/common/HelpService.h"
#include "editor/dialogs/Credits.h"
#include "editor/dialogs/Preferences.h"
#include "editor/events/EditorEvents.h"
#include "editor/objects/EditorImages.h"
#include "editor/objects/EditorObjets.h"

#include <wx/msgdlg.h>
#include <wx/toolbar.h>

// Show() changes the stored state of the pane and Update() then applies it to the screen. The
// window must already be managed by auiManager, or GetPane finds no real pane to change.
void Orvella_EditorFrame::ShowEditorPane(wxWindow* window) {
    auiManager.GetPane(window).Show();
    auiManager.Update();
}

// As ShowEditorPane, but the tool bar style, with a gripper and no caption, is set again before
// the pane is shown.
void Orvella_EditorFrame::ShowToolBarPane(wxWindow* window) {
    auiManager.GetPane(window).ToolbarPane().Show();
    auiManager.Update();
}

// Closing a pane hides its window without destroying it, as MainPaneInfo does not ask for
// destruction on close. These commands can therefore bring back the same window with its contents.
void Orvella_EditorFrame::OnShowImagesEditorSelected(wxCommandEvent&) { ShowEditorPane(imagesEditor); }
void Orvella_EditorFrame::OnShowObjectsEditorSelected(wxCommandEvent&) { ShowEditorPane(objectsEditor); }
void Orvella_EditorFrame::OnShowEventsEditorSelected(wxCommandEvent&) { ShowEditorPane(eventsEditor); }
void Orvella_EditorFrame::OnShowCommonToolBarSelected(wxCommandEvent&) { ShowToolBarPane(commonToolBar); }
void Orvella_EditorFrame::OnShowEditorsToolBarSelected(wxCommandEvent&) { ShowToolBarPane(editorsToolBar); }
void Orvella_EditorFrame::OnShowSceneTestToolBarSelected(wxCommandEvent&) { ShowToolBarPane(sceneTestToolBar); }

void Orvella_EditorFrame::OnHelpSelected(wxCommandEvent&) { Help().DisplayContents(); }

void Orvella_EditorFrame::OnAboutSelected(wxCommandEvent&) {
    Credits dialog(this);
    dialog.ShowModal();
}

void Orvella_EditorFrame::OnPreferencesSelected(wxCommandEvent&) {
    Preferences dialog(this);
    // The result is ignored, so nothing in the frame is refreshed from here after the dialog
    // closes.
    dialog.ShowModal();
}

// The layout is kept when the frame closes; this command has nothing to add.
void Orvella_EditorFrame::OnSaveWorkspaceSelected(wxCommandEvent&) {}

void Orvella_EditorFrame::OnCanvasPanelRightUp(wxMouseEvent&) {
    Dialogs().MessageBox(nullptr, wxS("marche"), wxS("Message"), wxOK | wxCENTRE);
}
