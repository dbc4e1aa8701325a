/*
 * Lets the user pick an event template from a tree, fill in its parameters and get the result in
 * chosenTemplate. The constructor builds the controls, then reads the templates and fills the
 * tree, whose items refer to templates by index. A selection change records the item and shows one
 * prompt and answer row for each parameter the template uses. "Insérer" resolves the recorded item
 * again, copies its template and fills the blanks from the answers; "Annuler" ends with 0 and
 * leaves chosenTemplate alone.
 */
#include "editor/events/ChoixTemplateEvent.h"

#include "editor/common/ResBitmap.h"
#include "model/TemplateFile.h"
#include "textconv/TextConvert.h"

#include <wx/button.h>
#include <wx/font.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <algorithm>

namespace {

// Window names of the prompt labels, row by row (rows 4 and 5 are numbered the other way round).
constexpr const char* kPromptNames[ChoixTemplateEvent::kBlanks] = {
    "ID_STATICTEXT4", "ID_STATICTEXT5", "ID_STATICTEXT6", "ID_STATICTEXT8",
    "ID_STATICTEXT7", "ID_STATICTEXT9", "ID_STATICTEXT10", "ID_STATICTEXT11"};

// The item carries the index of its template, so equal names never mix two templates up.
class TemplateItem : public wxTreeItemData {
public:
    // In the initialiser the outer name is the member and the one in brackets the parameter.
    explicit TemplateItem(int index) : index(index) {}
    int index;
};

}  // namespace

ChoixTemplateEvent::ChoixTemplateEvent(wxWindow* parent, const std::string& templateFile)
    : DialogBase(parent, TR("Choisir un modèle d'évènement"),
                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER) {
    m_tree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(162, 230)),
                            wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_DEFAULT_STYLE, wxDefaultValidator,
                            wxS("ID_TREECTRL1"));
    auto* picture = new wxStaticBitmap(this, wxID_ANY, LoadResBitmap("res/template.png"), wxDefaultPosition,
                                       wxDefaultSize, 0, wxS("ID_STATICBITMAP1"));
    auto* title = new wxStaticText(this, wxID_ANY, TR("Modèles d'évènements"), wxDefaultPosition, wxDefaultSize, 0,
                                   wxS("ID_STATICTEXT1"));
    title->SetFont(wxFont(wxFontInfo(16).Family(wxFONTFAMILY_SWISS).Bold()));
    auto* explanation = new wxStaticText(
        this, wxID_ANY,
        TR("Les modèles d'évènements permettent d'ajouter rapidement un \nou plusieurs évènements, et de les adapter à votre scène."),
        wxDefaultPosition, wxDefaultSize, 0, wxS("ID_STATICTEXT2"));
    // Measured while the text still has its natural width; OnTreeSelectionChanged uses it as a
    // wrapping width for the descriptions.
    m_explanationWidth = explanation->GetBestSize().x;
    auto* line = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                                  wxS("ID_STATICLINE1"));
    m_description = new wxStaticText(this, wxID_ANY, TR("Selectionnez un modèle dans la liste"), wxDefaultPosition,
                                     wxDefaultSize, 0, wxS("ID_STATICTEXT3"));
    auto* rows = new wxFlexGridSizer(2, 0, 0);
    rows->AddGrowableCol(1);
    // All the rows are created once and start hidden, as no template is selected yet; a selection
    // then only relabels and shows or hides them. The index runs from 0, the visible numbers and
    // window names from 1.
    for (int n = 0; n < kBlanks; ++n) {
        m_prompts[n] = new wxStaticText(this, wxID_ANY, TR("Description paramètre ") + wxString::Format(wxS("%d"), n + 1),
                                        wxDefaultPosition, wxDefaultSize, 0, wxString::FromUTF8(kPromptNames[n]));
        m_answers[n] = new wxTextCtrl(this, wxID_ANY, TR("Text"), wxDefaultPosition, wxDefaultSize, 0,
                                      wxDefaultValidator, wxString::Format(wxS("ID_TEXTCTRL%d"), n + 1));
        m_answers[n]->SetMinSize(wxSize(FromDIP(160), -1));
        rows->Add(m_prompts[n], wxSizerFlags().Left().CentreVertical().Border(wxALL, 5));
        rows->Add(m_answers[n], wxSizerFlags().Expand().CentreVertical().Border(wxALL, 5));
        m_prompts[n]->Hide();
        m_answers[n]->Hide();
    }
    auto* cancel = new wxButton(this, wxID_ANY, TR("Annuler"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, wxS("ID_BUTTON1"));
    auto* insert = new wxButton(this, wxID_ANY, TR("Insérer"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, wxS("ID_BUTTON2"));

    auto* header = new wxFlexGridSizer(2, 0, 0);
    header->Add(picture, wxSizerFlags().Centre().Border(wxALL, 5));
    header->Add(title, wxSizerFlags().Left().CentreVertical().Border(wxALL, 5));
    auto* right = new wxFlexGridSizer(1, 0, 0);
    right->AddGrowableCol(0);
    right->Add(header, wxSizerFlags().Left());
    right->Add(explanation, wxSizerFlags().Left().Border(wxALL, 5));
    right->Add(line, wxSizerFlags().Expand().Border(wxALL, 5));
    right->Add(m_description, wxSizerFlags().Left().Border(wxALL, 5));
    right->Add(rows, wxSizerFlags().Expand());
    auto* upper = new wxFlexGridSizer(2, 0, 0);
    upper->AddGrowableCol(1);
    upper->AddGrowableRow(0);
    upper->Add(m_tree, wxSizerFlags().Expand().Border(wxALL, 5));
    upper->Add(right, wxSizerFlags().Expand());
    auto* buttons = new wxFlexGridSizer(3, 0, 0);
    buttons->AddGrowableCol(0);
    buttons->AddStretchSpacer();
    buttons->Add(cancel, wxSizerFlags().Right().CentreVertical().Border(wxALL, 5));
    buttons->Add(insert, wxSizerFlags().Right().CentreVertical().Border(wxALL, 5));
    auto* column = new wxFlexGridSizer(1, 0, 0);
    column->AddGrowableCol(0);
    column->AddGrowableRow(0);
    column->Add(upper, wxSizerFlags().Expand());
    column->Add(buttons, wxSizerFlags().Expand());
    SetSizer(column);

    m_tree->Bind(wxEVT_TREE_SEL_CHANGED, &ChoixTemplateEvent::OnTreeSelectionChanged, this);
    cancel->Bind(wxEVT_BUTTON, &ChoixTemplateEvent::OnAnnulerClick, this);
    insert->Bind(wxEVT_BUTTON, &ChoixTemplateEvent::OnInsererClick, this);

    // The order matters: the tree is filled from the loaded templates, and the window is fitted
    // once the tree has its final minimum width.
    LoadTemplates(templateFile);
    RefreshTree();
    FitAndCentre();
}

// Replaces the whole list, so the indexes held by existing tree items are out of date until
// RefreshTree has run.
void ChoixTemplateEvent::LoadTemplates(const std::string& templateFile) { templates = ReadTemplateFile(templateFile); }

// Rebuilds the tree from the template list, one child of the root per template in list order.
void ChoixTemplateEvent::RefreshTree() {
    m_tree->DeleteAllItems();
    // The root carries no TemplateItem, which is how TemplateIndexOf tells it from a template.
    const wxTreeItemId root = m_tree->AddRoot(TR("Tous les modèles"));
    // The base width cut the names of the templates: the tree grows to the longest one.
    int widest = m_tree->GetTextExtent(m_tree->GetItemText(root)).x;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        // The tree takes ownership of the TemplateItem and deletes it with the item. The two -1
        // mean no image.
        const wxTreeItemId item = m_tree->AppendItem(root, ToWx(templates[i].name), -1, -1, new TemplateItem(static_cast<int>(i)));
        widest = std::max(widest, m_tree->GetTextExtent(m_tree->GetItemText(item)).x);
    }
    // Room for the indentation and a margin is added to the widest text. At 100 % scaling, a text
    // of 100 with an indent of 20 needs 100 + 40 + 40 = 180; a text of 60 needs 140 and the
    // minimum of 162 applies.
    const int width = widest + 2 * static_cast<int>(m_tree->GetIndent()) + FromDIP(40);
    m_tree->SetMinSize(wxSize(std::max(FromDIP(162), width), FromDIP(230)));
    // The former item was deleted above, so its id must not be kept; until a new selection,
    // "Insérer" does nothing.
    selectedItem = wxTreeItemId();
}

