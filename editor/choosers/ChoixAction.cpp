#include "editor/choosers/ChoixAction.h"

#include "catalogue/AnalysActions.h"
#include "catalogue/BuiltinEntry.h"
#include "catalogue/CatalogueFiles.h"
#include "catalogue/TranslateAction.h"
#include "catalogue/images/ImagesActions.h"
#include "editor/choosers/ChooserSizers.h"
#include "editor/choosers/ChooserTree.h"
#include "editor/common/ResBitmap.h"
#include "editor/common/TextConvert.h"
#include "model/Scene.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/imaglist.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <utility>

namespace {

// Pictures of the tree, in image-list order; entries and the root show picture 0.
const char* const kTreePictures[] = {
    "res/actions/uneaction.png", "res/actions/position.png",  "res/actions/force.png",
    "res/actions/direction.png", "res/actions/animation.png", "res/actions/var.png",
    "res/actions/planicon.png",  "res/actions/visibilite.png", "res/actions/create.png",
    "res/actions/timer.png",     "res/actions/camera.png",    "res/actions/mouse.png",
    "res/actions/music.png",     "res/actions/texte.png",     "res/actions/scene.png",
};

const ChooserTreeEntry kActions[] = {
    {"Positionner", 1, "Position x", "MettreX"},
    {nullptr, 0, "Position y", "MettreY"},
    {"Déplacement", 2, "Ajouter une force ( Coordonnées )", "AddForceXY"},
    {nullptr, 0, "Ajouter une force ( Par angle )", "AddForceAL"},
    {nullptr, 0, "Ajouter une force vers un objet", "AddForceVers"},
    {nullptr, 0, "Ecarter un objet d'un autre", "Rebondir"},
    {nullptr, 0, "Ecarter un objet d'un autre ( sans forces )", "Ecarter"},
    {"Direction", 3, "Changer la direction", "ChangeDirection"},
    {nullptr, 0, "Tourner un objet vers un autre", "TourneVers"},
    {"Animations et images", 4, "Changer l'animation", "ChangeAnimation"},
    {nullptr, 0, "Changer le numéro de l'image", "ChangeSprite"},
    {"Variables", 5, "Modifier une variable d'un objet", "ModVarObjet"},
    {nullptr, 0, "Modifier une variable de la scène", "ModVarScene"},
    {"Plan", 6, "Changer le plan d'un objet", "ChangePlan"},
    {"Visibilité", 7, "Régler l'opacité", "Opacity"},
    {nullptr, 0, "Cacher un objet", "Cache"},
    {nullptr, 0, "Montrer un objet", "Montre"},
    {"Objets", 8, "Dupliquer un objet", "Duplicate"},
    {nullptr, 0, "Créer un objet", "Create"},
    {nullptr, 0, "Supprimmer un objet", "Delete"},
    {"Chronomètre et temps", 9, "Remettre à zéro un chronomètre", "ResetTimer"},
    {"Caméra", 10, "Centrer la caméra sur un objet dans une limite", "FixCamera"},
    {"Souris", 11, "Centrer la souris", "CentreSouris"},
    {nullptr, 0, "Centrer la souris en x", "CentreSourisX"},
    {nullptr, 0, "Centrer la souris en y", "CentreSourisY"},
    {nullptr, 0, "Montrer le curseur", "MontreSouris"},
    {nullptr, 0, "Cacher le curseur", "CacheSouris"},
    {"Son et musique", 12, "Jouer un son", "PlaySound"},
    {nullptr, 0, "Jouer un son sur un canal", "PlaySoundCanal"},
    {nullptr, 0, "Arrêter le son d'un canal", "StopSoundCanal"},
    {nullptr, 0, "Mettre en pause le son d'un canal", "PauseSoundCanal"},
    {nullptr, 0, "Jouer le son d'un canal", "RePlaySoundCanal"},
    {nullptr, 0, "Jouer une musique", "PlayMusic"},
    {nullptr, 0, "Jouer une musique sur un canal", "PlayMusicCanal"},
    {nullptr, 0, "Arrêter la musique d'un canal", "StopMusicCanal"},
    {nullptr, 0, "Mettre en pause la musique d'un canal", "PauseMusicCanal"},
    {nullptr, 0, "Jouer la musique d'un canal", "RePlayMusicCanal"},
    {"Texte", 13, "Afficher du texte", "EcrireTexte"},
    {"Scène", 14, "Aller à une scène", "Scene"},
    {"Autre", 0, "Quitter le jeu", "Quit"},
};

const char kTooManyParameters[] =
    "L'action comporte trop de paramètres. Ceci peut être dû à un bug de Orvella.\n"
    "Consultez vous à l'aide pour savoir comment nous reporter un bug.";

bool CatalogueKnows(const std::string& code) {
    return CatalogueFiles::Reference()->Find(CatalogueSection::Actions, code) != nullptr ||
           FindBuiltinAction(code) != nullptr;
}

}  // namespace

