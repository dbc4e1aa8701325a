#pragma once

// Editor of a numeric parameter: a coloured text field, operator buttons that append to it, and two
// trees whose "Ajouter" buttons append object values ("OBJ(") and special values ("VAL(").

#include "editor/common/DialogBase.h"

#include <wx/treebase.h>

#include <string>
#include <utility>
#include <vector>

class wxTextCtrl;
class wxTreeCtrl;
class wxTreeEvent;

class EditExpression : public DialogBase {
public:
    // Ends with 1 after "Ok", `expression` then holding the text; the close box ends with
    // wxID_CANCEL. Nothing is checked: any text, the empty one included, is accepted.
    EditExpression(wxWindow* parent, std::string expression);

    std::string expression;   // follows the text field; read by the caller after "Ok"

    // The character ranges [first, second) of `text` shown in the highlight colour: every "VAL",
    // "OBJ", "(" and ")", adjacent ones merged. Positions count toolkit characters, as the text
    // field does, so an accented letter is one position.
    static std::vector<std::pair<long, long>> HighlightRanges(const wxString& text);

private:
    void FillCatalogueTrees();
    // Widens a tree until its items show whole when its root is opened.
    void WidenTreeToItems(wxTreeCtrl* tree);

    void OnExpressionTextChanged(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnPropertiesTreeSelectionChanged(wxTreeEvent& event);
    void OnSpecialValuesTreeSelectionChanged(wxTreeEvent& event);
    void OnAddPropertyClick(wxCommandEvent& event);
    void OnAddSpecialValueClick(wxCommandEvent& event);

    // Appends to `expression` and puts it into the field, whose text event copies it back and
    // colours it.
    void ShowAppended(const wxString& text);
    // Sets the field's text with its text event, which then colours the whole text.
    void ReplaceText(const wxString& text);
    void ColourExpression();
    // Colours [from, to) of the field, whose text is `text`.
    void ColourRange(const wxString& text, long from, long to);

    wxTextCtrl* expressionEdit = nullptr;
    wxTreeCtrl* propertiesTree = nullptr;
    wxTreeCtrl* specialValuesTree = nullptr;
    wxTreeItemId selectedProperty;       // last item selected or activated; "Ajouter" reads it
    wxTreeItemId selectedSpecialValue;
    // True while the program replaces the field's text. Otherwise the field changes by typing
    // only, and `expression` still holds its text from before the change when its event comes.
    bool m_replacingText = false;
};
