#pragma once

class wxTreeCtrl;

// Widens the tree's least width so that every label shows whole once its category is opened,
// within two thirds of the screen. The tree opens collapsed, so its own best size would only
// count the root.
void WidenTreeToLabels(wxTreeCtrl* tree);