// Gives -1 for no item, for the root and for an index outside the current list, so callers need
// only test the sign before indexing templates.
int ChoixTemplateEvent::TemplateIndexOf(const wxTreeItemId& item) const {
    if (!item.IsOk()) return -1;
    const auto* data = dynamic_cast<const TemplateItem*>(m_tree->GetItemData(item));
    if (data == nullptr || data->index < 0 || static_cast<std::size_t>(data->index) >= templates.size()) return -1;
    return data->index;
}

// Selecting the root records it but leaves the previous description and rows on display; "Insérer"
// then finds no template.
void ChoixTemplateEvent::OnTreeSelectionChanged(wxTreeEvent& event) {
    selectedItem = event.GetItem();
    const int index = TemplateIndexOf(selectedItem);
    if (index >= 0) {
        const TemplateEvents& shown = templates[static_cast<std::size_t>(index)];
        // A long description is wrapped at the width of the explanation above it.
        m_description->SetLabel(ToWx(shown.description));
        // Wrap puts line breaks into the current label, so it has to come after SetLabel.
        m_description->Wrap(std::max(m_explanationWidth, FromDIP(360)));
        for (int n = 0; n < kBlanks; ++n) {
            // Prompts are numbered from 1. An empty one means the template does not use that
            // parameter, and its row is hidden; text typed in the row stays in the field and shows
            // again with a template that uses it.
            const std::string& prompt = TemplatePrompt(shown, n + 1);
            const bool used = !prompt.empty();
            if (used) m_prompts[n]->SetLabel(ToWx(prompt));
            m_prompts[n]->Show(used);
            m_answers[n]->Show(used);
        }
    }
    // Shrinks as well as grows to the rows now shown.
    GetSizer()->SetSizeHints(this);
    Layout();
}

void ChoixTemplateEvent::OnInsererClick(wxCommandEvent&) {
    const int index = TemplateIndexOf(selectedItem);
    // With no template selected the click is ignored and the dialog stays open.
    if (index < 0) return;
    std::array<std::string, kBlanks> answers;
    // Hidden rows are read too, so that answers[n] always belongs to row n.
    for (int n = 0; n < kBlanks; ++n) answers[n] = ToModel(m_answers[n]->GetValue());
    // The blanks are filled in chosenTemplate and not in the list entry. It is complete before
    // Finish ends the dialog, so the caller can read it on a result of 1.
    chosenTemplate = templates[static_cast<std::size_t>(index)];
    FillTemplateBlanks(chosenTemplate, answers);
    Finish(1);
}

void ChoixTemplateEvent::OnAnnulerClick(wxCommandEvent&) { Finish(0); }
