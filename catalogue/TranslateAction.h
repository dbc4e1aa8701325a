#pragma once

#include <string>
#include <vector>

// Answers the editor's questions about one action: parameter count, button captions and labels,
// description, display name and its French sentence. Texts come from "reference.dat", else from
// the built-in catalogue. A short-lived object of its caller.
class TranslateAction {
public:
    // `local`: the action works on the picked objects; `marker`: the sentence shows "(Global) "
    // for a global action.
    TranslateAction(std::string code, std::vector<std::string> parameters, bool local, bool marker);
    virtual ~TranslateAction();
    TranslateAction(const TranslateAction&) = delete;
    TranslateAction& operator=(const TranslateAction&) = delete;

    int GetNbParam() const;
    std::string GetParamButtonText(int index) const;
    std::string GetParamLabel(int index) const;
    std::string GetDescription() const;
    std::string GetDisplayName() const;
    // "L'action est corrompue" when the sentence names a parameter the action does not hold.
    std::string Translate() const;

private:
    const std::string m_code;
    const std::vector<std::string> m_parameters;
    const bool m_local;
    const bool m_marker;
};
