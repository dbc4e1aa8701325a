#include "editor/common/DialogBase.h"

#include "editor/common/ResBitmap.h"
#include "editor/common/TextConvert.h"

#include <wx/button.h>
#include <wx/event.h>
#include <wx/icon.h>
#include <wx/sizer.h>

DialogBase::DialogBase(wxWindow* parent, const wxString& title, long style)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, style, wxS("wxID_ANY")) {
    Bind(wxEVT_CHAR_HOOK, &DialogBase::OnCharHook, this);
}

// The toolkit only maps Escape onto a wxID_CANCEL or wxID_OK button, which these dialogs do not
// have: without this, Escape would do nothing.
void DialogBase::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE)
        Finish(wxID_CANCEL);
    else
        event.Skip();
}

wxBoxSizer* DialogBase::Content() {
    if (!m_content) {
        m_outer = new wxBoxSizer(wxVERTICAL);
        m_content = new wxBoxSizer(wxVERTICAL);
        m_outer->Add(m_content, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(5)));
    }
    return m_content;
}

wxButton* DialogBase::AddButton(const char* labelUtf8, const char* name) {
    Content();
    if (!m_buttons) {
        m_buttons = new wxBoxSizer(wxHORIZONTAL);
        m_buttons->AddStretchSpacer(1);
        m_outer->Add(m_buttons, wxSizerFlags().Expand().Border(wxALL, FromDIP(5)));
    }
    auto* button = new wxButton(this, wxID_ANY, TR(labelUtf8), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, wxString::FromUTF8(name));
    m_buttons->Add(button, wxSizerFlags().Border(wxALL, FromDIP(5)));
    return button;
}

void DialogBase::FitAndCentre() {
    if (m_outer)
        SetSizer(m_outer);
    if (wxSizer* sizer = GetSizer())
        sizer->SetSizeHints(this);   // fits the dialog and makes that its minimum size
    Centre(wxBOTH);
}

void DialogBase::Finish(int code) {
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

void DialogBase::SetResIcon(const char* path) {
    if (!ResBitmapExists(path))
        return;
    wxIcon icon;
    icon.CopyFromBitmap(LoadResBitmap(path));
    SetIcon(icon);
}
