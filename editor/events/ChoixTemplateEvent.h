#pragma once

// Chooser of an event template: a tree of the templates of "template.txt", the description and the
// prompts of the selected one, and one text box per blank. "Insérer" fills the blanks of the
// selected template into chosenTemplate and ends with 1; "Annuler" ends with 0.

#include "editor/common/DialogBase.h"
#include "model/TemplateEvents.h"

#include <wx/treebase.h>

#include <array>
#include <string>
#include <vector>

class wxStaticText;
class wxTextCtrl;
class wxTreeCtrl;
class wxTreeEvent;

class ChoixTemplateEvent : public DialogBase {
public:
    // Reads `templateFile` (warnings go to the log) and fills the tree.
    explicit ChoixTemplateEvent(wxWindow* parent, const std::string& templateFile = "template.txt");

    TemplateEvents chosenTemplate;            // empty until "Insérer"; then the filled template
    std::vector<TemplateEvents> templates;    // in file order

    static constexpr int kBlanks = 8;

private:
    void LoadTemplates(const std::string& templateFile);
    void RefreshTree();
    void OnTreeSelectionChanged(wxTreeEvent& event);
    void OnInsererClick(wxCommandEvent& event);
    void OnAnnulerClick(wxCommandEvent& event);
    // The template an item stands for; -1 for the root or no item.
    int TemplateIndexOf(const wxTreeItemId& item) const;

    wxTreeItemId selectedItem;
    wxTreeCtrl* m_tree = nullptr;
    wxStaticText* m_description = nullptr;
    int m_explanationWidth = 0;
    std::array<wxStaticText*, kBlanks> m_prompts{};
    std::array<wxTextCtrl*, kBlanks> m_answers{};
};
