/*
 * Builds the placement dialog, fills it from its own copy of the placement and writes the edited
 * numbers back into that copy. Every field and its mark sit in two arrays under the same Field
 * index, so the constructor, the check and the marking agree on which belongs to which. "Ok" first
 * parses all the fields into a local array and touches the placement only when every one passes,
 * so a refused entry never leaves it half changed. The caller reads the result from the public
 * member once the dialog has ended.
 */
#include "editor/scene/EditOptionsPosition.h"

#include "editor/common/ParseWholeNumber.h"
#include "editor/common/ResBitmap.h"
#include "editor/scene/ShownCoordinate.h"
#include "model/StringTools.h"
#include "textconv/TextConvert.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

const char* const kValidPicture = "res/ok.png";
const char* const kErrorPicture = "res/error.png";

}  // namespace

EditOptionsPosition::EditOptionsPosition(wxWindow* parent, Position position_)
    : DialogBase(parent, TR("Editer les options avancées d'un objet sur la scène"),
                 wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    // Two layouts serve the whole dialog: one keeps a control at its own size in the middle of its
    // cell, the other fills the cell. In the flex grids the spare width comes from AddGrowableCol;
    // the proportion of 1 counts only in the box sizers.
    const auto cell = wxSizerFlags().Centre().Border(wxALL, 5);
    const auto grow = wxSizerFlags(1).Expand().Border(wxALL, 5);
    // The parent is a parameter because controls inside a titled group must be children of its
    // static box, not of the dialog.
    const auto field = [](wxWindow* parent, const wxString& value, const wxSize& size, const char* name) {
        return new wxTextCtrl(parent, wxID_ANY, value, wxDefaultPosition, size, 0, wxDefaultValidator,
                              wxString::FromUTF8(name));
    };
    // Marks start with the valid picture; only a press of "Ok" changes them.
    const auto mark = [](wxWindow* parent, const char* name) {
        return new wxStaticBitmap(parent, wxID_ANY, LoadResBitmap(kValidPicture), wxDefaultPosition, wxDefaultSize,
                                  0, wxString::FromUTF8(name));
    };
    const auto label = [](wxWindow* parent, const wxString& text, const char* name, long style = 0) {
        return new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, style,
                                wxString::FromUTF8(name));
    };

    auto* column = new wxFlexGridSizer(1, 0, 0);
    column->AddGrowableCol(0);
    // Row 2 is the body with the groups: the heading is row 0, the separator row 1 and the buttons
    // row 3, so spare height goes to the body. Adding a row above it means changing this index.
    column->AddGrowableRow(2);

    auto* heading = new wxFlexGridSizer(2, 0, 0);
    heading->AddGrowableCol(1);
    heading->Add(label(this, TR("Nom de l'objet positionné sur la scène :"), "ID_STATICTEXT1"), cell);
    m_objectName = label(this, TR("Sans Nom"), "ID_STATICTEXT2");
    heading->Add(m_objectName, cell);
    column->Add(heading, wxSizerFlags().Expand());
    column->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                                 wxS("ID_STATICLINE1")),
                wxSizerFlags().Expand().Border(wxALL, 5));

    auto* body = new wxFlexGridSizer(2, 0, 0);
    body->AddGrowableCol(0);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* positionBox = new wxStaticBoxSizer(wxVERTICAL, this, TR("Position"));
    wxWindow* positionParent = positionBox->GetStaticBox();
    auto* positionGrid = new wxFlexGridSizer(3, 0, 0);
    positionGrid->AddGrowableCol(1);
    positionGrid->Add(label(positionParent, TR("X :"), "ID_STATICTEXT3"), cell);
    m_fields[kX] = field(positionParent, wxString(), wxSize(74, -1), "ID_TEXTCTRL1");
    positionGrid->Add(m_fields[kX], grow);
    m_marks[kX] = mark(positionParent, "ID_STATICBITMAP1");
    positionGrid->Add(m_marks[kX], cell);
    positionGrid->Add(label(positionParent, TR("Y :"), "ID_STATICTEXT4"), cell);
    m_fields[kY] = field(positionParent, wxString(), wxDefaultSize, "ID_TEXTCTRL2");
    positionGrid->Add(m_fields[kY], grow);
    m_marks[kY] = mark(positionParent, "ID_STATICBITMAP2");
    positionGrid->Add(m_marks[kY], cell);
    positionBox->Add(positionGrid, wxSizerFlags(1).Expand());
    left->Add(positionBox, grow);

    auto* planeBox = new wxStaticBoxSizer(wxVERTICAL, this, TR("Plan"));
    wxWindow* planeParent = planeBox->GetStaticBox();
    auto* planeRow = new wxFlexGridSizer(3, 0, 0);
    planeRow->AddGrowableCol(1);
    planeRow->Add(label(planeParent, TR("Plan n° :"), "ID_STATICTEXT7"), cell);
    m_fields[kPlane] = field(planeParent, TR("0"), wxSize(72, -1), "ID_TEXTCTRL4");
    planeRow->Add(m_fields[kPlane], grow);
    m_marks[kPlane] = mark(planeParent, "ID_STATICBITMAP3");
    planeRow->Add(m_marks[kPlane], cell);
    planeBox->Add(planeRow, wxSizerFlags().Expand());
    wxStaticText* hint = label(planeParent, TR("0 par défaut. Plus le plan est grand,\nplus l'objet sera au dessus des autres."),
                               "ID_STATICTEXT8");
    // GetFont returns a copy, so the changes show only once SetFont hands it back.
    wxFont italic = hint->GetFont();
    italic.SetStyle(wxFONTSTYLE_ITALIC);
    italic.SetWeight(wxFONTWEIGHT_NORMAL);
    hint->SetFont(italic);
    planeBox->Add(hint, cell);
    left->Add(planeBox, grow);
    body->Add(left, wxSizerFlags().Expand());

    // The direction and animation groups: a centred label above the field and its mark.
    auto* right = new wxBoxSizer(wxVERTICAL);
    // Fills the slots of `which` in both arrays and appends the group to the right column, so the
    // order of the calls is the order on screen. Everything is captured by reference, which is
    // sound because it is called only inside this constructor.
    const auto numberGroup = [&](const char* title, const char* text, const char* labelName, Field which,
                                 const char* fieldName, const char* markName) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, TR(title));
        wxWindow* parent = box->GetStaticBox();
        box->Add(label(parent, TR(text), labelName, wxALIGN_CENTRE_HORIZONTAL), cell);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        m_fields[which] = field(parent, TR("0"), wxDefaultSize, fieldName);
        row->Add(m_fields[which], grow);
        m_marks[which] = mark(parent, markName);
        row->Add(m_marks[which], cell);
        box->Add(row, wxSizerFlags().Expand());
        right->Add(box, grow);
    };
    numberGroup("Direction", "Numéro de la direction\ninitiale :", "ID_STATICTEXT5", kDirection, "ID_TEXTCTRL3",
                "ID_STATICBITMAP4");
    numberGroup("Animation", "Numéro de l'animation\ninitiale :", "ID_STATICTEXT6", kAnimation, "ID_TEXTCTRL5",
                "ID_STATICBITMAP5");
    body->Add(right, wxSizerFlags().Expand());
    column->Add(body, wxSizerFlags().Expand());

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* cancel = new wxButton(this, wxID_ANY, TR("Annuler"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, wxS("ID_BUTTON2"));
    auto* ok = new wxButton(this, wxID_ANY, TR("Ok"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            wxS("ID_BUTTON1"));
    buttons->Add(cancel, cell);
    buttons->Add(ok, cell);
    column->Add(buttons, wxSizerFlags().Right().Border(wxALL, 0));

    // Filled before fitting, so a long object name gets its room.
    position = std::move(position_);
    // SetLabelText shows an ampersand as it is: an object named "A&B" would lose it as a shortcut
    // mark with SetLabel.
    m_objectName->SetLabelText(ToWx(position.objectName));
    // Kept as text, to be compared with the field on "Ok". An x of 12.7 is shown as 12, and the
    // fraction survives only because this string tells an untouched field from an edited one.
    m_shownX = ToWx(ToString(ShownCoordinate(position.x)));
    m_shownY = ToWx(ToString(ShownCoordinate(position.y)));
    // ChangeValue sets the text without sending a text event, unlike SetValue.
    m_fields[kX]->ChangeValue(m_shownX);
    m_fields[kY]->ChangeValue(m_shownY);
    m_fields[kPlane]->ChangeValue(ToWx(ToString(position.plane)));
    m_fields[kDirection]->ChangeValue(ToWx(ToString(position.direction)));
    m_fields[kAnimation]->ChangeValue(ToWx(ToString(position.animation)));

    SetSizer(column);
    FitAndCentre();

    cancel->Bind(wxEVT_BUTTON, &EditOptionsPosition::OnAnnulerClick, this);
    ok->Bind(wxEVT_BUTTON, &EditOptionsPosition::OnOkClick, this);
}

void EditOptionsPosition::Mark(Field which, bool valid) {
    m_marks[which]->SetBitmap(LoadResBitmap(valid ? kValidPicture : kErrorPicture));
}

void EditOptionsPosition::OnOkClick(wxCommandEvent&) {
    // Results wait here, one per field, until all are known to be valid.
    std::array<int, kFieldCount> numbers{};
    bool allValid = true;
    // Goes through every field even after a refusal, so that one press of "Ok" updates all the
    // marks, and a field corrected since the last press gets its valid picture back.
    for (int f = 0; f < kFieldCount; ++f) {
        const Field which = static_cast<Field>(f);
        bool valid = ParseWholeNumber(ToModel(m_fields[which]->GetValue()), numbers[which]);
        // A direction or animation is a position in a list.
        if (valid && (which == kDirection || which == kAnimation))
            valid = numbers[which] >= 0;
        Mark(which, valid);
        // With &=, one refusal keeps the total false whatever the later fields give.
        allValid &= valid;
    }
    if (!allValid) {
        // A new picture can change the size a mark asks for, so the controls are arranged again
        // before the user goes on.
        Layout();
        return;
    }
    // Compares the text, not the number: with x at 12.7 and "12" still in the field, 12.7 stays;
    // "13" stores 13.0. Typing 12 again also counts as unchanged. Y follows the same rule.
    if (m_fields[kX]->GetValue() != m_shownX)
        position.x = static_cast<float>(numbers[kX]);
    if (m_fields[kY]->GetValue() != m_shownY)
        position.y = static_cast<float>(numbers[kY]);
    // These three are whole numbers shown in full, so writing them back unchanged loses nothing.
    position.plane = numbers[kPlane];
    position.direction = numbers[kDirection];
    position.animation = numbers[kAnimation];
    // Ends the dialog last, when the placement already holds the new values for the caller.
    Finish(1);
}

// The placement was not written to, so it still holds what the dialog was opened with.
void EditOptionsPosition::OnAnnulerClick(wxCommandEvent&) { Finish(0); }
