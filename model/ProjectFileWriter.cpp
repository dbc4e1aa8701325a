#include "ProjectFileWriter.h"

#include "model/Game.h"
#include "model/NumberText.h"
#include "model/Version.h"
#include "model/Windows1252.h"
#include "model/XmlText.h"

#include <tinyxml2.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const std::string kTrue = "true";
const std::string kFalse = "false";

const std::string& BoolText(bool value) {
    return value ? kTrue : kFalse;
}

// The file keeps whole-number placements: the float is cut toward zero, as it always was.
std::string Truncated(float value) {
    if (!std::isfinite(value)) return "0";
    const double t = std::trunc(static_cast<double>(value));
    if (t <= INT_MIN) return FormatInt(INT_MIN);
    if (t >= INT_MAX) return FormatInt(INT_MAX);
    return FormatInt(static_cast<long long>(t));
}

// Streams the document through tinyxml2's printer without building a tree. The printer's own
// escaping leaves control characters raw, which the parser then normalises ("\r" is lost), so it
// is switched off and attribute texts are escaped here.
class Printer {
public:
    Printer() : m_printer(nullptr, false) {
        const tinyxml2::XMLDocument rawText(false);
        m_printer.VisitEnter(rawText);
    }

    void Open(const char* name) { m_printer.OpenElement(name); }
    void Close() { m_printer.CloseElement(); }

    void Attr(const char* name, const std::string& value) {
        if (!NeedsAttributeEscape(value)) {
            m_printer.PushAttribute(name, value.c_str());
            return;
        }
        EscapeAttribute(value, m_escaped);
        m_printer.PushAttribute(name, m_escaped.c_str());
    }
    void Attr(const char* name, const char* value) { m_printer.PushAttribute(name, value); }
    // An element whose only content is its "value" attribute.
    void Value(const char* element, const std::string& value) {
        Open(element);
        Attr("value", value);
        Close();
    }

    std::string_view Text() const {
        return std::string_view(m_printer.CStr(), static_cast<size_t>(m_printer.CStrSize() - 1));
    }

private:
    tinyxml2::XMLPrinter m_printer;
    std::string m_escaped;
};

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
    if (event.type == "Commentaire" || event.type == "Dossier" || event.type == "DossierFin") {
        p.Open("Couleur");
        p.Attr("r", FormatFixed6(event.red));
        p.Attr("v", FormatFixed6(event.green));
        p.Attr("b", FormatFixed6(event.blue));
        p.Close();
        p.Value("Com1", event.text1);
        p.Value("Com2", event.text2);
    } else {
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

}  // namespace

std::string ProjectFileWriter::Print(const Game& game) {
    Printer p;
    p.Open("Game");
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

    // The declaration is chosen once the whole text is known; the body is printed in UTF-8.
    static const char kLatinDeclaration[] = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n";
    static const char kUtf8Declaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";
    std::string out = kLatinDeclaration;
    if (Utf8ToCp1252(p.Text(), out)) return out;
    out = kUtf8Declaration;
    out += p.Text();
    return out;
}
