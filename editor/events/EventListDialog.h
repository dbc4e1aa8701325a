#pragma once

// What the condition and action list dialogs share: the help text, the framed list, the Ok
// button, the six-command context menu and its commands, the selected row and the clipboard. Each
// dialog supplies its entries' parallel lists and its chooser through the virtual members below.

#include "editor/common/DialogBase.h"
#include "model/Event.h"

#include <wx/menu.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Scene;
class wxButton;
class wxFlexGridSizer;
class wxImageList;
class wxListCtrl;
class wxListEvent;
class wxStaticLine;
class wxStaticText;

class EventListDialog : public DialogBase {
public:
    // One condition or action, as its parallel lists hold it; `contraire` is a condition's only.
    struct Entry {
        std::string code;
        std::vector<std::string> params;
        bool local = true;
        bool contraire = false;
    };

    wxStaticText* helpText = nullptr;
    wxStaticLine* line = nullptr;
    wxButton* okButton = nullptr;
    wxMenu contextMenu;

    Event event;
    Scene* scene = nullptr;
    wxImageList* imageList = nullptr;   // owned by the list
    int selected = -1;                  // the row selected last, as an entry index; -1: none
    Entry clipboard;
    bool clipboardFull = false;   // nothing copied or cut yet: "Coller" does nothing

    // The menu items' identifiers, in menu order.
    wxWindowID idEdit = wxID_NONE, idAdd = wxID_NONE, idDelete = wxID_NONE, idCopy = wxID_NONE,
               idCut = wxID_NONE, idPaste = wxID_NONE;

protected:
    // `scene` is not owned; the dialog only hands it to the chooser.
    EventListDialog(wxWindow* parent, const wxString& title, long style, Event event, Scene* scene);

    // The centred help text, as the column's next row.
    void AddHelpText(wxFlexGridSizer* column, const wxString& text);
    // The framed list, as the column's next row.
    wxListCtrl* AddList(wxFlexGridSizer* column, const wxString& frameLabel);
    // The line and the right-aligned "Ok" button, as the column's last rows.
    void AddOkRow(wxFlexGridSizer* column);
    // Makes the six identifiers and the menu's items, with their pictures, in menu order.
    void BuildContextMenu(const char* edit, const char* add, const char* del, const char* copy, const char* cut,
                          const char* paste);

    // The warnings of the commands that need an entry, given on the placeholder row.
    struct Warnings {
        const char* edit;
        const char* del;
        const char* copy;
        const char* cut;
    };
    // Binds the list's selection and right click, "Ok" and the menu's commands.
    void BindCommands(wxListCtrl* list, const Warnings& warnings);

    // One entry's row: its sentence and its icon's index.
    struct Row {
        wxString sentence;
        int icon;
    };
    // Fills the emptied `list`: a row per entry as `row` makes it, none for an entry the parallel
    // lists are too short to hold (`row` gives nothing), which is reported as damage; the placeholder
    // row when there is no entry. Then pads the lists of a damaged event, fits the rows and shows
    // the selection.
    void ShowRows(wxListCtrl* list, const wxString& placeholder, const std::function<std::optional<Row>(size_t)>& row);

    virtual int Count() const = 0;
    virtual void RefreshList() = 0;
    // Pads the parallel lists of a damaged event to its codes' length.
    virtual void PadDamagedLists() = 0;
    // The entry `at`, of lists long enough to hold it.
    virtual Entry At(size_t at) const = 0;
    virtual void Put(size_t at, const Entry& entry) = 0;
    virtual void Insert(int index, const Entry& entry) = 0;
    virtual void Erase(int index) = 0;
    // Shows the chooser on `entry`, the entry at `index`, or a new one when `index` is -1; true when
    // the user chose, `entry` then holding the choice.
    virtual bool Choose(Entry& entry, int index) = 0;
    // The user's selection was just taken.
    virtual void SelectionTaken() {}

private:
    void OnListItemSelect(wxListEvent& e);
    void OnEditSelected(wxCommandEvent& e);
    void OnAddSelected(wxCommandEvent& e);
    void OnDeleteSelected(wxCommandEvent& e);
    void OnCopySelected(wxCommandEvent& e);
    void OnCutSelected(wxCommandEvent& e);
    void OnPasteSelected(wxCommandEvent& e);

    // What a right click on `row` does before its menu opens: that row becomes the one the
    // commands act on, shown selected. Below the rows (-1), no row stays selected.
    void TakeRowUnderPointer(wxListCtrl* list, long row);
    void KeepSelectedInClipboard();
    // Takes the list's selection as the user's, unless the refresh made it; true when taken.
    bool TakeSelection(long row);

    bool NamesEntry() const { return selected >= 0 && selected < Count(); }
    // No row selected: false, silently; the placeholder row selected: false, with `warning`.
    bool SelectionNamesEntry(const char* warning) const;
    // Drops a selection that no longer names a row of `list`, so no command acts on a row the user
    // never chose; shows one that still does.
    void ShowSelection(wxListCtrl* list);

    Warnings m_warnings{};

    bool m_showingSelection = false;   // the refresh's own selection is not the user's
};
