#pragma once

// The condition list of one event: each condition as its sentence with its icon, the AND/OR
// choice, and a context menu that edits, adds, deletes, copies, cuts and pastes conditions through
// the condition chooser. Works on its own copy of the event; ends with 0 on "Ok" and has no cancel,
// so the caller takes `event` back whatever the result.

#include "editor/events/EventListDialog.h"

class wxListCtrl;
class wxListEvent;
class wxRadioButton;

class EditConditions : public EventListDialog {
public:
    EditConditions(wxWindow* parent, Event event, Scene* scene);
    ~EditConditions() override;

    wxRadioButton* ouRadio = nullptr;
    wxListCtrl* conditionList = nullptr;
    wxRadioButton* etRadio = nullptr;
    bool clipboardContraire = false;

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
    int Count() const override { return static_cast<int>(event.conditionCodes.size()); }
    void RefreshList() override { RefreshConditionsList(); }
    void PadDamagedLists() override;
    void CopyToClipboard(size_t at) override;
    void InsertClipboard(int index) override;
    void Erase(int index) override;
    void Insert(int index, const std::string& code, const std::vector<std::string>& params, bool local,
                bool contraire);
};
