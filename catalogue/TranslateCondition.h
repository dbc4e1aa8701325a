#pragma once

#include "catalogue/CatalogueTranslator.h"

#include <string>
#include <vector>

// Answers the editor's questions about one condition: parameter count, button captions and
// labels, description, display name and its French sentence with scope markers. Texts come from
// "reference.dat", else from the built-in catalogue. A short-lived object of its caller.
class TranslateCondition : public CatalogueTranslator {
public:
    // `local`: the condition tests the picked objects only; `inverse`: it is inverted;
    // `marker`: the sentence shows "(Global) " and " (Contraire) ".
    TranslateCondition(std::string code, std::vector<std::string> parameters, bool local, bool inverse, bool marker);
    ~TranslateCondition() override;

    // "La condition est corrompue" when the sentence names a parameter the condition does not hold.
    std::string Translate() const;

private:
    const bool m_local;
    const bool m_inverse;
    const bool m_marker;
};
