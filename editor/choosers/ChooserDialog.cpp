/*
 * Builds and runs the dialog shared by the choosers of catalogue entries: a tree of codes on the
 * left and, on the right, the selected code's title, description, parameter rows and scope.
 * Selecting an item writes its code through Code(), then ShowCode asks a fresh translator what to
 * display. Typed parameters and the scope stay in the controls until OnOkClick copies them into
 * the members. A derived constructor adds its own controls and then calls CompleteLayout; an
 * editing caller presets the members and triggers RefreshFromCode.
 */
#include "editor/choosers/ChooserDialog.h"

#include "catalogue/CatalogueFiles.h"
#include "catalogue/CatalogueTranslator.h"
#include "editor/choosers/ChooserSizers.h"
#include "editor/common/ResBitmap.h"
#include "textconv/TextConvert.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <utility>

using namespace ChooserSizers;

// Leaves the tree empty and the window unmeasured, since the derived constructor still has
// controls to add; CompleteLayout finishes both. Code, Translator and the other overrides must not
// be needed here either: during a base constructor a virtual call does not reach the derived
// class.
ChooserDialog::ChooserDialog(wxWindow* parent, Scene* scene_, std::vector<std::string> objectsConcerned_,
                             const Kind& kind)
    : DialogBase(parent, TR(kind.title), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX),
      scene(scene_), objectsConcerned(std::move(objectsConcerned_)), m_kind(kind) {
    SetResIcon(kind.windowIcon);

    auto* outer = new wxFlexGridSizer(0, 1, 0, 0);
    outer->AddGrowableCol(0);
    outer->AddGrowableRow(0);
    auto* main = new wxFlexGridSizer(0, 2, 0, 0);
    // Extra width goes to the right-hand side, so the tree keeps its own width when the window is
    // enlarged.
    main->AddGrowableCol(1);
    main->AddGrowableRow(0);
    m_tree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(220, 181)),
                            wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT, wxDefaultValidator, wxS("ID_TREECTRL1"));
    main->Add(m_tree, Fill(5));

    auto* right = new wxFlexGridSizer(0, 1, 0, 0);
    right->AddGrowableCol(0);
    // Row 3 is the parameter grid, after the header, the description and the line. Adding a row
    // above it means changing this index.
    right->AddGrowableRow(3);
    // Three columns: a chooser may put a help picture after the title.
    m_header = new wxFlexGridSizer(0, 3, 0, 0);
    // The same 24 by 24 size is asked for when ShowCode loads a code's picture.
    codeIcon = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, FromDIP(wxSize(24, 24)), 0,
                                  wxS("ID_STATICBITMAP1"));
    m_header->Add(codeIcon, Centred(5));
    auto* titleBox = new wxBoxSizer(wxHORIZONTAL);
    titleText = new wxStaticText(this, wxID_ANY, TR(kind.noCodeTitle), wxDefaultPosition, wxDefaultSize, 0,
                                 wxS("ID_STATICTEXT1"));
    titleText->SetFont(wxFont(16, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    titleBox->Add(titleText, VCentred(5));
    m_header->Add(titleBox, Fill(0));
    right->Add(m_header, VCentred(5));

    auto* descriptionBox = new wxBoxSizer(wxHORIZONTAL);
    descriptionText = new wxStaticText(this, wxID_ANY, TR(kind.noCodeDescription), wxDefaultPosition,
                                       wxDefaultSize, 0, wxS("ID_STATICTEXT2"));
    descriptionText->SetToolTip(TR(kind.descriptionTip));
    descriptionBox->Add(descriptionText, VCentred(5));
    right->Add(descriptionBox, Fill(5));

    auto* lineBox = new wxBoxSizer(wxHORIZONTAL);
    headerLine = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(10, -1)), wxLI_HORIZONTAL,
                                  wxS("ID_STATICLINE1"));
    lineBox->Add(headerLine, Fill(5));
    right->Add(lineBox, Fill(5));

    // Flexible, so that the hidden rows take no room.
    auto* paramGrid = new wxFlexGridSizer(0, 3, 0, 0);
    paramGrid->AddGrowableCol(1);
    right->Add(paramGrid, Fill(5));

    m_scopeRow = new wxFlexGridSizer(0, 2, 0, 0);
    m_scopeBox = new wxStaticBoxSizer(wxHORIZONTAL, this, TR(kind.scopeLabel));
    // Four columns: a chooser may put a help picture after the radio buttons.
    m_scopeGrid = new wxFlexGridSizer(0, 4, 0, 0);
    // Controls inside a static box take the box as their parent, not the dialog.
    wxWindow* scopeParent = m_scopeBox->GetStaticBox();
    autoScopeCheck = new wxCheckBox(scopeParent, wxID_ANY, TR("Automatique"), wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, wxString::FromUTF8(kind.autoScopeName));
    autoScopeCheck->SetValue(true);
    m_scopeGrid->Add(autoScopeCheck, Centred(5));
    localRadio = new wxRadioButton(scopeParent, wxID_ANY, TR("Localisée"), wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, wxS("ID_RADIOBUTTON1"));
    localRadio->SetToolTip(TR(kind.localTip));
    m_scopeGrid->Add(localRadio, Centred(5));
    // Both radio buttons share one parent and start no new group, so setting either one clears the
    // other.
    globalRadio = new wxRadioButton(scopeParent, wxID_ANY, TR("Globale"), wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, wxS("ID_RADIOBUTTON2"));
    globalRadio->SetToolTip(TR(kind.globalTip));
    m_scopeGrid->Add(globalRadio, Centred(5));
    m_scopeBox->Add(m_scopeGrid, VCentred(0));
    // Either the scope box takes the whole row, or it keeps its natural size and leaves room
    // beside it for a box of the derived chooser.
    if (kind.scopeBoxFillsRow) {
        m_scopeRow->AddGrowableCol(0);
        m_scopeRow->AddGrowableRow(0);
        m_scopeRow->Add(m_scopeBox, Fill(5));
    } else {
        m_scopeRow->Add(m_scopeBox, Centred(0));
    }
    right->Add(m_scopeRow, Fill(5));
    main->Add(right, wxSizerFlags(0).Expand());
    outer->Add(main, Fill(0));

    auto* bottomBox = new wxBoxSizer(wxHORIZONTAL);
    bottomLine = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(10, -1)), wxLI_HORIZONTAL,
                                  wxS("ID_STATICLINE2"));
    bottomBox->Add(bottomLine, Fill(0));
    outer->Add(bottomBox, Fill(0));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    helpButton = new wxButton(this, wxID_ANY, TR(kind.helpLabel), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, wxS("ID_BUTTON3"));
    buttons->Add(helpButton, Button(5));
    cancelButton = new wxButton(this, wxID_ANY, TR("Annuler"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, wxS("ID_BUTTON2"));
    buttons->Add(cancelButton, Button(5));
    okButton = new wxButton(this, wxID_ANY, TR("Ok"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            wxS("ID_BUTTON1"));
    buttons->Add(okButton, Button(5));
    outer->Add(buttons, wxSizerFlags(1).Align(wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL));

    SetSizer(outer);

    m_tree->Bind(wxEVT_TREE_SEL_CHANGED, &ChooserDialog::OnTreeSelectionChanged, this);
    cancelButton->Bind(wxEVT_BUTTON, &ChooserDialog::OnCancelClick, this);
    okButton->Bind(wxEVT_BUTTON, &ChooserDialog::OnOkClick, this);

    const ParamRows::Ids rowIds =
        ParamRows::Create(this, paramGrid, wxString::FromUTF8(kind.editPrefix), paramLabels, paramEdits, paramButtons);
    // Bound on the dialog because command events climb from child to parent. The id keeps the
    // handler to the parameter rows: "Ok", "Annuler" and the help button send the same event type.
    Bind(wxEVT_BUTTON, &ChooserDialog::OnParamButtonClick, this, rowIds.buttons);
    Bind(wxEVT_TEXT, &ChooserDialog::OnParamTextChanged, this, rowIds.edits);

    localRadio->SetValue(true);
}

// To be called once, at the end of the derived constructor. The tree is filled before it is
// widened and widened before the window is measured, as each step depends on the one before.
void ChooserDialog::CompleteLayout() {
    FillTree();
    WidenTreeToLabels(m_tree);
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

void ChooserDialog::FillTree() { FillChooserTree(m_tree, TR(m_kind.treeRoot), m_kind.tree, m_kind.codeImage); }

void ChooserDialog::OnTreeSelectionChanged(wxTreeEvent& event) {
    const wxTreeItemId item = event.GetItem();
    if (!item.IsOk())
        return;
    // The lookup goes by the label's text and writes the code straight into the derived chooser's
    // own field, which ShowCode then reads. That field therefore changes while the user browses,
    // before any "Ok".
    CodeOfLabel(m_kind.tree, m_tree->GetItemText(item), Code());
    // Only the code's view: what the user typed and the scope stay as they are.
    ShowCode();
    FitToRows();
}

// With no code yet, it leaves the texts as they are, which at opening means the "no code" title
// and description.
void ChooserDialog::ShowCode() {
    if (Code().empty())
        return;
    const std::unique_ptr<CatalogueTranslator> translator = Translator();
    titleText->SetLabel(ToWx(translator->GetDisplayName()));
    descriptionText->SetLabel(ToWx(translator->GetDescription()));
    const std::string iconPath = IconPath();
    // An empty path sets a null bitmap, so the picture of the code shown before does not linger.
    codeIcon->SetBitmap(iconPath.empty() ? wxBitmap() : LoadResBitmap(iconPath, wxSize(24, 24)));

    ParamRows::Show(
        Rows(), ParamRows::RowsForCount(translator->GetNbParam(), m_kind.tooManyParameters),
        [&translator](int i) { return translator->GetParamLabel(i); },
        [&translator](int i) { return translator->GetParamButtonText(i); });
}

// The order matters. ShowCode sets up the rows first; writing the texts then fires
// OnParamTextChanged, which may move the scope, so the radio buttons are set from local afterwards
// and the caller's preset wins. Texts beyond the last row are not displayed, and rows beyond the
// given list keep what they held.
void ChooserDialog::RefreshFromCode() {
    ShowCode();
    for (size_t i = 0; i < parameters.size() && i < static_cast<size_t>(ParamRows::kRowCount); ++i)
        paramEdits[i]->SetValue(ToWx(parameters[i]));   // runs the automatic scope
    (local ? localRadio : globalRadio)->SetValue(true);
    ShowOwnMembers();
    // Remembered so that "Ok" can tell the caller's own code from one chosen in the tree.
    m_presetCode = Code();
    m_preset = true;
    FitToRows();
}

// Needed after each change of code, since the number of visible rows changes the height the dialog
// needs. The position is checked last, once the new size is known.
void ChooserDialog::FitToRows() {
    GetSizer()->SetSizeHints(this);
    Layout();
    KeepOnScreen();
}

// A maximised window, or one that lies on no display, is left where it is.
void ChooserDialog::KeepOnScreen() {
    const int display = wxDisplay::GetFromWindow(this);
    if (IsMaximized() || display == wxNOT_FOUND)
        return;
    const wxRect area = wxDisplay(static_cast<unsigned>(display)).GetClientArea();
    const wxRect rect = GetRect();
    if (area.Contains(rect))
        return;
    // Past the right or bottom edge first, so a window larger than the screen shows its top left.
    const int x = std::max(area.x, std::min(rect.x, area.GetRight() + 1 - rect.width));
    // GetBottom is the last row inside the area, hence the + 1. In an area from 0 to 1039, a
    // window 500 high at 700 moves up to 540; one 1200 high would land at -160 and is held at 0.
    const int y = std::max(area.y, std::min(rect.y, area.GetBottom() + 1 - rect.height));
    Move(x, y);
}

ParamRows::Controls ChooserDialog::Rows() const { return {paramLabels, paramEdits, paramButtons}; }

// Either source is enough: the reference catalogue files or the built-in table of this kind of
// chooser.
bool ChooserDialog::CatalogueKnows(const std::string& code) const {
    return CatalogueFiles::Reference()->Find(m_kind.section, code) != nullptr || m_kind.findBuiltin(code) != nullptr;
}

void ChooserDialog::OnParamButtonClick(wxCommandEvent& event) {
    ParamRows::EditRowOfButton(this, scene, Rows(), event, m_kind.conditionDialog);
}

// Runs for texts set by code as well as typed ones. Once "Automatique" is unticked, the scope is
// left to the user.
void ChooserDialog::OnParamTextChanged(wxCommandEvent&) {
    if (!autoScopeCheck->GetValue())
        return;
    const bool isLocal = ParamRows::ScopeIsLocal(ObjectParameters(), ParamRows::Texts(Rows()), objectsConcerned);
    (isLocal ? localRadio : globalRadio)->SetValue(true);
}

// An empty code leaves the dialog open. Otherwise parameters and scope are copied into the members
// before the dialog ends.
void ChooserDialog::OnOkClick(wxCommandEvent&) {
    const std::string code = Code();
    if (code.empty())
        return;
    // An unknown code that the caller preset has no rows: its parameters stay as they came.
    const bool keepPreset = m_preset && code == m_presetCode && !CatalogueKnows(code);
    // If the caller preset an unknown code "abc" with two parameters and it is still selected,
    // both survive. Selecting a known code instead rebuilds the list from the rows.
    if (!keepPreset) {
        // Emptied before Translator() is called, so the translator that gives the count is not
        // built on the old values.
        parameters.clear();
        parameters = ParamRows::ShownTexts(Rows(), Translator()->GetNbParam());
    }
    TakeScope();
    // Here 0 means accepted and 1 cancelled, the reverse of ChoixBouton and ChoixObjet; callers
    // must not mix the two conventions.
    Finish(0);
}

// The default reads the scope alone; a chooser with more controls overrides it and must then set
// local itself.
void ChooserDialog::TakeScope() { local = localRadio->GetValue(); }

// Nothing is restored: the code may already be one the user browsed to, so a caller should use the
// members only after a result of 0.
void ChooserDialog::OnCancelClick(wxCommandEvent&) { Finish(1); }
