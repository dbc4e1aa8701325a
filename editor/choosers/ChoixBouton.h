#pragma once

// Chooser of a mouse-button parameter: a list of the five buttons, and a grey panel that selects
// the entry of the button it is clicked with.

#include "editor/common/DialogBase.h"

#include <string>

class wxMouseEvent;
class wxPanel;
class wxRadioBox;

class ChoixBouton : public DialogBase {
public:
    // Opens on the entry of `current` ("Left", "Right", "Middle", "XButton1", "XButton2"), on
    // "Bouton gauche" for any other text. Ends with 1 after "Ok" (then mouseButton holds one of the
    // five names), 0 after "Annuler", wxID_CANCEL by the close box or Escape.
    ChoixBouton(wxWindow* parent, const std::string& current);

    std::string mouseButton;   // the given value until the user chooses; a button name after "Ok"

    // The entry index of a stored name, compared exactly; -1 for any other text.
    static int IndexOfName(const std::string& name);
    // The stored name of entry `index` (0 to 4).
    static std::string NameOfIndex(int index);

private:
    void OnRadioBoxSelect(wxCommandEvent& event);
    void OnPanelLeftUp(wxMouseEvent& event);
    void OnPanelRightDown(wxMouseEvent& event);
    void OnPanelMiddleUp(wxMouseEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);
    // Selects the entry and makes its name the result: code selecting an entry raises no event.
    void Choose(int index);

    wxRadioBox* buttonsRadioBox = nullptr;
    wxPanel* clickPanel = nullptr;
};
