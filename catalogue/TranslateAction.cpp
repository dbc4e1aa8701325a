/*
 * Gives the base translator what is particular to actions: the Actions section, the French
 * fallback texts and the built-in action finder. One lookup holds these and serves all
 * TranslateAction objects. Translate only chooses the prefix and leaves the filling of the
 * sentence to the base class.
 */
#include "catalogue/TranslateAction.h"

#include "catalogue/CatalogueLookup.h"
#include "model/MemTrace.h"
#include "selftest/TestMacros.h"

#include <utility>

namespace {

const CatalogueTexts kTexts = {
    .unknownCount = "Orvella n'a pas reconnu une action",
    .unknownButton = "Orvella n'a pas reconnu un paramètre d'une action ( bouton )",
    .unknownLabel = "Orvella n'a pas reconnu un paramètre d'une action ( texte paramètre )",
    .unknownDescription = "Orvella n'a pas reconnu une action ( description )",
    .defaultDescription = "La action n'a pas été reconnue",
    .unknownName = "Orvella n'a pas reconnu une action ( nom )",
    .defaultName = "L'action n'a pas été reconnue",
    .unknownSentence = "Orvella n'a pas reconnu une action",
    .defaultSentence = "L'action n'a pas été reconnue",
    .missingParameters = "Des paramètres semblent manquer pour une action. Ceci peut être dû à Orvella. \n"
                         "Merci de vous reporter à l'aide pour savoir comment nous reporter les bugs",
    .corrupted = "L'action est corrompue",
};

// Actions have no built-in display names: only the file names them.
const CatalogueLookup& Lookup() {
    // Built on the first call and kept until the program ends, so the reference held by each
    // translator stays valid for the translator's whole life.
    static const CatalogueLookup lookup(CatalogueSection::Actions, kTexts, &FindBuiltinAction, false);
    return lookup;
}

}  // namespace

TranslateAction::TranslateAction(std::string code, std::vector<std::string> parameters, bool local, bool marker)
    : CatalogueTranslator(Lookup(), std::move(code), std::move(parameters)), m_local(local), m_marker(marker) {
    GetMemTrace().AddObj("Translater d'actions", this);
}

TranslateAction::~TranslateAction() {
    // Pairs with AddObj in the constructor, under the same pointer.
    GetMemTrace().DelObj(this);
}

std::string TranslateAction::Translate() const {
    // Without the marker, or for a local action, the prefix is empty and the sentence stands
    // alone.
    return Sentence(m_marker && !m_local ? "(Global) " : "");
}

// Marker on and local off is the one combination that gives the "(Global) " prefix; the single
// parameter fills the sentence of "Delete".
SELFTEST(Translateurs, TranslateAction) {
    TranslateAction translator("Delete", {"objet 1"}, false, true);
    ExpectEqual(std::string("(Global) Supprimer l'objet objet 1"), translator.Translate());
}
