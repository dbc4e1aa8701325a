#include "editor/events/EditActions.h"

#include "catalogue/AnalysActions.h"
#include "catalogue/TranslateAction.h"
#include "catalogue/images/ImagesActions.h"
#include "editor/choosers/ChoixAction.h"
#include "editor/common/TextConvert.h"
#include "editor/events/EventListView.h"
#include "model/MemTrace.h"
#include "model/Scene.h"
#include "selftest/TestMacros.h"

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include <iterator>
#include <utility>

namespace {

const char kNothingToEdit[] =
    "Aucune action à éditer. Pour ajouter une action, faites un clic droit et cliquez sur "
    "\"Ajouter une action\".";
const char kNothingToCopy[] =
    "Aucune action à copier. Pour ajouter une action, faites un clic droit et cliquez sur "
    "\"Ajouter une action\".";
const char kNothingToCut[] =
    "Aucune action à couper. Pour ajouter une action, faites un clic droit et cliquez sur "
    "\"Ajouter une action\".";

}  // namespace

EditActions::EditActions(wxWindow* parent, Event event_, Scene* scene_)
    : EventListDialog(parent, TR("Modifier les actions de l'évènement"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
                      std::move(event_), scene_) {
    memTrace.AddObj("Fenetre d'édition d'actions", this);
    SetResIcon("res/actionicon.png");

    auto* column = new wxFlexGridSizer(0, 1, 0, 0);
    column->AddGrowableCol(0);
    column->AddGrowableRow(1);
    AddHelpText(column, TR("Ajoutez, modifiez et supprimez les actions de l'évènement \ndepuis cette "
                           "fenêtre.\nSi les conditions de l'évènement sont remplis, alors les actions\n"
                           "seront executées."));
    actionList = AddList(column, TR("Actions à executer"));
    AddOkRow(column);
    SetSizer(column);

    BuildContextMenu("Editer cette action", "Ajouter une action\tIns", "Supprimer cette action\tDel",
                     "Copier\tCtrl+C", "Couper\tCtrl+X", "Coller\tCtrl+V");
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
            ReportDamaged();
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
    ShowSelection(actionList);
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

void EditActions::OnActionsListItemSelect(wxListEvent& e) { TakeSelection(e.GetIndex()); }

void EditActions::OnActionsListItemRClick(wxListEvent&) { PopupMenu(&contextMenu); }

void EditActions::OnOkBtClick(wxCommandEvent&) { Finish(0); }

void EditActions::OnEditActionSelected(wxCommandEvent&) {
    if (!SelectionNamesEntry(kNothingToEdit))
        return;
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
    if (!NamesEntry())
        selected = -1;
    Insert(Count(), chooser.actionCode, chooser.parameters, chooser.local);
    RefreshActionsList();
}

void EditActions::OnDeleteActionSelected(wxCommandEvent&) { DeleteSelected("Aucune action à effacer !"); }

void EditActions::OnCopyActionSelected(wxCommandEvent&) { CopySelected(kNothingToCopy); }

void EditActions::OnCutActionSelected(wxCommandEvent&) { CutSelected(kNothingToCut); }

void EditActions::OnPasteActionSelected(wxCommandEvent&) { PasteClipboard(); }

void EditActions::CopyToClipboard(size_t at) {
    clipboardCode = event.actionCodes[at];
    clipboardParams = event.actionParameters[at];
    clipboardLocal = event.actionLocal[at];
}

void EditActions::InsertClipboard(int index) { Insert(index, clipboardCode, clipboardParams, clipboardLocal); }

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
