#include "editor/events/EditActions.h"

#include "catalogue/AnalysActions.h"
#include "catalogue/TranslateAction.h"
#include "catalogue/images/ImagesActions.h"
#include "editor/choosers/ChoixAction.h"
#include "editor/common/ResBitmap.h"
#include "editor/common/TextConvert.h"
#include "editor/events/EventListView.h"
#include "model/MemTrace.h"
#include "model/Scene.h"
#include "selftest/TestMacros.h"

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/icon.h>
#include <wx/imaglist.h>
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
    auto* item = new wxMenuItem(&menu, id, TR(label), wxEmptyString, wxITEM_NORMAL);
    if (ResBitmapExists(picture))
        item->SetBitmap(LoadResBitmap(picture));
    return menu.Append(item);
}

}  // namespace

EditActions::EditActions(wxWindow* parent, Event event_, Scene* scene_)
    : DialogBase(parent, TR("Modifier les actions de l'évènement"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    memTrace.AddObj("Fenetre d'édition d'actions", this);
    if (ResBitmapExists("res/actionicon.png")) {
        wxIcon icon;
        icon.CopyFromBitmap(LoadResBitmap("res/actionicon.png"));
        SetIcon(icon);
    }

    auto* column = new wxFlexGridSizer(0, 1, 0, 0);
    column->AddGrowableCol(0);
    column->AddGrowableRow(1);
    helpText = new wxStaticText(this, wxID_ANY,
                                TR("Ajoutez, modifiez et supprimez les actions de l'évènement \ndepuis cette "
                                   "fenêtre.\nSi les conditions de l'évènement sont remplis, alors les actions\n"
                                   "seront executées."),
                                wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE, wxS("ID_STATICTEXT1"));
    column->Add(helpText,
                wxSizerFlags(1).Align(wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL).Border(wxALL, 5));

    auto* frame = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Actions à executer"));
    actionList = new wxListCtrl(frame->GetStaticBox(), wxID_ANY, wxDefaultPosition, FromDIP(wxSize(442, 131)),
                                eventlistview::ListStyle(), wxDefaultValidator, wxS("ID_LISTCTRL1"));
    eventlistview::SetUp(actionList);
    frame->Add(actionList, wxSizerFlags(1).Expand().Border(wxALL, 5));
    column->Add(frame, wxSizerFlags(1).Expand().Border(wxALL, 5));

    auto* lineRow = new wxBoxSizer(wxHORIZONTAL);
    line = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(10, -1)), wxLI_HORIZONTAL,
                            wxS("ID_STATICLINE1"));
    lineRow->Add(line, wxSizerFlags(1).Expand().Border(wxALL, 5));
    column->Add(lineRow, wxSizerFlags(1).Expand());

    okButton = new wxButton(this, wxID_ANY, TR("Ok"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            wxS("ID_BUTTON1"));
    column->Add(okButton, wxSizerFlags(1).Align(wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL).Border(wxALL, 5));
    SetSizer(column);

    idEdit = NewControlId();
    idAdd = NewControlId();
    idDelete = NewControlId();
    idCopy = NewControlId();
    idCut = NewControlId();
    idPaste = NewControlId();
    MenuItem(contextMenu, idEdit, "Editer cette action", "res/editicon.png");
    contextMenu.AppendSeparator();
    MenuItem(contextMenu, idAdd, "Ajouter une action\tIns", "res/addicon.png");
    MenuItem(contextMenu, idDelete, "Supprimer cette action\tDel", "res/remove.png");
    contextMenu.AppendSeparator();
    MenuItem(contextMenu, idCopy, "Copier\tCtrl+C", "res/copyicon.png");
    MenuItem(contextMenu, idCut, "Couper\tCtrl+X", "res/cuticon.png");
    MenuItem(contextMenu, idPaste, "Coller\tCtrl+V", "res/pasteicon.png");
    column->SetSizeHints(this);

    // The keys the menu shows do what the menu does, without opening it.
    wxAcceleratorEntry keys[] = {
        {wxACCEL_NORMAL, WXK_INSERT, idAdd}, {wxACCEL_NORMAL, WXK_DELETE, idDelete},
        {wxACCEL_CTRL, 'C', idCopy},         {wxACCEL_CTRL, 'X', idCut},
        {wxACCEL_CTRL, 'V', idPaste},
    };
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(keys)), keys));

    actionList->Bind(wxEVT_LIST_ITEM_SELECTED, &EditActions::OnActionsListItemSelect, this);
    actionList->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &EditActions::OnActionsListItemRClick, this);
    okButton->Bind(wxEVT_BUTTON, &EditActions::OnOkBtClick, this);
    Bind(wxEVT_MENU, &EditActions::OnEditActionSelected, this, idEdit);
    Bind(wxEVT_MENU, &EditActions::OnAddActionSelected, this, idAdd);
    Bind(wxEVT_MENU, &EditActions::OnDeleteActionSelected, this, idDelete);
    Bind(wxEVT_MENU, &EditActions::OnCopyActionSelected, this, idCopy);
    Bind(wxEVT_MENU, &EditActions::OnCutActionSelected, this, idCut);
    Bind(wxEVT_MENU, &EditActions::OnPasteActionSelected, this, idPaste);

    event = std::move(event_);
    scene = scene_;
    RefreshActionsList();
    selected = -1;
    Centre(wxBOTH);
}

