#include "app/NaturalSizeText.h"

NaturalSizeText::NaturalSizeText(wxWindow* parent, wxWindowID id, const wxString& label, long style,
                                 const wxString& name) {
    // Created in two steps, so the size queries made while it is built already use ours.
    Create(parent, id, label, wxDefaultPosition, wxDefaultSize, style, name);
}

wxSize NaturalSizeText::DoGetBestSize() const {
    wxSize size = wxControl::DoGetBestSize();
    ++size.x;   // as wxStaticText: one pixel more, so GTK never wraps the text needlessly
    return size;
}
