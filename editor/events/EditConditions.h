#pragma once

// The condition list of one event: each condition as its sentence with its icon, the AND/OR
// choice, and a context menu that edits, adds, deletes, copies, cuts and pastes conditions through
// the condition chooser. Works on its own copy of the event; ends with 0 on "Ok" and has no cancel,
// so the caller takes `event` back whatever the result.

#include "editor/common/DialogBase.h"
#include "model/Event.h"

#include <wx/menu.h>

#include <string>
#include <vector>

class Scene;
class wxButton;
class wxImageList;
class wxListCtrl;
class wxListEvent;
class wxRadioButton;
class wxStaticLine;
class wxStaticText;

class EditConditions : public DialogBase {
public:
    // `scene` is not owned; the dialog only hands it to the chooser.
    EditConditions(wxWindow* parent, Event event, Scene* scene);
    ~EditConditions() override;

    wxButton* okButton = nullptr;
    wxRadioButton* ouRadio = nullptr;
    wxListCtrl* conditionList = nullptr;
    wxStaticText* helpText = nullptr;
    wxMenu contextMenu;
    wxRadioButton* etRadio = nullptr;
    wxStaticLine* line = nullptr;

    Event event;
    Scene* scene = nullptr;
    wxImageList* imageList = nullptr;   // owned by conditionList
    int selected = -1;                  // the row selected last, as a condition index; -1: none
    std::string clipboardCode;
    std::vector<std::string> clipboardParams;
    bool clipboardLocal = true;
    bool clipboardContraire = false;
    bool clipboardFull = false;   // nothing copied or cut yet: "Coller" does nothing

    // The menu items' identifiers, in menu order.
    wxWindowID idEdit = wxID_NONE, idAdd = wxID_NONE, idDelete = wxID_NONE, idCopy = wxID_NONE,
               idCut = wxID_NONE, idPaste = wxID_NONE;

    // Rebuilds the rows and the radios from `event`. A damaged event (parallel lists shorter than
    // its codes) is reported once per condition, shown without those rows, then padded so that
    // every command finds its entries. Keeps `selected` only while it names a row, and shows it.
    void RefreshConditionsList();

    void OnEtRadioSelect(wxCommandEvent& e);
    void OnOuRadioSelect(wxCommandEvent& e);
    void OnConditionsListItemSelect(wxListEvent& e);
    void OnConditionsListItemRClick(wxListEvent& e);
    void OnOkBtClick(wxCommandEvent& e);
    void OnEditConditionSelected(wxCommandEvent& e);
    void OnAddConditionSelected(wxCommandEvent& e);
    void OnDeleteConditionSelected(wxCommandEvent& e);
    void OnCopyConditionSelected(wxCommandEvent& e);
    void OnCutConditionSelected(wxCommandEvent& e);
    void OnPasteConditionSelected(wxCommandEvent& e);

private:
    int Count() const { return static_cast<int>(event.conditionCodes.size()); }
    bool NamesCondition() const { return selected >= 0 && selected < Count(); }
    void Insert(int index, const std::string& code, const std::vector<std::string>& params, bool local,
                bool contraire);
    void Erase(int index);
    void PadDamagedLists();

    bool m_showingSelection = false;   // the refresh's own selection is not the user's
};
