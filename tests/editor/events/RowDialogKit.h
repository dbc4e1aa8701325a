#pragma once

// What the tests of the comment and folder row dialogs share: reading their controls and making a row.

#include "model/Event.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace rowdialog {

// The colour button's background: the colour the dialog will write.
inline wxColour Swatch(wxWindow* dialog) { return edtest::Find<wxButton>(dialog, "ID_BUTTON1")->GetBackgroundColour(); }

inline std::string Text(wxWindow* dialog, const char* name) {
    auto* field = edtest::Find<wxTextCtrl>(dialog, name);
    return field ? field->GetValue().utf8_string() : std::string();
}

inline std::vector<std::string> FrameTitles(wxWindow* dialog) {
    std::vector<std::string> titles;
    for (wxWindow* child : dialog->GetChildren())
        if (auto* box = dynamic_cast<wxStaticBox*>(child))
            titles.push_back(box->GetLabel().utf8_string());
    return titles;
}

inline Event Row(const char* type, const char* text1, const char* text2, int red, int green, int blue) {
    Event event;
    event.type = type;
    event.text1 = text1;
    event.text2 = text2;
    event.red = red;
    event.green = green;
    event.blue = blue;
    return event;
}

}  // namespace rowdialog
