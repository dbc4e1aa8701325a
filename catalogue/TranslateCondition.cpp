/*
 * Gives the base translator what is particular to conditions: the Conditions section, the French
 * fallback texts and the built-in condition finder. One lookup holds these and serves all
 * TranslateCondition objects. Translate builds a prefix from the three flags, and the base class
 * sets it before the filled sentence.
 */
#include "catalogue/TranslateCondition.h"

#include "catalogue/CatalogueLookup.h"
#include "model/MemTrace.h"
#include "selftest/TestMacros.h"

#include <wx/log.h>

#include <utility>

namespace {

const CatalogueTexts kTexts = {
    .unknownCount = "Orvella n'a pas reconnu une condition",
    .unknownButton = "Orvella n'a pas reconnu un paramètre d'une condition ( bouton )",
    .unknownLabel = "Orvella n'a pas reconnu un paramètre d'une condition ( texte paramètre )",
    .unknownDescription = "Orvella n'a pas reconnu une condition",
    .defaultDescription = "La condition n'a pas été reconnue",
    .unknownName = "Orvella n'a pas reconnu une condition",
    .defaultName = "La condition n'a pas été reconnue",
    .unknownSentence = "Orvella n'a pas reconnu une condition",
    .defaultSentence = "La condition n'a pas été reconnue",
    .missingParameters = "Des paramètres semblent manquer pour une condition. Ceci peut être dû à Orvella. \n"
                         "Merci de vous reporter à l'aide pour savoir comment nous reporter les bugs",
    .corrupted = "La condition est corrompue",
};

const CatalogueLookup& Lookup() {
    // Created on first use and alive until the program ends, as the translators keep only a
    // reference to it.
    static const CatalogueLookup lookup(CatalogueSection::Conditions, kTexts, &FindBuiltinCondition, true);
    return lookup;
}

}  // namespace

TranslateCondition::TranslateCondition(std::string code, std::vector<std::string> parameters, bool local,
                                       bool inverse, bool marker)
    : CatalogueTranslator(Lookup(), std::move(code), std::move(parameters)), m_local(local), m_inverse(inverse),
      m_marker(marker) {
    GetMemTrace().AddObj("Translateur de conditions", this);
}

TranslateCondition::~TranslateCondition() {
    GetMemTrace().DelObj(this);
}

std::string TranslateCondition::Translate() const {
    std::string prefix;
    // The marker flag governs both texts: without it even an inverted condition shows no sign of
    // being inverted.
    if (m_marker) {
        if (!m_local) {
            prefix += "(Global) ";
        }
        if (m_inverse) {
            // The leading space stays even when "(Global) " precedes it, so a global inverted
            // condition starts with "(Global)  (Contraire) ", with two spaces between the markers.
            prefix += " (Contraire) ";
        }
    }
    return Sentence(prefix);
}

SELFTEST(Translateurs, TranslateCondition) {
    // Suspends wxWidgets logging until the test ends, because the first case asks for a corrupted
    // sentence on purpose.
    wxLogNull silence;
    std::vector<std::string> parameters{"objet 1"};
    // "Collision" needs two parameters and gets one, so the fixed text is expected, without the
    // "(Global) " prefix.
    TranslateCondition shortOne("Collision", parameters, false, false, true);
    ExpectEqual(std::string("La condition est corrompue"), shortOne.Translate());

    // The first translator holds its own copy of the list, so this addition reaches only the one
    // built next.
    parameters.push_back("objet 42");
    TranslateCondition complete("Collision", parameters, false, false, true);
    ExpectEqual(std::string("(Global) L'objet objet 1 est en collision avec objet 42"), complete.Translate());
    // Index 3 is past the two parameters of "Collision", and an empty caption is expected for it.
    ExpectEqual(std::string(), complete.GetParamButtonText(3));
    RequireEqualLong(static_cast<long>(parameters.size()), complete.GetNbParam());
}