using namespace ChooserSizers;

ChoixAction::ChoixAction(wxWindow* parent, Scene* scene_, std::vector<std::string> objectsConcerned_)
    : DialogBase(parent, TR("Editer l'action"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX),
      scene(scene_) {
    SetResIcon("res/actionicon.png");

    auto* outer = new wxFlexGridSizer(0, 1, 0, 0);
    outer->AddGrowableCol(0);
    outer->AddGrowableRow(0);
    auto* main = new wxFlexGridSizer(0, 2, 0, 0);
    main->AddGrowableCol(1);
    main->AddGrowableRow(0);
    actionTree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(220, 181)),
                                wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT, wxDefaultValidator, wxS("ID_TREECTRL1"));
    main->Add(actionTree, Fill(5));

    auto* right = new wxFlexGridSizer(0, 1, 0, 0);
    right->AddGrowableCol(0);
    right->AddGrowableRow(3);
    auto* header = new wxFlexGridSizer(0, 2, 0, 0);
    codeIcon = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, FromDIP(wxSize(24, 24)), 0,
                                  wxS("ID_STATICBITMAP1"));
    header->Add(codeIcon, Centred(5));
    auto* titleBox = new wxBoxSizer(wxHORIZONTAL);
    titleText = new wxStaticText(this, wxID_ANY, TR("Aucune action choisie"), wxDefaultPosition, wxDefaultSize, 0,
                                 wxS("ID_STATICTEXT1"));
    titleText->SetFont(wxFont(16, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    titleBox->Add(titleText, VCentred(5));
    header->Add(titleBox, Fill(0));
    right->Add(header, VCentred(5));

    auto* descriptionBox = new wxBoxSizer(wxHORIZONTAL);
    descriptionText = new wxStaticText(this, wxID_ANY, TR("Choisissez une action dans le menu de gauche"),
                                       wxDefaultPosition, wxDefaultSize, 0, wxS("ID_STATICTEXT2"));
    descriptionText->SetToolTip(TR("Pour plus d'informations sur l'action, consultez l'aide."));
    descriptionBox->Add(descriptionText, VCentred(5));
    right->Add(descriptionBox, Fill(5));

    auto* lineBox = new wxBoxSizer(wxHORIZONTAL);
    headerLine = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(10, -1)), wxLI_HORIZONTAL,
                                  wxS("ID_STATICLINE1"));
    lineBox->Add(headerLine, Fill(5));
    right->Add(lineBox, Fill(5));

    // Flexible, so that the hidden rows take no room.
    auto* paramGrid = new wxFlexGridSizer(0, 3, 0, 0);
    paramGrid->AddGrowableCol(1);
    right->Add(paramGrid, Fill(5));

    auto* scopeRow = new wxFlexGridSizer(0, 4, 0, 0);
    scopeRow->AddGrowableCol(0);
    scopeRow->AddGrowableRow(0);
    auto* scopeBox = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Portée de l'action"));
    auto* scopeGrid = new wxFlexGridSizer(0, 3, 0, 0);
    wxWindow* scopeParent = scopeBox->GetStaticBox();
    autoScopeCheck = new wxCheckBox(scopeParent, wxID_ANY, TR("Automatique"), wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, wxS("ID_CHECKBOX1"));
    autoScopeCheck->SetValue(true);
    scopeGrid->Add(autoScopeCheck, Centred(5));
    localRadio = new wxRadioButton(scopeParent, wxID_ANY, TR("Localisée"), wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, wxS("ID_RADIOBUTTON1"));
    localRadio->SetToolTip(TR("Ne seront pris en compte que les objets concernés par le reste de l'évènement."));
    scopeGrid->Add(localRadio, Centred(5));
    globalRadio = new wxRadioButton(scopeParent, wxID_ANY, TR("Globale"), wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, wxS("ID_RADIOBUTTON2"));
    globalRadio->SetToolTip(TR("Tous les objets de la scène seront concernés par cette action."));
    scopeGrid->Add(globalRadio, Centred(5));
    scopeBox->Add(scopeGrid, VCentred(0));
    scopeRow->Add(scopeBox, Fill(5));
    right->Add(scopeRow, Fill(5));
    main->Add(right, wxSizerFlags(0).Expand());
    outer->Add(main, Fill(0));

    auto* bottomBox = new wxBoxSizer(wxHORIZONTAL);
    bottomLine = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(10, -1)), wxLI_HORIZONTAL,
                                  wxS("ID_STATICLINE2"));
    bottomBox->Add(bottomLine, Fill(0));
    outer->Add(bottomBox, Fill(0));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    helpButton = new wxButton(this, wxID_ANY, TR("Aide"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                              wxS("ID_BUTTON3"));
    buttons->Add(helpButton, Button(5));
    cancelButton = new wxButton(this, wxID_ANY, TR("Annuler"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, wxS("ID_BUTTON2"));
    buttons->Add(cancelButton, Button(5));
    okButton = new wxButton(this, wxID_ANY, TR("Ok"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            wxS("ID_BUTTON1"));
    buttons->Add(okButton, Button(5));
    outer->Add(buttons, wxSizerFlags(1).Align(wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL));

    SetSizer(outer);

    actionTree->Bind(wxEVT_TREE_SEL_CHANGED, &ChoixAction::OnTreeSelectionChanged, this);
    helpButton->Bind(wxEVT_BUTTON, &ChoixAction::OnHelpClick, this);
    cancelButton->Bind(wxEVT_BUTTON, &ChoixAction::OnCancelClick, this);
    okButton->Bind(wxEVT_BUTTON, &ChoixAction::OnOkClick, this);

    const ParamRows::Ids rowIds = ParamRows::Create(this, paramGrid, wxS("EditPara"), paramLabels, paramEdits, paramButtons);
    Bind(wxEVT_BUTTON, &ChoixAction::OnParamButtonClick, this, rowIds.buttons);
    Bind(wxEVT_TEXT, &ChoixAction::OnParamTextChanged, this, rowIds.edits);

    // A missing picture gets a blank of the same size, so every later index keeps its picture.
    treeImages = new wxImageList(16, 16, true, 1);
    for (const char* path : kTreePictures)
        treeImages->Add(LoadResBitmap(path, wxSize(16, 16)));
    actionTree->AssignImageList(treeImages);

    localRadio->SetValue(true);
    objectsConcerned = std::move(objectsConcerned_);
    FillActionTree();
    WidenTreeToLabels(actionTree);
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

ChoixAction::~ChoixAction() = default;

void ChoixAction::FillActionTree() { FillChooserTree(actionTree, TR("Toutes les actions"), kActions, 0); }

void ChoixAction::OnTreeSelectionChanged(wxTreeEvent& event) {
    const wxTreeItemId item = event.GetItem();
    if (!item.IsOk())
        return;
    CodeOfLabel(kActions, actionTree->GetItemText(item), actionCode);
    // Only the code's view: what the user typed and the scope stay as they are.
    ShowCode();
    Fit();
}

void ChoixAction::ShowCode() {
    if (actionCode.empty())
        return;
    TranslateAction translator(actionCode, parameters, local, false);
    titleText->SetLabel(ToWx(translator.GetDisplayName()));
    descriptionText->SetLabel(ToWx(translator.GetDescription()));
    ImagesActions icons;
    const std::string iconPath = icons.GetIconPath(actionCode, false);
    codeIcon->SetBitmap(iconPath.empty() ? wxBitmap() : LoadResBitmap(iconPath, wxSize(24, 24)));

    ParamRows::Show(
        Rows(), ParamRows::RowsForCount(translator.GetNbParam(), kTooManyParameters),
        [&translator](int i) { return translator.GetParamLabel(i); },
        [&translator](int i) { return translator.GetParamButtonText(i); });
}

void ChoixAction::RefreshFromAction() {
    ShowCode();
    for (size_t i = 0; i < parameters.size() && i < static_cast<size_t>(ParamRows::kRowCount); ++i)
        paramEdits[i]->SetValue(ToWx(parameters[i]));   // runs the automatic scope
    (local ? localRadio : globalRadio)->SetValue(true);
    m_presetCode = actionCode;
    m_preset = true;
    Fit();
}

ParamRows::Controls ChoixAction::Rows() const { return {paramLabels, paramEdits, paramButtons}; }

void ChoixAction::OnParamButtonClick(wxCommandEvent& event) {
    ParamRows::EditRowOfButton(this, scene, Rows(), event, false);
}

void ChoixAction::OnParamTextChanged(wxCommandEvent&) {
    if (!autoScopeCheck->GetValue())
        return;
    const AnalysActions analyser(Event(), -1);
    const bool isLocal = ParamRows::ScopeIsLocal(analyser.GetObjectParameters(actionCode), ParamRows::Texts(Rows()),
                                                 objectsConcerned);
    (isLocal ? localRadio : globalRadio)->SetValue(true);
}

void ChoixAction::OnOkClick(wxCommandEvent&) {
    if (actionCode.empty())
        return;
    // An unknown code that the caller preset has no rows: its parameters stay as they came.
    const bool keepPreset = m_preset && actionCode == m_presetCode && !CatalogueKnows(actionCode);
    if (!keepPreset) {
        parameters.clear();
        const TranslateAction translator(actionCode, parameters, local, false);
        parameters = ParamRows::ShownTexts(Rows(), translator.GetNbParam());
    }
    local = localRadio->GetValue();
    Finish(0);
}

void ChoixAction::OnCancelClick(wxCommandEvent&) { Finish(1); }

void ChoixAction::OnHelpClick(wxCommandEvent&) {}
