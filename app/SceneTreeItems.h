#pragma once

// Scene items of the main frame's scene tree carry their scene's index, so two scenes with one
// name stay apart and a command never guesses its scene from a label.

#include <wx/string.h>
#include <wx/treebase.h>

class wxTreeCtrl;

// The scene index an item carries, or -1 for the root, an invalid item or an item without data.
int SceneItemIndex(const wxTreeCtrl& tree, const wxTreeItemId& item);
// Appends a scene item under the root, with the scene picture (image 1).
wxTreeItemId AppendSceneItem(wxTreeCtrl& tree, const wxString& label, int index);
