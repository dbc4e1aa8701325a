/*
 * Builds the project file by walking the game from the top down: each function opens an element,
 * writes its attributes, then its children, and closes it, all through one Printer that appends to
 * a single string. The Printer holds what these functions share: the stack of open elements,
 * whether the latest start tag still lacks its ">", and whether each text so far fitted the code
 * page. Attributes must therefore be written before the first child, and every Open needs its
 * Close. The walk runs for Windows-1252 first, and again from the start for UTF-8 if a text did
 * not fit.
 */
#include "ProjectFileWriter.h"

#include "model/Game.h"
#include "model/NumberText.h"
#include "model/Version.h"
#include "model/Windows1252.h"
#include "model/XmlText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

// Strings rather than literals, so that BoolText can hand out a reference without building a new
// one at each flag. The value reader compares flags with these exact spellings.
const std::string kTrue = "true";
const std::string kFalse = "false";

const std::string& BoolText(bool value) {
    return value ? kTrue : kFalse;
}

// Placements are saved as whole numbers: the float is cut toward zero and held to the int range;
// one that is not finite is saved as 0.
std::string Truncated(float value) {
    if (!std::isfinite(value)) return "0";
    const double t = std::trunc(static_cast<double>(value));
    // The range is tested before the cast, since converting a double outside the integer's range
    // is undefined. A double holds both limits exactly, which a float does not. So -3.7 gives -3,
    // and 3e9 gives 2147483647.
    if (t <= INT_MIN) return FormatInt(INT_MIN);
    if (t >= INT_MAX) return FormatInt(INT_MAX);
    return FormatInt(static_cast<long long>(t));
}

// Prints the document straight into its bytes, in the file's encoding, laid out as tinyxml2's
// printer lays a document out: four spaces a level, "/>" for an element without children, a line
// feed before each tag but the first and after the last. Attribute texts are escaped here, control
// characters included, which the parser would otherwise normalise ("\r" would be lost).
class Printer {
public:
    // Windows-1252 unless `utf8`; a text the code page cannot hold makes `Fits` false.
    explicit Printer(bool utf8, const char* declaration) : m_windows1252(!utf8) { m_out = declaration; }

    // The parent's start tag is completed first, as it now has a child. Indentation is taken
    // before the name is pushed, so it counts the ancestors: none for the root, four spaces for
    // its children. The first element needs no line feed because the declaration ends with one.
    void Open(const char* name) {
        Seal();
        if (m_printed) {
            m_out += '\n';
            Indent();
        }
        m_out += '<';
        m_out += name;
        // The pointer is kept, not the text, so a name must live until its Close; the callers pass
        // literals.
        m_stack.push_back(name);
        m_justOpened = true;
        m_printed = true;
    }

    // Needs an open element. The name is popped before indenting, which lines the end tag up with
    // its start tag.
    void Close() {
        const char* name = m_stack.back();
        m_stack.pop_back();
        if (m_justOpened) {
            m_out += "/>";
        } else {
            m_out += '\n';
            Indent();
            m_out += "</";
            m_out += name;
            m_out += '>';
        }
        if (m_stack.empty()) m_out += '\n';
        // After a child closes, its parent must not look freshly opened, or it would be ended with
        // "/>" in spite of that child.
        m_justOpened = false;
    }

    // Valid between Open and the first child: nothing checks this, and a later call would put the
    // attribute's text after the tag. Escaping is done on the UTF-8 text, before Append converts
    // it.
    void Attr(const char* name, const std::string& value) {
        m_out += ' ';
        m_out += name;
        m_out += "=\"";
        if (NeedsAttributeEscape(value)) {
            EscapeAttribute(value, m_escaped);
            Append(m_escaped);
        } else {
            Append(value);
        }
        m_out += '"';
    }
    // An element whose only content is its "value" attribute.
    void Value(const char* element, const std::string& value) {
        Open(element);
        Attr("value", value);
        Close();
    }

