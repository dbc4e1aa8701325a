/*
 * Edits an event's conditions or actions through one list, while derived dialogs supply the
 * storage behind it. A command checks the selected index, reads or changes entries through the
 * virtual members and, after a change, calls RefreshList so that the rows follow the event. The
 * commands share the selected index and the clipboard, and adjust the index before refreshing
 * where an insertion or removal would leave it wrong. The menu identifiers and the Ok button must
 * exist before BindCommands, which attaches the handlers to them.
 */
#include "editor/events/EventListDialog.h"

#include "editor/common/ResBitmap.h"
#include "editor/events/EventListView.h"
#include "textconv/TextConvert.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <utility>

namespace {

const char kCorrupt[] =
    "L'évènement semble être corrompu. Ceci peut être du à un bug de Orvella.\n"
    "Merci de vous reporter à l'aide pour savoir comment nous reporter les bugs";

// The menu operations' warnings are shown as written, without the translation lookup.
void Warn(const char* utf8) { wxLogWarning(wxS("%s"), wxString::FromUTF8(utf8)); }

wxMenuItem* MenuItem(wxMenu& menu, wxWindowID id, const char* label, const char* picture) {
    // The picture is set before the item joins the menu, since some wxWidgets ports do not show
    // one given later.
    auto* item = new wxMenuItem(&menu, id, TR(label), wxEmptyString, wxITEM_NORMAL);
    if (ResBitmapExists(picture))
        item->SetBitmap(LoadResBitmap(picture));
    return menu.Append(item);
}

}  // namespace

// Takes the event by value, so the commands change the dialog's own copy and a caller has to read
// the result from `event`.
EventListDialog::EventListDialog(wxWindow* parent, const wxString& title, long style, Event event_, Scene* scene_)
    : DialogBase(parent, title, style), event(std::move(event_)), scene(scene_) {}

void EventListDialog::AddHelpText(wxFlexGridSizer* column, const wxString& text) {
    helpText = new wxStaticText(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE,
                                wxS("ID_STATICTEXT1"));
    column->Add(helpText,
                wxSizerFlags(1).Align(wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL).Border(wxALL, 5));
}

wxListCtrl* EventListDialog::AddList(wxFlexGridSizer* column, const wxString& frameLabel) {
    auto* frame = new wxStaticBoxSizer(wxHORIZONTAL, this, frameLabel);
    auto* list = new wxListCtrl(frame->GetStaticBox(), wxID_ANY, wxDefaultPosition, FromDIP(wxSize(442, 131)),
                                eventlistview::ListStyle(), wxDefaultValidator, wxS("ID_LISTCTRL1"));
    eventlistview::SetUp(list);
    frame->Add(list, wxSizerFlags(1).Expand().Border(wxALL, 5));
    column->Add(frame, wxSizerFlags(1).Expand().Border(wxALL, 5));
    return list;
}

void EventListDialog::AddOkRow(wxFlexGridSizer* column) {
    auto* lineRow = new wxBoxSizer(wxHORIZONTAL);
    line = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(10, -1)), wxLI_HORIZONTAL,
                            wxS("ID_STATICLINE1"));
    lineRow->Add(line, wxSizerFlags(1).Expand().Border(wxALL, 5));
    column->Add(lineRow, wxSizerFlags(1).Expand());

    okButton = new wxButton(this, wxID_ANY, TR("Ok"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            wxS("ID_BUTTON1"));
    column->Add(okButton, wxSizerFlags(1).Align(wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL).Border(wxALL, 5));
}

void EventListDialog::BuildContextMenu(const char* edit, const char* add, const char* del, const char* copy,
                                       const char* cut, const char* paste) {
    // BindCommands reads these identifiers, so it has to run after this method; bound earlier, the
    // handlers would wait on wxID_NONE and the menu items would not reach them.
    idEdit = NewControlId();
    idAdd = NewControlId();
    idDelete = NewControlId();
    idCopy = NewControlId();
    idCut = NewControlId();
    idPaste = NewControlId();
    MenuItem(contextMenu, idEdit, edit, "res/editicon.png");
    contextMenu.AppendSeparator();
    MenuItem(contextMenu, idAdd, add, "res/addicon.png");
    MenuItem(contextMenu, idDelete, del, "res/remove.png");
    contextMenu.AppendSeparator();
    MenuItem(contextMenu, idCopy, copy, "res/copyicon.png");
    MenuItem(contextMenu, idCut, cut, "res/cuticon.png");
    MenuItem(contextMenu, idPaste, paste, "res/pasteicon.png");
}

void EventListDialog::ShowRows(wxListCtrl* list, const wxString& placeholder,
                               const std::function<std::optional<Row>(size_t)>& row) {
    bool damaged = false;
    for (int i = 0; i < Count(); ++i) {
        const std::optional<Row> made = row(static_cast<size_t>(i));
        if (!made) {
            // The text goes through %s so that a percent sign in it is not read as a format.
            wxLogError(wxS("%s"), TR(kCorrupt));
            damaged = true;
            continue;
        }
        list->InsertItem(list->GetItemCount(), made->sentence, made->icon);
    }
    if (Count() == 0)
        list->InsertItem(0, placeholder, 0);
    // Padding waits until the loop has ended: padded earlier, the lists would be long enough for
    // the later entries and their damage would go unreported.
    if (damaged)
        PadDamagedLists();
    eventlistview::FitRows(list, this);
    ShowSelection(list);
}

