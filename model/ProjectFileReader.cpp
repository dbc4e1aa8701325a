#include "ProjectFileReader.h"

#include "model/FloatNarrowing.h"
#include "model/Game.h"
#include "model/NumberText.h"
#include "model/Version.h"
#include "model/XmlText.h"

#include <wx/log.h>
#include <wx/translation.h>

#include <tinyxml2.h>

#include <algorithm>
#include <cstdint>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <tuple>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using tinyxml2::XMLElement;

const char kTooLargeText[] = "le fichier dépasse 1 Go, ce n'est pas un projet.";
const char kTooManyAttributesText[] = "un élément porte bien plus d'attributs qu'un projet n'en a.";

enum Warning {
    kNewerMajor,
    kNewerVersion,
    kNoGameName,
    kNoAuthor,
    kNoWidth,
    kNoHeight,
    kNoPortable,
    kNoImages,
    kNoImageName,
    kNoImageFile,
    kNoFolderName,
    kNoFolderImageName,
    kNoScenes,
    kNoSceneName,
    kNoSceneColour,
    kNoSceneTitle,
    kNoObjectName,
    kNoAnimations,
    kNoDirectionType,
    kNoDirectionImages,
    kNoDirectionTime,
    kNoDirectionLoop,
    kNoObjects,
    kNoPositionX,
    kNoPositionY,
    kNoPositionDirection,
    kNoPositionAnimation,
    kNoPositionPlane,
    kNoPositionName,
    kNoPositions,
    kNoEventType,
    kNoCommentColour,
    kNoCommentText1,
    kNoCommentText2,
    kNoFolderRowColour,
    kNoFolderRowName,
    kNoFolderRowText,
    kNoInverse,
    kBadCondition,
    kNoConditions,
    kBadAction,
    kNoActions,
    kWarningCount
};

struct WarningText {
    Warning id;
    const char* text;   // UTF-8
    bool translated;
};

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

constexpr bool WarningsInOrder() {
    for (int i = 0; i < kWarningCount; ++i)
        if (kWarnings[i].id != i) return false;
    return true;
}
static_assert(sizeof kWarnings / sizeof kWarnings[0] == kWarningCount, "every warning needs a text");
static_assert(WarningsInOrder(), "the warning table follows the enum order");

void Warn(Warning warning) {
    const WarningText& w = kWarnings[warning];
    const wxString text = wxString::FromUTF8(w.text);
    wxLogWarning(wxS("%s"), w.translated ? wxGetTranslation(text) : text);
}

