#include "editor/choosers/EditExpression.h"

#include "editor/choosers/ChooserSizers.h"
#include "editor/common/DialogService.h"
#include "editor/common/FitContent.h"
#include "editor/common/ResBitmap.h"
#include "textconv/TextConvert.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/strconv.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <string_view>

namespace {

// An operator button: its window name, its label (or picture) and the text it appends. The fixed
// texts are expression syntax and are never translated.
struct OperatorButton {
    const char* name;
    const char* label;
    const char* picture;   // a picture button when set
    const char* appended;
    bool small = false;    // the three arc functions use a smaller font to fit
    int width = 25;        // least width; "-" and "*" are narrower than their neighbours
};

const OperatorButton kCommonOperators[] = {
    {"ID_BUTTON2", "+", nullptr, "+"},
    {"ID_BUTTON3", "-", nullptr, "-", false, 10},
    {"ID_BUTTON4", "*", nullptr, "*", false, 10},
    {"ID_BUTTON5", "/", nullptr, "/"},
};

// Laid out four to a row.
const OperatorButton kComplexOperators[] = {
    {"ID_BUTTON6", "(", nullptr, "("},
    {"ID_BUTTON7", ")", nullptr, ")"},
    {"ID_BUTTON13", "^", nullptr, "^"},
    {"ID_BUTTON14", "E10", nullptr, "E"},   // the power-of-ten operator is the letter alone
    {"ID_BITMAPBUTTON2", nullptr, "res/sqrt.png", "sqrt"},
    {"ID_BITMAPBUTTON1", nullptr, "res/nth root.png", "#"},
    {"ID_BUTTON15", "exp", nullptr, "exp"},
    {"ID_BUTTON12", "log", nullptr, "log"},
    {"ID_BUTTON8", "cos", nullptr, "cos"},
    {"ID_BUTTON9", "sin", nullptr, "sin"},
    {"ID_BUTTON16", "tan", nullptr, "tan"},
    {"ID_BUTTON17", "abs", nullptr, "abs"},
    {"ID_BUTTON18", "acos", nullptr, "acos", true},
    {"ID_BUTTON19", "asin", nullptr, "asin", true},
    {"ID_BUTTON20", "atan", nullptr, "atan", true},
};

// Object values: "OBJ(", the object's name, then the ending; the variable row asks for the
// variable's name and wraps it in brackets.
struct Property {
    const char* label;
    const char* ending;   // nullptr: the variable row
};

const Property kProperties[] = {
    {"Position x d'un objet", "[x])"},
    {"Position y d'un objet", "[y])"},
    {"Numéro d'animation d'un objet", "[anim])"},
    {"Numéro de direction d'un objet", "[direc])"},
    {"Numéro de l'image d'un objet", "[sprite])"},
    {"Force moyenne en X", "[forceX])"},
    {"Force moyenne en Y", "[forceY])"},
    {"Angle moyen des forces", "[angle])"},
    {"Longueur moyenne des forces", "[longueur])"},
    {"Valeur d'une variable", nullptr},
};

struct SpecialValue {
    const char* label;
    const char* text;   // nullptr: the random number, whose upper bound is asked for
};

const SpecialValue kSpecialValues[] = {
    {"Nombre aléatoire", nullptr},
    {"Position X de la souris", "VAL(SourisX[])"},
    {"Position Y de la souris", "VAL(SourisY[])"},
    {"Position X de la caméra", "VAL(VueX[])"},
    {"Position Y de la caméra", "VAL(VueY[])"},
    {"Temps écoulé depuis la dernière image", "VAL(TempsFrame[])"},
};

const char kPropertiesRoot[] = "Toutes les proprietés";
const char kSpecialValuesRoot[] = "Toutes les valeurs spéciales";

const wxColour kHighlight(0, 148, 255);

wxString ItemLabel(const wxTreeCtrl* tree, const wxTreeItemId& item) {
    return item.IsOk() ? tree->GetItemText(item) : wxString();
}

}  // namespace

using namespace ChooserSizers;

