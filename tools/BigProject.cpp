/*
 * Fills a Game in memory with repeatable pseudo-random content, in amounts set by a
 * BigProjectSize. MakeBigProject adds the images and their folders first, then one scene at a
 * time: objects with animations, placements, event rows. These refer to images and objects by
 * name, so ImageName and ObjectName spell the names for definitions and references alike. One
 * Sequence is shared by reference between the random parts, so the result depends on the order of
 * the draws: adding or moving one changes what the later ones yield.
 */
#include "BigProject.h"

#include "model/NumberText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A fixed linear congruential sequence, so the file is byte-identical on every machine.
class Sequence {
public:
    // Unsigned 64-bit arithmetic wraps, which is the modulus the sequence relies on. The shift
    // keeps the top 31 bits, because the low bits of such a sequence repeat after short periods.
    uint32_t Next() {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(m_state >> 33);
    }
    // Yields 0 to n - 1. n must be positive: zero would divide by zero.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

private:
    // A new Sequence restarts from this value, so creating one per scene would make the scenes
    // repeat the same draws.
    uint64_t m_state = 20080811;
};

// OrdinaryEvent picks from this table and the next with Below(10); change that bound together with
// the number of entries.
const char* const kConditionCodes[] = {"KeyPressed", "Collision", "PosX", "PosY", "MouseButton",
                                       "Timer", "VarScene", "NbObjet", "Animation", "Direction"};
const char* const kActionCodes[] = {"MettreX", "MettreY", "Create", "Delete", "AddForce",
                                    "ChangeAnimation", "ModVarScene", "PlaySound", "Texte", "ResetTimer"};

std::string ImageName(int i) {
    return "Img" + FormatInt(i);
}

// The scene number is part of the name, so equal object indexes in two scenes still give different
// names.
std::string ObjectName(int scene, int object) {
    return "Élément " + FormatInt(scene) + "-" + FormatInt(object);
}

// Zero to two parameters, as codes take: an object name, then an expression.
std::vector<std::string> Parameters(Sequence& seq, int scene, const BigProjectSize& size, const char* expression) {
    std::vector<std::string> parameters;
    // The count is 0, 1 or 2, and the object always comes before the expression. The number of
    // further draws varies with it.
    const int count = seq.Below(3);
    if (count > 0) parameters.push_back(ObjectName(scene, seq.Below(size.objectsPerScene)));
    if (count > 1) parameters.push_back(expression + FormatInt(seq.Below(1000)));
    return parameters;
}

// Conditions and actions are stored as parallel vectors: index c in the codes, flags and
// parameters describes the same condition. Each turn of a loop must therefore push to every vector
// of its group. One draw in four gives "OR", and likewise a second condition or a second action.
Event OrdinaryEvent(Sequence& seq, int scene, const BigProjectSize& size) {
    Event e;
    e.type = seq.Below(4) == 0 ? "OR" : "AND";
    const int conditions = seq.Below(4) == 0 ? 2 : 1;
    for (int c = 0; c < conditions; ++c) {
        e.conditionCodes.push_back(kConditionCodes[seq.Below(10)]);
        e.conditionLocal.push_back(seq.Below(2) == 0);
        e.conditionInverse.push_back(seq.Below(5) == 0);
        e.conditionParameters.push_back(Parameters(seq, scene, size, "OBJ(x) >= "));
    }
    const int actions = seq.Below(4) == 0 ? 2 : 1;
    for (int a = 0; a < actions; ++a) {
        e.actionCodes.push_back(kActionCodes[seq.Below(10)]);
        e.actionLocal.push_back(seq.Below(2) == 0);
        e.actionParameters.push_back(Parameters(seq, scene, size, "VAL(temps) * "));
    }
    return e;
}

// Makes a row without conditions or actions. It takes no Sequence, so adding such a row leaves the
// random draws as they were.
Event Row(const char* type, const std::string& text1, const std::string& text2) {
    Event e;
    e.type = type;
    e.red = 200;
    e.green = 230;
    e.blue = 255;
    e.text1 = text1;
    e.text2 = text2;
    return e;
}

}  // namespace

