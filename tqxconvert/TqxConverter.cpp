/*
 * Rebuilds the main menu of a TQX game inside an existing Game by walking its parsed XML.
 * ConvertFile reads the bytes and hands them to Convert, which checks and parses them, then lets a
 * MenuReader fill a copy of the game. The reader goes through "Info" first and "MainMenu" second,
 * telling the child elements apart by their position, not by their tag, and collects notes on what
 * was absent. The copy replaces the caller's game only at the very end, and the notes become a
 * single warning after that.
 */
#include "tqxconvert/TqxConverter.h"

#include "model/Animation.h"
#include "model/AttributeCounter.h"
#include "model/Event.h"
#include "model/Game.h"
#include "model/NumberText.h"
#include "model/Object.h"
#include "model/Position.h"
#include "model/ResourcePaths.h"
#include "model/Scene.h"
#include "model/XmlText.h"

#include <tinyxml2.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <exception>
#include <iterator>
#include <utility>
#include <vector>

using tinyxml2::XMLElement;

namespace {

// The French text is also the key for the translation lookup, so rewording it here loses its
// translations until the catalogs follow.
const char kLoadError[] = "Chargement d'un fichier";
const char kPortableError[] =
    "Le jeu est en version portable. Ouvrez le d'abord avec Tessaquill et ré-enregistrez le normalement.";
const char kFailedError[] = "Erreur";

// The text goes through "%s" so that a percent sign in a translation is not taken as a format
// specifier.
void LogError(const char* utf8) { wxLogError(wxS("%s"), wxGetTranslation(wxString::FromUTF8(utf8))); }

wxString Translated(const char* utf8) { return wxGetTranslation(wxString::FromUTF8(utf8)); }

// Images of "Info" positions 3 to 6, by position.
const char* const kInfoImages[] = {"MMButton", "Button", "Box", "ButtonSave"};
// Positions count child elements from 0. Position 4, for instance, gives kInfoImages[4 - 3], which
// is "Button".
constexpr int kFirstInfoImage = 3;
constexpr int kPortableMark = 11;
constexpr int kBackgroundImage = 5;
// This is the y of "ChargerBt" (14 + 1), the highest position in kButtons. A button placed further
// on needs a larger value here, or the walk stops before reaching it.
constexpr int kLastMenuPosition = 15;

// The buttons in the order of the scene's objects and placements, after the background, each with
// the "MainMenu" position of its x (its y follows).
struct Button {
    const char* name;
    int xPosition;
};
// Each entry claims two positions, 8 and 9 for "JouerBt", and the pairs must not overlap: Read
// would otherwise give one value to two buttons.
const Button kButtons[] = {{"JouerBt", 8}, {"QuitterBt", 12}, {"ChargerBt", 14}, {"ProposBt", 10}};

// Builds an object with a single animation of one frame, so the image names, frame times and loop
// flags get one entry each. The image is referred to by name, with a closing ";" as in
// "MMButton;"; AddImage is what ties such a name to a file.
Object MenuObject(const char* name, const char* image) {
    Animation animation(8);
    animation.typeNormal = true;
    animation.imageNames.push_back(std::string(image) + ";");
    animation.frameTimes.push_back(0);
    animation.loop.push_back(false);
    Object object;
    object.name = name;
    object.animations.push_back(std::move(animation));
    return object;
}

// The coordinates keep their initial values until Read fills them in; those of "fond" are never
// changed.
Position Placement(const char* name) {
    Position position;
    position.objectName = name;
    return position;
}

// While the left button is held over `button`, the game runs the action.
Event ClickEvent(const char* button, const char* actionCode, const char* actionParameter) {
    Event event;
    event.type = "AND";
    // The condition lists run in parallel: entry 0 of each describes the mouse over the button,
    // entry 1 the left button. A further condition needs an entry in all four.
    event.conditionCodes = {"SourisSurObjet", "SourisBouton"};
    event.conditionLocal = {false, false};
    event.conditionInverse = {false, false};
    event.conditionParameters = {{button}, {"Left"}};
    event.actionCodes = {actionCode};
    event.actionLocal = {false};
    event.actionParameters = {{actionParameter}};
    return event;
}

// One walk over a parsed TQX document into a game, gathering what it had to read as empty.
class MenuReader {
public:
    MenuReader(bool windows1252, const std::string& folder) : m_windows1252(windows1252), m_folder(folder) {}

