#include "editor/events/EditConditions.h"

#include "catalogue/AnalysConditions.h"
#include "catalogue/TranslateCondition.h"
#include "catalogue/images/ImagesConditions.h"
#include "editor/choosers/ChoixCondition.h"
#include "editor/common/TextConvert.h"
#include "editor/events/EventListView.h"
#include "model/MemTrace.h"
#include "model/Scene.h"
#include "selftest/TestMacros.h"

#include <wx/button.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <cstdio>
#include <utility>

namespace {

wxSizerFlags Centred() {
    return wxSizerFlags(1).Align(wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL).Border(wxALL, 5);
}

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
    column->AddGrowableRow(2);
    AddHelpText(column, TR("Ajoutez, modifiez et supprimez les conditions de l'évènement \ndepuis cette "
                           "fenêtre.\nEn fonction du type de validation, si toutes ou une des conditions "
                           "est validé, \nalors les actions seront executées."));

    auto* validation = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Validation des conditions"));
    auto* radios = new wxFlexGridSizer(0, 2, 0, 0);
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
    conditionList->Bind(wxEVT_LIST_ITEM_SELECTED, &EditConditions::OnConditionsListItemSelect, this);
    conditionList->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &EditConditions::OnConditionsListItemRClick, this);
    okButton->Bind(wxEVT_BUTTON, &EditConditions::OnOkBtClick, this);
    Bind(wxEVT_MENU, &EditConditions::OnEditConditionSelected, this, idEdit);
    Bind(wxEVT_MENU, &EditConditions::OnAddConditionSelected, this, idAdd);
    Bind(wxEVT_MENU, &EditConditions::OnDeleteConditionSelected, this, idDelete);
    Bind(wxEVT_MENU, &EditConditions::OnCopyConditionSelected, this, idCopy);
    Bind(wxEVT_MENU, &EditConditions::OnCutConditionSelected, this, idCut);
    Bind(wxEVT_MENU, &EditConditions::OnPasteConditionSelected, this, idPaste);

    RefreshConditionsList();
    selected = -1;
    Centre(wxBOTH);
}

EditConditions::~EditConditions() { memTrace.DelObj(this); }

void EditConditions::RefreshConditionsList() {
    conditionList->DeleteAllItems();
    const bool isOr = event.type == "OR";
    ouRadio->SetValue(isOr);
    etRadio->SetValue(!isOr);

    ImagesConditions icons(imageList);
    icons.LoadImageList();
    imageList = icons.imageList;
    conditionList->AssignImageList(imageList, wxIMAGE_LIST_SMALL);

    bool damaged = false;
    for (int i = 0; i < Count(); ++i) {
        const size_t at = static_cast<size_t>(i);
        if (at >= event.conditionInverse.size() || at >= event.conditionLocal.size() ||
            at >= event.conditionParameters.size()) {
            ReportDamaged();
            damaged = true;
            continue;
        }
        const TranslateCondition translator(event.conditionCodes[at], event.conditionParameters[at],
                                            event.conditionLocal[at], event.conditionInverse[at], true);
        conditionList->InsertItem(conditionList->GetItemCount(), ToWx(translator.Translate()),
                                  icons.GetIconIndex(event.conditionCodes[at]));
    }
    if (event.conditionCodes.empty())
        conditionList->InsertItem(0, TR("Clic droit pour ajouter une condition"), 0);
    if (damaged)
        PadDamagedLists();
    eventlistview::FitRows(conditionList, this);
    ShowSelection(conditionList);
}

void EditConditions::PadDamagedLists() {
    const size_t n = event.conditionCodes.size();
    if (event.conditionLocal.size() < n)
        event.conditionLocal.resize(n, true);
    if (event.conditionInverse.size() < n)
        event.conditionInverse.resize(n, false);
    if (event.conditionParameters.size() < n)
        event.conditionParameters.resize(n);
}

