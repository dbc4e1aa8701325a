/*
 * Ties tree items to scene indexes through item data, which the tree owns and deletes with the
 * item.
 */
#include "app/SceneTreeItems.h"

#include <wx/treectrl.h>

namespace {

class SceneItemData : public wxTreeItemData {
public:
    explicit SceneItemData(int index) : index(index) {}
    int index;
};

}  // namespace

int SceneItemIndex(const wxTreeCtrl& tree, const wxTreeItemId& item) {
    if (!item.IsOk()) return -1;
    // Data of another type also casts to null and gives -1.
    const auto* data = dynamic_cast<const SceneItemData*>(tree.GetItemData(item));
    return data ? data->index : -1;
}

wxTreeItemId AppendSceneItem(wxTreeCtrl& tree, const wxString& label, int index) {
    return tree.AppendItem(tree.GetRootItem(), label, 1, -1, new SceneItemData(index));
}