EditExpression::EditExpression(wxWindow* parent, std::string initial)
    : DialogBase(parent, TR("Editer l'expression"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    SetResIcon("res/expressionicon.png");
    const int b = FromDIP(5);

    auto* outer = new wxFlexGridSizer(0, 1, 0, 0);
    outer->AddGrowableCol(0);
    outer->AddGrowableRow(0);

    auto* top = new wxFlexGridSizer(0, 2, 0, 0);
    top->AddGrowableCol(0);
    top->AddGrowableRow(0);
    expressionEdit = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                    wxTE_MULTILINE | wxTE_RICH, wxDefaultValidator, wxS("ID_TEXTCTRL1"));
    // Three lines of text: a long expression wraps instead of hiding behind one line.
    expressionEdit->SetMinSize(wxSize(FromDIP(405), 3 * expressionEdit->GetCharHeight() + FromDIP(14)));
    top->Add(expressionEdit, Fill(b));
    auto* okButton = new wxButton(this, wxID_ANY, TR("Ok"), wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, wxS("ID_BUTTON1"));
    top->Add(okButton, Centred(b));
    outer->Add(top, Fill(0));

    auto* frame = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Editer l'expression"));
    auto* middle = new wxFlexGridSizer(0, 2, 0, 0);
    middle->AddGrowableCol(1);
    middle->AddGrowableRow(0);

    auto* operations = new wxFlexGridSizer(0, 1, 0, 0);
    const auto addOperator = [this](const OperatorButton& op, wxSize size) {
        wxButton* button;
        if (op.picture)
            button = new wxBitmapButton(this, wxID_ANY, LoadResBitmap(op.picture), wxDefaultPosition, size,
                                        wxBU_AUTODRAW, wxDefaultValidator, wxString::FromUTF8(op.name));
        else
            // Fitted to the label: the toolkit's default button width would make a wall of buttons.
            button = new wxButton(this, wxID_ANY, TR(op.label), wxDefaultPosition, size, wxBU_EXACTFIT,
                                  wxDefaultValidator, wxString::FromUTF8(op.name));
        if (op.small)
            button->SetFont(wxFont(wxFontInfo(7)));
        // The given sizes are the least: the theme's padding must not cut a label or a picture.
        GrowToContent(button);
        const wxString text = wxString::FromUTF8(op.appended);
        button->Bind(wxEVT_BUTTON, [this, text](wxCommandEvent&) { ShowAppended(text); });
        return button;
    };
    operations->Add(new wxStaticText(this, wxID_ANY, TR("Opérations courantes"), wxDefaultPosition,
                                     wxDefaultSize, 0, wxS("ID_STATICTEXT1")),
                    Centred(b));
    auto* common = new wxBoxSizer(wxHORIZONTAL);
    for (const OperatorButton& op : kCommonOperators)
        common->Add(addOperator(op, FromDIP(wxSize(op.width, 23))), wxSizerFlags(1).CenterVertical());
    operations->Add(common, wxSizerFlags(1).CenterHorizontal().Border(wxALL, b));
    operations->Add(new wxStaticText(this, wxID_ANY, TR("Opérations complexes"), wxDefaultPosition,
                                     wxDefaultSize, 0, wxS("ID_STATICTEXT2")),
                    Centred(b));
    auto* complex = new wxGridSizer(0, 4, 0, 0);
    for (const OperatorButton& op : kComplexOperators)
        complex->Add(addOperator(op, FromDIP(wxSize(op.width, 23))), Centred(0));
    operations->Add(complex, Centred(b));
    middle->Add(operations, Fill(0));

    auto* catalogue = new wxGridSizer(0, 2, 0, 0);
    const auto addTreeColumn = [&](const char* heading, const char* headingName, long headingStyle,
                                   const char* treeName, const char* addName, wxButton*& add) {
        auto* column = new wxFlexGridSizer(0, 1, 0, 0);
        column->AddGrowableCol(0);
        column->AddGrowableRow(1);
        auto* label = new wxStaticText(this, wxID_ANY, TR(heading), wxDefaultPosition, wxDefaultSize,
                                       headingStyle, wxString::FromUTF8(headingName));
        if (headingStyle)
            column->Add(label, Fill(b));
        else
            column->Add(label, Centred(b));
        auto* tree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(135, 105)),
                                    wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT, wxDefaultValidator,
                                    wxString::FromUTF8(treeName));
        column->Add(tree, Fill(b));
        add = new wxButton(this, wxID_ANY, TR("Ajouter"), wxDefaultPosition, wxDefaultSize, 0,
                           wxDefaultValidator, wxString::FromUTF8(addName));
        column->Add(add, Centred(b));
        catalogue->Add(column, Fill(0));
        return tree;
    };
    wxButton* addPropertyButton = nullptr;
    wxButton* addSpecialValueButton = nullptr;
    propertiesTree = addTreeColumn("Propriétés des objets", "ID_STATICTEXT3", 0, "ID_TREECTRL1", "ID_BUTTON10",
                                   addPropertyButton);
    specialValuesTree = addTreeColumn("Valeurs spéciales", "ID_STATICTEXT4", wxALIGN_CENTRE, "ID_TREECTRL2",
                                      "ID_BUTTON11", addSpecialValueButton);
    middle->Add(catalogue, Fill(0));
    frame->Add(middle, wxSizerFlags(1).CenterVertical().Border(wxALL, b));
    outer->Add(frame, Fill(b));
    outer->SetMinSize(wxSize(TitleWidth(this), -1));
    SetSizer(outer);

    expressionEdit->Bind(wxEVT_TEXT, &EditExpression::OnExpressionTextChanged, this);
    okButton->Bind(wxEVT_BUTTON, &EditExpression::OnOkClick, this);
    propertiesTree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &EditExpression::OnPropertiesTreeSelectionChanged, this);
    propertiesTree->Bind(wxEVT_TREE_SEL_CHANGED, &EditExpression::OnPropertiesTreeSelectionChanged, this);
    addPropertyButton->Bind(wxEVT_BUTTON, &EditExpression::OnAddPropertyClick, this);
    specialValuesTree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &EditExpression::OnSpecialValuesTreeSelectionChanged, this);
    specialValuesTree->Bind(wxEVT_TREE_SEL_CHANGED, &EditExpression::OnSpecialValuesTreeSelectionChanged, this);
    addSpecialValueButton->Bind(wxEVT_BUTTON, &EditExpression::OnAddSpecialValueClick, this);

    // The text event copies the text back into `expression` and colours it. Bytes that are not
    // UTF-8 are read as Latin-1 rather than shown as an empty text that "Ok" would write back.
    expression = std::move(initial);
    wxString shown = ToWx(expression);
    if (shown.empty() && !expression.empty())
        shown = wxString(expression.data(), wxConvISO8859_1, expression.size());
    ReplaceText(shown);
    FillCatalogueTrees();
    WidenTreeToItems(propertiesTree);
    WidenTreeToItems(specialValuesTree);
    FitAndCentre();
}

