/*
 * Shows the conditions of an event as sentences, together with the choice between AND and OR, and
 * supplies the list operations used by the base class's commands. A condition is spread over four
 * parallel lists of the event: codes, parameters, local flags and inverse flags. They must stay
 * aligned, so Insert and Erase pad short lists and then change all four at the same index. The
 * radios write event.type directly, and RefreshConditionsList carries the state the other way,
 * from the event to the controls.
 */
#include "editor/events/EditConditions.h"

#include "catalogue/AnalysConditions.h"
#include "catalogue/TranslateCondition.h"
#include "catalogue/images/ImagesConditions.h"
#include "editor/choosers/ChoixCondition.h"
#include "model/MemTrace.h"
#include "model/Scene.h"
#include "selftest/TestMacros.h"
#include "textconv/TextConvert.h"

#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <cstdio>
#include <utility>

namespace {

// Proportion 1 lets the item share the spare room, and the alignment keeps it centred there
// instead of stretched.
wxSizerFlags Centred() {
    return wxSizerFlags(1).Align(wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL).Border(wxALL, 5);
}

// These texts go to BindCommands by position, as edit, delete, copy and cut, with the delete text
// written in the call itself.
const char kNothingToEdit[] =
    "Aucune condition à éditer. Pour ajouter une condition, faites un clic droit et cliquez sur "
    "\"Ajouter une condition\".";
const char kNothingToCopy[] =
    "Aucune condition à copier. Pour ajouter une condition, faites un clic droit et cliquez sur "
    "\"Ajouter une condition\".";
const char kNothingToCut[] =
    "Aucune condition à couper. Pour ajouter une condition, faites un clic droit et cliquez sur "
    "\"Ajouter une condition\".";

}  // namespace

EditConditions::EditConditions(wxWindow* parent, Event event_, Scene* scene_)
    : EventListDialog(parent, TR("Edition des conditions de l'évènement"),
                      wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER, std::move(event_),
                      scene_) {
    memTrace.AddObj("Fenetre d'edition des conditions", this);
    SetClientSize(FromDIP(wxSize(428, 327)));
    SetResIcon("res/conditionicon.png");

    auto* column = new wxFlexGridSizer(0, 1, 0, 0);
    column->AddGrowableCol(0);
    // The list is in row 2, below the help text and the validation box, and takes the spare
    // height. The index depends on the order in which the rows are added.
    column->AddGrowableRow(2);
    AddHelpText(column, TR("Ajoutez, modifiez et supprimez les conditions de l'évènement \ndepuis cette "
                           "fenêtre.\nEn fonction du type de validation, si toutes ou une des conditions "
                           "est validé, \nalors les actions seront executées."));

    auto* validation = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Validation des conditions"));
    auto* radios = new wxFlexGridSizer(0, 2, 0, 0);
    // wxRB_GROUP starts a new group and the next radio, created without it, joins that group. This
    // makes the two exclusive, so their creation order matters.
    etRadio = new wxRadioButton(validation->GetStaticBox(), wxID_ANY, TR("ET ( Toutes les conditions vraie )"),
                                wxDefaultPosition, wxDefaultSize, wxRB_GROUP, wxDefaultValidator,
                                wxS("ID_RADIOBUTTON2"));
    radios->Add(etRadio, Centred());
    ouRadio = new wxRadioButton(validation->GetStaticBox(), wxID_ANY, TR("OU ( Une seule condition vraie )"),
                                wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, wxS("ID_RADIOBUTTON1"));
    radios->Add(ouRadio, Centred());
    validation->Add(radios, Centred());
    column->Add(validation, wxSizerFlags(1).Expand().Border(wxALL, 5));

    conditionList = AddList(column, TR("Conditions à remplir"));
    AddOkRow(column);
    SetSizer(column);

    BuildContextMenu("Editer cette condition", "Ajouter une condition", "Supprimer la condition", "Copier", "Couper",
                     "Coller");
    column->SetSizeHints(this);

    etRadio->Bind(wxEVT_RADIOBUTTON, &EditConditions::OnEtRadioSelect, this);
    ouRadio->Bind(wxEVT_RADIOBUTTON, &EditConditions::OnOuRadioSelect, this);
    BindCommands(conditionList, {kNothingToEdit, "Aucune condition à effacer !", kNothingToCopy, kNothingToCut});

    // Fills the list and sets the radios, so it must follow the creation of all three controls.
    // The selection is then cleared so that no condition is chosen at opening.
    RefreshConditionsList();
    selected = -1;
    Centre(wxBOTH);
}

EditConditions::~EditConditions() { memTrace.DelObj(this); }

void EditConditions::RefreshConditionsList() {
    conditionList->DeleteAllItems();
    // Any type other than "OR" shows as AND, including an empty one. The event keeps its stored
    // text until a radio is clicked, because SetValue sends no event.
    const bool isOr = event.type == "OR";
    ouRadio->SetValue(isOr);
    etRadio->SetValue(!isOr);

    ImagesConditions icons(imageList);
    icons.LoadImageList();
    imageList = icons.imageList;
    // From here the list control owns the image list and will delete it; imageList only points to
    // it.
    conditionList->AssignImageList(imageList, wxIMAGE_LIST_SMALL);

    // A row needs an entry in all three lists beside the codes. With 2 codes but 1 inverse flag,
    // index 1 yields no row even if its parameters and local flag exist. The callback uses the
    // local icons object by reference and is valid only during this call.
    ShowRows(conditionList, TR("Clic droit pour ajouter une condition"), [this, &icons](size_t at) -> std::optional<Row> {
        if (at >= event.conditionInverse.size() || at >= event.conditionLocal.size() ||
            at >= event.conditionParameters.size())
            return std::nullopt;
        const TranslateCondition translator(event.conditionCodes[at], event.conditionParameters[at],
                                            event.conditionLocal[at], event.conditionInverse[at], true);
        return Row{ToWx(translator.Translate()), icons.GetIconIndex(event.conditionCodes[at])};
    });
}

