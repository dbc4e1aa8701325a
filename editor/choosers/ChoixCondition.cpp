#include "editor/choosers/ChoixCondition.h"

#include "catalogue/AnalysConditions.h"
#include "catalogue/BuiltinEntry.h"
#include "catalogue/CatalogueFiles.h"
#include "catalogue/TranslateCondition.h"
#include "catalogue/images/ImagesConditions.h"
#include "editor/choosers/ChooserSizers.h"
#include "editor/choosers/ChooserTree.h"
#include "editor/common/ResBitmap.h"
#include "editor/common/TextConvert.h"
#include "model/MemTrace.h"
#include "model/Scene.h"
#include "selftest/TestMacros.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

const ChooserTreeEntry kConditions[] = {
    {"Collision entre objets", -1, "Collision", "Collision"},
    {"Position", -1, "Position X", "PosX"},
    {nullptr, -1, "Position Y", "PosY"},
    {"Déplacement", -1, "Un objet est à l'arrêt", "Arret"},
    {nullptr, -1, "Vitesse d'un objet", "Vitesse"},
    {"Direction", -1, "Numéro de la direction", "Direction"},
    {"Animations et images", -1, "Numéro de l'animation", "Animation"},
    {nullptr, -1, "Numéro de l'image", "Sprite"},
    {"Variables", -1, "Variable d'un objet", "VarObjet"},
    {nullptr, -1, "Une variable d'un objet est définie", "VarObjetDef"},
    {nullptr, -1, "Variable de la scène", "VarScene"},
    {nullptr, -1, "Une variable de la scène est définie", "VarSceneDef"},
    {"Visibilité", -1, "Opacité d'un objet", "Opacity"},
    {nullptr, -1, "Un objet est visible", "Visible"},
    {nullptr, -1, "Un objet est invisible", "Invisible"},
    {"Objets", -1, "Nombre d'objets", "NbObjet"},
    {"Chronomètres et temps", -1, "Toutes les x secondes", "Timer"},
    {"Caméra", -1, "Position x de la caméra", "CameraX"},
    {nullptr, -1, "Position y de la caméra", "CameraY"},
    {"Souris", -1, "Bouton de la souris", "SourisBouton"},
    {nullptr, -1, "Le curseur est sur un objet", "SourisSurObjet"},
    {nullptr, -1, "Position x de la souris", "SourisX"},
    {nullptr, -1, "Position y de la souris", "SourisY"},
    {"Clavier", -1, "Touche appuiée", "KeyPressed"},
    {"Scène", -1, "Lancement de la scène", "DepartScene"},
    {"Autre", -1, "Test d'égalité", "Egal"},
    {nullptr, -1, "Toujours", "Toujours"},
};

const char kTooManyParameters[] =
    "La condition comporte trop de paramètres. Ceci peut être dû à un bug de Orvella.\n"
    "Consultez vous à l'aide pour savoir comment nous reporter un bug.";

bool CatalogueKnows(const std::string& code) {
    return CatalogueFiles::Reference()->Find(CatalogueSection::Conditions, code) != nullptr ||
           FindBuiltinCondition(code) != nullptr;
}

}  // namespace

using namespace ChooserSizers;