// Names are short ASCII words: an inline comparison beats a library call per candidate.
bool SameName(const char* a, const char* b) {
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// Sibling steps without the library's name filtering: one virtual call per node.
const XMLElement* FirstElement(const XMLElement* parent) {
    if (!parent) return nullptr;
    for (const tinyxml2::XMLNode* n = parent->FirstChild(); n; n = n->NextSibling())
        if (const XMLElement* e = n->ToElement()) return e;
    return nullptr;
}
const XMLElement* NextElement(const XMLElement* element) {
    for (const tinyxml2::XMLNode* n = element->NextSibling(); n; n = n->NextSibling())
        if (const XMLElement* e = n->ToElement()) return e;
    return nullptr;
}

// Null-safe steps: a missing element counts as present with all its attributes missing.
const XMLElement* Child(const XMLElement* parent, const char* name) {
    for (const XMLElement* c = FirstElement(parent); c; c = NextElement(c))
        if (SameName(c->Name(), name)) return c;
    return nullptr;
}
// An attribute's raw value; a missing one is a view without data, told from an empty value.
std::string_view View(const char* raw) {
    return raw ? std::string_view(raw) : std::string_view();
}
bool Has(std::string_view raw) {
    return raw.data() != nullptr;
}

std::string_view Attr(const XMLElement* element, const char* name) {
    for (const tinyxml2::XMLAttribute* a = element ? element->FirstAttribute() : nullptr; a; a = a->Next())
        if (SameName(a->Name(), name)) return View(a->Value());
    return {};
}

// Several attributes of one element found in a single pass, so each name is read once rather
// than once per wanted attribute; a view without data for a missing one.
template <size_t N>
class Attributes {
public:
    Attributes(const XMLElement* element, const char* const (&names)[N]) {
        for (const tinyxml2::XMLAttribute* a = element ? element->FirstAttribute() : nullptr; a; a = a->Next()) {
            const char* name = a->Name();
            for (size_t i = 0; i < N; ++i)
                if (!m_values[i] && SameName(name, names[i])) {
                    m_values[i] = a->Value();
                    break;
                }
        }
    }
    std::string_view operator[](size_t i) const { return View(m_values[i]); }

private:
    const char* m_values[N] = {};
};

// The same for child elements: the first child of each name.
template <size_t N>
class Children {
public:
    Children(const XMLElement* parent, const char* const (&names)[N]) {
        for (const XMLElement* c = FirstElement(parent); c; c = NextElement(c)) {
            const char* name = c->Name();
            for (size_t i = 0; i < N; ++i)
                if (!m_elements[i] && SameName(name, names[i])) {
                    m_elements[i] = c;
                    break;
                }
        }
    }
    const XMLElement* operator[](size_t i) const { return m_elements[i]; }

private:
    const XMLElement* m_elements[N] = {};
};

size_t CountChildren(const XMLElement* parent) {
    size_t n = 0;
    for (const XMLElement* c = FirstElement(parent); c; c = NextElement(c)) ++n;
    return n;
}

// Turns raw attribute values into the game's fields: decoded from the file's encoding and XML
// escapes into UTF-8, numbers read leniently. A missing value (a view without data) logs its
// warning, or queues it when the caller logs only once the whole file has been read.
class ValueReader {
public:
    explicit ValueReader(bool windows1252, std::vector<Warning>* queued = nullptr)
        : m_windows1252(windows1252), m_queued(queued) {}

protected:
    void Warn(Warning warning) {
        if (m_queued)
            m_queued->push_back(warning);
        else
            ::Warn(warning);
    }

    void Decode(std::string_view raw, std::string& target) { DecodeAttribute(raw, m_windows1252, target); }

    // The value as plain text for numbers and flags, which only an escape could disguise.
    std::string_view Plain(std::string_view raw) {
        if (raw.find('&') == std::string_view::npos) return raw;
        Decode(raw, m_scratch);
        return m_scratch;
    }

    // Each reader leaves the target as it was when the value is missing, after the warning.
    void Text(std::string_view raw, std::string& target, Warning missing) {
        if (Has(raw))
            Decode(raw, target);
        else
            Warn(missing);
    }

    // The leading integer of the text; a text without one leaves the target as it was.
    void Int(std::string_view raw, int& target, Warning missing) {
        if (Has(raw))
            ParseInt(Plain(raw), target);
        else
            Warn(missing);
    }

    // A scene's colour channel, the file's only unsigned value: kept in 0..255 as the comment dialog
    // shows a row's colour, so that what is saved reads back the same.
    void Unsigned(std::string_view raw, unsigned& target, Warning missing) {
        int value = static_cast<int>(std::min(target, 255u));
        Int(raw, value, missing);
        target = static_cast<unsigned>(std::clamp(value, 0, 255));
    }

    void Float(std::string_view raw, float& target, Warning missing) {
        if (Has(raw)) {
            double value = target;
            if (ParseDouble(Plain(raw), value)) target = NarrowToFloat(value);
        } else {
            Warn(missing);
        }
    }

    bool IsTrue(std::string_view raw) { return Plain(raw) == "true"; }
    bool IsNotFalse(std::string_view raw) { return Plain(raw) != "false"; }
    // A condition or action is local unless its "loc" is there and says "false".
    bool IsLocal(std::string_view loc) { return !Has(loc) || IsNotFalse(loc); }

    int VersionNumber(std::string_view raw) {
        int value = 0;
        if (Has(raw)) ParseInt(Plain(raw), value);
        return value;
    }

    void ReadVersion(std::string_view majorRaw, std::string_view minor, std::string_view build,
                     std::string_view revision) {
        const int major = VersionNumber(majorRaw);
        if (major > kVersionMajor) {
            Warn(kNewerMajor);
            return;
        }
        // One ordered version, so an older build with a higher revision is not taken for a newer one.
        const auto file = std::make_tuple(major, VersionNumber(minor), VersionNumber(build), VersionNumber(revision));
        const auto ours = std::make_tuple(kVersionMajor, kVersionMinor, kVersionBuild, kVersionRevision);
        if (file > ours) Warn(kNewerVersion);
    }

    // The rest of the game is read the same way by both readers, from each element's attributes.

    // A scene's own attributes: nom, r, v, b and titre.
    void ReadSceneAttributes(std::string_view name, std::string_view red, std::string_view green,
                             std::string_view blue, std::string_view title, Scene& scene) {
        Text(name, scene.name, kNoSceneName);
        Unsigned(red, scene.backgroundRed, kNoSceneColour);
        Unsigned(green, scene.backgroundGreen, kNoSceneColour);
        Unsigned(blue, scene.backgroundBlue, kNoSceneColour);
        Text(title, scene.windowTitle, kNoSceneTitle);
    }

    // One direction of an animation: Images, tempsEntre and boucle. The three per-direction lists
    // always grow together; missing values get stand-ins.
    void ReadDirection(std::string_view images, std::string_view time, std::string_view loop, Animation& animation) {
        Text(images, animation.imageNames.emplace_back(), kNoDirectionImages);
        float seconds = 0;
        Float(time, seconds, kNoDirectionTime);
        animation.frameTimes.push_back(seconds);
        if (!Has(loop)) Warn(kNoDirectionLoop);
        animation.loop.push_back(Has(loop) && IsTrue(loop));
    }

    // A placement: x, y, direction, animation, plan and nom.
    void ReadPosition(std::string_view x, std::string_view y, std::string_view direction, std::string_view animation,
                      std::string_view plane, std::string_view name, Position& position) {
        Float(x, position.x, kNoPositionX);
        Float(y, position.y, kNoPositionY);
        Int(direction, position.direction, kNoPositionDirection);
        Int(animation, position.animation, kNoPositionAnimation);
        Int(plane, position.plane, kNoPositionPlane);
        Text(name, position.objectName, kNoPositionName);
    }

    // The colour of a comment or folder row: r, v and b.
    void ReadRowColour(std::string_view red, std::string_view green, std::string_view blue, Event& event,
                       Warning missing) {
        Int(red, event.red, missing);
        Int(green, event.green, missing);
        Int(blue, event.blue, missing);
    }

private:
    const bool m_windows1252;
    std::vector<Warning>* const m_queued;
    std::string m_scratch;
};

// Walks a parsed project file into a game.
class DocumentReader : private ValueReader {
public:
    explicit DocumentReader(bool windows1252) : ValueReader(windows1252) {}

    void Read(const XMLElement* root, Game& game) {
        // The version is the root's first element, whatever the names of both.
        ReadVersion(FirstElement(root));
        ReadInfo(root, game);
        ReadImages(root, game);
        ReadScenes(root, game);
    }

private:
    void ReadVersion(const XMLElement* version) {
        static const char* const kNames[] = {"Major", "Minor", "Build", "Revision"};
        const Attributes<4> v(version, kNames);
        ValueReader::ReadVersion(v[0], v[1], v[2], v[3]);
    }

    void ReadInfo(const XMLElement* root, Game& game) {
        static const char* const kNames[] = {"Nom", "Auteur", "WindowW", "WindowH", "Portable"};
        const Children<5> info(Child(root, "Info"), kNames);
        Text(Attr(info[0], "value"), game.name, kNoGameName);
        Text(Attr(info[1], "value"), game.author, kNoAuthor);
        // A size element without value keeps the size silently; only a missing element warns.
        if (info[2]) {
            if (const std::string_view raw = Attr(info[2], "value"); Has(raw)) ParseInt(Plain(raw), game.windowWidth);
        } else {
            Warn(kNoWidth);
        }
        if (info[3]) {
            if (const std::string_view raw = Attr(info[3], "value"); Has(raw)) ParseInt(Plain(raw), game.windowHeight);
        } else {
            Warn(kNoHeight);
        }
        game.portable = false;
        if (const std::string_view portable = Attr(info[4], "value"); Has(portable))
            game.portable = IsTrue(portable);
        else
            Warn(kNoPortable);
    }

    void ReadImages(const XMLElement* root, Game& game) {
        static const char* const kNames[] = {"Images", "DossierImages"};
        const Children<2> bank(root, kNames);
        const XMLElement* images = bank[0];
        if (!images) Warn(kNoImages);
        game.imageFiles.clear();
        game.imageNames.clear();
        game.imageNames.reserve(CountChildren(images));
        game.imageFiles.reserve(CountChildren(images));
        static const char* const kImage[] = {"nom", "fichier"};
        for (const XMLElement* image = FirstElement(images); image;
             image = NextElement(image)) {
            // Both lists grow together, with an empty stand-in for a missing half.
            const Attributes<2> a(image, kImage);
            Text(a[0], game.imageNames.emplace_back(), kNoImageName);
            Text(a[1], game.imageFiles.emplace_back(), kNoImageFile);
        }

        game.imageFolders.clear();
        const XMLElement* folders = bank[1];
        game.imageFolders.reserve(CountChildren(folders));
        for (const XMLElement* f = FirstElement(folders); f; f = NextElement(f)) {
            Dossier& folder = game.imageFolders.emplace_back();
            Text(Attr(f, "nom"), folder.name, kNoFolderName);
            const XMLElement* content = Child(f, "Contenu");
            folder.imageNames.reserve(CountChildren(content));
            for (const XMLElement* image = FirstElement(content); image;
                 image = NextElement(image)) {
                if (const std::string_view raw = Attr(image, "nom"); Has(raw))
                    Decode(raw, folder.imageNames.emplace_back());
                else
                    Warn(kNoFolderImageName);
            }
        }
    }

    void ReadAnimation(const XMLElement* a, Animation& animation) {
        if (const std::string_view type = Attr(a, "typeNormal"); Has(type))
            animation.typeNormal = IsNotFalse(type);
        else
            Warn(kNoDirectionType);
        const size_t directions = CountChildren(a);
        animation.imageNames.reserve(directions);
        animation.frameTimes.reserve(directions);
        animation.loop.reserve(directions);
        static const char* const kNames[] = {"Images", "tempsEntre", "boucle"};
        for (const XMLElement* direction = FirstElement(a); direction;
             direction = NextElement(direction)) {
            const Attributes<3> d(direction, kNames);
            ReadDirection(d[0], d[1], d[2], animation);
        }
    }

    void ReadObjects(const XMLElement* objects, Scene& scene) {
        scene.objects.reserve(CountChildren(objects));
        for (const XMLElement* o = FirstElement(objects); o; o = NextElement(o)) {
            Object& object = scene.objects.emplace_back();
            Text(Attr(o, "nom"), object.name, kNoObjectName);
            const XMLElement* animations = Child(o, "Animations");
            if (!animations) {
                Warn(kNoAnimations);
                continue;
            }
            object.animations.reserve(CountChildren(animations));
            for (const XMLElement* a = FirstElement(animations); a; a = NextElement(a))
                ReadAnimation(a, object.animations.emplace_back(8));
        }
    }

    void ReadPositions(const XMLElement* positions, Scene& scene) {
        scene.positions.reserve(CountChildren(positions));
        static const char* const kNames[] = {"x", "y", "direction", "animation", "plan", "nom"};
        for (const XMLElement* p = FirstElement(positions); p; p = NextElement(p)) {
            Position& position = scene.positions.emplace_back();
            position.objectName.clear();
            const Attributes<6> a(p, kNames);
            ReadPosition(a[0], a[1], a[2], a[3], a[4], a[5], position);
        }
    }

    // Parameters are every element after the entry's Type, whatever their names.
    void ReadParameters(const XMLElement* type, std::vector<std::string>& parameters) {
        size_t count = 0;
        for (const XMLElement* p = NextElement(type); p; p = NextElement(p)) ++count;
        parameters.reserve(count);
        for (const XMLElement* p = NextElement(type); p; p = NextElement(p)) {
            // A parameter without value keeps its place, since parameters are taken by position.
            std::string& parameter = parameters.emplace_back();
            if (const std::string_view raw = Attr(p, "value"); Has(raw)) Decode(raw, parameter);
        }
    }

    void ReadConditions(const XMLElement* conditions, Event& event) {
        if (!conditions) {
            Warn(kNoConditions);
            return;
        }
        const size_t count = CountChildren(conditions);
        event.conditionCodes.reserve(count);
        event.conditionLocal.reserve(count);
        event.conditionInverse.reserve(count);
        event.conditionParameters.reserve(count);
        static const char* const kNames[] = {"value", "loc", "Contraire"};
        for (const XMLElement* c = FirstElement(conditions); c; c = NextElement(c)) {
            const XMLElement* type = Child(c, "Type");
            const Attributes<3> t(type, kNames);
            if (!Has(t[0])) {
                Warn(kBadCondition);
                continue;
            }
            Decode(t[0], event.conditionCodes.emplace_back());
            event.conditionLocal.push_back(IsLocal(t[1]));
            ReadParameters(type, event.conditionParameters.emplace_back());
            if (!Has(t[2])) Warn(kNoInverse);
            event.conditionInverse.push_back(Has(t[2]) && IsTrue(t[2]));
        }
    }

    void ReadActions(const XMLElement* actions, Event& event) {
        if (!actions) {
            Warn(kNoActions);
            return;
        }
        const size_t count = CountChildren(actions);
        event.actionCodes.reserve(count);
        event.actionLocal.reserve(count);
        event.actionParameters.reserve(count);
        static const char* const kNames[] = {"value", "loc"};
        for (const XMLElement* a = FirstElement(actions); a; a = NextElement(a)) {
            const XMLElement* type = Child(a, "Type");
            const Attributes<2> t(type, kNames);
            if (!Has(t[0])) {
                Warn(kBadAction);
                continue;
            }
            Decode(t[0], event.actionCodes.emplace_back());
            event.actionLocal.push_back(IsLocal(t[1]));
            ReadParameters(type, event.actionParameters.emplace_back());
        }
    }

    void ReadRow(const XMLElement* colour, const XMLElement* com1, const XMLElement* com2, Event& event,
                 Warning colourMissing, Warning text1Missing, Warning text2Missing) {
        static const char* const kNames[] = {"r", "v", "b"};
        const Attributes<3> c(colour, kNames);
        ReadRowColour(c[0], c[1], c[2], event, colourMissing);
        Text(Attr(com1, "value"), event.text1, text1Missing);
        Text(Attr(com2, "value"), event.text2, text2Missing);
    }

    void ReadEvent(const XMLElement* e, Event& event) {
        static const char* const kNames[] = {"Type", "Couleur", "Com1", "Com2", "Conditions", "Actions"};
        const Children<6> parts(e, kNames);
        Text(Attr(parts[0], "value"), event.type, kNoEventType);
        if (event.type == "Commentaire") {
            ReadRow(parts[1], parts[2], parts[3], event, kNoCommentColour, kNoCommentText1, kNoCommentText2);
        } else if (event.type == "Dossier" || event.type == "DossierFin") {
            ReadRow(parts[1], parts[2], parts[3], event, kNoFolderRowColour, kNoFolderRowName, kNoFolderRowText);
        } else {
            ReadConditions(parts[4], event);
            ReadActions(parts[5], event);
        }
    }

    void ReadScene(const XMLElement* s, Scene& scene) {
        static const char* const kAttributes[] = {"nom", "r", "v", "b", "titre"};
        const Attributes<5> a(s, kAttributes);
        ReadSceneAttributes(a[0], a[1], a[2], a[3], a[4], scene);

        static const char* const kParts[] = {"Objets", "Positions", "Events"};
        const Children<3> parts(s, kParts);
        if (parts[0])
            ReadObjects(parts[0], scene);
        else
            Warn(kNoObjects);

        if (parts[1])
            ReadPositions(parts[1], scene);
        else
            Warn(kNoPositions);

        if (const XMLElement* events = parts[2]) {
            scene.events.reserve(CountChildren(events));
            for (const XMLElement* e = FirstElement(events); e; e = NextElement(e))
                ReadEvent(e, scene.events.emplace_back());
        }
    }

    void ReadScenes(const XMLElement* root, Game& game) {
        const XMLElement* scenes = Child(root, "Scenes");
        if (!scenes) Warn(kNoScenes);
        game.scenes.clear();
        // Every list is sized before it is filled, so it never reallocates while it grows.
        game.scenes.reserve(CountChildren(scenes));
        for (const XMLElement* s = FirstElement(scenes); s; s = NextElement(s))
            ReadScene(s, game.scenes.emplace_back());
    }
};

// Builds the game straight from the bytes, in one pass and without a tree, for files laid out as
// this program writes them. It takes only markup the tree parser reads the same way (plain start
// and end tags, quoted attributes, blanks between tags, one leading declaration) and only the
// element order of a saved file; it gives up on anything else (a comment, text, an unknown or
// repeated element, an attribute the walk would warn about, a NUL or a carriage return in a
// value, broken markup), leaving the file to the tree walk so messages and leniency stay its own.
// The few warnings a saved file may give are queued and logged once the whole file is read.
class StreamReader : private ValueReader {
public:
    // Reads from `start` to `end`, where a NUL stops the scan.
    StreamReader(const char* start, const char* end, bool windows1252, std::vector<Warning>& queued)
        : ValueReader(windows1252, &queued), m_p(start), m_end(end) {}

    // `game` holds the starting name, author and window size; false leaves it in a partial state.
    bool Read(Game& game) {
        if (!OpenChild() || m_closed) return false;
        const std::string_view root = m_name;
        if (!Expect("OVVersion") || !m_closed) return false;
        ValueReader::ReadVersion(Find("Major"), Find("Minor"), Find("Build"), Find("Revision"));
        if (!ReadInfo(game) || !ReadImages(game) || !ReadFolders(game) || !ReadScenes(game)) return false;
        if (OpenChild() || !Close(root)) return false;
        Blanks();
        return m_p == m_end;
    }

    // Skips a byte-order mark and the declaration, if any; false on anything unusual before the
    // root. `utf8` tells how the document names its encoding.
    static bool Prologue(const char*& p, const char* end, bool& utf8) {
        static const char kBom[] = "\xEF\xBB\xBF";
        const bool bom = static_cast<size_t>(end - p) >= 3 && std::memcmp(p, kBom, 3) == 0;
        if (bom) p += 3;
        p = SkipBlanks(p);
        utf8 = bom;
        if (p[0] != '<' || p[1] != '?') return true;
        const char* const start = p;
        for (p += 2; !(p[0] == '?' && p[1] == '>'); ++p)
            if (*p == '\0' || *p == '\r') return false;
        p += 2;
        if (!bom) utf8 = DeclaresUtf8(std::string_view(start, static_cast<size_t>(p - start)));
        p = SkipBlanks(p);
        return p[0] == '<' && p[1] != '?' && p[1] != '!';
    }

private:
    struct Attribute {
        std::string_view name;
        std::string_view value;
    };
    // More than any element of the format carries.
    static constexpr size_t kAttributesHeld = 8;

    static bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }
    static bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
    static bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }
    static const char* SkipBlanks(const char* p) {
        while (IsBlank(*p)) ++p;
        return p;
    }
    void Blanks() { m_p = SkipBlanks(m_p); }

    // Reads the next start tag of the current element into the name, attributes and `m_closed`
    // (the tag ends with "/>"). False, before anything is read, at an end tag; false too at
    // anything unusual, which the end tag check that follows then refuses.
    bool OpenChild() {
        Blanks();
        const char* p = m_p;
        if (p[0] != '<' || !IsNameStart(p[1])) return false;
        const char* const name = ++p;
        while (IsNameChar(*p)) ++p;
        m_name = std::string_view(name, static_cast<size_t>(p - name));
        m_count = 0;
        for (;;) {
            if (*p == '>') {
                m_closed = false;
                break;
            }
            if (*p == '/') {
                if (p[1] != '>') return Unusual();
                ++p;
                m_closed = true;
                break;
            }
            if (!IsBlank(*p)) return Unusual();
            p = SkipBlanks(p);
            if (*p == '>' || *p == '/') continue;
            if (!IsNameStart(*p)) return Unusual();
            const char* const attribute = p;
            while (IsNameChar(*p)) ++p;
            const std::string_view attributeName(attribute, static_cast<size_t>(p - attribute));
            if (*p != '=' || (p[1] != '"' && p[1] != '\'')) return Unusual();
            const char quote = p[1];
            p += 2;
            const char* const value = p;
            // The parser turns a carriage return of a value into a line feed.
            while (*p != quote) {
                if (*p == '\0' || *p == '\r') return Unusual();
                ++p;
            }
            if (m_count == kAttributesHeld) return Unusual();
            for (size_t i = 0; i < m_count; ++i)
                if (m_attributes[i].name == attributeName) return Unusual();
            m_attributes[m_count++] = {attributeName, std::string_view(value, static_cast<size_t>(p - value))};
            ++p;
        }
        m_p = p + 1;
        return true;
    }

    // Stops the scan at the end, where no end tag matches, so the caller's check fails.
    bool Unusual() {
        m_p = m_end;
        return false;
    }

    // The end tag of `name`, right at the cursor.
    bool Close(std::string_view name) {
        const char* p = m_p;
        if (p[0] != '<' || p[1] != '/') return false;
        if (static_cast<size_t>(m_end - p) < name.size() + 3) return false;
        if (std::memcmp(p + 2, name.data(), name.size()) != 0 || p[2 + name.size()] != '>') return false;
        m_p = p + name.size() + 3;
        return true;
    }

    // The next child, which must be `name`.
    bool Expect(const char* name) { return OpenChild() && m_name == name; }

    // Ends the element just opened, which must hold no child.
    bool Leaf() {
        if (m_closed) return true;
        const std::string_view name = m_name;
        return !OpenChild() && Close(name);
    }

    // The value of an attribute of the element just opened; a view without data when missing.
    std::string_view Find(std::string_view name) const {
        for (size_t i = 0; i < m_count; ++i)
            if (m_attributes[i].name == name) return m_attributes[i].value;
        return {};
    }

    // Children named `child` until the end tag of `parent`, each handed to `read`.
    template <typename Read>
    bool Each(std::string_view parent, const char* child, Read read) {
        if (m_closed) return true;
        while (OpenChild())
            if (m_name != child || !read()) return false;
        return Close(parent);
    }

    bool ReadInfo(Game& game) {
        if (!Expect("Info") || m_closed) return false;
        std::string_view v;
        if (!Expect("Nom") || !Has(v = Find("value"))) return false;
        Decode(v, game.name);
        if (!Leaf() || !Expect("Auteur") || !Has(v = Find("value"))) return false;
        Decode(v, game.author);
        if (!Leaf() || !Expect("WindowW")) return false;
        // A size without value keeps the size silently.
        if (Has(v = Find("value"))) ParseInt(Plain(v), game.windowWidth);
        if (!Leaf() || !Expect("WindowH")) return false;
        if (Has(v = Find("value"))) ParseInt(Plain(v), game.windowHeight);
        if (!Leaf() || !Expect("Portable") || !Has(v = Find("value"))) return false;
        game.portable = IsTrue(v);
        return Leaf() && !OpenChild() && Close("Info");
    }

    bool ReadImages(Game& game) {
        if (!Expect("Images")) return false;
        return Each("Images", "Image", [&] {
            const std::string_view name = Find("nom"), file = Find("fichier");
            if (!Has(name) || !Has(file)) return false;
            Decode(name, game.imageNames.emplace_back());
            Decode(file, game.imageFiles.emplace_back());
            return Leaf();
        });
    }

    bool ReadFolders(Game& game) {
        if (!Expect("DossierImages")) return false;
        return Each("DossierImages", "Dossier", [&] {
            const std::string_view name = Find("nom");
            if (!Has(name)) return false;
            Dossier& folder = game.imageFolders.emplace_back();
            Decode(name, folder.name);
            if (m_closed) return true;
            if (!Expect("Contenu")) return false;
            const bool content = Each("Contenu", "Image", [&] {
                const std::string_view image = Find("nom");
                if (!Has(image)) return false;
                Decode(image, folder.imageNames.emplace_back());
                return Leaf();
            });
            return content && !OpenChild() && Close("Dossier");
        });
    }

    bool ReadScenes(Game& game) {
        if (!Expect("Scenes")) return false;
        return Each("Scenes", "Scene", [&] { return ReadScene(game.scenes.emplace_back()); });
    }

    bool ReadScene(Scene& scene) {
        const std::string_view name = Find("nom"), red = Find("r"), green = Find("v"), blue = Find("b"),
                               title = Find("titre");
        if (!Has(name) || !Has(red) || !Has(green) || !Has(blue) || !Has(title)) return false;
        ReadSceneAttributes(name, red, green, blue, title, scene);
        // Each part at most once, in the order they are saved; an empty list is not saved.
        int next = 0;
        bool objects = false, positions = false;
        if (!m_closed) {
            while (OpenChild()) {
                if (m_name == "Objets" && next < 1) {
                    next = 1;
                    objects = true;
                    if (!ReadObjects(scene)) return false;
                } else if (m_name == "Positions" && next < 2) {
                    next = 2;
                    positions = true;
                    if (!ReadPositions(scene)) return false;
                } else if (m_name == "Events" && next < 3) {
                    next = 3;
                    if (!Each("Events", "Event", [&] { return ReadEvent(scene.events.emplace_back()); }))
                        return false;
                } else {
                    return false;
                }
            }
            if (!Close("Scene")) return false;
        }
        if (!objects) Warn(kNoObjects);
        if (!positions) Warn(kNoPositions);
        return true;
    }

    bool ReadObjects(Scene& scene) {
        return Each("Objets", "Objet", [&] {
            const std::string_view name = Find("nom");
            if (!Has(name) || m_closed) return false;
            Object& object = scene.objects.emplace_back();
            Decode(name, object.name);
            if (!Expect("Animations")) return false;
            const bool animations = Each("Animations", "Animation", [&] {
                const std::string_view type = Find("typeNormal");
                if (!Has(type)) return false;
                Animation& animation = object.animations.emplace_back(8);
                animation.typeNormal = IsNotFalse(type);
                return Each("Animation", "Direction", [&] {
                    const std::string_view images = Find("Images"), time = Find("tempsEntre"), loop = Find("boucle");
                    if (!Has(images) || !Has(time) || !Has(loop)) return false;
                    ReadDirection(images, time, loop, animation);
                    return Leaf();
                });
            });
            return animations && !OpenChild() && Close("Objet");
        });
    }

    bool ReadPositions(Scene& scene) {
        return Each("Positions", "Objet", [&] {
            const std::string_view x = Find("x"), y = Find("y"), direction = Find("direction"),
                                   animation = Find("animation"), plane = Find("plan"), name = Find("nom");
            if (!Has(x) || !Has(y) || !Has(direction) || !Has(animation) || !Has(plane) || !Has(name))
                return false;
            ReadPosition(x, y, direction, animation, plane, name, scene.positions.emplace_back());
            return Leaf();
        });
    }

    // An entry's Type, then its parameters whatever their names; `inverse` is null for actions.
    bool ReadEntry(const char* entry, std::vector<std::string>& codes, std::vector<bool>& local,
                   std::vector<bool>* inverse, std::vector<std::vector<std::string>>& parameters) {
        if (m_closed || !Expect("Type")) return false;
        const std::string_view code = Find("value"), isLocal = Find("loc");
        const std::string_view contrary = inverse ? Find("Contraire") : std::string_view();
        if (!Has(code) || (inverse && !Has(contrary))) return false;
        Decode(code, codes.emplace_back());
        local.push_back(IsLocal(isLocal));
        if (inverse) inverse->push_back(IsTrue(contrary));
        std::vector<std::string>& values = parameters.emplace_back();
        if (!Leaf()) return false;
        while (OpenChild()) {
            // A parameter without value keeps its place, since parameters are taken by position.
            std::string& value = values.emplace_back();
            if (const std::string_view raw = Find("value"); Has(raw)) Decode(raw, value);
            if (!Leaf()) return false;
        }
        return Close(entry);
    }

    bool ReadEvent(Event& event) {
        if (m_closed || !Expect("Type")) return false;
        const std::string_view type = Find("value");
        if (!Has(type)) return false;
        Decode(type, event.type);
        if (!Leaf()) return false;
        if (event.type == "Commentaire" || event.type == "Dossier" || event.type == "DossierFin") {
            if (!Expect("Couleur")) return false;
            const std::string_view red = Find("r"), green = Find("v"), blue = Find("b");
            if (!Has(red) || !Has(green) || !Has(blue)) return false;
            ReadRowColour(red, green, blue, event, kNoCommentColour);
            std::string_view text;
            if (!Leaf() || !Expect("Com1") || !Has(text = Find("value"))) return false;
            Decode(text, event.text1);
            if (!Leaf() || !Expect("Com2") || !Has(text = Find("value"))) return false;
            Decode(text, event.text2);
            if (!Leaf()) return false;
        } else {
            if (!Expect("Conditions")) return false;
            const bool conditions = Each("Conditions", "Condition", [&] {
                return ReadEntry("Condition", event.conditionCodes, event.conditionLocal, &event.conditionInverse,
                                 event.conditionParameters);
            });
            if (!conditions || !Expect("Actions")) return false;
            const bool actions = Each("Actions", "Action", [&] {
                return ReadEntry("Action", event.actionCodes, event.actionLocal, nullptr, event.actionParameters);
            });
            if (!actions) return false;
        }
        return !OpenChild() && Close("Event");
    }

    const char* m_p;
    const char* const m_end;
    std::string_view m_name;
    bool m_closed = false;
    Attribute m_attributes[kAttributesHeld];
    size_t m_count = 0;
};

