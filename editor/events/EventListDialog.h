#pragma once

// What the condition and action list dialogs share: the help text, the framed list, the Ok
// button, the six-command context menu, the selected row, the clipboard's common part, and the
// commands that work the same on either kind of entry. Each dialog supplies its entries' parallel
// lists through the virtual members below.

#include "editor/common/DialogBase.h"
#include "model/Event.h"

#include <wx/menu.h>

#include <string>
#include <vector>

class Scene;
class wxButton;
class wxFlexGridSizer;
class wxImageList;
class wxListCtrl;
class wxStaticLine;
class wxStaticText;

class EventListDialog : public DialogBase {
public:
    wxStaticText* helpText = nullptr;
    wxStaticLine* line = nullptr;
    wxButton* okButton = nullptr;
    wxMenu contextMenu;

    Event event;
    Scene* scene = nullptr;
    wxImageList* imageList = nullptr;   // owned by the list
    int selected = -1;                  // the row selected last, as an entry index; -1: none
    std::string clipboardCode;
    std::vector<std::string> clipboardParams;
    bool clipboardLocal = true;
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

    // Logs that the event is damaged.
    static void ReportDamaged();
    // Drops a selection that no longer names a row of `list`, so no command acts on a row the user
    // never chose; shows one that still does.
    void ShowSelection(wxListCtrl* list);
    // Takes the list's selection as the user's, unless the refresh made it; true when taken.
    bool TakeSelection(long row);

    bool NamesEntry() const { return selected >= 0 && selected < Count(); }
    // No row selected: false, silently; the placeholder row selected: false, with `warning`.
    bool SelectionNamesEntry(const char* warning) const;

    // The commands that do not go through the chooser.
    void DeleteSelected(const char* warning);
    void CopySelected(const char* warning);
    void CutSelected(const char* warning);
    void PasteClipboard();

    virtual int Count() const = 0;
    virtual void RefreshList() = 0;
    // Pads the parallel lists of a damaged event to its codes' length.
    virtual void PadDamagedLists() = 0;
    virtual void CopyToClipboard(size_t at) = 0;
    virtual void InsertClipboard(int index) = 0;
    virtual void Erase(int index) = 0;

private:
    void KeepSelectedInClipboard();

    bool m_showingSelection = false;   // the refresh's own selection is not the user's
};
