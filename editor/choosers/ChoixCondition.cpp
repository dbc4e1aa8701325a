/*
 * Specialises the shared chooser dialog for conditions: it supplies the table of the tree, the
 * texts and the catalogue lookups, and adds the "Contraire" check box and three help pictures. The
 * base class drives everything and comes back through the overrides, Code for the field to fill,
 * Translator, IconPath and ObjectParameters for what the catalogue says about it. An editing
 * caller sets conditionCode, parameters, local and contraire first and then calls
 * RefreshFromCondition; the controls flow back into these members only on "Ok", except the code,
 * which follows the tree selection at once.
 */
#include "editor/choosers/ChoixCondition.h"

#include "catalogue/AnalysConditions.h"
#include "catalogue/TranslateCondition.h"
#include "catalogue/images/ImagesConditions.h"
#include "editor/choosers/ChooserSizers.h"
#include "editor/common/ResBitmap.h"
#include "model/Event.h"
#include "model/MemTrace.h"
#include "model/Scene.h"
#include "selftest/TestMacros.h"
#include "textconv/TextConvert.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <utility>

namespace {

// A null first field continues the category last named, so a row's place decides its branch:
// "Position Y" stands under "Position" because it follows "Position X". The base class finds the
// code again from the label text alone ("Position Y" gives "PosY"), so each label must stay unique
// in this table.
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

// Designated initialisers must keep the order in which Kind declares its fields. The section and
// findBuiltin pair decides which codes count as known when "Ok" is clicked. scopeBoxFillsRow is
// false because the "Contraire" box takes the second column of the scope row.
const ChooserDialog::Kind kKind = {
    .title = "Editer la condition",
    .windowIcon = "res/conditionicon.png",
    .noCodeTitle = "Aucune condition choisie",
    .noCodeDescription = "Choisissez une condition dans le menu de gauche",
    .descriptionTip = "Pour plus d'informations sur la condition, consultez l'aide.",
    .localTip = "Ne seront pris en compte que les objets concernés par les autres conditions de l'évènement.",
    .globalTip = "Tous les objets de la scène seront concernés par cette condition.",
    .scopeLabel = "Portée de la condition",
    .autoScopeName = "ID_CHECKBOX2",
    .helpLabel = "Aide générale",
    .editPrefix = "",
    .treeRoot = "Toutes les conditions",
    .tree = kConditions,
    .codeImage = -1,
    .tooManyParameters = "La condition comporte trop de paramètres. Ceci peut être dû à un bug de Orvella.\n"
                         "Consultez vous à l'aide pour savoir comment nous reporter un bug.",
    .section = CatalogueSection::Conditions,
    .findBuiltin = &FindBuiltinCondition,
    .conditionDialog = true,
    .scopeBoxFillsRow = false,
};

}  // namespace

using namespace ChooserSizers;

// The base constructor has already built the common controls and left room for more: the third
// column of m_header, the fourth of m_scopeGrid and the second of m_scopeRow are filled here.
ChoixCondition::ChoixCondition(wxWindow* parent, Scene* scene_, std::vector<std::string> objectsConcerned_)
    : ChooserDialog(parent, scene_, std::move(objectsConcerned_), kKind) {
    memTrace.AddObj("Fenetre choix condition", this);
    conditionTree = m_tree;
    const wxBitmap helpPicture = LoadResBitmap("res/helpicon.png");

    // Each help picture becomes the default button in turn: the last one stays it.
    titleHelpButton = new wxBitmapButton(this, wxID_ANY, helpPicture, wxDefaultPosition, wxDefaultSize,
                                         wxBU_AUTODRAW, wxDefaultValidator, wxS("ID_BITMAPBUTTON3"));
    titleHelpButton->SetDefault();
    // Tab order follows creation order, so without this move the picture would come after the
    // buttons at the bottom of the dialog.
    titleHelpButton->MoveAfterInTabOrder(titleText);
    m_header->Add(titleHelpButton, Centred(5));

    scopeHelpButton = new wxBitmapButton(m_scopeBox->GetStaticBox(), wxID_ANY, helpPicture, wxDefaultPosition,
                                         wxDefaultSize, wxBU_AUTODRAW, wxDefaultValidator, wxS("ID_BITMAPBUTTON1"));
    scopeHelpButton->SetDefault();
    m_scopeGrid->Add(scopeHelpButton, Centred(5));

    auto* contraireBox = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Contraire"));
    // Moved for the same reason as the title's help picture: the box is created after "Ok" but
    // sits beside the scope box.
    contraireBox->GetStaticBox()->MoveAfterInTabOrder(m_scopeBox->GetStaticBox());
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
    m_scopeRow->Add(contraireBox, Centred(5));

    // Must come last: it measures the sizers to set the window's size, so a control added later
    // would not be counted.
    CompleteLayout();
}

