#pragma once

// The chooser among overlapping placements: one row per candidate placement ("Hero ( X:120 Y:-3 )").

#include "editor/common/DialogBase.h"

#include <string>
#include <vector>

class Position;
class wxListBox;

class MiniChoixObjet : public DialogBase {
public:
    // `candidates` are indices into `positions`. An index that names no placement is reported at
    // error level and gets no row; the rows of the others still lead to their own candidates.
    // "Ok" with a row chosen ends with 1, "Ok" without one and "Annuler" with 0, the close box with
    // wxID_CANCEL.
    MiniChoixObjet(wxWindow* parent, std::vector<int> candidates, std::vector<Position> positions);

    // The row of one placement.
    static std::string RowText(const Position& position);

    // Position in the candidate list of the chosen row; -1 until a row is chosen.
    int selection = -1;

private:
    void OnListBoxSelect(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnAnnulerClick(wxCommandEvent& event);

    wxListBox* m_list = nullptr;
    std::vector<int> m_rowCandidates;   // by row: its position in the candidate list
};
