/*
 * Shows a project warning through the wxWidgets log, using the warning's number as an index into a
 * table of French texts. The rows must therefore stand in the enum's order, and two compile-time
 * checks stop the build when they do not. A row also tells whether its text goes through the
 * translation catalogue before it is logged.
 */
#include "ProjectWarning.h"

#include <wx/log.h>
#include <wx/translation.h>

#include <cstddef>

namespace {

using enum ProjectWarning;

struct WarningText {
    // Read by the order check alone; the lookup goes by position.
    ProjectWarning id;
    const char* text;   // UTF-8
    // When false, the French text is shown whatever the language of the interface.
    bool translated;
};

// A new warning needs its row at the same place as in the enum. For translated rows the text is
// also the key into the catalogue, so changing even an accent or a line feed loses the existing
// translation. The table is constexpr so that the checks below can read it while compiling.
constexpr WarningText kWarnings[] = {
    {kNewerMajor,
     "La version de l'éditeur utilisé pour créer ce jeu semble être une nouvelle version.\n"
     "Le jeu peut donc ne pas s'ouvrir, ou des données peuvent manquer.\n"
     "Vous devriez vérifier si une nouvelle version de Orvella est disponible.",
     true},
    {kNewerVersion,
     "La version de l'éditeur utilisé pour créer ce jeu semble être supérieure.\n"
     "Le jeu peut donc ne pas s'ouvrir, ou des données peuvent manquer.\n"
     "Vous devriez vérifier si une nouvelle version de Orvella est disponible.",
     true},
    {kNoGameName, "Les informations concernant le nom manquent.", false},
    {kNoAuthor, "Les informations concernant l'auteur manquent.", false},
    {kNoWidth, "Les informations concernant la largeur manquent.", false},
    {kNoHeight, "Les informations concernant la hauteur manquent.", false},
    {kNoPortable, "Aucune information sur la portabilité du jeu", true},
    {kNoImages, "Les informations concernant les images manquent", false},
    {kNoImageName, "Les informations concernant le nom de l'image manquent.", false},
    {kNoImageFile, "Les informations concernant le fichier de l'image manquent.", false},
    {kNoFolderName, "Les informations concernant le nom d'un dossier d'images manquent.", false},
    {kNoFolderImageName, "Les informations concernant le nom d'une image d'un dossier manquent.", false},
    {kNoScenes, "Les informations concernant les scenes manquent", false},
    {kNoSceneName, "Les informations concernant le nom de la scene manquent.", false},
    {kNoSceneColour, "Les informations concernant la couleur de fond de la scene manquent.", false},
    {kNoSceneTitle, "Les informations concernant le titre de la fenêtre de la scene manquent.", false},
    {kNoObjectName, "Les informations concernant le nom de de l'objet manquent.", false},
    {kNoAnimations, "Les informations concernant les animations de l'objet manquent.", false},
    {kNoDirectionType, "Les informations sur le type des directions manquent", false},
    {kNoDirectionImages, "Les informations l'image de la direction manquent", false},
    {kNoDirectionTime, "Les informations le \"temps entre\" de la direction manquent", false},
    {kNoDirectionLoop, "Les informations sur le bouclage de la direction manquent", false},
    {kNoObjects, "Les objets de la scène manquent.", true},
    {kNoPositionX, "Les informations concernant la position X d'un objet manquent.", false},
    {kNoPositionY, "Les informations concernant la position Y d'un objet manquent.", false},
    {kNoPositionDirection, "Les informations concernant la direction d'un objet manquent.", false},
    {kNoPositionAnimation, "Les informations concernant l'animation initiale d'un objet manquent.", false},
    {kNoPositionPlane, "Les informations concernant le plan d'un objet manquent.", false},
    {kNoPositionName, "Les informations concernant le nom d'un objet manquent.", false},
    {kNoPositions, "Les positions initiales des objets de la scène manquent.", true},
    {kNoEventType, "Les informations concernant le type d'un évènement manquent.", false},
    {kNoCommentColour, "Les informations concernant la couleur d'un commentaire manquent.", false},
    {kNoCommentText1, "Les informations concernant le texte 1 d'un commentaire manquent.", false},
    {kNoCommentText2, "Les informations concernant le texte 2 d'un commentaire manquent.", false},
    {kNoFolderRowColour, "Les informations concernant la couleur d'un dossier manquent.", false},
    {kNoFolderRowName, "Les informations concernant le nom d'un dossier manquent.", false},
    {kNoFolderRowText, "Les informations concernant le texte d'un dossier manquent.", false},
    {kNoInverse, "Les informations sur le type-contraire d'un évènement manquent", false},
    {kBadCondition, "Aucune informations sur les paramètres d'une condition d'un évènement", true},
    {kNoConditions, "Aucune informations sur les conditions d'un évènement", true},
    {kBadAction, "Aucune informations sur les paramètres d'une action d'un évènement", true},
    {kNoActions, "Aucune informations sur les actions d'un évènement", true},
};

// Each row's id must equal its index. If the rows of kNoGameName and kNoAuthor were swapped, index
// 2 would hold id 3 and the result would be false. This relies on kCount being the last enumerator
// and on the values running from 0 without gaps.
constexpr bool WarningsInOrder() {
    for (int i = 0; i < static_cast<int>(ProjectWarning::kCount); ++i)
        if (static_cast<int>(kWarnings[i].id) != i) return false;
    return true;
}
// Catches a surplus row at the end, which the order check would miss because it stops at kCount.
static_assert(sizeof kWarnings / sizeof kWarnings[0] == static_cast<size_t>(ProjectWarning::kCount), "every warning needs a text");
// Without this, a misplaced row would compile and log another warning's text.
static_assert(WarningsInOrder(), "the warning table follows the enum order");

}  // namespace

// The index is not checked at run time, so the value must be a real warning: kCount itself would
// read past the table. Called at once for each warning, or in a batch after a successful one-pass
// read.
void LogProjectWarning(ProjectWarning warning) {
    const WarningText& w = kWarnings[static_cast<size_t>(warning)];
    // The encoding is named because a plain conversion from char would follow the current locale
    // and could garble the accents.
    const wxString text = wxString::FromUTF8(w.text);
    // The text is passed as an argument, not as the format, so a percent sign in it or in a
    // translation is printed as it is. The translation is looked up at each call, and a text
    // absent from the catalogue comes back unchanged.
    wxLogWarning(wxS("%s"), w.translated ? wxGetTranslation(text) : text);
}