void EditConditions::Insert(int index, const std::string& code, const std::vector<std::string>& params, bool local,
                            bool contraire) {
    PadDamagedLists();
    const auto at = static_cast<std::ptrdiff_t>(index);
    event.conditionCodes.insert(event.conditionCodes.begin() + at, code);
    event.conditionParameters.insert(event.conditionParameters.begin() + at, params);
    event.conditionLocal.insert(event.conditionLocal.begin() + at, local);
    event.conditionInverse.insert(event.conditionInverse.begin() + at, contraire);
}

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

void EditConditions::OnConditionsListItemSelect(wxListEvent& e) {
    if (!TakeSelection(e.GetIndex()))
        return;
    std::printf("\n ID : %i", selected);
    std::fflush(stdout);
}

void EditConditions::OnConditionsListItemRClick(wxListEvent&) { PopupMenu(&contextMenu); }

void EditConditions::OnOkBtClick(wxCommandEvent&) { Finish(0); }

void EditConditions::OnEditConditionSelected(wxCommandEvent&) {
    if (!SelectionNamesEntry(kNothingToEdit))
        return;
    PadDamagedLists();
    const auto at = static_cast<size_t>(selected);
    AnalysConditions analyser(event, selected);
    ChoixCondition chooser(this, scene, analyser.GetObjectsConcerned());
    chooser.conditionCode = event.conditionCodes[at];
    chooser.parameters = event.conditionParameters[at];
    chooser.local = event.conditionLocal[at];
    chooser.contraire = event.conditionInverse[at];
    chooser.RefreshFromCondition();
    if (chooser.ShowModal() != 0)
        return;
    event.conditionCodes[at] = chooser.conditionCode;
    event.conditionParameters[at] = chooser.parameters;
    event.conditionLocal[at] = chooser.local;
    event.conditionInverse[at] = chooser.contraire;
    RefreshConditionsList();
}

void EditConditions::OnAddConditionSelected(wxCommandEvent&) {
    AnalysConditions analyser(event, -1);
    ChoixCondition chooser(this, scene, analyser.GetObjectsConcerned());
    if (chooser.ShowModal() != 0)
        return;
    // The placeholder row is gone once a condition is added.
    if (!NamesEntry())
        selected = -1;
    Insert(Count(), chooser.conditionCode, chooser.parameters, chooser.local, chooser.contraire);
    RefreshConditionsList();
}

void EditConditions::OnDeleteConditionSelected(wxCommandEvent&) { DeleteSelected("Aucune condition à effacer !"); }

void EditConditions::OnCopyConditionSelected(wxCommandEvent&) { CopySelected(kNothingToCopy); }

void EditConditions::OnCutConditionSelected(wxCommandEvent&) { CutSelected(kNothingToCut); }

void EditConditions::OnPasteConditionSelected(wxCommandEvent&) { PasteClipboard(); }

void EditConditions::CopyToClipboard(size_t at) {
    clipboardCode = event.conditionCodes[at];
    clipboardParams = event.conditionParameters[at];
    clipboardLocal = event.conditionLocal[at];
    clipboardContraire = event.conditionInverse[at];
}

void EditConditions::InsertClipboard(int index) {
    Insert(index, clipboardCode, clipboardParams, clipboardLocal, clipboardContraire);
}

SELFTEST(EditConditions, Dialogues) {
    wxLogNull silence;
    Event event;
    Scene scene;
    EditConditions dialog(nullptr, event, &scene);
    ExpectEqual(true, dialog.etRadio->GetValue());
    RequireEqualLong(1, dialog.conditionList->GetItemCount());

    dialog.event.conditionCodes.push_back("Collision");
    dialog.RefreshConditionsList();
    RequireEqualLong(0, dialog.conditionList->GetItemCount());

    dialog.event.type = "OR";
    dialog.RefreshConditionsList();
    ExpectEqual(false, dialog.etRadio->GetValue());

    dialog.event.conditionParameters.push_back({""});
    dialog.event.conditionLocal.push_back(true);
    dialog.event.conditionInverse.push_back(true);
    dialog.RefreshConditionsList();
    RequireEqualLong(1, dialog.conditionList->GetItemCount());
}
