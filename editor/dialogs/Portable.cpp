/*
 * Lets the user pick a folder and writes a self-contained copy of the game there, showing the
 * progress on a gauge. OnSaveClick supplies the folder, the replace question and the gauge update,
 * and ExportTo does the work without touching any control, since both callbacks are passed in.
 * ExportTo plans the copies first, asks about the files that would be replaced, copies images and
 * sounds, and writes the project file last.
 */
#include "editor/dialogs/Portable.h"

#include "compiler/ResourceCopier.h"
#include "editor/common/DialogService.h"
#include "model/Game.h"
#include "model/ProjectFileWriter.h"
#include "model/ResourcePaths.h"
#include "model/SaveFileAtomically.h"
#include "textconv/TextConvert.h"

#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/gauge.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <filesystem>
#include <system_error>

Portable::Portable(wxWindow* parent, Game* game)
    : DialogBase(parent, TR("Enregistrer le jeu en version portable"), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      m_game(game) {
    auto* column = new wxFlexGridSizer(1, 0, 0);
    column->AddGrowableCol(0);
    column->Add(new wxStaticText(this, wxID_ANY,
                                 TR("Enregistrer le jeu en version portable permet de\nrassembler toutes les "
                                    "ressources du jeu dans un dossier\net d'ouvrir ce jeu depuis un autre "
                                    "ordinateur."),
                                 wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL, wxS("ID_STATICTEXT1")),
                wxSizerFlags(1).Centre().Border(wxALL, 5));
    auto* progress = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Avancement"));
    m_gauge = new wxGauge(progress->GetStaticBox(), wxID_ANY, 100, wxDefaultPosition, wxDefaultSize, wxGA_HORIZONTAL,
                          wxDefaultValidator, wxS("ID_GAUGE1"));
    progress->Add(m_gauge, wxSizerFlags(1).Expand().Border(wxALL, 5));
    column->Add(progress, wxSizerFlags(1).Expand().Border(wxALL, 5));
    auto* buttons = new wxFlexGridSizer(3, 0, 0);
    auto* save = new wxButton(this, wxID_ANY, TR("Enregistrer"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, wxS("ID_BUTTON1"));
    auto* close = new wxButton(this, wxID_ANY, TR("Fermer"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                               wxS("ID_BUTTON2"));
    buttons->Add(save, wxSizerFlags(1).Centre().Border(wxALL, 5));
    buttons->Add(close, wxSizerFlags(1).Centre().Border(wxALL, 5));
    column->Add(buttons, wxSizerFlags(1).Right().CentreVertical().Border(wxALL, 5));
    SetSizer(column);
    FitAndCentre();

    save->Bind(wxEVT_BUTTON, &Portable::OnSaveClick, this);
    close->Bind(wxEVT_BUTTON, &Portable::OnCloseClick, this);
}

// The leading "::" selects the free function of the same name; without it the method would call
// itself.
std::string Portable::BareFileName(const std::string& path) { return std::string(::BareFileName(path)); }

wxString Portable::ReplaceQuestion(const std::vector<std::string>& names) {
    // A box taller than the screen could not be answered: the list stops after a screenful.
    constexpr size_t kShown = 20;
    wxString text = TR("Le répertoire choisi contient déjà des fichiers du même nom\nque ceux du jeu :");
    // With 23 names, 20 are listed and the line after them counts the other 3.
    for (size_t i = 0; i < names.size() && i < kShown; ++i) text += wxS("\n  ") + ToWx(names[i]);
    if (names.size() > kShown)
        text += wxS("\n  ") + wxString::Format(TR("… et %d autres"), static_cast<int>(names.size() - kShown));
    return text + TR("\n\nLes remplacer ?");
}

bool Portable::ExportTo(const Game& game, const std::string& folder, const ConfirmReplace& confirm,
                        const std::function<void(int)>& progress) {
    // Planning, copying and the portable mark all work on this copy, which is what keeps the
    // caller's game unchanged.
    Game copy = game;
    ResourceCopier copier(folder, TR("\n. Des fichiers risquent de manquer."), {"Jeu.jov"});
    copier.Plan(copy);
    const std::string path = folder + "/Jeu.jov";
    std::vector<std::string> replaced = copier.NamesToReplace();
    // symlink_status does not follow links, so a dangling link named Jeu.jov still counts as
    // present. The error_code form does not throw, and a status that cannot be read is not
    // "not_found" either, so the user is asked in that case too.
    std::error_code error;
    if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found)
        replaced.insert(replaced.begin(), "Jeu.jov");
    // With nothing to replace, the question is skipped and the export goes straight on.
    if (!replaced.empty() && !confirm(replaced)) return false;
    copier.CopyImages(copy, {}, progress);
    copier.CopySounds(copy, {}, progress);
    copier.Finish();
    copy.portable = true;
    // The resources are already in the folder at this point, so a failure here leaves them there
    // without a new project file, and the progress never gets its final 100.
    if (!SaveFileAtomically(path, ProjectFileWriter::Print(copy))) {
        // The text goes through "%s" so that a percent sign in the path is not taken for a format.
        wxLogError(wxS("%s"), TR("Impossible d'enregistrer le fichier ") + ToWx(path));
        return false;
    }
    progress(100);
    return true;
}

void Portable::OnSaveClick(wxCommandEvent& event) {
    wxString folder;
    if (!Dialogs().ChooseDir(this, TR("Choisissez le répertoire où sera rassemblé le jeu"), wxString(), folder) ||
        folder.empty())
        return;
    // "Non" is the default button, and any answer other than wxYES counts as a refusal, so
    // replacing files takes a deliberate choice.
    const auto confirm = [this](const std::vector<std::string>& names) {
        return Dialogs().MessageBox(this, ReplaceQuestion(names), TR("Enregistrer le jeu en version portable"),
                                    wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION) == wxYES;
    };
    // The yield lets the gauge repaint during the copy, while wxSafeYield keeps user input
    // disabled so that a second click cannot start another export.
    const bool written = ExportTo(*m_game, ToModel(folder), confirm, [this](int percent) {
        m_gauge->SetValue(percent);
        wxSafeYield();
    });
    // The yields disable every window, which takes the focus away for good: no key, Escape
    // included, would reach the dialog any more.
    RestoreFocus(dynamic_cast<wxWindow*>(event.GetEventObject()));
    // Only a written file is announced as available.
    if (written)
        wxLogMessage(wxS("%s"), TR("Le jeu est disponible dans le répertoire choisi sous le nom de Jeu.jov ."));
}

void Portable::OnCloseClick(wxCommandEvent&) { Finish(0); }
