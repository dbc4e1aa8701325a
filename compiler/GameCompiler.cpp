#include "compiler/GameCompiler.h"

#include "compiler/PlayerLibraries.h"
#include "compiler/ResourceCopier.h"
#include "compiler/ShippedFile.h"
#include "compiler/StagingFolder.h"
#include "gamedata/CompiledGame.h"
#include "gamedata/DataPassPhrase.h"
#include "gamedata/LegacyCipher.h"
#include "model/Game.h"
#include "model/OpenSaveGame.h"
#include "textconv/TextConvert.h"

#include <wx/log.h>

#include <utility>

namespace {

std::string InFolder(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

// One compilation, step by step. Each step returns false after logging why the compilation stops.
class CompileRun {
public:
    CompileRun(const Game& game, const CompileFolders& folders, const std::string& passPhrase,
               CompileProgress& progress, wxString& failure, const CompileFault& fault)
        : m_folders(folders),
          m_phrase(passPhrase),
          m_progress(progress),
          m_failure(failure),
          m_fault(fault),
          m_compiled(InFolder(folders.work, GameCompiler::kFolder)),
          m_copy(game) {}

    bool CheckPhrase() {
        if (IsValidDataPassPhrase(m_phrase)) return true;
        return Stop(TR("La phrase de passe des données du jeu est introuvable :\nle fichier compilation.cfg manque "
                       "à côté du programme,\nou la clé /Compilation/DataPassPhrase des options\nn'est pas valable. "
                       "La compilation est annulée."));
    }

    bool OpenStaging() {
        std::string error;
        if (m_staging.Open(m_compiled, {m_folders.work, m_folders.program, "."}, error)) return true;
        return Stop(ToWx(error) + TR("\nLa compilation est annulée."));
    }

    bool CopyResources() {
        ResourceCopier copier(m_compiled, TR("\n. La compilation risque de ne pas s'effectuer correctement."),
                              GameCompiler::ReservedNames());
        copier.WriteInto(m_staging.Path());
        copier.Plan(m_copy);
        const auto announce = [this](const std::string& file) { m_progress.Lower(ToWx(file)); };
        const auto gauge = [this](int percent) { m_progress.Gauge(percent); };
        m_progress.Upper(wxS("Copie des images..."));
        copier.CopyImages(m_copy, announce, gauge);
        m_progress.Upper(wxS("Copie des sons/musiques..."));
        copier.CopySounds(m_copy, announce, gauge);
        copier.Finish();
        if (!copier.WriteFailed() && !Faulted(CompileStep::Resources)) return true;
        return Stop(TR("Les ressources du jeu n'ont pas pu être écrites dans le répertoire ") + ToWx(m_compiled) +
                    TR(".\nVérifiez que le disque comporte assez d'espace disque.") + Kept());
    }

    // The working file is written beside the editor; an old one must never be the one that gets
    // encrypted, so a failed write ends the step here.
    bool WriteWorkingFile() {
        m_progress.Upper(wxS("Exportation du jeu..."));
        m_progress.Lower(wxS("1/2"));
        m_working = InFolder(m_folders.work, GameCompiler::kWorkingFile);
        if (!Faulted(CompileStep::WorkingFile) && OpenSaveGame(m_working, m_copy).SaveToFile()) return true;
        return Stop(TR("Le fichier compil.jov n'a pas pu être écrit.\nLa compilation est annulée."));
    }

    bool WriteDataFile() {
        m_progress.Lower(wxS("2/2"));
        std::string error;
        if (Faulted(CompileStep::DataFile))
            error = "Impossible d'écrire le fichier " + InFolder(m_staging.Path(), kCompiledDataFile) + ".";
        else if (EncodeGameFile(m_working, InFolder(m_staging.Path(), kCompiledDataFile), m_phrase, error))
            return true;
        return Stop(ToWx(Unstaged(error)) + Kept());
    }

    bool WriteSettings() {
        if (!Faulted(CompileStep::Settings) && WriteDataPassPhrase(m_staging.Path(), m_phrase)) return true;
        return Stop(TR("Impossible d'écrire le fichier ") + ToWx(InFolder(m_compiled, kPassPhraseSettingsFile)) +
                    wxS(".") + Kept());
    }

    // A runtime file missing beside the editor is said and the game is compiled without it; one
    // that cannot be written stops the step.
    bool CopyRuntime() {
        for (const RuntimeFile& file : kRuntimeFiles) {
            const std::string source = InFolder(m_folders.program, file.name);
            const ShipResult result =
                Faulted(CompileStep::Runtime)
                    ? ShipResult::WriteFailed
                    : CopyProgramFile(source, m_staging.Path(), file.name, ShipInto::StagingFolder, m_compiled);
            if (result == ShipResult::Shipped) continue;
            if (result != ShipResult::WriteFailed) {
                wxLogError(wxS("%s"), TR(file.failure));
                continue;
            }
            return Stop(TR(file.failure) + Kept());
        }
        return true;
    }

    // The libraries "Start" loads beyond the player's system go into "lib/", found from "Start"
    // itself: without one of them the game would not start, so one that cannot be found or copied
    // stops the step.
    bool CopyLibraries() {
        std::vector<PlayerLibrary> libraries;
        std::string library;
        if (PlayerLibraries::Find(InFolder(m_folders.program, kRuntimeFiles[0].name), libraries, library)) {
            if (!Faulted(CompileStep::Libraries)) {
                if (PlayerLibraries::CopyInto(libraries, InFolder(m_staging.Path(), PlayerLibraries::kFolder), library))
                    return true;
            } else {
                library = libraries.empty() ? PlayerLibraries::kFolder : libraries.front().name;
            }
        }
        return Stop(TR("Impossible de copier ") + ToWx(library) + TR(" dans le répertoire Compil."));
    }

    bool Switch() {
        std::string error;
        if (!Faulted(CompileStep::Switch) && m_staging.Switch(error)) return true;
        if (error.empty()) error = "Impossible de mettre le nouveau dossier " + m_compiled + " en place.";
        return Stop(ToWx(error) + Kept());
    }

    // The new game is in place whatever happens here: what stays behind is only named.
    bool KeepOldEntries() {
        std::string kept = m_staging.Previous();
        if (Faulted(CompileStep::OldEntries) || !m_staging.KeepOldEntries(kept))
            wxLogWarning(wxS("%s"), TR("Des fichiers de l'ancien répertoire ") + ToWx(m_compiled) +
                                        TR(" n'ont pas pu être repris\ndans le nouveau : ils sont restés dans ") +
                                        ToWx(kept) + wxS("."));
        return true;
    }

    bool Done() {
        m_progress.Upper(wxS("Compilation terminée"));
        m_progress.Lower(wxString());
        m_progress.Gauge(100);
        return true;
    }

private:
    bool Stop(const wxString& error) {
        wxLogError(wxS("%s"), error);
        m_failure = TR("La compilation a échoué");
        return false;
    }
    bool Faulted(CompileStep step) const { return m_fault && m_fault(step); }
    wxString Kept() const { return TR("\nLa compilation est annulée : le jeu compilé précédent est intact."); }
    // Messages name the files where the user will look for them, not in the staging folder.
    std::string Unstaged(std::string text) const {
        const std::string& staging = m_staging.Path();
        for (size_t at = text.find(staging); !staging.empty() && at != std::string::npos;
             at = text.find(staging, at + m_compiled.size()))
            text.replace(at, staging.size(), m_compiled);
        return text;
    }

    const CompileFolders& m_folders;
    const std::string& m_phrase;
    CompileProgress& m_progress;
    wxString& m_failure;
    const CompileFault& m_fault;
    const std::string m_compiled;
    StagingFolder m_staging;   // removed on every failure before Switch
    Game m_copy;               // the game as compiled: its resources become bare names
    std::string m_working;
};

}  // namespace

std::vector<std::string> GameCompiler::ReservedNames() {
    std::vector<std::string> names = {kCompiledDataFile, kPassPhraseSettingsFile,
                                      "log.txt",   // the player writes its log beside itself
                                      PlayerLibraries::kFolder};
    for (const RuntimeFile& file : kRuntimeFiles) names.push_back(file.name);
    return names;
}

bool GameCompiler::Compile(const Game& game, const CompileFolders& folders, const std::string& passPhrase,
                           CompileProgress& progress, wxString& failure, const CompileFault& fault) {
    CompileRun run(game, folders, passPhrase, progress, failure, fault);
    // Everything is written into a staging folder that takes the place of "Compil/" whole at the
    // end: after a failure at any step, "Compil/" holds the whole previous game.
    return run.CheckPhrase() && run.OpenStaging() && run.CopyResources() && run.WriteWorkingFile() &&
           run.WriteDataFile() && run.WriteSettings() && run.CopyRuntime() && run.CopyLibraries() &&
           run.Switch() && run.KeepOldEntries() &&
           run.Done();
}
