#include "editor/choosers/ChoixValeur.h"

#include "editor/common/FitContent.h"
#include "textconv/TextConvert.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <utility>

namespace {

constexpr int kMostRowsShown = 12;

}  // namespace

ChoixValeur::ChoixValeur(wxWindow* parent, const wxString& title, const wxString& prompt,
                         std::vector<ValueChoice> choices, const std::string& current)
    : DialogBase(parent, title, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER), value(current),
      m_choices(std::move(choices)) {
    wxArrayString labels;
    for (const ValueChoice& choice : m_choices)
        labels.Add(choice.label);
    auto* promptText = new wxStaticText(this, wxID_ANY, prompt, wxDefaultPosition, wxDefaultSize, 0,
                                        wxS("ID_STATICTEXT1"));
    m_list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, labels, wxLB_SINGLE,
                           wxDefaultValidator, wxS("ID_LISTBOX1"));
    // The toolkit's own height cuts the last of five entries: each row gets its text's height and a
    // margin, up to a dozen rows before the list scrolls.
    const int rows = std::clamp(static_cast<int>(m_choices.size()), 1, kMostRowsShown);
    m_list->SetMinSize(wxSize(-1, rows * (m_list->GetCharHeight() + FromDIP(8)) + FromDIP(6)));
    Content()->Add(promptText, wxSizerFlags().Border(wxALL, FromDIP(5)));
    Content()->Add(m_list, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(5)));
    Content()->SetMinSize(wxSize(TitleWidth(this), -1));
    wxButton* cancel = AddButton("Annuler", "ID_BUTTON1");
    wxButton* ok = AddButton("Ok", "ID_BUTTON2");

    // The toolkit would select the first entry anyway once the list takes the focus, without a
    // word to the dialog: it is chosen here, on purpose.
    const auto found = std::find_if(m_choices.begin(), m_choices.end(),
                                    [&current](const ValueChoice& choice) { return choice.value == current; });
    if (!m_choices.empty())
        m_list->SetSelection(found != m_choices.end() ? static_cast<int>(found - m_choices.begin()) : 0);

    m_list->Bind(wxEVT_LISTBOX_DCLICK, &ChoixValeur::OnOkClick, this);
    cancel->Bind(wxEVT_BUTTON, &ChoixValeur::OnCancelClick, this);
    ok->Bind(wxEVT_BUTTON, &ChoixValeur::OnOkClick, this);
    FitAndCentre();
    if (m_list->GetSelection() != wxNOT_FOUND)
        m_list->EnsureVisible(m_list->GetSelection());
}

void ChoixValeur::OnOkClick(wxCommandEvent&) {
    const int selected = m_list->GetSelection();
    if (selected == wxNOT_FOUND || selected >= static_cast<int>(m_choices.size()))
        return;
    value = m_choices[static_cast<size_t>(selected)].value;
    Finish(1);
}

void ChoixValeur::OnCancelClick(wxCommandEvent&) { Finish(0); }