ChoixCondition::ChoixCondition(wxWindow* parent, Scene* scene_, std::vector<std::string> objectsConcerned_)
    : DialogBase(parent, TR("Editer la condition"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX),
      scene(scene_) {
    memTrace.AddObj("Fenetre choix condition", this);
    SetResIcon("res/conditionicon.png");
    const wxBitmap helpPicture = LoadResBitmap("res/helpicon.png");

    auto* outer = new wxFlexGridSizer(0, 1, 0, 0);
    outer->AddGrowableCol(0);
    outer->AddGrowableRow(0);
    auto* main = new wxFlexGridSizer(0, 2, 0, 0);
    main->AddGrowableCol(1);
    main->AddGrowableRow(0);
    conditionTree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(220, 181)),
                                   wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT, wxDefaultValidator, wxS("ID_TREECTRL1"));
    main->Add(conditionTree, Fill(5));

    auto* right = new wxFlexGridSizer(0, 1, 0, 0);
    right->AddGrowableCol(0);
    right->AddGrowableRow(3);
    auto* header = new wxFlexGridSizer(0, 3, 0, 0);
    codeIcon = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, FromDIP(wxSize(24, 24)), 0,
                                  wxS("ID_STATICBITMAP1"));
    header->Add(codeIcon, Centred(5));
    auto* titleBox = new wxBoxSizer(wxHORIZONTAL);
    titleText = new wxStaticText(this, wxID_ANY, TR("Aucune condition choisie"), wxDefaultPosition, wxDefaultSize, 0,
                                 wxS("ID_STATICTEXT1"));
    titleText->SetFont(wxFont(16, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    titleBox->Add(titleText, VCentred(5));
    header->Add(titleBox, Fill(0));
    titleHelpButton = new wxBitmapButton(this, wxID_ANY, helpPicture, wxDefaultPosition, wxDefaultSize,
                                         wxBU_AUTODRAW, wxDefaultValidator, wxS("ID_BITMAPBUTTON3"));
    titleHelpButton->SetDefault();
    header->Add(titleHelpButton, Centred(5));
    right->Add(header, VCentred(5));

    auto* descriptionBox = new wxBoxSizer(wxHORIZONTAL);
    descriptionText = new wxStaticText(this, wxID_ANY, TR("Choisissez une condition dans le menu de gauche"),
                                       wxDefaultPosition, wxDefaultSize, 0, wxS("ID_STATICTEXT2"));
    descriptionText->SetToolTip(TR("Pour plus d'informations sur la condition, consultez l'aide."));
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

    auto* scopeRow = new wxFlexGridSizer(0, 2, 0, 0);
    auto* scopeBox = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Portée de la condition"));
    auto* scopeColumn = new wxFlexGridSizer(0, 1, 0, 0);
    auto* scopeGrid = new wxFlexGridSizer(0, 4, 0, 0);
    wxWindow* scopeParent = scopeBox->GetStaticBox();
    autoScopeCheck = new wxCheckBox(scopeParent, wxID_ANY, TR("Automatique"), wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, wxS("ID_CHECKBOX2"));
    autoScopeCheck->SetValue(true);
    scopeGrid->Add(autoScopeCheck, Centred(5));
    localRadio = new wxRadioButton(scopeParent, wxID_ANY, TR("Localisée"), wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, wxS("ID_RADIOBUTTON1"));
    localRadio->SetToolTip(TR("Ne seront pris en compte que les objets concernés par les autres conditions de l'évènement."));
    scopeGrid->Add(localRadio, Centred(5));
    globalRadio = new wxRadioButton(scopeParent, wxID_ANY, TR("Globale"), wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, wxS("ID_RADIOBUTTON2"));
    globalRadio->SetToolTip(TR("Tous les objets de la scène seront concernés par cette condition."));
    scopeGrid->Add(globalRadio, Centred(5));
    scopeHelpButton = new wxBitmapButton(scopeParent, wxID_ANY, helpPicture, wxDefaultPosition, wxDefaultSize,
                                         wxBU_AUTODRAW, wxDefaultValidator, wxS("ID_BITMAPBUTTON1"));
    scopeHelpButton->SetDefault();
    scopeGrid->Add(scopeHelpButton, Centred(5));
    scopeColumn->Add(scopeGrid, Fill(0));
    scopeBox->Add(scopeColumn, VCentred(0));
    scopeRow->Add(scopeBox, Centred(0));

    auto* contraireBox = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Contraire"));
    auto* contraireGrid = new wxFlexGridSizer(0, 3, 0, 0);
    wxWindow* contraireParent = contraireBox->GetStaticBox();
    contraireCheck = new wxCheckBox(contraireParent, wxID_ANY, TR("Activer le contraire"), wxDefaultPosition,
                                    wxDefaultSize, 0, wxDefaultValidator, wxS("ID_CHECKBOX1"));
    contraireCheck->SetValue(false);
    contraireGrid->Add(contraireCheck, Centred(5));
    contraireHelpButton = new wxBitmapButton(contraireParent, wxID_ANY, helpPicture, wxDefaultPosition,
                                             wxDefaultSize, wxBU_AUTODRAW, wxDefaultValidator, wxS("ID_BITMAPBUTTON2"));
    contraireHelpButton->SetDefault();
    contraireGrid->Add(contraireHelpButton, Centred(5));
    contraireBox->Add(contraireGrid, VCentred(0));
    scopeRow->Add(contraireBox, Centred(5));
    right->Add(scopeRow, Fill(5));
    main->Add(right, wxSizerFlags(0).Expand());
    outer->Add(main, Fill(0));

    auto* bottomBox = new wxBoxSizer(wxHORIZONTAL);
    bottomLine = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(10, -1)), wxLI_HORIZONTAL,
                                  wxS("ID_STATICLINE2"));
    bottomBox->Add(bottomLine, Fill(0));
    outer->Add(bottomBox, Fill(0));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    helpButton = new wxButton(this, wxID_ANY, TR("Aide générale"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, wxS("ID_BUTTON3"));
    buttons->Add(helpButton, Button(5));
    cancelButton = new wxButton(this, wxID_ANY, TR("Annuler"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, wxS("ID_BUTTON2"));
    buttons->Add(cancelButton, Button(5));
    okButton = new wxButton(this, wxID_ANY, TR("Ok"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            wxS("ID_BUTTON1"));
    buttons->Add(okButton, Button(5));
    outer->Add(buttons, wxSizerFlags(1).Align(wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL));

    SetSizer(outer);

    conditionTree->Bind(wxEVT_TREE_SEL_CHANGED, &ChoixCondition::OnTreeSelectionChanged, this);
    cancelButton->Bind(wxEVT_BUTTON, &ChoixCondition::OnCancelClick, this);
    okButton->Bind(wxEVT_BUTTON, &ChoixCondition::OnOkClick, this);

    const ParamRows::Ids rowIds = ParamRows::Create(this, paramGrid, wxString(), paramLabels, paramEdits, paramButtons);
    Bind(wxEVT_BUTTON, &ChoixCondition::OnParamButtonClick, this, rowIds.buttons);
    Bind(wxEVT_TEXT, &ChoixCondition::OnParamTextChanged, this, rowIds.edits);

    localRadio->SetValue(true);
    objectsConcerned = std::move(objectsConcerned_);
    FillConditionTree();
    WidenTreeToLabels(conditionTree);
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

ChoixCondition::~ChoixCondition() { memTrace.DelObj(this); }

void ChoixCondition::FillConditionTree() {
    FillChooserTree(conditionTree, TR("Toutes les conditions"), kConditions, -1);
}

void ChoixCondition::OnTreeSelectionChanged(wxTreeEvent& event) {
    const wxTreeItemId item = event.GetItem();
    if (!item.IsOk())
        return;
    CodeOfLabel(kConditions, conditionTree->GetItemText(item), conditionCode);
    // Only the code's view: what the user typed and the scope stay as they are.
    ShowCode();
    Fit();
}

void ChoixCondition::ShowCode() {
    if (conditionCode.empty())
        return;
    TranslateCondition translator(conditionCode, parameters, local, contraire, false);
    titleText->SetLabel(ToWx(translator.GetDisplayName()));
    descriptionText->SetLabel(ToWx(translator.GetDescription()));
    ImagesConditions icons;
    const std::string iconPath = icons.GetIconPath(conditionCode, false);
    codeIcon->SetBitmap(iconPath.empty() ? wxBitmap() : LoadResBitmap(iconPath, wxSize(24, 24)));

    ParamRows::Show(
        Rows(), ParamRows::RowsForCount(translator.GetNbParam(), kTooManyParameters),
        [&translator](int i) { return translator.GetParamLabel(i); },
        [&translator](int i) { return translator.GetParamButtonText(i); });
}

void ChoixCondition::RefreshFromCondition() {
    ShowCode();
    for (size_t i = 0; i < parameters.size() && i < static_cast<size_t>(ParamRows::kRowCount); ++i)
        paramEdits[i]->SetValue(ToWx(parameters[i]));   // runs the automatic scope
    (local ? localRadio : globalRadio)->SetValue(true);
    contraireCheck->SetValue(contraire);
    m_presetCode = conditionCode;
    m_preset = true;
    Fit();
}

ParamRows::Controls ChoixCondition::Rows() const { return {paramLabels, paramEdits, paramButtons}; }

void ChoixCondition::OnParamButtonClick(wxCommandEvent& event) {
    ParamRows::EditRowOfButton(this, scene, Rows(), event, true);
}

void ChoixCondition::OnParamTextChanged(wxCommandEvent&) {
    if (!autoScopeCheck->GetValue())
        return;
    const AnalysConditions analyser(Event(), -1);
    const bool isLocal = ParamRows::ScopeIsLocal(analyser.GetObjectParameters(conditionCode), ParamRows::Texts(Rows()),
                                                 objectsConcerned);
    (isLocal ? localRadio : globalRadio)->SetValue(true);
}

void ChoixCondition::OnOkClick(wxCommandEvent&) {
    if (conditionCode.empty())
        return;
    // An unknown code that the caller preset has no rows: its parameters stay as they came.
    const bool keepPreset = m_preset && conditionCode == m_presetCode && !CatalogueKnows(conditionCode);
    if (!keepPreset) {
        parameters.clear();
        const TranslateCondition translator(conditionCode, parameters, local, contraire, false);
        parameters = ParamRows::ShownTexts(Rows(), translator.GetNbParam());
    }
    contraire = contraireCheck->GetValue();
    if (localRadio->GetValue())
        local = true;
    else if (globalRadio->GetValue())
        local = false;
    else
        std::fputs("pret", stdout);
    std::fputs("end", stdout);
    Finish(0);
}

void ChoixCondition::OnCancelClick(wxCommandEvent&) { Finish(1); }

SELFTEST(ChoixCondition, Dialogues) {
    wxLogNull silence;
    Scene scene;
    ChoixCondition chooser(nullptr, &scene, {});
    chooser.conditionCode = "Collision";
    chooser.parameters = {"objet 1", "objet 2"};
    chooser.RefreshFromCondition();
    ExpectEqual(true, chooser.local);
    ExpectEqual(true, chooser.paramEdits[0]->IsShown());
    ExpectEqual(true, chooser.paramEdits[1]->IsShown());
    ExpectEqual(false, chooser.paramEdits[2]->IsShown());
    ExpectEqual(false, chooser.paramEdits[3]->IsShown());
    ExpectEqual(false, chooser.paramEdits[4]->IsShown());
    ExpectEqual(std::string("objet 1"), ToModel(chooser.paramEdits[0]->GetValue()));
    ExpectEqual(std::string("objet 2"), ToModel(chooser.paramEdits[1]->GetValue()));

    chooser.conditionCode = "KeyPressed";
    chooser.RefreshFromCondition();
    ExpectEqual(true, chooser.paramEdits[0]->IsShown());
    ExpectEqual(false, chooser.paramEdits[1]->IsShown());

    chooser.conditionCode = "trucquinemarcherapas";
    chooser.RefreshFromCondition();
    ExpectEqual(true, chooser.local);
    ExpectEqual(false, chooser.paramEdits[0]->IsShown());
}
