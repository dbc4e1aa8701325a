#include "editor/dialogs/Compilation.h"

#include "editor/common/LinkLauncher.h"
#include "gamedata/DataPassPhrase.h"
#include "model/Game.h"
#include "textconv/TextConvert.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace {

// Shows the step's progress on the dialog, repainting it as the copies run; the safe yield keeps
// the user's input away from every window meanwhile.
class DialogProgress : public CompileProgress {
public:
    DialogProgress(wxStaticText* upper, wxStaticText* lower, wxGauge* gauge)
        : m_upper(upper), m_lower(lower), m_gauge(gauge) {}
    // Each stage shows before its work starts, the writing of the project file included.
    void Upper(const wxString& text) override {
        m_upper->SetLabel(text);
        wxSafeYield();
    }
    void Lower(const wxString& text) override { m_lower->SetLabel(text); }
    void Gauge(int percent) override {
        m_gauge->SetValue(percent);
        wxSafeYield();
    }

private:
    wxStaticText* m_upper;   // not owned; the dialog's controls outlive one compilation
    wxStaticText* m_lower;
    wxGauge* m_gauge;
};

}  // namespace

Compilation::Compilation(wxWindow* parent, Game* game)
    : DialogBase(parent, TR("Compilation du jeu"), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX), m_game(game) {
    m_folders.work = ToModel(wxGetCwd());
    m_folders.program = ToModel(wxPathOnly(wxStandardPaths::Get().GetExecutablePath()));
    const auto named = [](const char* name) { return wxString::FromUTF8(name); };
    auto* column = new wxFlexGridSizer(1, 0, 0);
    column->AddGrowableCol(0);
    column->Add(new wxStaticText(this, wxID_ANY,
                                 TR("La compilation permet de rassembler tous les éléments\nde votre jeu de façon à "
                                    "pouvoir le distribuer.\nLes futurs joueurs n'auront pas besoin de posséder\n"
                                    "Orvella."),
                                 wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL, named("ID_STATICTEXT1")),
                wxSizerFlags(1).Centre().Border(wxALL, 5));
    const wxString kinds[2] = {TR("Simple ( dossier contenant jeu et ressources )"),
                               TR("Fichier exécutable unique ( compressé )")};
    column->Add(new wxRadioBox(this, wxID_ANY, TR("Type de compilation"), wxDefaultPosition, FromDIP(wxSize(299, 61)),
                               2, kinds, 1, wxRA_SPECIFY_COLS, wxDefaultValidator, named("ID_RADIOBOX1")),
                wxSizerFlags(1).Expand().Border(wxALL, 5));

    auto* progress = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Avancement"));
    auto* progressGrid = new wxFlexGridSizer(1, 0, 0);
    progressGrid->AddGrowableCol(0);
    wxWindow* box = progress->GetStaticBox();
    m_gauge = new wxGauge(box, wxID_ANY, 100, wxDefaultPosition, wxDefaultSize, wxGA_HORIZONTAL, wxDefaultValidator,
                          named("ID_GAUGE1"));
    progressGrid->Add(m_gauge, wxSizerFlags(1).Expand().Border(wxALL, 5));
    // The labels keep their size: a long resource path is cut at its end instead of widening the
    // dialog.
    m_upperLabel = new wxStaticText(box, wxID_ANY, TR("Aucune information sur l'avancement"), wxDefaultPosition,
                                    wxDefaultSize, wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_MIDDLE, named("ID_STATICTEXT3"));
    progressGrid->Add(m_upperLabel, wxSizerFlags(1).Expand().CentreVertical().Border(wxLEFT | wxRIGHT | wxTOP, 5));
    m_lowerLabel = new wxStaticText(box, wxID_ANY, TR("( Lancez la compilation )"), wxDefaultPosition, wxDefaultSize,
                                    wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_MIDDLE, named("ID_STATICTEXT2"));
    progressGrid->Add(m_lowerLabel, wxSizerFlags(1).Expand().CentreVertical().Border(wxLEFT | wxRIGHT | wxBOTTOM, 5));
    progress->Add(progressGrid, wxSizerFlags(1).Centre());
    column->Add(progress, wxSizerFlags(1).Expand().Border(wxALL, 5));

    auto* launch = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Lancement"));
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
    bottom->AddGrowableCol(0);
    auto* help = new wxButton(this, wxID_ANY, TR("Aide"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                              named("ID_BUTTON4"));
    auto* close = new wxButton(this, wxID_ANY, TR("Fermer"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                               named("ID_BUTTON2"));
    bottom->Add(help, wxSizerFlags(1).Right().CentreVertical().Border(wxALL, 5));
    bottom->Add(close, wxSizerFlags(1).Right().CentreVertical().Border(wxALL, 5));
    column->Add(bottom, wxSizerFlags(1).Expand());
    SetSizer(column);
    FitAndCentre();

    compile->Bind(wxEVT_BUTTON, &Compilation::OnCompileClick, this);
    openFolder->Bind(wxEVT_BUTTON, &Compilation::OnOpenFolderClick, this);
    close->Bind(wxEVT_BUTTON, &Compilation::OnCloseClick, this);
}

void Compilation::OnCompileClick(wxCommandEvent&) {
    m_gauge->SetValue(0);
    DialogProgress progress(m_upperLabel, m_lowerLabel, m_gauge);
    wxString failure;
    if (!GameCompiler::Compile(*m_game, m_folders, DataPassPhrase(m_folders.program), progress, failure)) {
        m_upperLabel->SetLabel(failure);
        m_lowerLabel->SetLabel(TR("( Voir le message d'erreur )"));
    }
}

void Compilation::OnOpenFolderClick(wxCommandEvent&) {
    wxFileName folder = wxFileName::DirName(ToWx(m_folders.work + "/" + GameCompiler::kFolder));
    folder.MakeAbsolute();
    folder.Normalize(wxPATH_NORM_DOTS);
    const wxString path = folder.GetPath();
    if (!wxDirExists(path)) {
        wxLogError(wxS("%s"), TR("Le dossier du jeu compilé n'existe pas encore :\nlancez d'abord la compilation."));
        return;
    }
    if (!Links().OpenPath(path)) wxLogError(wxS("%s"), TR("Impossible d'ouvrir le dossier ") + path);
}

void Compilation::OnCloseClick(wxCommandEvent&) { Finish(0); }