// Counts the attributes of each start tag, fed the file in pieces. It follows the parser's view of
// the markup: attributes are in start tags only, and a quoted value, a comment, a CDATA section, a
// declaration or a DOCTYPE may hold any "=" or ">".
//
// `Step` takes one byte in any state. The bulk of a file (text, start and end tags, quoted values)
// goes through `FeedBlocks` instead, which finds the few bytes that matter there sixteen at a time
// and steps through them by table look-ups: marks come every few bytes in no steady pattern, and a
// mispredicted branch on the state at each one cost more than all the rest.
class AttributeCounter {
public:
    void Feed(const char* data, size_t size) {
        const auto* p = reinterpret_cast<const unsigned char*>(data);
        const auto* const end = p + size;
        while (p < end) {
            if (m_state < kOpen && end - p > kBlock)
                p = FeedBlocks(p, end);
            else
                Step(static_cast<char>(*p++));
        }
    }
    size_t Most() const { return m_most; }

private:
    // The bulk states come first; `FeedBlocks` hands any other over to `Step` through kOpen.
    enum State {
        kText,
        kTag,
        kDoubleQuoted,
        kSingleQuoted,
        kSkip,
        kOpen,
        kBang,
        kBangDash,
        kComment,
        kCdataName,
        kCdata,
        kDeclaration
    };