// Missing entries become local, not inverted and without parameters. With 4 codes and 2 inverse
// flags, two false flags are added. Existing entries are never changed, and longer lists are not
// cut.
void EditConditions::PadDamagedLists() {
    const size_t n = event.conditionCodes.size();
    if (event.conditionLocal.size() < n)
        event.conditionLocal.resize(n, true);
    if (event.conditionInverse.size() < n)
        event.conditionInverse.resize(n, false);
    if (event.conditionParameters.size() < n)
        event.conditionParameters.resize(n);
}

// Expects padded lists and an index below Count(), as nothing is checked here. The order of the
// braces must match the order of Entry's fields.
EventListDialog::Entry EditConditions::At(size_t at) const {
    return {event.conditionCodes[at], event.conditionParameters[at], event.conditionLocal[at],
            event.conditionInverse[at]};
}

// Overwrites the condition in place, under the same preconditions as At. All four parts are
// written, so the entry must be complete, not just the changed part.
void EditConditions::Put(size_t at, const Entry& entry) {
    event.conditionCodes[at] = entry.code;
    event.conditionParameters[at] = entry.params;
    event.conditionLocal[at] = entry.local;
    event.conditionInverse[at] = entry.contraire;
}

// Valid from 0 to Count(), where Count() appends. Padding uses the number of codes, so it has to
// run before a code is inserted; each list then has a valid position at this index.
void EditConditions::Insert(int index, const Entry& entry) {
    PadDamagedLists();
    const auto at = static_cast<std::ptrdiff_t>(index);
    event.conditionCodes.insert(event.conditionCodes.begin() + at, entry.code);
    event.conditionParameters.insert(event.conditionParameters.begin() + at, entry.params);
    event.conditionLocal.insert(event.conditionLocal.begin() + at, entry.local);
    event.conditionInverse.insert(event.conditionInverse.begin() + at, entry.contraire);
}

// Valid from 0 to Count() - 1. Removing the element from all four lists keeps the later conditions
// aligned, each moving down by one.
void EditConditions::Erase(int index) {
    PadDamagedLists();
    const auto at = static_cast<std::ptrdiff_t>(index);
    event.conditionCodes.erase(event.conditionCodes.begin() + at);
    event.conditionParameters.erase(event.conditionParameters.begin() + at);
    event.conditionLocal.erase(event.conditionLocal.begin() + at);
    event.conditionInverse.erase(event.conditionInverse.begin() + at);
}

void EditConditions::OnEtRadioSelect(wxCommandEvent&) { event.type = "AND"; }

void EditConditions::OnOuRadioSelect(wxCommandEvent&) { event.type = "OR"; }

// The text begins with a newline instead of ending with one, so a line-buffered output would hold
// it back; the flush makes it appear at once.
void EditConditions::SelectionTaken() {
    std::printf("\n ID : %i", selected);
    std::fflush(stdout);
}

// A negative index asks for a new condition and leaves the chooser's initial values. For an
// existing one, the inverse flag travels through contraire along with the other values, all set
// before the chooser is refreshed.
bool EditConditions::Choose(Entry& entry, int index) {
    AnalysConditions analyser(event, index);
    ChoixCondition chooser(this, scene, analyser.GetObjectsConcerned());
    if (index >= 0) {
        chooser.conditionCode = entry.code;
        chooser.parameters = entry.params;
        chooser.local = entry.local;
        chooser.contraire = entry.contraire;
        chooser.RefreshFromCondition();
    }
    // Acceptance is 0 here. On any other result the entry is not touched, so the caller can drop
    // it.
    if (chooser.ShowModal() != 0)
        return false;
    entry.code = chooser.conditionCode;
    entry.params = chooser.parameters;
    entry.local = chooser.local;
    entry.contraire = chooser.contraire;
    return true;
}

SELFTEST(EditConditions, Dialogues) {
    // The second step makes a damaged event on purpose, and this keeps its warnings out of the log
    // until the test ends.
    wxLogNull silence;
    Event event;
    Scene scene;
    EditConditions dialog(nullptr, event, &scene);
    ExpectEqual(true, dialog.etRadio->GetValue());
    RequireEqualLong(1, dialog.conditionList->GetItemCount());

    dialog.event.conditionCodes.push_back("Collision");
    dialog.RefreshConditionsList();
    // The only code has no parallel entries, so its row is left out. The placeholder does not
    // appear either, since the event does have a condition, which leaves 0 rows.
    RequireEqualLong(0, dialog.conditionList->GetItemCount());

    dialog.event.type = "OR";
    dialog.RefreshConditionsList();
    ExpectEqual(false, dialog.etRadio->GetValue());

    dialog.event.conditionParameters.push_back({""});
    dialog.event.conditionLocal.push_back(true);
    dialog.event.conditionInverse.push_back(true);
    dialog.RefreshConditionsList();
    // There is still one code, and each parallel list now has at least one entry, so exactly one
    // row appears.
    RequireEqualLong(1, dialog.conditionList->GetItemCount());
}
