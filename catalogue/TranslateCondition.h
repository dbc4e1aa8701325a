#pragma once

#include <string>
#include <vector>

// Answers the editor's questions about one condition: parameter count, button captions and
// labels, description, display name and its French sentence with scope markers. Texts come from
// "reference.dat", else from the built-in catalogue. A short-lived object of its caller.
class TranslateCondition {
public:
    // `local`: the condition tests the picked objects only; `inverse`: it is inverted;
    // `marker`: the sentence shows "(Global) " and " (Contraire) ".
    TranslateCondition(std::string code, std::vector<std::string> parameters, bool local, bool inverse, bool marker);
    virtual ~TranslateCondition();
    TranslateCondition(const TranslateCondition&) = delete;
    TranslateCondition& operator=(const TranslateCondition&) = delete;

    int GetNbParam() const;
    std::string GetParamButtonText(int index) const;
    std::string GetParamLabel(int index) const;
    std::string GetDescription() const;
    std::string GetDisplayName() const;
    // "La condition est corrompue" when the sentence names a parameter the condition does not hold.
    std::string Translate() const;

private:
    const std::string m_code;
    const std::vector<std::string> m_parameters;
    const bool m_local;
    const bool m_inverse;
    const bool m_marker;
};