    // The marks of the bulk states. A "<" is told by the byte after it.
    enum Mark { kStartTag, kEndTag, kOtherMarkup, kClose, kDoubleQuote, kSingleQuote, kEquals, kMarkCount };

    struct Move {
        State next;
        bool count = false;   // one more attribute in this tag
        bool reset = false;   // a new tag starts
    };

    // What `Step` does on the same bytes, from the bulk states.
    static constexpr Move MoveOn(State state, Mark mark) {
        switch (state) {
        case kText:
            if (mark == kStartTag) return {kTag, false, true};
            if (mark == kEndTag) return {kSkip};
            if (mark == kOtherMarkup) return {kOpen};
            return {kText};
        case kTag:
            if (mark == kStartTag) return {kTag, false, true};
            if (mark == kEndTag) return {kSkip};
            if (mark == kOtherMarkup) return {kOpen};
            if (mark == kClose) return {kText};
            if (mark == kDoubleQuote) return {kDoubleQuoted};
            if (mark == kSingleQuote) return {kSingleQuoted};
            return {kTag, mark == kEquals};
        case kDoubleQuoted:
            return {mark == kDoubleQuote ? kTag : kDoubleQuoted};
        case kSingleQuoted:
            return {mark == kSingleQuote ? kTag : kSingleQuoted};
        case kSkip:
            return {mark == kClose ? kText : kSkip};
        case kOpen:
        case kBang:
        case kBangDash:
        case kComment:
        case kCdataName:
        case kCdata:
        case kDeclaration:
            break;
        }
        return {kOpen};
    }

