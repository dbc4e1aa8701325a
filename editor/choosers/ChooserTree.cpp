/*
 * Builds a chooser's tree from its table of entries, turns a label back into its code and sizes
 * the tree to its labels. Items keep no link to their entries, so the lookup compares translated
 * labels. Measuring reads the items and the image list, so both must be in place first.
 */
#include "editor/choosers/ChooserTree.h"

#include "textconv/TextConvert.h"

#include <wx/gdicmn.h>
#include <wx/imaglist.h>
#include <wx/settings.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <functional>

void FillChooserTree(wxTreeCtrl* tree, const wxString& rootLabel, std::span<const ChooserTreeEntry> entries,
                     int image) {
    tree->DeleteAllItems();
    const wxTreeItemId root = tree->AddRoot(rootLabel, image);
    wxTreeItemId category;
    for (const ChooserTreeEntry& entry : entries) {
        // The first entry must name a category, as a null one reuses the item last appended here.
        if (entry.category)
            category = tree->AppendItem(root, TR(entry.category), entry.categoryImage);
        tree->AppendItem(category, TR(entry.label), image);
    }
    tree->Unselect();   // the control selects its root by itself
}

void CodeOfLabel(std::span<const ChooserTreeEntry> entries, const wxString& label, std::string& code) {
    for (const ChooserTreeEntry& entry : entries)
        if (label == TR(entry.label))
            code = entry.code;
}

void WidenTreeToLabels(wxTreeCtrl* tree) {
    const wxImageList* images = tree->GetImageList();
    int imageWidth = 0, imageHeight = 0;
    if (images && images->GetImageCount() > 0)
        images->GetSize(0, imageWidth, imageHeight);
    const int indent = static_cast<int>(tree->GetIndent());
    int widest = 0;
    // With an indent of 20 and 16-pixel images, a code at depth 2 whose text is 100 wide needs 100
    // + 60 + 16 = 176.
    std::function<void(const wxTreeItemId&, int)> walk = [&](const wxTreeItemId& item, int depth) {
        // The expand button and lines take one indent before the root's label too.
        const int width = tree->GetTextExtent(tree->GetItemText(item)).x + (depth + 1) * indent + imageWidth;
        widest = std::max(widest, width);
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk(); child = tree->GetNextChild(item, cookie))
            walk(child, depth + 1);
    };
    if (tree->GetRootItem().IsOk())
        walk(tree->GetRootItem(), 0);
    widest += tree->FromDIP(16) + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, tree);
    wxSize least = tree->GetMinSize();
    // An existing larger minimum is kept; on a 1920-pixel display, labels can ask for 1280 at
    // most.
    least.x = std::max(least.x, std::min(widest, wxGetClientDisplayRect().width * 2 / 3));
    tree->SetMinSize(least);
}
