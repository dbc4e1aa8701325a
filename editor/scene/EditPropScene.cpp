/*
 * Edits a scene's window title and background colour through the scene pointer itself, with no
 * copy of the scene in between. Until "Ok", the pending values live only in the controls: the
 * title in its text field, the colour as the background of the swatch panel. Choosing a colour
 * repaints the swatch, and "Ok" reads both controls back into the scene. Cancelling therefore has
 * nothing to undo.
 */
#include "editor/scene/EditPropScene.h"

#include "editor/common/DialogService.h"
#include "editor/common/FitContent.h"
#include "model/Scene.h"
#include "textconv/TextConvert.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

EditPropScene::EditPropScene(wxWindow* parent, Scene* scene)
    : DialogBase(parent, TR("Editer les propriétés de la scène"), wxDEFAULT_DIALOG_STYLE | wxMINIMIZE_BOX),
      m_scene(scene) {
    const auto cell = wxSizerFlags().Centre().Border(wxALL, 5);
    const auto grow = wxSizerFlags(1).Expand().Border(wxALL, 5);

    auto* column = new wxFlexGridSizer(1, 0, 0);
    column->AddGrowableCol(0);
    // Row 2 holds the colour and title groups, after the heading and the separator, and takes the
    // spare height.
    column->AddGrowableRow(2);

    auto* heading = new wxFlexGridSizer(2, 0, 0);
    heading->AddGrowableCol(1);
    heading->Add(new wxStaticText(this, wxID_ANY, TR("Scene"), wxDefaultPosition, wxDefaultSize, 0,
                                  wxS("ID_STATICTEXT1")), cell);
    heading->Add(new wxStaticText(this, wxID_ANY, TR("Sans Nom"), wxDefaultPosition, wxDefaultSize, 0,
                                  wxS("ID_STATICTEXT2")), cell);
    column->Add(heading, wxSizerFlags().Expand());
    column->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                                 wxS("ID_STATICLINE1")),
                wxSizerFlags().Expand().Border(wxALL, 5));

    auto* boxes = new wxFlexGridSizer(2, 0, 0);
    boxes->AddGrowableCol(0);
    boxes->AddGrowableCol(1);
    boxes->AddGrowableRow(0);
    auto* colourBox = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Couleur de fond"));
    m_colourPanel = new wxPanel(colourBox->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxBORDER_SUNKEN | wxTAB_TRAVERSAL, wxS("ID_PANEL1"));
    // The swatch shows the colour: without a size of its own it was a line.
    m_colourPanel->SetMinSize(FromDIP(wxSize(40, 20)));
    colourBox->Add(m_colourPanel, grow);
    auto* chooseColour = new wxButton(colourBox->GetStaticBox(), wxID_ANY, TR("Choisir la couleur"),
                                      wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, wxS("ID_BUTTON1"));
    colourBox->Add(chooseColour, cell);
    boxes->Add(colourBox, wxSizerFlags().Expand().Border(wxALL, 5));
    auto* titleBox = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Titre de la fenêtre"));
    m_titleField = new wxTextCtrl(titleBox->GetStaticBox(), wxID_ANY, wxEmptyString, wxDefaultPosition,
                                  wxDefaultSize, 0, wxDefaultValidator, wxS("ID_TEXTCTRL1"));
    // The field is sized for this sample text, not for the scene's own title, which is filled in
    // only after the dialog has been fitted.
    GrowToText(m_titleField, wxS("Titre de la fenêtre du jeu"));
    titleBox->Add(m_titleField, wxSizerFlags(1).CentreVertical().Border(wxALL, 5));
    boxes->Add(titleBox, wxSizerFlags().Expand().Border(wxALL, 5));
    column->Add(boxes, wxSizerFlags().Expand());

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* cancel = new wxButton(this, wxID_ANY, TR("Annuler"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, wxS("ID_BUTTON3"));
    auto* ok = new wxButton(this, wxID_ANY, TR("Ok"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            wxS("ID_BUTTON2"));
    buttons->Add(cancel, cell);
    buttons->Add(ok, cell);
    column->Add(buttons, wxSizerFlags().Right().Border(wxALL, 0));

    SetSizer(column);
    FitAndCentre();

    chooseColour->Bind(wxEVT_BUTTON, &EditPropScene::OnChoisirCouleurClick, this);
    ok->Bind(wxEVT_BUTTON, &EditPropScene::OnOkClick, this);
    cancel->Bind(wxEVT_BUTTON, &EditPropScene::OnAnnulerClick, this);

    m_titleField->ChangeValue(ToWx(m_scene->windowTitle));
    // Channels are limited before they become a colour: a stored 300 shows as 255, where a plain
    // cast to eight bits would give 44.
    m_colourPanel->SetBackgroundColour(wxColour(Channel(m_scene->backgroundRed), Channel(m_scene->backgroundGreen),
                                                Channel(m_scene->backgroundBlue)));
}

void EditPropScene::OnChoisirCouleurClick(wxCommandEvent&) {
    wxColour chosen;
    // The current swatch colour is offered as the starting choice. When no colour is chosen, the
    // swatch, and so what "Ok" would write, stays as it was.
    if (!Dialogs().ChooseColour(this, m_colourPanel->GetBackgroundColour(), chosen))
        return;
    m_colourPanel->SetBackgroundColour(chosen);
    // Setting the background does not by itself promise a repaint, so the panel is asked to erase
    // and draw itself in the new colour.
    m_colourPanel->Refresh(true);
}

void EditPropScene::OnOkClick(wxCommandEvent&) {
    m_scene->windowTitle = ToModel(m_titleField->GetValue());
    // The swatch is the only record of the choice, so its background must not be changed for any
    // other purpose, such as highlighting. Each channel read from it lies between 0 and 255, so a
    // scene that held 300 holds 255 after "Ok", even if the colour was never touched.
    const wxColour colour = m_colourPanel->GetBackgroundColour();
    m_scene->backgroundRed = colour.Red();
    m_scene->backgroundGreen = colour.Green();
    m_scene->backgroundBlue = colour.Blue();
    // The scene is already up to date when the dialog ends with 1.
    Finish(1);
}

void EditPropScene::OnAnnulerClick(wxCommandEvent&) { Finish(0); }
