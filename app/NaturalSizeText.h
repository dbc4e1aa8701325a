#pragma once

// A static text whose best size is the toolkit's natural size for it, asked as it stands. The
// stock GTK control switches line wrapping off and on again around every size query, which throws
// the text layout away twice and queues a new size negotiation each time: a page of labels opens
// noticeably slower. A wrapping GTK label already reports its unwrapped size as its natural size,
// so the result, and what is shown, are the same.

#include <wx/stattext.h>

class NaturalSizeText : public wxStaticText {
public:
    NaturalSizeText(wxWindow* parent, wxWindowID id, const wxString& label, long style, const wxString& name);

protected:
    wxSize DoGetBestSize() const override;
};