    // For each mark, the moves from the bulk states and kOpen packed a byte each, so that the next
    // state is found by a shift: the byte holds the next state times 8, then the two flags.
    static constexpr unsigned kCountFlag = 0x40, kResetFlag = 0x80;
    static constexpr uint64_t PackedMoves(Mark mark) {
        uint64_t row = 0;
        for (int s = kText; s <= kOpen; ++s) {
            const Move m = MoveOn(static_cast<State>(s), mark);
            const uint64_t byte = unsigned{m.next} * 8 | (m.count ? kCountFlag : 0) | (m.reset ? kResetFlag : 0);
            row |= byte << (s * 8);
        }
        return row;
    }

    struct Tables {
        uint64_t moves[kMarkCount] {};
        bool isMark[256] {};
        uint8_t markOf[256] {};      // the marks but "<"
        uint8_t afterOpen[256] {};   // "<", by the byte that follows it
    };
    static constexpr Tables MakeTables() {
        Tables t;
        for (int m = 0; m < kMarkCount; ++m) t.moves[m] = PackedMoves(static_cast<Mark>(m));
        for (const char c : {'<', '>', '"', '\'', '='}) t.isMark[static_cast<unsigned char>(c)] = true;
        t.markOf[static_cast<unsigned char>('>')] = kClose;
        t.markOf[static_cast<unsigned char>('"')] = kDoubleQuote;
        t.markOf[static_cast<unsigned char>('\'')] = kSingleQuote;
        t.markOf[static_cast<unsigned char>('=')] = kEquals;
        for (uint8_t& m : t.afterOpen) m = kStartTag;
        t.afterOpen[static_cast<unsigned char>('/')] = kEndTag;
        t.afterOpen[static_cast<unsigned char>('!')] = kOtherMarkup;
        t.afterOpen[static_cast<unsigned char>('?')] = kOtherMarkup;
        return t;
    }