    // False when the TQX game is in its portable form; `game` then holds part of the conversion.
    bool Read(const XMLElement* root, Game& game) {
        const XMLElement* info = root->FirstChildElement("Info");
        if (!info)
            m_notes.push_back(Translated("Le jeu TQX n'a pas d'élément \"Info\" : son nom, son auteur et les images "
                                         "de ses boutons n'ont pas été repris."));
        int p = 0;
        // With no "Info" the child starts null and the loop is skipped. A short list ends it
        // early, and fields whose position was not reached keep what they had.
        for (const XMLElement* child = info ? info->FirstChildElement() : nullptr; child;
             child = child->NextSiblingElement(), ++p) {
            if (p == 0) {
                game.name = Value(child, "Info", p);
            } else if (p == 1) {
                game.author = Value(child, "Info", p);
            } else if (p >= kFirstInfoImage && p < kFirstInfoImage + 4) {
                AddImage(game, Value(child, "Info", p), kInfoImages[p - kFirstInfoImage]);
            } else if (p == kPortableMark) {
                // By now the name, author and images are already written to the game, which is why
                // Convert passes a copy.
                if (Value(child, "Info", p) == "portable") return false;
                break;   // nothing further of "Info" is read
            }
        }

        Scene scene;
        scene.name = "Menu";
        // The background takes index 0, so button b of kButtons is at placements[b + 1].
        std::vector<Position> placements = {Placement("fond")};
        for (const Button& button : kButtons) placements.push_back(Placement(button.name));

        const XMLElement* menu = root->FirstChildElement("MainMenu");
        if (!menu)
            m_notes.push_back(Translated("Le jeu TQX n'a pas d'élément \"MainMenu\" : le fond du menu n'a pas été "
                                         "repris et les boutons sont placés en (0, 0)."));
        p = 0;
        for (const XMLElement* child = menu ? menu->FirstChildElement() : nullptr; child;
             child = child->NextSiblingElement(), ++p) {
            if (p == kBackgroundImage) {
                AddImage(game, Value(child, "MainMenu", p), "FondMM");
                continue;
            }
            for (size_t b = 0; b < std::size(kButtons); ++b) {
                const int xPosition = kButtons[b].xPosition;
                // Position 13, for example, matches "QuitterBt" (b = 1, x at 12) and sets
                // placements[2].y.
                if (p != xPosition && p != xPosition + 1) continue;
                // Coordinates are integers, read as atoi reads them but clamped instead of overflowing.
                const float coordinate = static_cast<float>(ToInt(Value(child, "MainMenu", p)));
                (p == xPosition ? placements[b + 1].x : placements[b + 1].y) = coordinate;
            }
            if (p == kLastMenuPosition) break;
        }

        scene.positions = std::move(placements);
        // Objects are added in the same order as the placements, background first, then kButtons.
        scene.objects.push_back(MenuObject("fond", "FondMM"));
        for (const Button& button : kButtons) scene.objects.push_back(MenuObject(button.name, "MMButton"));
        scene.events.push_back(ClickEvent("JouerBt", "Scene", "Scene1"));
        scene.events.push_back(ClickEvent("QuitterBt", "Quit", ""));
        game.scenes.push_back(std::move(scene));
        return true;
    }

