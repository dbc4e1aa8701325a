/*
 * Holds the built-in French texts of condition codes in one constant table and hands out rows by
 * code or by position. FindBuiltinCondition has the signature that CatalogueLookup takes as its
 * FindBuiltin, and the lookup reads counts, captions, labels and sentences straight from the
 * returned row. The table never changes, so callers share its rows without copying or locking.
 * Each row sets a description, because CatalogueLookup::Description turns that pointer into a
 * string without testing it. No row sets operatorParam, so the choice of sentence does not depend
 * on the parameters.
 */
#include "catalogue/BuiltinEntry.h"

#include <iterator>

namespace {

// Rows such as Visible pair this caption with captionForEvery, so CatalogueLookup answers with it
// even for index 3 when the data file has none. The label at index 3 is out of range there and
// gives a warning and an empty text.
constexpr const char* kObjet = "Choisir l'objet";
// Timer puts this caption on parameter 0 and leaves the one of parameter 1 empty. The empty
// caption is a known answer, so the lookup returns it without a warning.
constexpr const char* kExpr = "Expression";
// Stands on the last parameter of each comparison row, just after the tested value, so the
// sentences name the two in reverse: for CameraX with "100" and "=", "{1} à {0}" reads "= à 100".
constexpr const char* kType = "Choisir le type";
// A label, not a caption: it goes second in the pair, after kType. Swapping the two would still
// compile, since both members are plain character pointers.
constexpr const char* kComparaison = "Type de comparaison";

// "VarScene", "VarSceneDef", "PosX", "PosY", "Arret" and "Vitesse" are described by
// "reference.dat" only.
const BuiltinEntry kConditions[] = {
    {.code = "Collision",
     .count = 2,
     .params = {{kObjet, "Nom du premier objet"}, {kObjet, "Nom du second objet"}},
     .description = "La condition est vraie si il y a collision entre les deux objets donnés.\n"
                    "La collision est faite au pixel près.",
     .displayName = "Collision précise",
     .sentence = "L'objet {0} est en collision avec {1}"},
    {.code = "Animation",
     .count = 3,
     .params = {{kObjet, "Nom de l'objet"}, {kExpr, "Numéro de l'animation à tester"}, {kType, kComparaison}},
     .description = "Teste si le numéro de l'animation correspond",
     .displayName = "Numéro de l'animation d'un objet",
     .sentence = "Le numéro de l'animation de {0} est {2} à {1}"},
    {.code = "KeyPressed",
     .count = 1,
     .params = {{"Choisir une touche", "Touche à tester"}},
     .description = "Test si une touche du clavier est appuiée",
     .displayName = "Une touche est appuiée",
     .sentence = "La touche {0} est appuié"},
    {.code = "Sprite",
     .count = 3,
     .params = {{kObjet, "Nom de l'objet"}, {kExpr, "Numéro de l'image à tester"}, {kType, kComparaison}},
     .description = "Teste si le numéro de l'image de l'objet correspond",
     .displayName = "Numéro de l'image de l'objet",
     .sentence = "L'image de {0} est {2} à {1}"},
    {.code = "Direction",
     .count = 3,
     .params = {{kObjet, "Nom de l'objet"}, {kExpr, "Numéro de la direction à tester"}, {kType, kComparaison}},
     .description = "Teste si le numéro de la direction de l'objet\ncorrespond au test effectué",
     .displayName = "Numéro de la direction de l'objet",
     .sentence = "La direction de {0} est {2} à {1}"},
    {.code = "VarObjet",
     .count = 4,
     .params = {{kObjet, "Nom de l'objet"},
                {"", "Nom de la variable de l'objet"},
                {kExpr, "Valeur à tester"},
                {kType, kComparaison}},
     .description = "Teste si la valeur d'une variable d'un objet\ncorrespond au test effectué",
     .displayName = "Variable d'un objet",
     .sentence = "La variable \"{1}\" de {0} est {3} à {2}"},
    {.code = "VarObjetDef",
     .count = 2,
     .params = {{kObjet, "Nom de l'objet"}, {"", "Nom de la variable de l'objet"}},
     .description = "Test si une variable d'un objet existe ( déjà modifiée )",
     .displayName = "Une variable d'un objet est elle définie ?",
     .sentence = "La variable \"{1}\" de {0} est définie"},
    {.code = "Toujours",
     .captionForEvery = true,
     .labelForEvery = true,
     .description = "Cette condition renvoie toujours vrai",
     .displayName = "Toujours",
     .sentence = "Toujours"},
    {.code = "Timer",
     .count = 2,
     .params = {{kExpr, "Secondes d'intervalles"}, {"", "Nom du chronomètre"}},
     .description = "Teste si le chronomètre dépasse ou est juste aux secondes indiquées",
     .displayName = "Valeur d'un chronomètre",
     .sentence = "Si le chronomètre {1} dépasse {0} secondes "},
    {.code = "Egal",
     .count = 2,
     .params = {{kExpr, "Première valeure"}, {kExpr, "Seconde valeure"}},
     .description = "Renvoi vrai si le test d'égalité est ok.",
     .displayName = "Test d'égalité",
     .sentence = "{0} = {1}"},
    {.code = "CameraX",
     .count = 2,
     .params = {{kExpr, "Valeur à tester"}, {kType, kComparaison}},
     .description = "Teste si la valeur de la position x de la caméra\ncorrespond au test effectué",
     .displayName = "Position X de la caméra",
     .sentence = "La position x de la caméra est {1} à {0}"},
    {.code = "CameraY",
     .count = 2,
     .params = {{kExpr, "Valeur à tester"}, {kType, kComparaison}},
     .description = "Teste si la valeur de la position y de la caméra\ncorrespond au test effectué",
     .displayName = "Position Y de la caméra",
     .sentence = "La position y de la caméra est {1} à {0}"},
    {.code = "SourisX",
     .count = 2,
     .params = {{kExpr, "Valeur à tester"}, {kType, kComparaison}},
     .description = "Teste si la valeur de la position x de la souris\ncorrespond au test effectué",
     .displayName = "Position X de la souris",
     .sentence = "La position x de la souris est {1} à {0}"},
    {.code = "SourisY",
     .count = 2,
     .params = {{kExpr, "Valeur à tester"}, {kType, kComparaison}},
     .description = "Teste si la valeur de la position y de la souris\ncorrespond au test effectué",
     .displayName = "Position Y de la souris",
     .sentence = "La position y de la souris est {1} à {0}"},
    {.code = "SourisBouton",
     .count = 1,
     .params = {{"Choisir le bouton", "Bouton de la souris"}},
     .description = "Teste si le bouton choisi de la souris est appuié.",
     .displayName = "Bouton de la souris",
     .sentence = "Le bouton {0} de la souris est appuié"},
    {.code = "Opacity",
     .count = 3,
     .params = {{kObjet, "Objet"}, {kExpr, "Valeur à tester"}, {kType, kComparaison}},
     .description = "Teste la valeur de l'opacité d'un objet",
     .displayName = "Opacité d'un objet",
     .sentence = "L'opacité de {0} est {2} à {1}"},
    {.code = "Visible",
     .count = 1,
     .params = {{kObjet, "Objet"}},
     .captionForEvery = true,
     .description = "Teste si un objet est visible ( non masqué )",
     .displayName = "Visibilité d'un objet",
     .sentence = "L'objet {0} est visible"},
    {.code = "Invisible",
     .count = 1,
     .params = {{kObjet, "Objet"}},
     .captionForEvery = true,
     .description = "Teste si un objet est invisible ( masqué )",
     .displayName = "Invisibilité d'un objet",
     .sentence = "L'objet {0} est invisible"},
    {.code = "SourisSurObjet",
     .count = 1,
     .params = {{kObjet, "Objet"}},
     .captionForEvery = true,
     .description = "Teste si un le curseur survole un objet.\n"
                    "Le test est précis et vérifie que le curseur n'est pas sur une zone transparente.",
     .displayName = "Le curseur est sur un objet",
     .sentence = "Le curseur est sur l'objet {0}"},
    {.code = "DepartScene",
     .captionForEvery = true,
     .labelForEvery = true,
     .description = "Renvoie vrai uniquement quand la scène vient juste d'être lancée.\n"
                    "Ensuite, cette condition renvoie faux.",
     .displayName = "Au lancement de la scène",
     .sentence = "Au lancement de la scène"},
    {.code = "NbObjet",
     .count = 3,
     .params = {{kObjet, "Objet"}, {kExpr, "Valeur à tester"}, {kType, kComparaison}},
     .description = "Teste le nombre d'objet concernés ( ou le nombre d'objet de la scène si la conditon est "
                    "globale ).",
     .displayName = "Nombre d'objets",
     .sentence = "Le nombre de \"{0}\" est {2} à {1}"},
};

}  // namespace

// Scans the rows in table order and stops at the first match, so a second row with the same code
// would never be reached. The pointer leads into the static table: it stays valid for the whole
// run and the caller must not free it.
const BuiltinEntry* FindBuiltinCondition(std::string_view code) {
    for (const BuiltinEntry& entry : kConditions) {
        // Compares the whole text, case included: "Sprite" matches, "sprite" and "Sprite2" do not.
        // The code of a row must not be null, which the "" default of BuiltinEntry ensures for a
        // row that omits it.
        if (code == entry.code) {
            return &entry;
        }
    }
    // Null tells CatalogueLookup to warn and give its default. "PosX" ends here, so its texts
    // depend on the data file alone.
    return nullptr;
}

// Taken from the size of the array, so adding a row needs no edit here. With the present 21 rows,
// BuiltinConditionAt accepts 0 to 20.
int BuiltinConditionCount() {
    return static_cast<int>(std::size(kConditions));
}

// The index is not checked: it must lie between 0 and BuiltinConditionCount() - 1, as anything
// else reads outside the array. Index 0 gives the Collision row.
const BuiltinEntry& BuiltinConditionAt(int index) {
    return kConditions[index];
}
