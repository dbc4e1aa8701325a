/*
 * Holds the French texts that tests compare with captured log messages, roughly in the order of a
 * project file: version, game information, images, scenes, objects, placements, events, then the
 * load and save errors. They are plain C strings, so one side of a comparison must be a
 * std::string, as the captured log returns; comparing two pointers would compare addresses. The
 * comparison is byte for byte, so accents have to stay UTF-8, and a final full stop matters: some
 * texts end with one and others do not.
 */
#pragma once

// The reader's warnings as users read them, spelled here on their own so a changed text in the
// reader shows up as a failing test.
namespace warn {
// The adjacent literals join into one string with two line breaks, so this is one message and not
// three. Only the first sentence differs from kNewer.
inline const char* const kNewerMajor =
    "La version de l'éditeur utilisé pour créer ce jeu semble être une nouvelle version.\n"
    "Le jeu peut donc ne pas s'ouvrir, ou des données peuvent manquer.\n"
    "Vous devriez vérifier si une nouvelle version de Orvella est disponible.";
inline const char* const kNewer =
    "La version de l'éditeur utilisé pour créer ce jeu semble être supérieure.\n"
    "Le jeu peut donc ne pas s'ouvrir, ou des données peuvent manquer.\n"
    "Vous devriez vérifier si une nouvelle version de Orvella est disponible.";
inline const char* const kName = "Les informations concernant le nom manquent.";
inline const char* const kAuthor = "Les informations concernant l'auteur manquent.";
inline const char* const kWidth = "Les informations concernant la largeur manquent.";
inline const char* const kHeight = "Les informations concernant la hauteur manquent.";
inline const char* const kPortable = "Aucune information sur la portabilité du jeu";
inline const char* const kImages = "Les informations concernant les images manquent";
inline const char* const kImageName = "Les informations concernant le nom de l'image manquent.";
inline const char* const kImageFile = "Les informations concernant le fichier de l'image manquent.";
// This and kFolderImage concern the folders that group images. The kFolderRow texts further down
// concern folder rows among the events.
inline const char* const kFolderName = "Les informations concernant le nom d'un dossier d'images manquent.";
inline const char* const kFolderImage = "Les informations concernant le nom d'une image d'un dossier manquent.";
inline const char* const kScenes = "Les informations concernant les scenes manquent";
inline const char* const kSceneName = "Les informations concernant le nom de la scene manquent.";
inline const char* const kSceneColour = "Les informations concernant la couleur de fond de la scene manquent.";
inline const char* const kSceneTitle = "Les informations concernant le titre de la fenêtre de la scene manquent.";
inline const char* const kObjectName = "Les informations concernant le nom de de l'objet manquent.";
inline const char* const kAnimations = "Les informations concernant les animations de l'objet manquent.";
inline const char* const kDirectionType = "Les informations sur le type des directions manquent";
inline const char* const kDirectionImages = "Les informations l'image de la direction manquent";
// The quotation marks around the French words are part of the message.
inline const char* const kDirectionTime = "Les informations le \"temps entre\" de la direction manquent";
inline const char* const kDirectionLoop = "Les informations sur le bouclage de la direction manquent";
inline const char* const kObjects = "Les objets de la scène manquent.";
inline const char* const kX = "Les informations concernant la position X d'un objet manquent.";
inline const char* const kY = "Les informations concernant la position Y d'un objet manquent.";
inline const char* const kDirection = "Les informations concernant la direction d'un objet manquent.";
inline const char* const kAnimation = "Les informations concernant l'animation initiale d'un objet manquent.";
inline const char* const kPlane = "Les informations concernant le plan d'un objet manquent.";
// Differs from kObjectName: this one is for an object placed in a scene, the other for the
// object's own definition.
inline const char* const kPlacedName = "Les informations concernant le nom d'un objet manquent.";
inline const char* const kPositions = "Les positions initiales des objets de la scène manquent.";
inline const char* const kEventType = "Les informations concernant le type d'un évènement manquent.";
inline const char* const kCommentColour = "Les informations concernant la couleur d'un commentaire manquent.";
inline const char* const kCommentText1 = "Les informations concernant le texte 1 d'un commentaire manquent.";
inline const char* const kCommentText2 = "Les informations concernant le texte 2 d'un commentaire manquent.";
inline const char* const kFolderRowColour = "Les informations concernant la couleur d'un dossier manquent.";
inline const char* const kFolderRowName = "Les informations concernant le nom d'un dossier manquent.";
inline const char* const kFolderRowText = "Les informations concernant le texte d'un dossier manquent.";
inline const char* const kInverse = "Les informations sur le type-contraire d'un évènement manquent";
// For a single condition that cannot be used, whereas kNoConditions is for an event without its
// list of conditions. The template tests expect the same two wordings: a condition without a code
// gives the first, an empty event the second. kBadAction and kNoActions pair up in the same way.
inline const char* const kBadCondition = "Aucune informations sur les paramètres d'une condition d'un évènement";
inline const char* const kNoConditions = "Aucune informations sur les conditions d'un évènement";
inline const char* const kBadAction = "Aucune informations sur les paramètres d'une action d'un évènement";
inline const char* const kNoActions = "Aucune informations sur les actions d'un évènement";

// Only a beginning: it ends in a space so that a detail can follow, and a full message has to be
// compared by its prefix.
inline const char* const kLoadError = "Erreur lord du chargement : ";
// The first literal ends in a space, which keeps "qu'il" and "n'est" apart once the two are
// joined.
inline const char* const kSaveError =
    "Impossible d'enregistrer le fichier. Vérifiez que le disque comporte assez d'espace disque, ou qu'il "
    "n'est pas protégé en écriture";
}  // namespace warn
