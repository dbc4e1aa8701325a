#pragma once

// The dialogs' fixed sizes were chosen for smaller controls and fonts than this toolkit's: at those
// sizes numbers lost digits and sentences lost their last words. These keep the given size as the
// least a control gets, and grow it to what its contents need.

class wxString;
class wxTextCtrl;
class wxTopLevelWindow;
class wxWindow;

// At least the size the control was given, and at least its best size for its contents.
void GrowToContent(wxWindow* control);
// A text field at least as wide as it must be to show `sample` whole.
void GrowToText(wxTextCtrl* field, const wxString& sample);
// The least width at which a window manager shows the window's title whole, beside the window's
// icon and its title-bar buttons.
int TitleWidth(const wxTopLevelWindow* window);