    static constexpr int kBlock = 64;

    // One bit for each byte of the block that is a mark, the first byte lowest.
    static uint64_t MarksIn(const unsigned char* p, [[maybe_unused]] const Tables& tables) {
        uint64_t marks = 0;
#if defined(__SSE2__)
        const __m128i lt = _mm_set1_epi8('<'), gt = _mm_set1_epi8('>'), dq = _mm_set1_epi8('"'),
                      sq = _mm_set1_epi8('\''), eq = _mm_set1_epi8('=');
        for (int i = 0; i < kBlock; i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, lt), _mm_cmpeq_epi8(v, gt)),
                                             _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, dq), _mm_cmpeq_epi8(v, sq)),
                                                          _mm_cmpeq_epi8(v, eq)));
            marks |= uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(hit))} << i;
        }
#else
        for (int i = 0; i < kBlock; ++i) marks |= uint64_t{tables.isMark[p[i]]} << i;
#endif
        return marks;
    }

    // Whole blocks while the state stays a bulk one, each with a byte after it to tell what a "<"
    // at its end opens. Returns where it stopped.
    const unsigned char* FeedBlocks(const unsigned char* p, const unsigned char* end) {
        static constexpr Tables kTables = MakeTables();
        unsigned shift = m_state * 8;
        size_t count = m_count;
        size_t most = m_most;
        const auto stopAt = [&](const unsigned char* at) {
            m_state = static_cast<State>(shift / 8);
            m_count = count;
            m_most = most;
            return at;
        };
        for (; end - p > kBlock; p += kBlock) {
            for (uint64_t marks = MarksIn(p, kTables); marks; marks &= marks - 1) {
                const int i = __builtin_ctzll(marks);
                const unsigned mark = p[i] == '<' ? kTables.afterOpen[p[i + 1]] : kTables.markOf[p[i]];
                const unsigned move = static_cast<unsigned>(kTables.moves[mark] >> shift) & 0xFF;
                shift = move & 0x3F;
                count = ((move & kResetFlag) ? 0 : count) + ((move & kCountFlag) ? 1 : 0);
                most = std::max(most, count);
                if (shift == kOpen * 8) return stopAt(p + i + 1);
            }
        }
        return stopAt(p);
    }

    void Step(char c) {
        static const char kCdataOpen[] = "[CDATA[";
        switch (m_state) {
        case kText:
            if (c == '<') m_state = kOpen;
            break;
        case kOpen:
            if (c == '!') {
                m_state = kBang;
            } else if (c == '?') {
                m_state = kDeclaration;
                m_run = 0;
            } else if (c == '/') {
                m_state = kSkip;
            } else {
                m_state = kTag;
                m_count = 0;
                Step(c);
            }
            break;
        case kBang:
            if (c == '-') {
                m_state = kBangDash;
            } else if (c == '[') {
                m_state = kCdataName;
                m_run = 1;
            } else {
                m_state = kSkip;
                Step(c);
            }
            break;
        case kBangDash:
            m_state = c == '-' ? kComment : kSkip;
            m_run = 0;
            if (m_state == kSkip) Step(c);
            break;
        case kComment:   // ends at "-->"
            if (c == '>' && m_run >= 2) m_state = kText;
            m_run = c == '-' ? m_run + 1 : 0;
            break;
        case kCdataName:
            if (c != kCdataOpen[m_run]) {
                m_state = kSkip;
                Step(c);
            } else if (++m_run == sizeof kCdataOpen - 1) {
                m_state = kCdata;
                m_run = 0;
            }
            break;
        case kCdata:   // ends at "]]>"
            if (c == '>' && m_run >= 2) m_state = kText;
            m_run = c == ']' ? m_run + 1 : 0;
            break;
        case kDeclaration:   // ends at "?>"
            if (c == '>' && m_run >= 1) m_state = kText;
            m_run = c == '?' ? 1 : 0;
            break;
        case kSkip:
            if (c == '>') m_state = kText;
            break;
        case kTag:
            if (c == '"') {
                m_state = kDoubleQuoted;
            } else if (c == '\'') {
                m_state = kSingleQuoted;
            } else if (c == '=') {
                if (++m_count > m_most) m_most = m_count;
            } else if (c == '>') {
                m_state = kText;
            } else if (c == '<') {
                m_state = kOpen;
            }
            break;
        case kDoubleQuoted:
            if (c == '"') m_state = kTag;
            break;
        case kSingleQuoted:
            if (c == '\'') m_state = kTag;
            break;
        }
    }

    State m_state = kText;
    size_t m_run = 0;
    size_t m_count = 0;
    size_t m_most = 0;
};

