/*
 * Builds the compile dialog in its constructor: one column of blocks, from the explanation and the
 * choice of kind down to the progress box, the launch buttons and the closing row. Each block is
 * filled before it joins the column, and the column is attached to the dialog once complete. The
 * controls belong to their parent windows and the nested sizers to the one that holds them, so
 * nothing here is deleted by hand.
 */
#include "export/Compilation.h"

#include "editor/common/TextConvert.h"
#include "model/Game.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

// The style has no wxRESIZE_BORDER, so the layout is made for one fitted size. The game pointer is
// only stored here, not read through.
Compilation::Compilation(wxWindow* parent, Game* game)
    : DialogBase(parent, TR("Compilation du jeu"), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX), m_game(game) {
    // Window names are fixed identifiers, kept apart from the displayed labels, so a change of
    // label leaves them as they are.
    const auto named = [](const char* name) { return wxString::FromUTF8(name); };
    // One column and no fixed row count: every Add below opens a new row, so the order of the
    // calls is the order on screen.
    auto* column = new wxFlexGridSizer(1, 0, 0);
    column->AddGrowableCol(0);
    column->Add(new wxStaticText(this, wxID_ANY,
                                 TR("La compilation permet de rassembler tous les éléments\nde votre jeu de façon à "
                                    "pouvoir le distribuer.\nLes futurs joueurs n'auront pas besoin de posséder\n"
                                    "Orvella."),
                                 wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL, named("ID_STATICTEXT1")),
                wxSizerFlags(1).Centre().Border(wxALL, 5));
    // The order gives the selection index: 0 for the folder, 1 for the single file. The count
    // passed to the radio box must match this array; the first entry starts selected.
    const wxString kinds[2] = {TR("Simple ( dossier contenant jeu et ressources )"),
                               TR("Fichier exécutable unique ( compressé )")};
    column->Add(new wxRadioBox(this, wxID_ANY, TR("Type de compilation"), wxDefaultPosition, FromDIP(wxSize(299, 61)),
                               2, kinds, 1, wxRA_SPECIFY_COLS, wxDefaultValidator, named("ID_RADIOBOX1")),
                wxSizerFlags(1).Expand().Border(wxALL, 5));

    auto* progress = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Avancement"));
    auto* progressGrid = new wxFlexGridSizer(1, 0, 0);
    progressGrid->AddGrowableCol(0);
    // The controls inside a box take the static box itself as parent, not the dialog, as wxWidgets
    // advises for a wxStaticBoxSizer.
    wxWindow* box = progress->GetStaticBox();
    // With a range of 100, the gauge's position reads directly as a percentage.
    progressGrid->Add(new wxGauge(box, wxID_ANY, 100, wxDefaultPosition, wxDefaultSize, wxGA_HORIZONTAL,
                                  wxDefaultValidator, named("ID_GAUGE1")),
                      wxSizerFlags(1).Expand().Border(wxALL, 5));
    // This label has no bottom border and the next one no top border, so the two read as one pair:
    // 5 pixels above, none between, 5 below.
    progressGrid->Add(new wxStaticText(box, wxID_ANY, TR("Aucune information sur l'avancement"), wxDefaultPosition,
                                       wxDefaultSize, 0, named("ID_STATICTEXT3")),
                      wxSizerFlags(1).CentreVertical().Border(wxLEFT | wxRIGHT | wxTOP, 5));
    progressGrid->Add(new wxStaticText(box, wxID_ANY, TR("( Lancez la compilation )"), wxDefaultPosition,
                                       wxDefaultSize, 0, named("ID_STATICTEXT2")),
                      wxSizerFlags(1).CentreVertical().Border(wxLEFT | wxRIGHT | wxBOTTOM, 5));
    progress->Add(progressGrid, wxSizerFlags(1).Centre());
    column->Add(progress, wxSizerFlags(1).Expand().Border(wxALL, 5));

    auto* launch = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Lancement"));
    // Two buttons in three columns share a single row; the unused third column takes no width.
    auto* launchGrid = new wxFlexGridSizer(3, 0, 0);
    auto* openFolder = new wxButton(launch->GetStaticBox(), wxID_ANY, TR("Ouvrir le dossier contenant le jeu"),
                                    wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, named("ID_BUTTON3"));
    auto* compile = new wxButton(launch->GetStaticBox(), wxID_ANY, TR("Lancer la compilation"), wxDefaultPosition,
                                 wxDefaultSize, 0, wxDefaultValidator, named("ID_BUTTON1"));
    launchGrid->Add(openFolder, wxSizerFlags(1).Right().CentreVertical().Border(wxALL, 5));
    launchGrid->Add(compile, wxSizerFlags(1).Centre().Border(wxALL, 5));
    launch->Add(launchGrid, wxSizerFlags(1).Centre());
    column->Add(launch, wxSizerFlags(1).Expand().Border(wxALL, 5));

    auto* bottom = new wxFlexGridSizer(2, 0, 0);
    // Spare width goes to the first column, where the help button is aligned right, so both
    // buttons end up together at the right edge.
    bottom->AddGrowableCol(0);
    auto* help = new wxButton(this, wxID_ANY, TR("Aide"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                              named("ID_BUTTON4"));
    auto* close = new wxButton(this, wxID_ANY, TR("Fermer"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                               named("ID_BUTTON2"));
    bottom->Add(help, wxSizerFlags(1).Right().CentreVertical().Border(wxALL, 5));
    bottom->Add(close, wxSizerFlags(1).Right().CentreVertical().Border(wxALL, 5));
    column->Add(bottom, wxSizerFlags(1).Expand());
    // The dialog takes ownership of the whole sizer tree here. This precedes FitAndCentre so that
    // the complete layout is in place by then.
    SetSizer(column);
    FitAndCentre();

    // FIXME: the compile step (resource copy, encrypted "gam.eov", runtime files) comes with its own
    // work; until then the buttons that need it stay disabled rather than pretend.
    compile->Disable();
    openFolder->Disable();
    compile->Bind(wxEVT_BUTTON, &Compilation::OnCompileClick, this);
    // The button is a child of the dialog and is destroyed with it, so binding to `this` cannot
    // leave a handler on a dead dialog.
    close->Bind(wxEVT_BUTTON, &Compilation::OnCloseClick, this);
}

void Compilation::OnCompileClick(wxCommandEvent&) {}

void Compilation::OnCloseClick(wxCommandEvent&) { Finish(0); }
