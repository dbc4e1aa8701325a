#pragma once

// The condition list of one event: each condition as its sentence with its icon, the AND/OR
// choice, and a context menu that edits, adds, deletes, copies, cuts and pastes conditions through
// the condition chooser. Works on its own copy of the event; ends with 0 on "Ok" and has no cancel,
// so the caller takes `event` back whatever the result.

#include "editor/events/EventListDialog.h"

class wxListCtrl;
class wxRadioButton;

class EditConditions : public EventListDialog {
public:
    EditConditions(wxWindow* parent, Event event, Scene* scene);
    ~EditConditions() override;

    wxRadioButton* ouRadio = nullptr;
    wxListCtrl* conditionList = nullptr;
    wxRadioButton* etRadio = nullptr;

    // Rebuilds the rows and the radios from `event`. A damaged event (parallel lists shorter than
    // its codes) is reported once per condition, shown without those rows, then padded so that
    // every command finds its entries. Keeps `selected` only while it names a row, and shows it.
    void RefreshConditionsList();

    void OnEtRadioSelect(wxCommandEvent& e);
    void OnOuRadioSelect(wxCommandEvent& e);

private:
    int Count() const override { return static_cast<int>(event.conditionCodes.size()); }
    void RefreshList() override { RefreshConditionsList(); }
    void PadDamagedLists() override;
    Entry At(size_t at) const override;
    void Put(size_t at, const Entry& entry) override;
    void Insert(int index, const Entry& entry) override;
    void Erase(int index) override;
    bool Choose(Entry& entry, int index) override;
    void SelectionTaken() override;
};