// Finishes a load: a document must parse and hold an element to be a project.
bool ReadDocument(tinyxml2::XMLDocument& doc, tinyxml2::XMLError error, Game& game, std::string& errorText) {
    // A document with a declaration and nothing else parses without error, but is no project.
    if (error == tinyxml2::XML_SUCCESS && !doc.RootElement()) error = tinyxml2::XML_ERROR_EMPTY_DOCUMENT;
    if (error != tinyxml2::XML_SUCCESS) {
        errorText = XmlErrorText(error);
        return false;
    }
    DocumentReader(!DocumentIsUtf8(doc)).Read(doc.RootElement(), game);
    return true;
}

// The one-pass read of `text`, which holds a NUL at text[size]. On success `game` takes the file
// and its warnings are logged; otherwise both are left alone.
bool ReadInOnePass(const char* text, size_t size, Game& game) {
    const char* start = text;
    bool utf8 = false;
    if (!StreamReader::Prologue(start, text + size, utf8)) return false;
    std::vector<Warning> warnings;
    Game read;
    read.name = game.name;
    read.author = game.author;
    read.windowWidth = game.windowWidth;
    read.windowHeight = game.windowHeight;
    if (!StreamReader(start, text + size, !utf8, warnings).Read(read)) return false;
    // The reader sets every field of the game.
    game = std::move(read);
    for (const Warning warning : warnings) Warn(warning);
    return true;
}

}  // namespace

