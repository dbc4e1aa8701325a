#pragma once

#include "catalogue/CatalogueTranslator.h"

#include <string>
#include <vector>

// Answers the editor's questions about one action: parameter count, button captions and labels,
// description, display name and its French sentence. Texts come from "reference.dat", else from
// the built-in catalogue. A short-lived object of its caller.
class TranslateAction : public CatalogueTranslator {
public:
    // `local`: the action works on the picked objects; `marker`: the sentence shows "(Global) "
    // for a global action.
    TranslateAction(std::string code, std::vector<std::string> parameters, bool local, bool marker);
    ~TranslateAction() override;

    // "L'action est corrompue" when the sentence names a parameter the action does not hold.
    std::string Translate() const;

private:
    const bool m_local;
    const bool m_marker;
};