// Pairs with the AddObj call in the constructor, so the trace does not keep an entry for a dead
// dialog.
ChoixCondition::~ChoixCondition() { memTrace.DelObj(this); }

void ChoixCondition::FillConditionTree() { FillTree(); }

void ChoixCondition::RefreshFromCondition() { RefreshFromCode(); }

std::string& ChoixCondition::Code() { return conditionCode; }

// Built anew on each call, so it sees the code just selected. It reads the members, not the
// controls: parameters typed or a box ticked since the dialog opened do not reach it before "Ok".
std::unique_ptr<CatalogueTranslator> ChoixCondition::Translator() const {
    return std::make_unique<TranslateCondition>(conditionCode, parameters, local, contraire, false);
}

std::string ChoixCondition::IconPath() const { return ImagesConditions().GetIconPath(conditionCode, false); }

// The question concerns a code, not a condition in a real event, hence the blank Event. The base
// class uses the answer to work out the automatic scope.
std::vector<int> ChoixCondition::ObjectParameters() const {
    return AnalysConditions(Event(), -1).GetObjectParameters(conditionCode);
}

// Runs at the end of RefreshFromCode. Setting a check box from code raises no event, so nothing
// else reacts.
void ChoixCondition::ShowOwnMembers() { contraireCheck->SetValue(contraire); }

// Called by the base class on "Ok", just before the dialog closes. It replaces the base version
// without calling it, so it has to read the scope as well as the inverse flag.
void ChoixCondition::TakeScope() {
    contraire = contraireCheck->GetValue();
    if (localRadio->GetValue())
        local = true;
    else if (globalRadio->GetValue())
        local = false;
    else
        std::fputs("pret", stdout);
    std::fputs("end", stdout);
}

// Runs the refresh on a dialog that is never displayed: IsShown tells a control's own state,
// whether or not its window is on screen. The wxLogNull object mutes wxWidgets' log messages until
// the test ends.
SELFTEST(ChoixCondition, Dialogues) {
    wxLogNull silence;
    Scene scene;
    ChoixCondition chooser(nullptr, &scene, {});
    chooser.conditionCode = "Collision";
    chooser.parameters = {"objet 1", "objet 2"};
    chooser.RefreshFromCondition();
    // The test has not set local; a refresh only reads it, so it must still hold its initial
    // value.
    ExpectEqual(true, chooser.local);
    ExpectEqual(true, chooser.paramEdits[0]->IsShown());
    ExpectEqual(true, chooser.paramEdits[1]->IsShown());
    ExpectEqual(false, chooser.paramEdits[2]->IsShown());
    ExpectEqual(false, chooser.paramEdits[3]->IsShown());
    ExpectEqual(false, chooser.paramEdits[4]->IsShown());
    ExpectEqual(std::string("objet 1"), ToModel(chooser.paramEdits[0]->GetValue()));
    ExpectEqual(std::string("objet 2"), ToModel(chooser.paramEdits[1]->GetValue()));

    // parameters still holds two texts, yet one row is expected: the code's parameter count
    // decides which rows show, not the size of the list.
    chooser.conditionCode = "KeyPressed";
    chooser.RefreshFromCondition();
    ExpectEqual(true, chooser.paramEdits[0]->IsShown());
    ExpectEqual(false, chooser.paramEdits[1]->IsShown());

    // A code the catalogue does not know must be accepted without failing and must show no
    // parameter row.
    chooser.conditionCode = "trucquinemarcherapas";
    chooser.RefreshFromCondition();
    ExpectEqual(true, chooser.local);
    ExpectEqual(false, chooser.paramEdits[0]->IsShown());
}
