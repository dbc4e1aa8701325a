#pragma once

// Driving the scene editor's dialogs from tests: an expectation that runs a test's actions inside
// the dialog's ShowModal, and small helpers to read fields, choose rows and read the status marks.

#include "ModalHook.h"

#include "editor/common/ResBitmap.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include <wx/listbox.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include <functional>

namespace dialogdriving {

using guikit::Handle;
using guikit::kStillOpen;

inline std::string Text(wxWindow* top, const char* name) {
    auto* field = edtest::Find<wxTextCtrl>(top, name);
    return field ? field->GetValue().utf8_string() : std::string();
}

// Selects a row as the user would: the list box's selection event carries the row.
inline void ChooseRow(wxWindow* top, int row) {
    auto* list = edtest::Find<wxListBox>(top, "ID_LISTBOX1");
    if (!list)
        return;
    list->SetSelection(row);
    wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
    event.SetEventObject(list);
    event.SetInt(row);
    list->ProcessWindowEvent(event);
}

inline std::vector<std::string> Rows(wxWindow* top) {
    std::vector<std::string> rows;
    if (auto* list = edtest::Find<wxListBox>(top, "ID_LISTBOX1"))
        for (unsigned i = 0; i < list->GetCount(); ++i)
            rows.push_back(list->GetString(i).utf8_string());
    return rows;
}

using edtest::SamePixels;

// "error", "ok" or "?" for the picture a status mark shows.
inline std::string Mark(wxWindow* top, const char* name) {
    auto* mark = edtest::Find<wxStaticBitmap>(top, name);
    if (!mark)
        return "?";
    const wxBitmap shown = mark->GetBitmap();
    if (SamePixels(shown, LoadResBitmap("res/error.png")))
        return "error";
    if (SamePixels(shown, LoadResBitmap("res/ok.png")))
        return "ok";
    return "?";
}

}  // namespace dialogdriving
