#pragma once

// Folder row dialog: the folder's colour, name and text, written into the event on "Ok".

#include "editor/common/DialogBase.h"

class Event;
class wxButton;
class wxTextCtrl;

class EditDossier : public DialogBase {
public:
    // `event` is not owned and must outlive the dialog. "Ok" writes and ends with 1, "Annuler" ends
    // with 0 writing nothing, the close box and Escape end with wxID_CANCEL.
    EditDossier(wxWindow* parent, Event* event);

private:
    void OnColourButtonClick(wxCommandEvent&);
    void OnOkClick(wxCommandEvent&);
    void OnCancelClick(wxCommandEvent&);

    wxButton* okButton = nullptr;
    wxButton* colourButton = nullptr;
    wxTextCtrl* nameEdit = nullptr;     // the folder's name: the sheet pairs the end row by it
    wxTextCtrl* textEdit = nullptr;     // the folder's free description
    wxButton* cancelButton = nullptr;
    Event* event;   // not owned; the caller's event outlives the dialog
};
