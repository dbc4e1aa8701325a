#pragma once

// The look shared by the condition and action lists: one row per entry, its icon and its whole
// sentence, the dialog widened (up to the screen) so that the longest sentence shows whole.

class wxListCtrl;
class wxWindow;

namespace eventlistview {

// The style of the list: one column of rows, no header.
long ListStyle();
// Adds the one column and keeps it as wide as the list.
void SetUp(wxListCtrl* list);
// After the rows are in: fits the column to the widest row and widens `dialog` to show it.
void FitRows(wxListCtrl* list, wxWindow* dialog);

}  // namespace eventlistview