    bool Fits() const { return m_fits; }
    // Moves the text out, so it comes after the last Close and ends the printer's use.
    std::string Take() { return std::move(m_out); }

private:
    void Seal() {
        if (!m_justOpened) return;
        m_justOpened = false;
        m_out += '>';
    }
    void Indent() { m_out.append(4 * m_stack.size(), ' '); }

    // Text without high bytes is the same in both encodings and is copied as it is. After a failed
    // conversion printing goes on, but the flag stays false and the caller discards the result.
    void Append(std::string_view text) {
        if (m_windows1252 && HasHighBytes(text)) {
            if (!Utf8ToCp1252(text, m_out)) m_fits = false;
        } else {
            m_out.append(text);
        }
    }

    const bool m_windows1252;
    bool m_fits = true;
    // True from Open until the element gets a child or closes; attributes leave it true.
    bool m_justOpened = false;
    bool m_printed = false;
    std::vector<const char*> m_stack;
    std::string m_out;
    std::string m_escaped;
};

// An empty name or author is still written as an empty value, which the reader tells from a
// missing one: it replaces the text without a warning.
void PrintInfo(Printer& p, const Game& game) {
    p.Open("Info");
    p.Value("Nom", game.name);
    p.Value("Auteur", game.author);
    p.Value("WindowW", FormatInt(game.windowWidth));
    p.Value("WindowH", FormatInt(game.windowHeight));
    p.Value("Portable", BoolText(game.portable));
    p.Close();
}

void PrintImages(Printer& p, const Game& game) {
    p.Open("Images");
    const size_t count = std::min(game.imageNames.size(), game.imageFiles.size());
    for (size_t i = 0; i < count; ++i) {
        p.Open("Image");
        p.Attr("nom", game.imageNames[i]);
        p.Attr("fichier", game.imageFiles[i]);
        p.Close();
    }
    p.Close();

    // A sibling of the image bank, present even without folders. A folder lists its images by
    // name; their files stand in the bank above.
    p.Open("DossierImages");
    for (const Dossier& folder : game.imageFolders) {
        p.Open("Dossier");
        p.Attr("nom", folder.name);
        p.Open("Contenu");
        for (const std::string& name : folder.imageNames) {
            p.Open("Image");
            p.Attr("nom", name);
            p.Close();
        }
        p.Close();
        p.Close();
    }
    p.Close();
}

void PrintObject(Printer& p, const Object& object) {
    p.Open("Objet");
    p.Attr("nom", object.name);
    p.Open("Animations");
    for (const Animation& animation : object.animations) {
        p.Open("Animation");
        p.Attr("typeNormal", BoolText(animation.typeNormal));
        // Keeps each index inside all three lists: with 4 images, 4 loop flags and 3 times, 3
        // directions are written.
        const size_t count = std::min({animation.imageNames.size(), animation.loop.size(),
                                       animation.frameTimes.size()});
        for (size_t i = 0; i < count; ++i) {
            p.Open("Direction");
            p.Attr("Images", animation.imageNames[i]);
            p.Attr("boucle", BoolText(animation.loop[i]));
            p.Attr("tempsEntre", FormatFixed6(animation.frameTimes[i]));
            p.Close();
        }
        p.Close();
    }
    p.Close();
    p.Close();
}

// Refers to its object by name, not by index. Coordinates lose their fraction here, so 12.9 reads
// back as 12.
void PrintPosition(Printer& p, const Position& position) {
    p.Open("Objet");
    p.Attr("nom", position.objectName);
    p.Attr("x", Truncated(position.x));
    p.Attr("y", Truncated(position.y));
    p.Attr("direction", FormatInt(position.direction));
    p.Attr("animation", FormatInt(position.animation));
    p.Attr("plan", FormatInt(position.plane));
    p.Close();
}

void PrintParameters(Printer& p, const std::vector<std::string>& parameters) {
    for (const std::string& parameter : parameters) p.Value("Parametre", parameter);
}

