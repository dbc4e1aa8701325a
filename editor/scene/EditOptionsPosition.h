#pragma once

// The placement options dialog: x, y, plane, initial direction and initial animation of one
// placement, each field with a mark that tells whether "Ok" accepted it.

#include "editor/common/DialogBase.h"
#include "model/Position.h"

#include <array>

class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

class EditOptionsPosition : public DialogBase {
public:
    // Shows `position` (x and y truncated toward zero). "Ok" checks all five fields: when every one
    // holds a whole number of its range it writes them into `position` and ends with 1; otherwise
    // the marks of the refused fields show the error picture, the others the valid one, nothing is
    // written and the dialog stays open. "Annuler" ends with 0, the close box with wxID_CANCEL.
    EditOptionsPosition(wxWindow* parent, Position position);

    // The edited placement; read it after a result of 1. The object name never changes here.
    Position position;

private:
    enum Field { kX, kY, kPlane, kDirection, kAnimation, kFieldCount };

    void OnOkClick(wxCommandEvent& event);
    void OnAnnulerClick(wxCommandEvent& event);
    // Shows the valid or the error picture beside the field.
    void Mark(Field field, bool valid);

    wxStaticText* m_objectName = nullptr;
    std::array<wxTextCtrl*, kFieldCount> m_fields{};
    std::array<wxStaticBitmap*, kFieldCount> m_marks{};
    // What the X and Y fields showed at opening: left as they were, they keep the exact value.
    wxString m_shownX, m_shownY;
};
