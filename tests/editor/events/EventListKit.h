#pragma once

// Drives the condition and action list dialogs as the user would: selecting a row, choosing a
// command of the context menu, and recording the menu that a right click pops up.

#include "model/Event.h"
#include "tests/editor/choosers/ChooserFixture.h"

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/menu.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace eventlists {

// What both dialogs log for a damaged event.
inline const char kCorrupt[] =
    "L'évènement semble être corrompu. Ceci peut être du à un bug de Orvella.\n"
    "Merci de vous reporter à l'aide pour savoir comment nous reporter les bugs";

// Selects the row alone, as a click on it does; the list reports the selection to the dialog.
inline void SelectRow(wxListCtrl* list, long row) {
    for (long i = 0; i < list->GetItemCount(); ++i)
        list->SetItemState(i, 0, wxLIST_STATE_SELECTED);
    list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

// Adds a row to the selection, as a Ctrl+click does, without clearing the others.
inline void AlsoSelect(wxListCtrl* list, long row) {
    list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

inline std::vector<long> SelectedRows(wxListCtrl* list) {
    std::vector<long> rows;
    for (long i = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); i >= 0;
         i = list->GetNextItem(i, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(i);
    return rows;
}

// A right click in the middle of `row`, or below the last row when `row` is -1, given to the
// list as the mouse gives it: the list itself then reports the click to the dialog.
inline void RightClick(wxListCtrl* list, long row) {
    guikit::Pump();   // the list places its rows when idle, and ignores the mouse until then
    wxWindow* rows = list->GetChildren().front();   // the window that draws the rows
    wxRect rect;
    list->GetItemRect(row >= 0 ? row : list->GetItemCount() - 1, rect);
    const wxPoint at(rect.x + rect.width / 2, row >= 0 ? rect.y + rect.height / 2 : rect.GetBottom() + rect.height);
    ASSERT_LT(at.y, rows->GetClientSize().y) << "the click falls outside the list";
    for (const wxEventType type : {wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP}) {
        wxMouseEvent click(type);
        click.SetPosition(at);
        click.m_rightDown = type == wxEVT_RIGHT_DOWN;
        click.SetEventObject(rows);
        rows->ProcessWindowEvent(click);
    }
}

// Chooses the context menu's command: the dialog receives what the popped-up menu sends.
inline void Command(wxWindow* dialog, wxWindowID id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(dialog);
    dialog->ProcessWindowEvent(event);
}

inline std::vector<std::string> Rows(wxListCtrl* list) {
    std::vector<std::string> rows;
    for (long i = 0; i < list->GetItemCount(); ++i)
        rows.push_back(list->GetItemText(i).utf8_string());
    return rows;
}

inline int RowIcon(wxListCtrl* list, long row) {
    wxListItem item;
    item.SetId(row);
    item.SetMask(wxLIST_MASK_IMAGE);
    list->GetItem(item);
    return item.GetImage();
}

// Labels of the menu's items in order, "-" for a separator; `pictured` counts those with an icon.
inline std::vector<std::string> MenuLabels(wxMenu& menu, int* pictured) {
    std::vector<std::string> labels;
    *pictured = 0;
    for (wxMenuItem* item : menu.GetMenuItems()) {
        labels.push_back(item->IsSeparator() ? std::string("-") : item->GetItemLabel().utf8_string());
        if (!item->IsSeparator() && item->GetBitmap().IsOk())
            ++*pictured;
    }
    return labels;
}

// True when every row's icon and sentence fit in the list's width.
inline bool RowsShowWhole(wxListCtrl* list) {
    for (long i = 0; i < list->GetItemCount(); ++i)
        if (list->GetTextExtent(list->GetItemText(i)).x + 16 > list->GetClientSize().x ||
            list->GetTextExtent(list->GetItemText(i)).x + 16 > list->GetColumnWidth(0))
            return false;
    return true;
}

// Sends the command and expects it to log `warning` alone, as a warning.
inline void ExpectWarnsAlone(wxWindow* dialog, wxWindowID id, const char* warning) {
    guikit::ClearLog();
    Command(dialog, id);
    ASSERT_EQ(guikit::Logged().size(), 1u) << warning;
    EXPECT_EQ(guikit::Logged()[0].text, warning);
    EXPECT_EQ(guikit::Logged()[0].level, wxLOG_Warning);
}

// A command and the warning it gives on the placeholder row.
struct Warning {
    wxWindowID id;
    const char* text;
};

// With the placeholder row of an empty event's `list` selected, each command warns alone and leaves
// the event's `codes` empty and the placeholder row in place.
inline void ExpectPlaceholderWarnings(wxWindow* dialog, wxListCtrl* list, const std::vector<std::string>& codes,
                                      const char* placeholder, std::initializer_list<Warning> warnings) {
    SelectRow(list, 0);
    for (const Warning& w : warnings) {
        ExpectWarnsAlone(dialog, w.id, w.text);
        if (::testing::Test::HasFatalFailure())
            return;
        EXPECT_TRUE(codes.empty());
        EXPECT_EQ(Rows(list), std::vector<std::string>{placeholder});
    }
}

inline int CountLogged(const std::string& text) {
    int n = 0;
    for (const auto& record : guikit::Logged())
        n += record.text == text;
    return n;
}

// A dialog whose context menu is recorded instead of shown, so a right click can be tested.
template <class D>
class MenuRecorder : public D {
public:
    using D::D;
    wxMenu* popped = nullptr;

protected:
    bool DoPopupMenu(wxMenu* menu, int, int) override {
        popped = menu;
        return true;
    }
};

// Events of actions, for the action list's tests.
namespace actions {

inline void AddAction(Event& e, const std::string& code, std::vector<std::string> params, bool local = true) {
    e.actionCodes.push_back(code);
    e.actionParameters.push_back(std::move(params));
    e.actionLocal.push_back(local);
}

// Actions told apart by the object they delete.
inline Event Deletes(std::initializer_list<const char*> names) {
    Event e;
    for (const char* name : names)
        AddAction(e, "Delete", {name});
    return e;
}

inline std::vector<std::string> FirstParams(const Event& e) {
    std::vector<std::string> out;
    for (const auto& p : e.actionParameters)
        out.push_back(p.empty() ? std::string() : p[0]);
    return out;
}

}  // namespace actions

}  // namespace eventlists
