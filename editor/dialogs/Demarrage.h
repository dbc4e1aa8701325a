#pragma once

// The first-start dialog: what the editor is for, the getting-started guide, examples and forum.

#include "editor/common/DialogBase.h"

class Demarrage : public DialogBase {
public:
    // "Exemples" ends with 1, "Fermer" with 0, the close box and Escape with wxID_CANCEL.
    explicit Demarrage(wxWindow* parent);

    static const char* const kForumLink;
    static constexpr int kGuideContext = 16;   // help context of the getting-started page

private:
    void OnGuideClick(wxCommandEvent& event);
    void OnExamplesClick(wxCommandEvent& event);
    void OnForumClick(wxCommandEvent& event);
    void OnCloseClick(wxCommandEvent& event);
};
