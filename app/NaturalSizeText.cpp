#include "app/NaturalSizeText.h"

NaturalSizeText::NaturalSizeText(wxWindow* parent, wxWindowID id, const wxString& label, long style,
                                 const wxString& name) {
    // Created in two steps, so the size queries made while it is built already use ours. Built
    // without resizing to its label: the stock control would measure the text once before it
    // joins its parent and again after, and the first measure is thrown away with its style.
    Create(parent, id, label, wxDefaultPosition, wxDefaultSize, style | wxST_NO_AUTORESIZE, name);
    // Later labels resize it as usual.
    SetWindowStyleFlag(GetWindowStyleFlag() & ~wxST_NO_AUTORESIZE);
}

wxSize NaturalSizeText::DoGetBestSize() const {
    wxSize size = wxControl::DoGetBestSize();
    ++size.x;   // as wxStaticText: one pixel more, so GTK never wraps the text needlessly
    return size;
}