void EditExpression::FillCatalogueTrees() {
    propertiesTree->DeleteAllItems();
    selectedProperty.Unset();   // the items it named are gone
    const wxTreeItemId properties = propertiesTree->AddRoot(TR(kPropertiesRoot));
    for (const Property& row : kProperties)
        propertiesTree->AppendItem(properties, TR(row.label));

    specialValuesTree->DeleteAllItems();
    selectedSpecialValue.Unset();
    const wxTreeItemId specials = specialValuesTree->AddRoot(TR(kSpecialValuesRoot));
    for (const SpecialValue& row : kSpecialValues)
        specialValuesTree->AppendItem(specials, TR(row.label));
}

void EditExpression::WidenTreeToItems(wxTreeCtrl* tree) {
    // The root stays closed, but once opened its items should not hide behind a horizontal scroll.
    const wxTreeItemId root = tree->GetRootItem();
    tree->Expand(root);
    tree->InvalidateBestSize();
    const wxSize best = tree->GetBestSize();   // lays the items out, so their rectangles are known
    int right = best.x;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree->GetFirstChild(root, cookie); item.IsOk(); item = tree->GetNextChild(root, cookie)) {
        wxRect rect;
        if (tree->GetBoundingRect(item, rect, true))
            right = std::max(right, rect.GetRight() + FromDIP(8));
    }
    tree->Collapse(root);
    wxSize least = tree->GetMinSize();
    least.x = std::max(least.x, std::min(right + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this),
                                         wxGetClientDisplayRect().width / 3));
    tree->SetMinSize(least);
}

void EditExpression::OnExpressionTextChanged(wxCommandEvent&) {
    const wxString text = expressionEdit->GetValue();
    if (m_replacingText) {
        expression = ToModel(text);
        ColourExpression();
        return;
    }
    // Typing: the characters away from the change keep their colours (the field moves them with
    // the text), so only the changed stretch and its neighbours are coloured again. Recolouring a
    // long expression whole at each keystroke would lag behind the typing.
    const wxString before = ToWx(expression);
    expression = ToModel(text);
    const size_t shorter = std::min(before.length(), text.length());
    size_t prefix = 0;
    while (prefix < shorter && before[prefix] == text[prefix])
        ++prefix;
    size_t suffix = 0;
    while (suffix < shorter - prefix && before[before.length() - 1 - suffix] == text[text.length() - 1 - suffix])
        ++suffix;
    // A character's colour depends on the two characters on either side of it: tokens are at
    // most three characters long.
    const size_t reach = 2;
    const size_t from = prefix > reach ? prefix - reach : 0;
    const size_t to = std::min(text.length(), text.length() - suffix + reach);
    ColourRange(text, static_cast<long>(from), static_cast<long>(to));
}