void PrintEvent(Printer& p, const Event& event) {
    p.Open("Event");
    p.Value("Type", event.type);
    // The type decides which half of the event is saved: these three rows keep a colour and two
    // texts, while any other type, even an unknown one, keeps conditions and actions. Fields of
    // the other half are not written. Type stands before the half it selects.
    if (event.type == "Commentaire" || event.type == "Dossier" || event.type == "DossierFin") {
        p.Open("Couleur");
        p.Attr("r", FormatFixed6(event.red));
        p.Attr("v", FormatFixed6(event.green));
        p.Attr("b", FormatFixed6(event.blue));
        p.Close();
        p.Value("Com1", event.text1);
        p.Value("Com2", event.text2);
    } else {
        // Both lists get their element even when empty, unlike the lists of a scene.
        p.Open("Conditions");
        const size_t conditions = std::min({event.conditionCodes.size(), event.conditionLocal.size(),
                                            event.conditionInverse.size(), event.conditionParameters.size()});
        for (size_t i = 0; i < conditions; ++i) {
            p.Open("Condition");
            p.Open("Type");
            p.Attr("value", event.conditionCodes[i]);
            p.Attr("loc", BoolText(event.conditionLocal[i]));
            p.Attr("Contraire", BoolText(event.conditionInverse[i]));
            p.Close();
            // Parameters follow Type as its siblings, in list order; an empty list adds nothing.
            PrintParameters(p, event.conditionParameters[i]);
            p.Close();
        }
        p.Close();
        p.Open("Actions");
        const size_t actions =
            std::min({event.actionCodes.size(), event.actionLocal.size(), event.actionParameters.size()});
        for (size_t i = 0; i < actions; ++i) {
            p.Open("Action");
            p.Open("Type");
            p.Attr("value", event.actionCodes[i]);
            p.Attr("loc", BoolText(event.actionLocal[i]));
            p.Close();
            PrintParameters(p, event.actionParameters[i]);
            p.Close();
        }
        p.Close();
    }
    p.Close();
}

void PrintScene(Printer& p, const Scene& scene) {
    p.Open("Scene");
    p.Attr("nom", scene.name);
    p.Attr("r", FormatFixed6(scene.backgroundRed));
    p.Attr("v", FormatFixed6(scene.backgroundGreen));
    p.Attr("b", FormatFixed6(scene.backgroundBlue));
    p.Attr("titre", scene.windowTitle);
    // An empty list leaves out its element altogether, so a scene with none of the three is a
    // single tag ending in "/>".
    if (!scene.objects.empty()) {
        p.Open("Objets");
        for (const Object& object : scene.objects) PrintObject(p, object);
        p.Close();
    }
    if (!scene.positions.empty()) {
        p.Open("Positions");
        for (const Position& position : scene.positions) PrintPosition(p, position);
        p.Close();
    }
    if (!scene.events.empty()) {
        p.Open("Events");
        for (const Event& event : scene.events) PrintEvent(p, event);
        p.Close();
    }
    p.Close();
}

void PrintGame(Printer& p, const Game& game) {
    p.Open("Game");
    // The version comes from this program's constants, not from the game, so saving again stamps
    // the file with the version that saved it.
    p.Open("OVVersion");
    p.Attr("Major", FormatInt(kVersionMajor));
    p.Attr("Minor", FormatInt(kVersionMinor));
    p.Attr("Build", FormatInt(kVersionBuild));
    p.Attr("Revision", FormatInt(kVersionRevision));
    p.Close();
    PrintInfo(p, game);
    PrintImages(p, game);
    p.Open("Scenes");
    for (const Scene& scene : game.scenes) PrintScene(p, scene);
    p.Close();
    p.Close();
}

}  // namespace

std::string ProjectFileWriter::Print(const Game& game) {
    // Windows-1252 whenever every text fits the code page; otherwise the whole file is UTF-8.
    Printer latin(false, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n");
    PrintGame(latin, game);
    // One text that does not fit discards the whole first pass, because the declaration covers the
    // entire file. A name with "é" stays in one byte, E9; one with "Ж" sends the game to the UTF-8
    // pass, which converts nothing and so cannot fail to fit.
    if (latin.Fits()) return latin.Take();
    Printer utf8(true, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n");
    PrintGame(utf8, game);
    return utf8.Take();
}