void EventListDialog::ShowSelection(wxListCtrl* list) {
    // The comparison is with the list's rows, not with Count(), so the placeholder can stay
    // selected: with no entries the list has one row and 0 is kept.
    if (selected >= list->GetItemCount())
        selected = -1;
    if (selected < 0)
        return;
    // SetItemState sends the selection event before it returns. The flag makes TakeSelection
    // refuse it, so SelectionTaken is not called for a selection the user did not make.
    m_showingSelection = true;
    list->SetItemState(selected, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_showingSelection = false;
}

bool EventListDialog::TakeSelection(long row) {
    if (m_showingSelection)
        return false;
    selected = static_cast<int>(row);
    return true;
}

bool EventListDialog::SelectionNamesEntry(const char* warning) const {
    if (selected == -1)
        return false;
    if (!NamesEntry()) {
        Warn(warning);
        return false;
    }
    return true;
}

void EventListDialog::BindCommands(wxListCtrl* list, const Warnings& warnings) {
    m_warnings = warnings;
    list->Bind(wxEVT_LIST_ITEM_SELECTED, &EventListDialog::OnListItemSelect, this);
    list->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, [this, list](wxListEvent& e) {
        TakeRowUnderPointer(list, e.GetIndex());
        PopupMenu(&contextMenu);
    });
    // Below the rows the list reports no item: its rows' window, which gets the mouse, tells.
    for (wxWindow* rows : list->GetChildren())
        rows->Bind(wxEVT_RIGHT_DOWN, [this, list, rows](wxMouseEvent& e) {
            // Skipping lets the list handle the click too, so its own right-click event over a row
            // still arrives.
            e.Skip();
            int flags = 0;
            // HitTest wants list coordinates, while the event's are relative to the rows' window,
            // hence the added position.
            if (list->HitTest(e.GetPosition() + rows->GetPosition(), flags) == wxNOT_FOUND)
                TakeRowUnderPointer(list, -1);
        });
    okButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(0); });
    Bind(wxEVT_MENU, &EventListDialog::OnEditSelected, this, idEdit);
    Bind(wxEVT_MENU, &EventListDialog::OnAddSelected, this, idAdd);
    Bind(wxEVT_MENU, &EventListDialog::OnDeleteSelected, this, idDelete);
    Bind(wxEVT_MENU, &EventListDialog::OnCopySelected, this, idCopy);
    Bind(wxEVT_MENU, &EventListDialog::OnCutSelected, this, idCut);
    Bind(wxEVT_MENU, &EventListDialog::OnPasteSelected, this, idPaste);
}

void EventListDialog::TakeRowUnderPointer(wxListCtrl* list, long row) {
    const bool alreadySelected = row >= 0 && (list->GetItemState(row, wxLIST_STATE_SELECTED) & wxLIST_STATE_SELECTED);
    if (!alreadySelected) {
        for (long i = 0; i < list->GetItemCount(); ++i)
            if (i != row)
                list->SetItemState(i, 0, wxLIST_STATE_SELECTED);
    }
    if (row < 0) {
        selected = -1;
        return;
    }
    // Selecting the row reports it; a row already among the selected ones is taken as it stands.
    list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    // If the row was not selected before, SetItemState has already run OnListItemSelect and
    // `selected` equals `row`. If it was, no selection event came and the index is taken here.
    // With rows 1 and 3 selected and `selected` at 3, a right click on row 1 moves the index to 1
    // on this line.
    if (selected != row && TakeSelection(row))
        SelectionTaken();
}

void EventListDialog::OnListItemSelect(wxListEvent& e) {
    if (TakeSelection(e.GetIndex()))
        SelectionTaken();
}

void EventListDialog::OnEditSelected(wxCommandEvent&) {
    if (!SelectionNamesEntry(m_warnings.edit))
        return;
    // At needs lists long enough to hold the entry, so they are padded first. The chooser works on
    // a copy, and a cancelled choice writes nothing back.
    PadDamagedLists();
    const auto at = static_cast<size_t>(selected);
    Entry entry = At(at);
    if (!Choose(entry, selected))
        return;
    Put(at, entry);
    RefreshList();
}

void EventListDialog::OnAddSelected(wxCommandEvent&) {
    Entry entry;
    if (!Choose(entry, -1))
        return;
    // The placeholder row is gone once an entry is added.
    if (!NamesEntry())
        selected = -1;
    Insert(Count(), entry);
    RefreshList();
}

void EventListDialog::OnDeleteSelected(wxCommandEvent&) {
    if (!SelectionNamesEntry(m_warnings.del))
        return;
    Erase(selected);
    selected = -1;   // the selected entry is gone
    RefreshList();
}

void EventListDialog::OnCopySelected(wxCommandEvent&) {
    if (SelectionNamesEntry(m_warnings.copy))
        KeepSelectedInClipboard();
}

void EventListDialog::OnCutSelected(wxCommandEvent&) {
    if (!SelectionNamesEntry(m_warnings.cut))
        return;
    // The copy has to be made before Erase, after which the index names the following entry or
    // none.
    KeepSelectedInClipboard();
    Erase(selected);
    selected = -1;
    RefreshList();
}

void EventListDialog::KeepSelectedInClipboard() {
    PadDamagedLists();
    clipboard = At(static_cast<size_t>(selected));
    clipboardFull = true;
}

void EventListDialog::OnPasteSelected(wxCommandEvent&) {
    if (selected == -1 || !clipboardFull)
        return;
    if (NamesEntry()) {
        // With entry 2 selected, the pasted one takes place 2 and the selected one moves to 3,
        // which the increment follows. Pasting again puts the second copy after the first.
        Insert(selected, clipboard);
        ++selected;   // the selected entry now stands after the pasted one
    } else {
        Insert(Count(), clipboard);
        // Left at 0, the placeholder's index would name the pasted entry after the refresh.
        selected = -1;
    }
    RefreshList();
}