EditActions::~EditActions() { memTrace.DelObj(this); }

void EditActions::RefreshActionsList() {
    actionList->DeleteAllItems();
    ImagesActions icons(imageList);
    icons.LoadImageList();
    imageList = icons.imageList;
    actionList->AssignImageList(imageList, wxIMAGE_LIST_SMALL);

    bool damaged = false;
    for (int i = 0; i < Count(); ++i) {
        const size_t at = static_cast<size_t>(i);
        if (at >= event.actionLocal.size() || at >= event.actionParameters.size()) {
            wxLogError(wxS("%s"), TR(kCorrupt));
            damaged = true;
            continue;
        }
        const TranslateAction translator(event.actionCodes[at], event.actionParameters[at], event.actionLocal[at],
                                         true);
        actionList->InsertItem(actionList->GetItemCount(), ToWx(translator.Translate()),
                               icons.GetIconIndex(event.actionCodes[at]));
    }
    if (event.actionCodes.empty())
        actionList->InsertItem(0, wxString::FromUTF8("Clic droit pour ajouter une action"), 0);
    if (damaged)
        PadDamagedLists();
    eventlistview::FitRows(actionList, this);

    // A selection that no longer names a row is dropped, so no command acts on a row the user
    // never chose; one that still does is shown.
    if (selected >= actionList->GetItemCount())
        selected = -1;
    if (selected >= 0) {
        m_showingSelection = true;
        actionList->SetItemState(selected, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                 wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        m_showingSelection = false;
    }
}

void EditActions::PadDamagedLists() {
    const size_t n = event.actionCodes.size();
    if (event.actionLocal.size() < n)
        event.actionLocal.resize(n, true);
    if (event.actionParameters.size() < n)
        event.actionParameters.resize(n);
}

void EditActions::Insert(int index, const std::string& code, const std::vector<std::string>& params, bool local) {
    PadDamagedLists();
    const auto at = static_cast<std::ptrdiff_t>(index);
    event.actionCodes.insert(event.actionCodes.begin() + at, code);
    event.actionParameters.insert(event.actionParameters.begin() + at, params);
    event.actionLocal.insert(event.actionLocal.begin() + at, local);
}

void EditActions::Erase(int index) {
    PadDamagedLists();
    const auto at = static_cast<std::ptrdiff_t>(index);
    event.actionCodes.erase(event.actionCodes.begin() + at);
    event.actionParameters.erase(event.actionParameters.begin() + at);
    event.actionLocal.erase(event.actionLocal.begin() + at);
}

void EditActions::OnActionsListItemSelect(wxListEvent& e) {
    if (!m_showingSelection)
        selected = static_cast<int>(e.GetIndex());
}

void EditActions::OnActionsListItemRClick(wxListEvent&) { PopupMenu(&contextMenu); }

void EditActions::OnOkBtClick(wxCommandEvent&) { Finish(0); }

void EditActions::OnEditActionSelected(wxCommandEvent&) {
    if (selected == -1)
        return;
    if (!NamesAction()) {
        Warn("Aucune action à éditer. Pour ajouter une action, faites un clic droit et cliquez sur "
             "\"Ajouter une action\".");
        return;
    }
    PadDamagedLists();
    const auto at = static_cast<size_t>(selected);
    AnalysActions analyser(event, selected);
    ChoixAction chooser(this, scene, analyser.GetObjectsConcerned());
    chooser.actionCode = event.actionCodes[at];
    chooser.parameters = event.actionParameters[at];
    chooser.local = event.actionLocal[at];
    chooser.RefreshFromAction();
    if (chooser.ShowModal() != 0)
        return;
    event.actionCodes[at] = chooser.actionCode;
    event.actionParameters[at] = chooser.parameters;
    event.actionLocal[at] = chooser.local;
    RefreshActionsList();
}

void EditActions::OnAddActionSelected(wxCommandEvent&) {
    AnalysActions analyser(event, -1);
    ChoixAction chooser(this, scene, analyser.GetObjectsConcerned());
    if (chooser.ShowModal() != 0)
        return;
    // The placeholder row is gone once an action is added.
    if (!NamesAction())
        selected = -1;
    Insert(Count(), chooser.actionCode, chooser.parameters, chooser.local);
    RefreshActionsList();
}

void EditActions::OnDeleteActionSelected(wxCommandEvent&) {
    if (selected == -1)
        return;
    if (!NamesAction()) {
        Warn("Aucune action à effacer !");
        return;
    }
    Erase(selected);
    selected = -1;   // the selected action is gone
    RefreshActionsList();
}

void EditActions::OnCopyActionSelected(wxCommandEvent&) {
    if (selected == -1)
        return;
    if (!NamesAction()) {
        Warn("Aucune action à copier. Pour ajouter une action, faites un clic droit et cliquez sur "
             "\"Ajouter une action\".");
        return;
    }
    PadDamagedLists();
    const auto at = static_cast<size_t>(selected);
    clipboardCode = event.actionCodes[at];
    clipboardParams = event.actionParameters[at];
    clipboardLocal = event.actionLocal[at];
    clipboardFull = true;
}

void EditActions::OnCutActionSelected(wxCommandEvent& e) {
    if (selected == -1)
        return;
    if (!NamesAction()) {
        Warn("Aucune action à couper. Pour ajouter une action, faites un clic droit et cliquez sur "
             "\"Ajouter une action\".");
        return;
    }
    OnCopyActionSelected(e);
    Erase(selected);
    selected = -1;
    RefreshActionsList();
}

void EditActions::OnPasteActionSelected(wxCommandEvent&) {
    if (selected == -1 || !clipboardFull)
        return;
    if (NamesAction()) {
        Insert(selected, clipboardCode, clipboardParams, clipboardLocal);
        ++selected;   // the selected action now stands after the pasted one
    } else {
        Insert(Count(), clipboardCode, clipboardParams, clipboardLocal);
        selected = -1;
    }
    RefreshActionsList();
}

// The second step fills the event's condition lists: the action list shows actions only, so it
// keeps its one placeholder row and reports nothing (logging stays on in this test).
SELFTEST(EditActions, Dialogues) {
    Event event;
    Scene scene;
    EditActions dialog(nullptr, event, &scene);
    RequireEqualLong(1, dialog.actionList->GetItemCount());

    dialog.event.conditionCodes.push_back("Delete");
    dialog.RefreshActionsList();
    dialog.event.conditionParameters.push_back({""});
    dialog.event.conditionLocal.push_back(true);
    dialog.RefreshActionsList();
    RequireEqualLong(1, dialog.actionList->GetItemCount());
}
