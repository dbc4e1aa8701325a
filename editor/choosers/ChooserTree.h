#pragma once

#include <wx/string.h>

#include <span>
#include <string>

class wxTreeCtrl;

// One code of a chooser's tree, under its category.
struct ChooserTreeEntry {
    const char* category;   // null: the category of the row above
    int categoryImage;      // -1: none
    const char* label;
    const char* code;
};

// Fills the tree with a root, the categories and their codes' labels, none selected. The root
// and the codes show `image` (-1: none).
void FillChooserTree(wxTreeCtrl* tree, const wxString& rootLabel, std::span<const ChooserTreeEntry> entries,
                     int image);

// Writes into `code` the code of the last entry labelled `label`; leaves it when none is.
void CodeOfLabel(std::span<const ChooserTreeEntry> entries, const wxString& label, std::string& code);

// Widens the tree's least width so that every label shows whole once its category is opened,
// within two thirds of the screen. The tree opens collapsed, so its own best size would only
// count the root.
void WidenTreeToLabels(wxTreeCtrl* tree);
