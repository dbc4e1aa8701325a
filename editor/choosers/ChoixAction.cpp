/*
 * Specialises the shared chooser dialog for picking and editing an event's action. Two constant
 * tables supply the tree's content and the dialog's French texts, and the constructor hands them
 * to the base, then gives the tree its pictures and completes the layout. The remaining methods
 * are thin links to the base or to the action catalogue: the translator, the icon and the object
 * parameters are each worked out on request from the current action code, so they follow whatever
 * code the dialog holds at that moment.
 */
#include "editor/choosers/ChoixAction.h"

#include "catalogue/AnalysActions.h"
#include "catalogue/TranslateAction.h"
#include "catalogue/images/ImagesActions.h"
#include "editor/common/ResBitmap.h"
#include "model/Event.h"

#include <wx/button.h>
#include <wx/imaglist.h>
#include <wx/treectrl.h>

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

// Each row holds a heading, an index into kTreePictures, the label shown and the action code. A
// null heading continues the group above, so row order matters: "Position y" belongs to
// "Positionner" only because it follows it. Picture indexes count from 0, so "Caméra" with 10
// shows camera.png; inserting a picture anywhere but at the end shifts the later ones and their
// numbers here must follow. "Autre" shares picture 0 with the plain entries.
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

// Designated initialisers must keep the order in which the struct declares its fields. Having
// static storage, this description and its table outlive every dialog built from them.
const ChooserDialog::Kind kKind = {
    .title = "Editer l'action",
    .windowIcon = "res/actionicon.png",
    .noCodeTitle = "Aucune action choisie",
    .noCodeDescription = "Choisissez une action dans le menu de gauche",
    .descriptionTip = "Pour plus d'informations sur l'action, consultez l'aide.",
    .localTip = "Ne seront pris en compte que les objets concernés par le reste de l'évènement.",
    .globalTip = "Tous les objets de la scène seront concernés par cette action.",
    .scopeLabel = "Portée de l'action",
    .autoScopeName = "ID_CHECKBOX1",
    .helpLabel = "Aide",
    .editPrefix = "EditPara",
    .treeRoot = "Toutes les actions",
    .tree = kActions,
    .codeImage = 0,
    .tooManyParameters = "L'action comporte trop de paramètres. Ceci peut être dû à un bug de Orvella.\n"
                         "Consultez vous à l'aide pour savoir comment nous reporter un bug.",
    .section = CatalogueSection::Actions,
    .findBuiltin = &FindBuiltinAction,
    .conditionDialog = false,
    .scopeBoxFillsRow = true,
};

}  // namespace

// The list of objects is moved into the base, so the parameter must not be read in the body.
ChoixAction::ChoixAction(wxWindow* parent, Scene* scene_, std::vector<std::string> objectsConcerned_)
    : ChooserDialog(parent, scene_, std::move(objectsConcerned_), kKind) {
    actionTree = m_tree;
    helpButton->Bind(wxEVT_BUTTON, &ChoixAction::OnHelpClick, this);
    // A missing picture gets a blank of the same size, so every later index keeps its picture.
    treeImages = new wxImageList(16, 16, true, 1);
    // One image is added per path, in table order, which makes an image's index equal its position
    // in kTreePictures.
    for (const char* path : kTreePictures)
        treeImages->Add(LoadResBitmap(path, wxSize(16, 16)));
    // Assigning, unlike setting, passes ownership to the tree control, which deletes the list with
    // itself.
    actionTree->AssignImageList(treeImages);
    CompleteLayout();
}

// treeImages needs no delete here: the tree owns it, and a second delete would free it twice.
ChoixAction::~ChoixAction() = default;

void ChoixAction::FillActionTree() { FillTree(); }

void ChoixAction::RefreshFromAction() { RefreshFromCode(); }

// Returns the member itself rather than a copy: a write through the reference changes what
// Translator, IconPath and ObjectParameters work from.
std::string& ChoixAction::Code() { return actionCode; }

// Builds a new translator owned by the caller at each call, from the code, parameters and scope
// held at that time.
std::unique_ptr<CatalogueTranslator> ChoixAction::Translator() const {
    return std::make_unique<TranslateAction>(actionCode, parameters, local, false);
}

std::string ChoixAction::IconPath() const { return ImagesActions().GetIconPath(actionCode, false); }

// The lookup is given the action code alone, so an empty event and the index -1 are enough to
// construct the analyser.
std::vector<int> ChoixAction::ObjectParameters() const {
    return AnalysActions(Event(), -1).GetObjectParameters(actionCode);
}

void ChoixAction::OnHelpClick(wxCommandEvent&) {}
