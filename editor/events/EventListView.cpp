/*
 * Sizes a one-column list by measuring its widest row, then stretching the column, and if needed
 * the dialog, to suit.
 */
#include "editor/events/EventListView.h"

#include <wx/display.h>
#include <wx/listctrl.h>

#include <algorithm>

namespace eventlistview {

namespace {

// Room for the vertical scroll bar and the row's margins.
constexpr int kSlack = 24;

void WidenColumn(wxListCtrl* list, int contentWidth) {
    list->SetColumnWidth(0, std::max(contentWidth, list->GetClientSize().x - kSlack));
}

}  // namespace

long ListStyle() { return wxLC_REPORT | wxLC_NO_HEADER | wxLC_ALIGN_LEFT; }

void SetUp(wxListCtrl* list) {
    list->InsertColumn(0, wxEmptyString);
    list->Bind(wxEVT_SIZE, [list](wxSizeEvent& e) {
        e.Skip();
        list->SetColumnWidth(0, wxLIST_AUTOSIZE);
        WidenColumn(list, list->GetColumnWidth(0));
    });
}

void FitRows(wxListCtrl* list, wxWindow* dialog) {
    list->SetColumnWidth(0, wxLIST_AUTOSIZE);
    const int content = list->GetColumnWidth(0);
    // With content 600 and a client width of 430, 194 pixels are missing, so a dialog 460 wide
    // grows to 654 if the display allows. One already wider than the display keeps its width.
    const int missing = content + kSlack - list->GetClientSize().x;
    if (missing > 0) {
        const int display = wxDisplay(dialog).GetClientArea().GetWidth();
        wxSize size = dialog->GetSize();
        size.x = std::min(size.x + missing, std::max(display, size.x));
        dialog->SetSize(size);
    }
    WidenColumn(list, content);
}

}  // namespace eventlistview
