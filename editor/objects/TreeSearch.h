#pragma once

#include <wx/treectrl.h>

// The first child of the root labelled exactly `label`; not ok when none is.
inline wxTreeItemId FirstRootChildLabelled(const wxTreeCtrl* tree, const wxString& label) {
    const wxTreeItemId root = tree->GetRootItem();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree->GetFirstChild(root, cookie); item.IsOk(); item = tree->GetNextChild(root, cookie))
        if (tree->GetItemText(item) == label)
            return item;
    return {};
}
