#pragma once

// The action list of one event: each action as its sentence with its icon, and a context menu
// (with its keyboard shortcuts) that edits, adds, deletes, copies, cuts and pastes actions through
// the action chooser. Works on its own copy of the event; ends with 0 on "Ok" and has no cancel,
// so the caller takes `event` back whatever the result.

#include "editor/events/EventListDialog.h"

class wxListCtrl;

// The menu's shortcuts send the same identifiers as its items.
class EditActions : public EventListDialog {
public:
    EditActions(wxWindow* parent, Event event, Scene* scene);
    ~EditActions() override;

    wxListCtrl* actionList = nullptr;

    // Rebuilds the rows from `event`. A damaged event (parallel lists shorter than its codes) is
    // reported once per action, shown without those rows, then padded so that every command finds
    // its entries. Keeps `selected` only while it names a row, and shows it.
    void RefreshActionsList();

private:
    int Count() const override { return static_cast<int>(event.actionCodes.size()); }
    void RefreshList() override { RefreshActionsList(); }
    void PadDamagedLists() override;
    Entry At(size_t at) const override;
    void Put(size_t at, const Entry& entry) override;
    void Insert(int index, const Entry& entry) override;
    void Erase(int index) override;
    bool Choose(Entry& entry, int index) override;
};