Game MakeBigProject(const BigProjectSize& size) {
    Sequence seq;
    Game game;
    game.name = "Grand projet d'essai";
    game.author = "Générateur";
    game.windowWidth = 1024;
    game.windowHeight = 768;

    // Sizes must not be negative: the cast would turn -1 into a huge count and reserve would
    // throw.
    game.imageNames.reserve(static_cast<size_t>(size.images));
    game.imageFiles.reserve(static_cast<size_t>(size.images));
    for (int i = 0; i < size.images; ++i) {
        game.imageNames.push_back(ImageName(i));
        // Integer division puts a hundred images in each directory: image 250 goes under 2.
        game.imageFiles.push_back("images/décor/" + FormatInt(i / 100) + "/image" + FormatInt(i) + ".png");
    }
    for (int f = 0; f < 20; ++f) {
        Dossier& folder = game.imageFolders.emplace_back();
        folder.name = "Dossier " + FormatInt(f);
        // Folder f takes images f, f + 20, f + 40 and so on, so each image lands in exactly one
        // folder. The step must equal the number of folders.
        for (int i = f; i < size.images; i += 20) folder.imageNames.push_back(ImageName(i));
    }

    game.scenes.reserve(static_cast<size_t>(size.scenes));
    for (int s = 0; s < size.scenes; ++s) {
        // The reference stays valid through the body, since the vector grows again only at the
        // next turn.
        Scene& scene = game.scenes.emplace_back();
        scene.name = "Scène " + FormatInt(s);
        scene.windowTitle = "Niveau " + FormatInt(s) + " — à vous de jouer";
        scene.backgroundRed = static_cast<unsigned>(seq.Below(256));
        scene.backgroundGreen = static_cast<unsigned>(seq.Below(256));
        scene.backgroundBlue = static_cast<unsigned>(seq.Below(256));

        scene.objects.reserve(static_cast<size_t>(size.objectsPerScene));
        for (int o = 0; o < size.objectsPerScene; ++o) {
            Object& object = scene.objects.emplace_back();
            object.name = ObjectName(s, o);
            for (int a = 0; a < size.animationsPerObject; ++a) {
                Animation& animation = object.animations.emplace_back(8);
                // Only the third animation of an object gets false here.
                animation.typeNormal = a != 2;
                for (int d = 0; d < size.directions; ++d) {
                    std::string images;
                    // One or two names, with ';' between them and none at the end.
                    const int frames = 1 + seq.Below(2);
                    for (int f = 0; f < frames; ++f) {
                        if (f > 0) images += ';';
                        images += ImageName(seq.Below(size.images));
                    }
                    animation.imageNames.push_back(images);
                    animation.loop.push_back(seq.Below(2) == 0);
                    // From 0.05 to 0.5 in steps of 0.05.
                    animation.frameTimes.push_back(0.05f * static_cast<float>(1 + seq.Below(10)));
                }
            }
        }

        scene.positions.reserve(static_cast<size_t>(size.placementsPerScene));
        for (int p = 0; p < size.placementsPerScene; ++p) {
            Position& position = scene.positions.emplace_back();
            position.objectName = ObjectName(s, seq.Below(size.objectsPerScene));
            // x runs from -500 to 3499 and y from -500 to 2499, so some placements have negative
            // coordinates.
            position.x = static_cast<float>(seq.Below(4000) - 500);
            position.y = static_cast<float>(seq.Below(3000) - 500);
            position.direction = seq.Below(8);
            position.animation = seq.Below(size.animationsPerObject);
            position.plane = seq.Below(10);
        }

        scene.events.reserve(static_cast<size_t>(size.eventsPerScene));
        for (int e = 0; e < size.eventsPerScene; ++e) {
            // Every tenth row organises the sheet: a folder opens, a comment, the folder closes.
            const int kind = e % 10;
            // Opening and closing rows share the number e / 10: rows 40 and 49 both belong to
            // group 4. A row count that is a multiple of ten closes the last folder too; 300 rows
            // make 30 groups.
            if (kind == 0)
                scene.events.push_back(Row("Dossier", "Groupe " + FormatInt(e / 10), "Règles du groupe"));
            else if (kind == 5)
                scene.events.push_back(Row("Commentaire", "Remarque n°" + FormatInt(e),
                                           "Les objets « " + ObjectName(s, e % 50) + " » bougent & tournent"));
            else if (kind == 9)
                scene.events.push_back(Row("DossierFin", "Groupe " + FormatInt(e / 10), ""));
            else
                scene.events.push_back(OrdinaryEvent(seq, s, size));
        }
    }
    return game;
}
