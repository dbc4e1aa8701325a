/*
 * Lets the user pick one mouse button, from a radio list or by clicking a grey panel with the
 * button itself, and hands its stored name back in mouseButton. One table ties each French label
 * to its stored name, and the position in that table doubles as the radio index, so a choice
 * travels as an index and becomes a name through NameOfIndex. The constructor puts the caller's
 * text into mouseButton untouched; the handlers overwrite it as the user chooses, and OnOkClick
 * makes sure that a listed name comes out.
 */
#include "editor/choosers/ChoixBouton.h"

#include "editor/common/FitContent.h"
#include "textconv/TextConvert.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>

#include <array>

namespace {

struct ButtonEntry {
    const char* label;   // shown, French
    const char* name;    // stored in the parameter
};

// Order matters: entry i is radio item i, and kLeft, kRight and kMiddle below are positions in
// this table. IndexOfName compares the names, so respelling one makes parameters that hold the old
// spelling unknown.
constexpr std::array<ButtonEntry, 5> kEntries{{
    {"Bouton gauche", "Left"},
    {"Bouton droit", "Right"},
    {"Bouton central", "Middle"},
    {"Bouton spécial 1", "XButton1"},
    {"Bouton spécial 2", "XButton2"},
}};

constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kMiddle = 2;

}  // namespace

// Upper and lower case count: "Right" gives 1, while "right" and an empty text give -1.
int ChoixBouton::IndexOfName(const std::string& name) {
    for (size_t i = 0; i < kEntries.size(); ++i)
        if (name == kEntries[i].name)
            return static_cast<int>(i);
    return -1;
}

// An index outside the table falls back to "Left". That covers 5 as well as -1, which a radio box
// reports when nothing is selected.
std::string ChoixBouton::NameOfIndex(int index) {
    if (index < 0 || index >= static_cast<int>(kEntries.size()))
        return kEntries[kLeft].name;
    return kEntries[static_cast<size_t>(index)].name;
}

ChoixBouton::ChoixBouton(wxWindow* parent, const std::string& current)
    : DialogBase(parent, TR("Choisir un bouton de la souris"), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {
    wxArrayString labels;
    for (const ButtonEntry& entry : kEntries)
        labels.Add(TR(entry.label));
    buttonsRadioBox = new wxRadioBox(this, wxID_ANY, TR("Choisissez le bouton :"), wxDefaultPosition,
                                       FromDIP(wxSize(136, 127)), labels, 1, wxRA_SPECIFY_COLS,
                                       wxDefaultValidator, wxS("ID_RADIOBOX1"));
    buttonsRadioBox->SetSelection(kLeft);
    // The base size cut the last entries and the caption at this toolkit's font.
    GrowToContent(buttonsRadioBox);
    clickPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(123, 117)),
                               wxRAISED_BORDER | wxTAB_TRAVERSAL, wxS("ID_PANEL1"));
    clickPanel->SetBackgroundColour(wxColour(128, 128, 128));
    clickPanel->SetToolTip(TR("Cliquez avec le bouton pour le sélectionner automatiquement dans la liste"));
    auto* cancel = new wxButton(this, wxID_ANY, TR("Annuler"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, wxS("ID_BUTTON1"));
    auto* ok = new wxButton(this, wxID_ANY, TR("Ok"), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, wxS("ID_BUTTON2"));

    auto* column = new wxFlexGridSizer(1, 0, 0);
    column->AddGrowableCol(0);
    auto* choices = new wxFlexGridSizer(2, 0, 0);
    choices->Add(buttonsRadioBox, wxSizerFlags().Centre().Border(wxALL, 5));
    choices->Add(clickPanel, wxSizerFlags().Centre().Border(wxALL, 5));
    column->Add(choices, wxSizerFlags().Expand());
    auto* buttons = new wxFlexGridSizer(3, 0, 0);
    buttons->AddGrowableCol(0);
    buttons->Add(cancel, wxSizerFlags().Right().CentreVertical().Border(wxALL, 5));
    buttons->Add(ok, wxSizerFlags().Right().CentreVertical().Border(wxALL, 5));
    column->Add(buttons, wxSizerFlags().Expand());
    column->SetMinSize(wxSize(TitleWidth(this), -1));
    SetSizer(column);

    buttonsRadioBox->Bind(wxEVT_RADIOBOX, &ChoixBouton::OnRadioBoxSelect, this);
    // Mouse events stay on the panel; the dialog handles them there.
    clickPanel->Bind(wxEVT_LEFT_UP, &ChoixBouton::OnPanelLeftUp, this);
    clickPanel->Bind(wxEVT_MIDDLE_UP, &ChoixBouton::OnPanelMiddleUp, this);
    // The right button counts when it is pressed, the left and middle ones when they are released.
    clickPanel->Bind(wxEVT_RIGHT_DOWN, &ChoixBouton::OnPanelRightDown, this);
    cancel->Bind(wxEVT_BUTTON, &ChoixBouton::OnCancelClick, this);
    ok->Bind(wxEVT_BUTTON, &ChoixBouton::OnOkClick, this);

    FitAndCentre();

    // Kept as given even when no entry matches: the list then stays on "Bouton gauche" and the
    // text is replaced only by a choice or by "Ok".
    mouseButton = current;
    const int index = IndexOfName(current);
    if (index >= 0)
        buttonsRadioBox->SetSelection(index);
}

void ChoixBouton::Choose(int index) {
    buttonsRadioBox->SetSelection(index);
    mouseButton = NameOfIndex(index);
}

void ChoixBouton::OnRadioBoxSelect(wxCommandEvent&) { mouseButton = NameOfIndex(buttonsRadioBox->GetSelection()); }

void ChoixBouton::OnPanelLeftUp(wxMouseEvent& event) {
    Choose(kLeft);
    // Skip lets the panel's normal handling of the click go on after the choice.
    event.Skip();
}

void ChoixBouton::OnPanelRightDown(wxMouseEvent& event) {
    Choose(kRight);
    event.Skip();
}

void ChoixBouton::OnPanelMiddleUp(wxMouseEvent& event) {
    Choose(kMiddle);
    event.Skip();
}

// With "left" given and nothing touched, the lookup gives -1 and the radio box stands at 0, so the
// result is "Left"; a given "XButton2" is found and stays.
void ChoixBouton::OnOkClick(wxCommandEvent&) {
    // A new parameter (empty) or a misspelt one would otherwise keep a value no button matches,
    // while the list shows "Bouton gauche" as chosen.
    if (IndexOfName(mouseButton) < 0)
        mouseButton = NameOfIndex(buttonsRadioBox->GetSelection());
    Finish(1);
}

void ChoixBouton::OnCancelClick(wxCommandEvent&) { Finish(0); }
