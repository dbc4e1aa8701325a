#include "editor/common/FitContent.h"

#include <wx/textctrl.h>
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
