/*
 * Maps action and condition codes to the picture files that stand for them. Two constant arrays
 * hold the rows, and the family argument picks one of them in every function. A code is found by a
 * linear search for its row; the row's stem is then turned into a path. Callers that walk a whole
 * table go through RowCount and Row instead, and build their paths with StemPath.
 */
#include "catalogue/EventIconTable.h"

#include <iterator>

namespace {

// Row order matters: adding a row in the middle shifts the index of all rows after it. Codes may
// share a stem: "MettreX" and "MettreY" are rows 1 and 2, both with the "position" picture.
const EventIconRow kActionRows[] = {
    {"add", nullptr},
    {"position", "MettreX"},
    {"position", "MettreY"},
    {"duplicate", "Duplicate"},
    {"animation", "ChangeAnimation"},
    {"direction", "ChangeDirection"},
    {"create", "Create"},
    {"ecarter", "Rebondir"},
    {"force", "AddForceXY"},
    {"force", "AddForceAL"},
    {"delete", "Delete"},
    {"var", "ModVarObjet"},
    {"sprite", "ChangeSprite"},
    {"planicon", "ChangePlan"},
    {"camera", "FixCamera"},
    {"mouse", "CentreSouris"},
    {"mouse", "CentreSourisX"},
    {"mouse", "CentreSourisY"},
    {"mouse", "CacheSouris"},
    {"mouse", "MontreSouris"},
    {"ecarter", "Ecarter"},
    {"timer", "ResetTimer"},
    {"opacity", "Opacity"},
    {"visibilite", "Cache"},
    {"visibilite", "Montre"},
    {"son", "PlaySound"},
    {"son", "PlaySoundCanal"},
    {"son", "StopSoundCanal"},
    {"son", "PauseSoundCanal"},
    {"son", "RePlaySoundCanal"},
    {"music", "PlayMusic"},
    {"music", "PlayMusicCanal"},
    {"music", "StopMusicCanal"},
    {"music", "PauseMusicCanal"},
    {"music", "RePlayMusicCanal"},
    {"forceVers", "AddForceVers"},
    {"goscene", "Scene"},
    {"var", "ModVarScene"},
    {"quit", "Quit"},
    {"texte", "EcrireTexte"},
    {"direction", "TourneVers"},
};

// Numbered separately from the actions: "Opacity" is row 16 here but row 22 there, so an index
// means nothing without its family.
const EventIconRow kConditionRows[] = {
    {"add", nullptr},
    {"collision", "Collision"},
    {"animation", "Animation"},
    {"keyboard", "KeyPressed"},
    {"sprite", "Sprite"},
    {"var", "VarObjet"},
    {"var", "VarObjetDef"},
    {"toujours", "Toujours"},
    {"timer", "Timer"},
    {"egal", "Egal"},
    {"direction", "Direction"},
    {"camera", "CameraX"},
    {"camera", "CameraY"},
    {"mouse", "SourisX"},
    {"mouse", "SourisY"},
    {"mouse", "SourisBouton"},
    {"opacity", "Opacity"},
    {"visibilite", "Visible"},
    {"visibilite", "Invisible"},
    {"surObjet", "SourisSurObjet"},
    {"depart", "DepartScene"},
    {"nbObjet", "NbObjet"},
    {"var", "VarScene"},
    {"var", "VarSceneDef"},
    {"position", "PosX"},
    {"position", "PosY"},
    {"arret", "Arret"},
    {"vitesse", "Vitesse"},
};

}  // namespace

int EventIconTable::RowCount(IconFamily family) {
    return static_cast<int>(family == IconFamily::Actions ? std::size(kActionRows) : std::size(kConditionRows));
}

// The index is not checked: it must lie from 0 to RowCount(family) - 1.
const EventIconRow& EventIconTable::Row(IconFamily family, int index) {
    return family == IconFamily::Actions ? kActionRows[index] : kConditionRows[index];
}

int EventIconTable::IndexOf(IconFamily family, const std::string& code) {
    const int count = RowCount(family);
    for (int i = 0; i < count; ++i) {
        const char* rowCode = Row(family, i).code;
        // Row 0 has a null code, and comparing a std::string with a null pointer is undefined, so
        // the null test must come first. Row 0 therefore matches no code.
        if (rowCode != nullptr && code == rowCode) {
            return i;
        }
    }
    return -1;
}

// For example, the action "Delete" is row 10 with the stem "delete", so the large picture is
// "res/actions/delete24.png". The index is tested before Row is called, since -1 would read
// outside the array.
std::string EventIconTable::PathOf(IconFamily family, const std::string& code, bool small) {
    const int index = IndexOf(family, code);
    return index < 0 ? std::string() : StemPath(family, Row(family, index).stem, small);
}

std::string EventIconTable::StemPath(IconFamily family, const std::string& stem, bool small) {
    const char* folder = family == IconFamily::Actions ? "res/actions/" : "res/conditions/";
    return folder + stem + (small ? ".png" : "24.png");
}
