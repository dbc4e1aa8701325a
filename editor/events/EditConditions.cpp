#include "editor/events/EditConditions.h"

#include "catalogue/AnalysConditions.h"
#include "catalogue/TranslateCondition.h"
#include "catalogue/images/ImagesConditions.h"
#include "editor/choosers/ChoixCondition.h"
#include "editor/common/ResBitmap.h"
#include "editor/common/TextConvert.h"
#include "editor/events/EventListView.h"
#include "model/MemTrace.h"
#include "model/Scene.h"
#include "selftest/TestMacros.h"

#include <wx/button.h>
#include <wx/icon.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <cstdio>
#include <utility>

namespace {

const char kCorrupt[] =
    "L'évènement semble être corrompu. Ceci peut être du à un bug de Orvella.\n"
    "Merci de vous reporter à l'aide pour savoir comment nous reporter les bugs";

// The menu operations' warnings are shown as written, without the translation lookup.
void Warn(const char* utf8) { wxLogWarning(wxS("%s"), wxString::FromUTF8(utf8)); }

wxSizerFlags Centred() {
    return wxSizerFlags(1).Align(wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL).Border(wxALL, 5);
}

wxMenuItem* MenuItem(wxMenu& menu, wxWindowID id, const char* label, const char* picture) {
    auto* item = new wxMenuItem(&menu, id, TR(label), wxEmptyString, wxITEM_NORMAL);
    if (ResBitmapExists(picture))
        item->SetBitmap(LoadResBitmap(picture));
    return menu.Append(item);
}

}  // namespace

EditConditions::EditConditions(wxWindow* parent, Event event_, Scene* scene_)
    : DialogBase(parent, TR("Edition des conditions de l'évènement"),
                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER) {
    memTrace.AddObj("Fenetre d'edition des conditions", this);
    SetClientSize(FromDIP(wxSize(428, 327)));
    if (ResBitmapExists("res/conditionicon.png")) {
        wxIcon icon;
        icon.CopyFromBitmap(LoadResBitmap("res/conditionicon.png"));
        SetIcon(icon);
    }

    auto* column = new wxFlexGridSizer(0, 1, 0, 0);
    column->AddGrowableCol(0);
    column->AddGrowableRow(2);
    helpText = new wxStaticText(this, wxID_ANY,
                                TR("Ajoutez, modifiez et supprimez les conditions de l'évènement \ndepuis cette "
                                   "fenêtre.\nEn fonction du type de validation, si toutes ou une des conditions "
                                   "est validé, \nalors les actions seront executées."),
                                wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE, wxS("ID_STATICTEXT1"));
    column->Add(helpText, Centred());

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

    auto* frame = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Conditions à remplir"));
    conditionList = new wxListCtrl(frame->GetStaticBox(), wxID_ANY, wxDefaultPosition, FromDIP(wxSize(442, 131)),
                                   eventlistview::ListStyle(), wxDefaultValidator, wxS("ID_LISTCTRL1"));
    eventlistview::SetUp(conditionList);
    frame->Add(conditionList, wxSizerFlags(1).Expand().Border(wxALL, 5));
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
    MenuItem(contextMenu, idEdit, "Editer cette condition", "res/editicon.png");
    contextMenu.AppendSeparator();
    MenuItem(contextMenu, idAdd, "Ajouter une condition", "res/addicon.png");
    MenuItem(contextMenu, idDelete, "Supprimer la condition", "res/remove.png");
    contextMenu.AppendSeparator();
    MenuItem(contextMenu, idCopy, "Copier", "res/copyicon.png");
    MenuItem(contextMenu, idCut, "Couper", "res/cuticon.png");
    MenuItem(contextMenu, idPaste, "Coller", "res/pasteicon.png");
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

    event = std::move(event_);
    scene = scene_;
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
            wxLogError(wxS("%s"), TR(kCorrupt));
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

    // A selection that no longer names a row is dropped, so no command acts on a row the user
    // never chose; one that still does is shown.
    if (selected >= conditionList->GetItemCount())
        selected = -1;
    if (selected >= 0) {
        m_showingSelection = true;
        conditionList->SetItemState(selected, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                    wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        m_showingSelection = false;
    }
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
    if (m_showingSelection)
        return;
    selected = static_cast<int>(e.GetIndex());
    std::printf("\n ID : %i", selected);
    std::fflush(stdout);
}

void EditConditions::OnConditionsListItemRClick(wxListEvent&) { PopupMenu(&contextMenu); }

void EditConditions::OnOkBtClick(wxCommandEvent&) { Finish(0); }

void EditConditions::OnEditConditionSelected(wxCommandEvent&) {
    if (selected == -1)
        return;
    if (!NamesCondition()) {
        Warn("Aucune condition à éditer. Pour ajouter une condition, faites un clic droit et cliquez sur "
             "\"Ajouter une condition\".");
        return;
    }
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
    if (!NamesCondition())
        selected = -1;
    Insert(Count(), chooser.conditionCode, chooser.parameters, chooser.local, chooser.contraire);
    RefreshConditionsList();
}

void EditConditions::OnDeleteConditionSelected(wxCommandEvent&) {
    if (selected == -1)
        return;
    if (!NamesCondition()) {
        Warn("Aucune condition à effacer !");
        return;
    }
    Erase(selected);
    selected = -1;   // the selected condition is gone
    RefreshConditionsList();
}

void EditConditions::OnCopyConditionSelected(wxCommandEvent&) {
    if (selected == -1)
        return;
    if (!NamesCondition()) {
        Warn("Aucune condition à copier. Pour ajouter une condition, faites un clic droit et cliquez sur "
             "\"Ajouter une condition\".");
        return;
    }
    PadDamagedLists();
    const auto at = static_cast<size_t>(selected);
    clipboardCode = event.conditionCodes[at];
    clipboardParams = event.conditionParameters[at];
    clipboardLocal = event.conditionLocal[at];
    clipboardContraire = event.conditionInverse[at];
    clipboardFull = true;
}

void EditConditions::OnCutConditionSelected(wxCommandEvent& e) {
    if (selected == -1)
        return;
    if (!NamesCondition()) {
        Warn("Aucune condition à couper. Pour ajouter une condition, faites un clic droit et cliquez sur "
             "\"Ajouter une condition\".");
        return;
    }
    OnCopyConditionSelected(e);
    Erase(selected);
    selected = -1;
    RefreshConditionsList();
}

void EditConditions::OnPasteConditionSelected(wxCommandEvent&) {
    if (selected == -1 || !clipboardFull)
        return;
    if (NamesCondition()) {
        Insert(selected, clipboardCode, clipboardParams, clipboardLocal, clipboardContraire);
        ++selected;   // the selected condition now stands after the pasted one
    } else {
        Insert(Count(), clipboardCode, clipboardParams, clipboardLocal, clipboardContraire);
        selected = -1;
    }
    RefreshConditionsList();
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
