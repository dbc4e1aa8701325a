#include "editor/common/DialogBase.h"

#include "editor/common/ResBitmap.h"
#include "textconv/TextConvert.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/event.h>
#include <wx/icon.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

namespace {

// `from` or its nearest parent of type T, below `top`.
template <class T>
T* SelfOrParent(wxWindow* from, wxWindow* top) {
    for (wxWindow* w = from; w && w != top; w = w->GetParent())
        if (auto* found = dynamic_cast<T*>(w))
            return found;
    return nullptr;
}

bool TakesEnterItself(wxWindow* from) {
    if (auto* text = dynamic_cast<wxTextCtrl*>(from))
        return text->IsMultiLine() || text->HasFlag(wxTE_PROCESS_ENTER);
    if (auto* combo = dynamic_cast<wxComboBox*>(from))
        return combo->HasFlag(wxTE_PROCESS_ENTER);
    return false;
}

// Sends the activation of the focused list's or tree's current item, as Enter on it would; true
// when a handler took it. A list's rows live in an inner window, so the list is looked for above.
bool ActivationHandled(wxWindow* from, wxWindow* top) {
    if (auto* tree = SelfOrParent<wxTreeCtrl>(from, top)) {
        const wxTreeItemId item = tree->GetFocusedItem();
        if (!item.IsOk())
            return false;
        wxTreeEvent activate(wxEVT_TREE_ITEM_ACTIVATED, tree, item);
        return tree->ProcessWindowEvent(activate);
    }
    if (auto* list = SelfOrParent<wxListCtrl>(from, top)) {
        const long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
        if (row < 0)
            return false;
        wxListEvent activate(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
        activate.SetEventObject(list);
        activate.SetIndex(row);
        return list->ProcessWindowEvent(activate);
    }
    return false;
}

void Press(wxButton* button) {
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

// Shown with every parent up to `top`, and enabled.
bool Usable(const wxWindow* w, const wxWindow* top) {
    for (const wxWindow* p = w; p && p != top; p = p->GetParent())
        if (!p->IsShown())
            return false;
    return w->IsEnabled();
}

wxButton* FindOk(wxWindow* parent, wxWindow* top, const wxString& label) {
    for (wxWindow* child : parent->GetChildren()) {
        if (child->IsTopLevel())
            continue;
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabelText() == label &&
                                                             Usable(button, top))
            return button;
        if (wxButton* inner = FindOk(child, top, label))
            return inner;
    }
    return nullptr;
}

// The first shown, enabled control under `parent` that takes the keyboard focus.
wxWindow* FirstFocusable(wxWindow* parent, wxWindow* top) {
    for (wxWindow* child : parent->GetChildren()) {
        if (child->IsTopLevel() || !Usable(child, top))
            continue;
        if (child->AcceptsFocus())
            return child;
        if (wxWindow* inner = FirstFocusable(child, top))
            return inner;
    }
    return nullptr;
}

}  // namespace

DialogBase::DialogBase(wxWindow* parent, const wxString& title, long style)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, style, wxS("wxID_ANY")) {
    Bind(wxEVT_CHAR_HOOK, &DialogBase::OnCharHook, this);
}

// The toolkit only maps Escape onto a wxID_CANCEL or wxID_OK button, and Enter onto a stock
// default button, which these dialogs do not have: without this, both keys would do nothing.
void DialogBase::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (event.GetModifiers() == wxMOD_NONE) {
        if (key == WXK_ESCAPE) {
            Finish(wxID_CANCEL);
            return;
        }
        if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) &&
            OnEnter(dynamic_cast<wxWindow*>(event.GetEventObject())))
            return;
    }
    event.Skip();
}

bool DialogBase::OnEnter(wxWindow* from) {
    if (from && (from == this || !IsDescendant(from)))
        from = nullptr;
    if (auto* button = dynamic_cast<wxButton*>(from)) {
        Press(button);
        return true;
    }
    if (TakesEnterItself(from))
        return false;
    if (ActivationHandled(from, this))
        return true;
    wxButton* accept = AcceptButton();
    if (!accept)
        return false;
    Press(accept);
    return true;
}

wxButton* DialogBase::AcceptButton() {
    if (wxButton* ok = FindOk(this, this, TR("Ok")))
        return ok;
    return DefaultButton();
}

wxButton* DialogBase::DefaultButton() {
    auto* button = dynamic_cast<wxButton*>(GetDefaultItem());
    return button && IsDescendant(button) && Usable(button, this) ? button : nullptr;
}

void DialogBase::RestoreFocus(wxWindow* control) {
    // The toolkit's own idea of the focus is not asked: it still names a window after the
    // window system has taken the focus from it.
    if (control && control != this && IsDescendant(control) && Usable(control, this) && control->AcceptsFocus()) {
        control->SetFocus();
        return;
    }
    if (wxWindow* first = FirstFocusable(this, this))
        first->SetFocus();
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
