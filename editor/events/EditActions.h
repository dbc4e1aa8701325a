#pragma once

// The action list of one event: each action as its sentence with its icon, and a context menu
// (with its keyboard shortcuts) that edits, adds, deletes, copies, cuts and pastes actions through
// the action chooser. Works on its own copy of the event; ends with 0 on "Ok" and has no cancel,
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
class wxStaticLine;
class wxStaticText;

class EditActions : public DialogBase {
public:
    // `scene` is not owned; the dialog only hands it to the chooser.
    EditActions(wxWindow* parent, Event event, Scene* scene);
    ~EditActions() override;

    wxStaticText* helpText = nullptr;
    wxListCtrl* actionList = nullptr;
    wxStaticLine* line = nullptr;
    wxButton* okButton = nullptr;
    wxMenu contextMenu;

    Event event;
    Scene* scene = nullptr;
    wxImageList* imageList = nullptr;   // owned by actionList
    int selected = -1;                  // the row selected last, as an action index; -1: none
    std::string clipboardCode;
    std::vector<std::string> clipboardParams;
    bool clipboardLocal = true;
    bool clipboardFull = false;   // nothing copied or cut yet: "Coller" does nothing

    // The menu items' identifiers, in menu order; the shortcuts send the same ones.
    wxWindowID idEdit = wxID_NONE, idAdd = wxID_NONE, idDelete = wxID_NONE, idCopy = wxID_NONE,
               idCut = wxID_NONE, idPaste = wxID_NONE;

    // Rebuilds the rows from `event`. A damaged event (parallel lists shorter than its codes) is
    // reported once per action, shown without those rows, then padded so that every command finds
    // its entries. Keeps `selected` only while it names a row, and shows it.
    void RefreshActionsList();

    void OnActionsListItemSelect(wxListEvent& e);
    void OnActionsListItemRClick(wxListEvent& e);
    void OnOkBtClick(wxCommandEvent& e);
    void OnEditActionSelected(wxCommandEvent& e);
    void OnAddActionSelected(wxCommandEvent& e);
    void OnDeleteActionSelected(wxCommandEvent& e);
    void OnCopyActionSelected(wxCommandEvent& e);
    void OnCutActionSelected(wxCommandEvent& e);
    void OnPasteActionSelected(wxCommandEvent& e);

private:
    int Count() const { return static_cast<int>(event.actionCodes.size()); }
    bool NamesAction() const { return selected >= 0 && selected < Count(); }
    void Insert(int index, const std::string& code, const std::vector<std::string>& params, bool local);
    void Erase(int index);
    void PadDamagedLists();

    bool m_showingSelection = false;   // the refresh's own selection is not the user's
};