// Both ways refuse a file past the largest size; the tree's says why.
bool ProjectFileReader::Read(std::string_view bytes, Game& game, std::string& errorText) {
    return ReadStreamed(bytes, game) || ReadThroughTree(bytes, game, errorText);
}

bool ProjectFileReader::ReadStreamed(std::string_view bytes, Game& game) {
    if (bytes.size() > kLargestProjectFile) return false;
    const std::string text(bytes);
    return ReadInOnePass(text.c_str(), text.size(), game);
}

// Entities stay raw in the tree: the walk decodes them together with the file's 8-bit bytes.
bool ProjectFileReader::ReadThroughTree(std::string_view bytes, Game& game, std::string& errorText) {
    if (bytes.size() > kLargestProjectFile) {
        errorText = kTooLargeText;
        return false;
    }
    // The parser looks for an earlier attribute of the same name at each attribute, so one element
    // with a great many of them would take minutes.
    if (MostAttributesOnOneElement(bytes) > kMostAttributes) {
        errorText = kTooManyAttributesText;
        return false;
    }
    tinyxml2::XMLDocument doc(false);
    const tinyxml2::XMLError error = doc.Parse(bytes.data(), bytes.size());
    return ReadDocument(doc, error, game, errorText);
}

bool ProjectFileReader::ReadFile(const std::string& path, Game& game, std::string& errorText) {
    errorText = XmlErrorText(tinyxml2::XML_ERROR_FILE_COULD_NOT_BE_OPENED);
    // Opened without waiting, so a named pipe is refused rather than read for ever.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return false;
    }
    if (st.st_size > static_cast<off_t>(kLargestProjectFile)) {
        close(fd);
        errorText = kTooLargeText;
        return false;
    }
    // A saved file is read once, straight into the game. Its bytes are the only copy held, which
    // the tree parser would need beside its tree.
    {
        const size_t size = static_cast<size_t>(st.st_size);
        const std::unique_ptr<char[]> text(new char[size + 1]);
        size_t got = 0;
        while (got <= size) {
            // One byte more than the size, to see a file that grew meanwhile.
            const ssize_t n = ::read(fd, text.get() + got, size + 1 - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        if (got == size) {
            text[size] = '\0';
            if (ReadInOnePass(text.get(), size, game)) {
                close(fd);
                return true;
            }
        }
    }
    if (lseek(fd, 0, SEEK_SET) != 0) {
        close(fd);
        return false;
    }
    // A first pass in small pieces, then the parser loads the file into its own buffer: no copy of
    // ours beside it.
    AttributeCounter counter;
    std::vector<char> piece(size_t{1} << 16);
    for (;;) {
        const ssize_t n = ::read(fd, piece.data(), piece.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        counter.Feed(piece.data(), static_cast<size_t>(n));
        if (counter.Most() > kMostAttributes) {
            close(fd);
            errorText = kTooManyAttributesText;
            return false;
        }
    }
    std::unique_ptr<FILE, int (*)(FILE*)> file(lseek(fd, 0, SEEK_SET) == 0 ? fdopen(fd, "rb") : nullptr, &std::fclose);
    if (!file) {
        close(fd);
        return false;
    }
    tinyxml2::XMLDocument doc(false);
    const tinyxml2::XMLError error = doc.LoadFile(file.get());
    return ReadDocument(doc, error, game, errorText);
}

size_t ProjectFileReader::MostAttributesOnOneElement(std::string_view bytes, size_t pieceSize) {
    AttributeCounter counter;
    pieceSize = std::max<size_t>(pieceSize, 1);
    for (size_t at = 0; at < bytes.size(); at += pieceSize)
        counter.Feed(bytes.data() + at, std::min(pieceSize, bytes.size() - at));
    return counter.Most();
}
