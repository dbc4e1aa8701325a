/*
 * Shows the actions of an event as sentences and supplies the list operations that the base
 * class's commands work through. An action is spread over three parallel lists of the event
 * (codes, parameters, local flags), and one index must name the same action in all three. The
 * codes decide how many actions exist; PadDamagedLists brings shorter lists up to that length,
 * which At and Put rely on. Choose only changes an Entry, and the event changes through Put,
 * Insert or Erase.
 */
#include "editor/events/EditActions.h"

#include "catalogue/AnalysActions.h"
#include "catalogue/TranslateAction.h"
#include "catalogue/images/ImagesActions.h"
#include "editor/choosers/ChoixAction.h"
#include "model/MemTrace.h"
#include "model/Scene.h"
#include "selftest/TestMacros.h"
#include "textconv/TextConvert.h"

#include <wx/accel.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include <iterator>
#include <utility>

namespace {

// BindCommands takes the messages by position: edit, delete, copy, cut. The delete message is
// written directly in that call.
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
    // Row 0 is the help text and row 1 the list, so the list takes the spare height. A row added
    // above it would have to move this index.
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

    BindCommands(actionList, {kNothingToEdit, "Aucune action à effacer !", kNothingToCopy, kNothingToCut});

    // Needs actionList, which AddList created, so it cannot run earlier. Clearing the selection
    // afterwards makes the dialog open with no action chosen.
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
    // The list control takes ownership of the image list and deletes it, so this class must not
    // delete imageList itself.
    actionList->AssignImageList(imageList, wxIMAGE_LIST_SMALL);

    ShowRows(actionList, wxString::FromUTF8("Clic droit pour ajouter une action"),
             [this, &icons](size_t at) -> std::optional<Row> {
                 if (at >= event.actionLocal.size() || at >= event.actionParameters.size())
                     return std::nullopt;
                 const TranslateAction translator(event.actionCodes[at], event.actionParameters[at],
                                                  event.actionLocal[at], true);
                 return Row{ToWx(translator.Translate()), icons.GetIconIndex(event.actionCodes[at])};
             });
}

// Only grows lists: 3 codes and 1 local flag gain two flags set to true, while missing parameters
// become empty. Lists longer than the codes stay as they are.
void EditActions::PadDamagedLists() {
    const size_t n = event.actionCodes.size();
    if (event.actionLocal.size() < n)
        event.actionLocal.resize(n, true);
    if (event.actionParameters.size() < n)
        event.actionParameters.resize(n);
}

// Does no range check: the index must be below Count() and the lists already padded.
EventListDialog::Entry EditActions::At(size_t at) const {
    return {event.actionCodes[at], event.actionParameters[at], event.actionLocal[at]};
}

void EditActions::Put(size_t at, const Entry& entry) {
    event.actionCodes[at] = entry.code;
    event.actionParameters[at] = entry.params;
    event.actionLocal[at] = entry.local;
}

// An index from 0 to Count() is valid, the last one appending. Padding must come before the first
// insertion: with 3 codes and 1 parameter entry, inserting at 3 would otherwise form an iterator
// beyond the end of the parameters.
void EditActions::Insert(int index, const Entry& entry) {
    PadDamagedLists();
    const auto at = static_cast<std::ptrdiff_t>(index);
    event.actionCodes.insert(event.actionCodes.begin() + at, entry.code);
    event.actionParameters.insert(event.actionParameters.begin() + at, entry.params);
    event.actionLocal.insert(event.actionLocal.begin() + at, entry.local);
}

// The index must name an existing action, since erasing at the end is undefined. Padding first
// ensures that each list has an element there.
void EditActions::Erase(int index) {
    PadDamagedLists();
    const auto at = static_cast<std::ptrdiff_t>(index);
    event.actionCodes.erase(event.actionCodes.begin() + at);
    event.actionParameters.erase(event.actionParameters.begin() + at);
    event.actionLocal.erase(event.actionLocal.begin() + at);
}

// A negative index means a new action, so the chooser keeps its initial state; otherwise it is
// loaded from the entry and refreshed once all three values are set.
bool EditActions::Choose(Entry& entry, int index) {
    AnalysActions analyser(event, index);
    ChoixAction chooser(this, scene, analyser.GetObjectsConcerned());
    if (index >= 0) {
        chooser.actionCode = entry.code;
        chooser.parameters = entry.params;
        chooser.local = entry.local;
        chooser.RefreshFromAction();
    }
    // The chooser reports acceptance with 0. Any other result leaves the entry as it was.
    if (chooser.ShowModal() != 0)
        return false;
    entry.code = chooser.actionCode;
    entry.params = chooser.parameters;
    entry.local = chooser.local;
    return true;
}

// The second step fills the event's condition lists: the action list shows actions only, so it
// keeps its one placeholder row and reports nothing (logging stays on in this test).
SELFTEST(EditActions, Dialogues) {
    Event event;
    Scene scene;
    EditActions dialog(nullptr, event, &scene);
    RequireEqualLong(1, dialog.actionList->GetItemCount());

    // The dialog holds its own copy, so the test must change dialog.event; the local event would
    // have no effect.
    dialog.event.conditionCodes.push_back("Delete");
    dialog.RefreshActionsList();
    dialog.event.conditionParameters.push_back({""});
    dialog.event.conditionLocal.push_back(true);
    dialog.RefreshActionsList();
    RequireEqualLong(1, dialog.actionList->GetItemCount());
}