void EditExpression::OnOkClick(wxCommandEvent&) { Finish(1); }

void EditExpression::OnPropertiesTreeSelectionChanged(wxTreeEvent& event) { selectedProperty = event.GetItem(); }

void EditExpression::OnSpecialValuesTreeSelectionChanged(wxTreeEvent& event) {
    selectedSpecialValue = event.GetItem();
}

void EditExpression::OnAddPropertyClick(wxCommandEvent&) {
    const wxString label = ItemLabel(propertiesTree, selectedProperty);
    for (const Property& row : kProperties) {
        if (label != TR(row.label))
            continue;
        // A cancelled prompt gives the empty text, and the value is inserted all the same.
        const wxString object = Dialogs().AskText(this, TR("Entrez le nom de l'objet"), TR("Nom de l'objet"), wxString());
        wxString ending;
        if (row.ending)
            ending = wxString::FromUTF8(row.ending);
        else
            ending = wxS("[") + Dialogs().AskText(this, TR("Entrez le nom de la variable"), TR("Variable de l'objet"),
                                                  wxString()) +
                     wxS("])");
        ShowAppended(wxS("OBJ(") + object + ending);
        return;
    }
}

void EditExpression::OnAddSpecialValueClick(wxCommandEvent&) {
    const wxString label = ItemLabel(specialValuesTree, selectedSpecialValue);
    for (const SpecialValue& row : kSpecialValues) {
        if (label != TR(row.label))
            continue;
        if (row.text) {
            ShowAppended(wxString::FromUTF8(row.text));
        } else {
            // The bound is not checked: the expression is only evaluated when the game runs.
            const wxString bound = Dialogs().AskText(this, TR("Entrez le nombre maximum ( le minimum sera 0 )"),
                                                     TR("Nombre aléatoire"), wxS("0"));
            ShowAppended(wxS("VAL(random[") + bound + wxS("])"));
        }
        return;
    }
}

void EditExpression::ShowAppended(const wxString& text) {
    expression += ToModel(text);
    ReplaceText(ToWx(expression));   // its text event colours the whole text
}

void EditExpression::ReplaceText(const wxString& text) {
    // Setting the value drops every colour of the field, so its text event colours all anew.
    m_replacingText = true;
    expressionEdit->SetValue(text);
    m_replacingText = false;
}

std::vector<std::pair<long, long>> EditExpression::HighlightRanges(const wxString& text) {
    // One pass finds the same occurrences as one search per token: no token can start inside
    // another, since their letters differ.
    const std::wstring_view s(text.wc_str(), text.length());
    std::vector<std::pair<long, long>> ranges;
    for (size_t i = 0; i < s.size();) {
        size_t width = 0;
        if (s.compare(i, 3, L"VAL") == 0 || s.compare(i, 3, L"OBJ") == 0)
            width = 3;
        else if (s[i] == L'(' || s[i] == L')')
            width = 1;
        if (width == 0) {
            ++i;
            continue;
        }
        const long from = static_cast<long>(i), to = static_cast<long>(i + width);
        if (!ranges.empty() && ranges.back().second == from)
            ranges.back().second = to;
        else
            ranges.emplace_back(from, to);
        i += width;
    }
    return ranges;
}

void EditExpression::ColourExpression() {
    const wxString text = expressionEdit->GetValue();
    ColourRange(text, 0, static_cast<long>(text.length()));
}

void EditExpression::ColourRange(const wxString& text, long from, long to) {
    // Positions come from the field's own text: byte offsets of the UTF-8 `expression` would run
    // past the end after an accented letter.
    if (from >= to)
        return;
    wxTextAttr base;
    base.SetTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    expressionEdit->SetStyle(from, to, base);
    wxTextAttr token;
    token.SetTextColour(kHighlight);
    for (const auto& [first, last] : HighlightRanges(text))
        if (first < to && last > from)
            expressionEdit->SetStyle(std::max(first, from), std::min(last, to), token);
}
