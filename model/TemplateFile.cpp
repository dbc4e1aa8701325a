/*
 * Loads event templates from XML and puts the user's answers into them. ReadTemplateFile fetches
 * the bytes and hands them to ReadTemplateText, which checks and parses them, then descends
 * through ReadTemplate, ReadEvent and ReadCalls. Missing pieces are logged by Warn and left at
 * their defaults, so reading goes on. FillTemplateBlanks is a separate later step that changes the
 * template it is given, so a caller who wants to reuse the blanks must pass a copy.
 */
#include "TemplateFile.h"

#include "model/AttributeCounter.h"
#include "model/ResourcePaths.h"
#include "model/XmlText.h"

#include <tinyxml2.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/string.h>

#include <cstring>

namespace {

// The shipped file is a few kilobytes; a larger one is no template file.
constexpr size_t kLargestTemplateFile = size_t{64} << 20;

// The message goes in as an argument of "%s", so a percent sign in it is never taken for a format.
// It is also the key of the translation lookup: changing a French text loses its translation.
void Warn(const std::string& utf8) {
    wxLogWarning(wxS("%s"), wxGetTranslation(wxString::FromUTF8(utf8)));
}

std::string PromptWarning(int n) {
    const std::string rank = n == 1 ? "1er" : std::to_string(n) + "eme";
    return "Les informations concernant le " + rank + " paramètre d'un template manquent.";
}

// The conditions or the actions of an event: each one's "Type" gives the code and the local flag,
// the elements after it the parameters. One without a code is skipped with `noCode`; a missing
// list warns `noList`. `inverse` is null for actions; a template's conditions are never inverted.
void ReadCalls(const tinyxml2::XMLElement* list, const char* noList, const char* noCode,
               std::vector<std::string>& codes, std::vector<bool>& local,
               std::vector<std::vector<std::string>>& parameters, std::vector<bool>* inverse) {
    // A missing list warns, but one that is present and empty passes silently.
    if (list == nullptr) {
        Warn(noList);
        return;
    }
    for (const tinyxml2::XMLElement* call = list->FirstChildElement(); call != nullptr; call = call->NextSiblingElement()) {
        const tinyxml2::XMLElement* type = call->FirstChildElement("Type");
        const char* code = type != nullptr ? type->Attribute("value") : nullptr;
        if (code == nullptr) {
            Warn(noCode);
            // Skipping before anything is pushed keeps codes, local, parameters and inverse the
            // same length, so that index i means the same call in each.
            continue;
        }
        codes.emplace_back(code);
        const char* loc = type->Attribute("loc");
        // Only the exact text "false" clears the flag; a missing attribute or any other text
        // leaves it set.
        local.push_back(loc == nullptr || std::strcmp(loc, "false") != 0);
        if (inverse != nullptr) inverse->push_back(false);
        std::vector<std::string>& params = parameters.emplace_back();
        // Parameters are told by their place after Type, whatever their element name. One without
        // a value still adds an empty string, so those behind it keep their positions.
        for (const tinyxml2::XMLElement* p = type->NextSiblingElement(); p != nullptr; p = p->NextSiblingElement()) {
            const char* value = p->Attribute("value");
            params.emplace_back(value != nullptr ? value : "");
        }
    }
}

Event ReadEvent(const tinyxml2::XMLElement& element) {
    Event event;
    const tinyxml2::XMLElement* type = element.FirstChildElement("Type");
    if (type != nullptr && type->Attribute("value") != nullptr)
        event.type = type->Attribute("value");
    else
        Warn("Les informations concernant le type d'un évènement manquent.");
    ReadCalls(element.FirstChildElement("Conditions"), "Aucune informations sur les conditions d'un évènement",
              "Aucune informations sur les paramètres d'une condition d'un évènement", event.conditionCodes,
              event.conditionLocal, event.conditionParameters, &event.conditionInverse);
    ReadCalls(element.FirstChildElement("Actions"), "Aucune informations sur les actions d'un évènement",
              "Aucune informations sur les paramètres d'une action d'un évènement", event.actionCodes,
              event.actionLocal, event.actionParameters, nullptr);
    return event;
}

TemplateEvents ReadTemplate(const tinyxml2::XMLElement& element) {
    TemplateEvents templ;
    // The text is copied into the template, since the attribute's memory belongs to the XML
    // document, which is gone once ReadTemplateText returns.
    auto readText = [&element](const char* attribute, std::string& into, const std::string& warning) {
        const char* value = element.Attribute(attribute);
        if (value != nullptr)
            into = value;
        else
            Warn(warning);
    };
    readText("nom", templ.name, "Les informations concernant le nom d'un template manquent.");
    readText("desc", templ.description, "Les informations concernant la description d'un template manquent.");
    for (int n = 1; n <= 8; ++n)
        readText(("param" + std::to_string(n)).c_str(), TemplatePrompt(templ, n), PromptWarning(n));

    const tinyxml2::XMLElement* events = element.FirstChildElement("Events");
    if (events == nullptr) {
        Warn("Les évènements du template manquent.");
        return templ;
    }
    for (const tinyxml2::XMLElement* e = events->FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
        templ.events.push_back(ReadEvent(*e));
    return templ;
}

// One pass: the answers are copied, never searched again.
std::string Filled(const std::string& text, const std::array<std::string, 8>& answers) {
    static constexpr char kHead[] = "_PARAM";
    static constexpr std::size_t kHeadLength = sizeof kHead - 1;
    // The head plus one digit and the closing underscore: 6 + 2 = 8 characters.
    static constexpr std::size_t kBlankLength = kHeadLength + 2;
    if (text.find(kHead) == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // The length test comes first, so the digit and the underscore after it can be indexed. In
        // "x_PARAM2_y" the match at i = 1 adds answers[1] and moves i to 9, leaving "y" to copy.
        // "_PARAM9_" doesn't match and is copied one character at a time.
        if (text.size() - i >= kBlankLength && text.compare(i, kHeadLength, kHead) == 0 &&
            text[i + kHeadLength] >= '1' && text[i + kHeadLength] <= '8' && text[i + kHeadLength + 1] == '_') {
            out += answers[static_cast<std::size_t>(text[i + kHeadLength] - '1')];
            i += kBlankLength;
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace

std::vector<TemplateEvents> ReadTemplateFile(const std::string& path) {
    // Read without waiting: a named pipe or a device in its place is refused, never waited on.
    std::string bytes;
    if (!ReadRegularFile(path, kLargestTemplateFile, bytes)) {
        // No document exists yet, so the parser's text for an unopenable file is looked up by its
        // code.
        Warn(std::string("Erreur lors du chargement : ") + XmlErrorText(tinyxml2::XML_ERROR_FILE_COULD_NOT_BE_OPENED));
        return {};
    }
    return ReadTemplateText(bytes);
}

std::vector<TemplateEvents> ReadTemplateText(std::string_view bytes) {
    std::vector<TemplateEvents> templates;
    // The parser compares each attribute with the earlier ones of its element.
    if (AttributeCounter::MostOnOneElement(bytes) > AttributeCounter::kMostAttributes) {
        Warn("Erreur lors du chargement : un élément porte bien plus d'attributs qu'un template n'en a.");
        return templates;
    }
    tinyxml2::XMLDocument doc;
    // A parse error only warns: the loop below then runs over whatever elements the document still
    // has, perhaps none. An empty file also ends up here.
    if (doc.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS) {
        const char* why = doc.ErrorStr();
        Warn(std::string("Erreur lors du chargement : ") + (why != nullptr ? why : ""));
    }
    for (const tinyxml2::XMLElement* t = doc.FirstChildElement("Template"); t != nullptr; t = t->NextSiblingElement())
        templates.push_back(ReadTemplate(*t));
    return templates;
}

std::string& TemplatePrompt(TemplateEvents& templ, int n) {
    std::string* const prompts[] = {&templ.param1, &templ.param2, &templ.param3, &templ.param4,
                                    &templ.param5, &templ.param6, &templ.param7, &templ.param8};
    // Numbers out of range are clamped: 0 gives param1 and 9 gives param8.
    return *prompts[n < 1 ? 0 : n > 8 ? 7 : n - 1];
}

const std::string& TemplatePrompt(const TemplateEvents& templ, int n) {
    // The cast is sound because the other overload only picks a reference, and the result is const
    // again for the caller.
    return TemplatePrompt(const_cast<TemplateEvents&>(templ), n);
}

void FillTemplateBlanks(TemplateEvents& templ, const std::array<std::string, 8>& answers) {
    // The strings are replaced in place and the lists keep their shape, so codes and parameters
    // stay matched. An empty answer simply removes its blank.
    for (Event& event : templ.events) {
        for (std::vector<std::string>& params : event.conditionParameters)
            for (std::string& p : params) p = Filled(p, answers);
        for (std::vector<std::string>& params : event.actionParameters)
            for (std::string& p : params) p = Filled(p, answers);
    }
}
