/*
 * Builds the entries of the value chooser by walking the runtime's key, comparison and
 * modification tables and pairing each value with a readable label. The value is the runtime's own
 * text, unchanged, since that is what ends up in the parameter; only the label is made for
 * display. Entries keep the order of the runtime tables.
 */
#include "editor/choosers/ParamValueChoices.h"

#include "runtime/events/Comparison.h"
#include "runtime/events/InputNames.h"
#include "runtime/events/Modification.h"
#include "textconv/TextConvert.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

// `name` must match the runtime's key name exactly, case included; `label` is only shown.
struct KeyLabel {
    const char* name;
    const char* label;
};

// The keys whose names say nothing to a French user; letters, digits and function keys are
// described from their names.
const KeyLabel kKeyLabels[] = {
    {"Escape", "Échap"},
    {"LControl", "Ctrl gauche"},
    {"LShift", "Maj gauche"},
    {"LAlt", "Alt gauche"},
    {"RControl", "Ctrl droite"},
    {"RShift", "Maj droite"},
    {"RAlt", "Alt Gr"},
    {"Space", "Barre d'espace"},
    {"Return", "Entrée"},
    {"Back", "Retour arrière"},
    {"Tab", "Tabulation"},
    {"PageUp", "Page précédente"},
    {"PageDown", "Page suivante"},
    {"End", "Fin"},
    {"Home", "Début"},
    {"Insert", "Insertion"},
    {"Delete", "Suppr"},
    {"Add", "+ du pavé numérique"},
    {"Subtract", "- du pavé numérique"},
    {"Multiply", "* du pavé numérique"},
    {"Divide", "/ du pavé numérique"},
    {"Left", "Flèche gauche"},
    {"Right", "Flèche droite"},
    {"Up", "Flèche haut"},
    {"Down", "Flèche bas"},
    {"Pause", "Pause"},
};

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The order of the tests matters. Length 1 comes first, so "F" is a letter and not a function key.
// "Numpad" comes before "Num", because "Numpad4" starts with both and would otherwise read as the
// digit "pad4". "F5" passes the table unmatched and becomes "Touche de fonction F5". A name that
// no test knows gives an empty string, and Keys() then shows the bare name.
wxString KeyDescription(const std::string& name) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF.
    if (name.size() == 1)
        return TR("Lettre ") + wxString(static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
    if (StartsWith(name, "Numpad"))
        return wxString::Format(TR("%s du pavé numérique"), ToWx(name.substr(std::strlen("Numpad"))));
    if (StartsWith(name, "Num"))
        return wxString::Format(TR("Chiffre %s"), ToWx(name.substr(std::strlen("Num"))));
    for (const KeyLabel& key : kKeyLabels)
        if (name == key.name)
            return TR(key.label);
    if (StartsWith(name, "F"))
        return TR("Touche de fonction ") + ToWx(name);
    return wxString();
}

wxString SignLabel(const char* sign, const char* meaning) { return ToWx(sign) + wxS("   ") + TR(meaning); }

// Without a default label, compilers can warn when a new enumerator has no meaning here.
const char* Meaning(Comparison comparison) {
    switch (comparison) {
    case Comparison::Equal:
        return "égal à";
    case Comparison::Less:
        return "inférieur à";
    case Comparison::Greater:
        return "supérieur à";
    case Comparison::LessOrEqual:
        return "inférieur ou égal à";
    case Comparison::GreaterOrEqual:
        return "supérieur ou égal à";
    case Comparison::NotEqual:
        return "différent de";
    case Comparison::None:
        break;
    }
    return "";
}

const char* Meaning(Modification modification) {
    switch (modification) {
    case Modification::Set:
        return "mettre à la valeur";
    case Modification::Add:
        return "ajouter la valeur";
    case Modification::Subtract:
        return "soustraire la valeur";
    case Modification::Multiply:
        return "multiplier par la valeur";
    case Modification::Divide:
        return "diviser par la valeur";
    case Modification::None:
        break;
    }
    return "";
}

}  // namespace

namespace ParamValueChoices {

// For "Left" the value is "Left" and the label "Flèche gauche  (Left)".
std::vector<ValueChoice> Keys() {
    std::vector<ValueChoice> choices;
    for (const std::string& name : KeyNames()) {
        const wxString description = KeyDescription(name);
        // The name shows too: it is what the sentence of the event will say.
        choices.push_back({name, description.empty() ? ToWx(name) : description + wxS("  (") + ToWx(name) + wxS(")")});
    }
    return choices;
}

// ComparisonText supplies both the stored value and the sign at the start of the label, so the two
// cannot differ.
std::vector<ValueChoice> Comparisons() {
    std::vector<ValueChoice> choices;
    for (Comparison comparison : kComparisons)
        choices.push_back({ComparisonText(comparison), SignLabel(ComparisonText(comparison), Meaning(comparison))});
    return choices;
}

// Works as Comparisons() does: a new sign needs its entry in kModifications and a case in Meaning,
// or its label shows the sign without an explanation.
std::vector<ValueChoice> Modifications() {
    std::vector<ValueChoice> choices;
    for (Modification modification : kModifications)
        choices.push_back(
            {ModificationText(modification), SignLabel(ModificationText(modification), Meaning(modification))});
    return choices;
}

}  // namespace ParamValueChoices