    // What the conversion read as empty, as one French text; empty when the file lacked nothing.
    wxString Warning() const {
        wxString text;
        for (const wxString& note : m_notes) {
            if (!text.empty()) text += wxS("\n");
            text += note;
        }
        if (!m_missingValues.empty()) {
            if (!text.empty()) text += wxS("\n");
            text += Translated("Des éléments du jeu TQX n'ont pas d'attribut \"value\" et ont été lus comme "
                               "vides :");
            // Gives a list such as " Info 1, MainMenu 8" after the colon.
            for (size_t i = 0; i < m_missingValues.size(); ++i)
                text += (i == 0 ? wxS(" ") : wxS(", ")) + wxString::FromUTF8(m_missingValues[i]);
            text += wxS(".");
        }
        return text;
    }

private:
    // Notes only an absent attribute; one that is present but empty is returned without a note.
    // Since it is called just for the positions in use, gaps elsewhere are not reported.
    std::string Value(const XMLElement* child, const char* part, int position) {
        const char* raw = child->Attribute("value");
        if (!raw) {
            m_missingValues.push_back(std::string(part) + " " + FormatInt(position));
            return std::string();
        }
        std::string value;
        DecodeAttribute(raw, m_windows1252, value);
        return value;
    }

    // Both lists grow together, even for an empty path, so that a file and its name share an
    // index.
    void AddImage(Game& game, const std::string& file, const char* name) {
        game.imageFiles.push_back(TqxConverter::ImagePath(m_folder, file));
        game.imageNames.push_back(name);
    }

    bool m_windows1252;
    const std::string& m_folder;   // not owned; the caller's text outlives the walk
    std::vector<wxString> m_notes;   // the parts the file lacks
    std::vector<std::string> m_missingValues;
};

}  // namespace

// Keeps the separator, so that ImagePath can simply concatenate: "games/a.tqx" gives "games/".
std::string TqxConverter::FolderOf(const std::string& path) {
    const size_t separator = path.find_last_of('/');
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

std::string TqxConverter::ImagePath(const std::string& folder, const std::string& value) {
    if (value.empty() || folder.empty()) return value;
    // With the folder "games/", "img.png" becomes "games/img.png", while "C:\img.png" is left
    // alone because a letter and a colon open it.
    const bool absolute = value[0] == '/' || value[0] == '\\' ||
                          (value.size() >= 2 && value[1] == ':' &&
                           ((value[0] >= 'A' && value[0] <= 'Z') || (value[0] >= 'a' && value[0] <= 'z')));
    return absolute ? value : folder + value;
}

bool TqxConverter::ConvertFile(const std::string& path, Game& game) {
    std::string bytes;
    if (!ReadRegularFile(path, kLargestFile, bytes)) {
        LogError(kLoadError);
        return false;
    }
    // Convert logs its own failures, so nothing is added here and each failure is reported once.
    return Convert(bytes, FolderOf(path), game);
}

bool TqxConverter::Convert(std::string_view bytes, const std::string& folder, Game& game) {
    tinyxml2::XMLDocument doc(false);   // entities stay raw: DecodeAttribute reads them with the 8-bit bytes
    // The conditions run in order, so the size and attribute limits are applied to the raw bytes
    // before the parser sees them. The root is tested as well because a document holding only
    // comments parses successfully without one, and Read dereferences it.
    const bool loaded = bytes.size() <= kLargestFile &&
                        AttributeCounter::MostOnOneElement(bytes) <= AttributeCounter::kMostAttributes &&
                        doc.Parse(bytes.data(), bytes.size()) == tinyxml2::XML_SUCCESS && doc.RootElement();
    if (!loaded) {
        LogError(kLoadError);
        return false;
    }
    wxString warning;
    try {
        // Into a copy, kept only when the whole conversion went through.
        Game converted = game;
        // The encoding is settled once for the document and applies to every value the reader
        // decodes.
        MenuReader reader(!DocumentIsUtf8(doc), folder);
        if (!reader.Read(doc.RootElement(), converted)) {
            LogError(kPortableError);
            return false;
        }
        // Built before the game is replaced, because composing text can throw; an exception here
        // still leaves the caller's game as it was.
        warning = reader.Warning();
        game = std::move(converted);
    } catch (const std::exception&) {
        LogError(kFailedError);
        return false;
    }
    // Logged outside the try block, once the conversion is in place, so a failed one reports only
    // its error.
    if (!warning.empty()) wxLogWarning(wxS("%s"), warning);
    return true;
}
