#include "editor/common/FitContent.h"

#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace {

void GrowMinSize(wxWindow* control, const wxSize& needed) {
    // A component of the minimum left free took the control's size when it was made.
    wxSize least = control->GetMinSize();
    least.SetDefaults(control->GetSize());
    least.IncTo(needed);
    control->SetMinSize(least);
    wxSize size = control->GetSize();
    size.IncTo(least);
    control->SetSize(size);
}

}  // namespace

void GrowToContent(wxWindow* control) {
    control->InvalidateBestSize();
    GrowMinSize(control, control->GetBestSize());
}

void GrowToText(wxTextCtrl* field, const wxString& sample) {
    GrowMinSize(field, field->GetSizeFromText(sample));
}

int TitleWidth(const wxTopLevelWindow* window) {
    // Window managers draw titles in their own font, often bold, between the icon and up to three
    // buttons, each about a square of the title bar's height.
    const wxFont bold = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold();
    int width = 0, height = 0;
    window->GetTextExtent(window->GetTitle(), &width, &height, nullptr, nullptr, &bold);
    const int bar = height + window->FromDIP(8);
    return width + 4 * bar + window->FromDIP(16);
}
