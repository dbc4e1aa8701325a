/*
 * Builds a small modal list from which the user picks one of several placements. The constructor
 * creates one row per valid candidate and remembers which candidate each row stands for. Selecting
 * a row stores that candidate's position in `selection`, and the buttons end the dialog with a
 * result the caller must check before reading it.
 */
#include "editor/scene/MiniChoixObjet.h"

#include "editor/common/FitContent.h"
#include "editor/scene/ShownCoordinate.h"
#include "model/Position.h"
#include "model/StringTools.h"
#include "textconv/TextConvert.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/sizer.h>

MiniChoixObjet::MiniChoixObjet(wxWindow* parent, std::vector<int> candidates, std::vector<Position> positions)
    : DialogBase(parent, TR("Choisissez un objet à éditer")) {
    const auto border = wxSizerFlags().Centre().Border(wxALL, 5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(132, 152), 0, nullptr, wxLB_SINGLE,
                           wxDefaultValidator, wxS("ID_LISTBOX1"));
    column->Add(m_list, border);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* cancel = new wxButton(this, wxID_ANY, TR("Annuler"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, wxS("ID_BUTTON1"));
    auto* ok = new wxButton(this, wxID_ANY, TR("Ok"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            wxS("ID_BUTTON2"));
    buttons->Add(cancel, border);
    buttons->Add(ok, border);
    column->Add(buttons, border);
    SetSizer(column);

    m_list->Bind(wxEVT_LISTBOX, &MiniChoixObjet::OnListBoxSelect, this);
    ok->Bind(wxEVT_BUTTON, &MiniChoixObjet::OnOkClick, this);
    cancel->Bind(wxEVT_BUTTON, &MiniChoixObjet::OnAnnulerClick, this);

    for (std::size_t c = 0; c < candidates.size(); ++c) {
        const int index = candidates[c];
        // Skipping an index makes the row numbers fall behind the candidate positions, which is
        // why m_rowCandidates exists.
        if (index < 0 || static_cast<std::size_t>(index) >= positions.size()) {
            wxLogError(wxS("%s"), TR("Erreur lors de l'affichage des objets à choisir.\n Ceci peut être du à un bug "
                                     "de Orvella.\nMerci de vous reporter à l'aide pour savoir comment nous "
                                     "reporter les bugs"));
            continue;
        }
        m_list->Append(ToWx(RowText(positions[index])));
        // Pushed together with each row so both stay in step. Candidates 4, 99 and 7 over ten
        // positions give two rows and the mapping 0, 2; choosing the second row then sets
        // `selection` to 2, not 1.
        m_rowCandidates.push_back(static_cast<int>(c));
    }
    // Rows name the object and its place: the list widens to show the longest whole.
    GrowToContent(m_list);
    // Comes after the list has its rows and final width, since the dialog's size and minimum size
    // are computed from it.
    column->SetSizeHints(this);
}

std::string MiniChoixObjet::RowText(const Position& position) {
    return position.objectName + " ( X:" + ToString(ShownCoordinate(position.x)) +
           " Y:" + ToString(ShownCoordinate(position.y)) + " )";
}

void MiniChoixObjet::OnListBoxSelect(wxCommandEvent& event) {
    const int row = event.GetSelection();
    // An event without a valid row keeps the previous selection.
    if (row >= 0 && static_cast<std::size_t>(row) < m_rowCandidates.size())
        selection = m_rowCandidates[row];
}

void MiniChoixObjet::OnOkClick(wxCommandEvent&) { Finish(selection == -1 ? 0 : 1); }

// Leaves `selection` as it is, so after a cancel it may still hold a clicked row.
void MiniChoixObjet::OnAnnulerClick(wxCommandEvent&) { Finish(0); }
