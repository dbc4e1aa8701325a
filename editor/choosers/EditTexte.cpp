/*
 * Builds a dialog around one multi-line text box and hands the edited text back. The constructor
 * creates the controls, lays them out, binds the two buttons and fills the box last. "Ok" converts
 * the box's content into `text` before it ends the dialog, while "Annuler" ends it without
 * touching `text`, so the ending code tells a cancelled edit from a text deliberately left empty.
 */
#include "editor/choosers/EditTexte.h"

#include "editor/common/FitContent.h"
#include "textconv/TextConvert.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/textctrl.h>

EditTexte::EditTexte(wxWindow* parent, const std::string& initial)
    : DialogBase(parent, TR("Editer le texte"), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER) {
    m_textEdit = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, FromDIP(wxSize(264, 165)),
                                wxTE_MULTILINE, wxDefaultValidator, wxS("ID_TEXTCTRL1"));
    auto* line = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                                  wxS("ID_STATICLINE1"));
    auto* cancel = new wxButton(this, wxID_ANY, TR("Annuler"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, wxS("ID_BUTTON1"));
    auto* ok = new wxButton(this, wxID_ANY, TR("Ok"), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, wxS("ID_BUTTON2"));

    // One column: only row 0, the text box, takes extra height when the dialog is enlarged; the
    // line and the buttons keep theirs.
    auto* column = new wxFlexGridSizer(1, 0, 0);
    column->AddGrowableCol(0);
    column->AddGrowableRow(0);
    column->Add(m_textEdit, wxSizerFlags(1).Expand().Border(wxALL, 5));
    column->Add(line, wxSizerFlags().Expand().Border(wxALL, 5));
    auto* buttons = new wxFlexGridSizer(3, 0, 0);
    buttons->AddGrowableCol(0);
    buttons->Add(cancel, wxSizerFlags().Right().CentreVertical().Border(wxALL, 5));
    buttons->Add(ok, wxSizerFlags().Centre().Border(wxALL, 5));
    column->Add(buttons, wxSizerFlags().Expand());
    column->SetMinSize(wxSize(TitleWidth(this), -1));
    // Must come before FitAndCentre: Content() is never called here, so that method finds its
    // layout only through GetSizer().
    SetSizer(column);
    FitAndCentre();

    cancel->Bind(wxEVT_BUTTON, &EditTexte::OnCancelClick, this);
    ok->Bind(wxEVT_BUTTON, &EditTexte::OnOkClick, this);

    m_textEdit->SetValue(ToWx(initial));
}

void EditTexte::OnOkClick(wxCommandEvent&) {
    text = ToModel(m_textEdit->GetValue());
    Finish(1);
}

void EditTexte::OnCancelClick(wxCommandEvent&) { Finish(0); }
