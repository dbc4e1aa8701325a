#include "export/GameCompiler.h"

#include "archive/CompiledGame.h"
#include "archive/DataPassPhrase.h"
#include "archive/LegacyCipher.h"
#include "editor/common/TextConvert.h"
#include "export/PlayerLibraries.h"
#include "export/ResourceCopier.h"
#include "model/Game.h"
#include "model/OpenSaveGame.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include <vector>

namespace {

std::string InFolder(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

bool Stop(const wxString& error, const wxString& label, wxString& failure) {
    wxLogError(wxS("%s"), error);
    failure = label;
    return false;
}

// Copies through a temporary name, so that a game still running from the folder keeps its program
// and the new one appears whole. wxCopyFile keeps the source's permissions, the run bit included.
bool CopyRuntimeFile(const std::string& source, const std::string& target) {
    const wxString temporary = ToWx(target + ".part");
    wxLogNull quiet;   // the caller's message names the file
    if (!wxFileExists(ToWx(source)) || !wxCopyFile(ToWx(source), temporary, true)) {
        wxRemoveFile(temporary);
        return false;
    }
    if (!wxRenameFile(temporary, ToWx(target), true)) {
        wxRemoveFile(temporary);
        return false;
    }
    return true;
}

}  // namespace

bool GameCompiler::Compile(const Game& game, const CompileFolders& folders, const std::string& passPhrase,
                           CompileProgress& progress, wxString& failure) {
    const wxString failed = TR("La compilation a échoué");
    if (!IsValidDataPassPhrase(passPhrase))
        return Stop(TR("La phrase de passe des données du jeu est introuvable :\nle fichier compilation.cfg manque "
                       "à côté du programme,\nou la clé /Compilation/DataPassPhrase des options\nn'est pas valable. "
                       "La compilation est annulée."),
                    failed, failure);
    const std::string compiled = InFolder(folders.work, kFolder);
    if (!wxDirExists(ToWx(compiled))) {
        wxLogNull quiet;
        if (!wxMkdir(ToWx(compiled), 0777))
            return Stop(TR("Impossible de créer le répertoire ") + ToWx(compiled) + TR(".\nLa compilation est annulée."),
                        failed, failure);
    }

    // --- Player libraries: found and copied into "Compil/lib/" before anything else is written, so
    // that one that cannot be found or copied ends the step with the earlier game's data and program
    // untouched. With a staging folder this block copies into it instead.
    {
        std::vector<PlayerLibrary> libraries;
        std::string library;
        if (!PlayerLibraries::Find(InFolder(folders.program, kRuntimeFiles[0].name), libraries, library) ||
            !PlayerLibraries::CopyInto(libraries, InFolder(compiled, PlayerLibraries::kFolder), library))
            return Stop(TR("Impossible de copier ") + ToWx(library) + TR(" dans le répertoire Compil."), failed,
                        failure);
    }
    // --- End of the player libraries.

    Game copy = game;
    std::vector<std::string> reserved = {kCompiledDataFile, kPassPhraseSettingsFile, PlayerLibraries::kFolder};
    for (const RuntimeFile& file : kRuntimeFiles) reserved.push_back(file.name);
    ResourceCopier copier(compiled, TR("\n. La compilation risque de ne pas s'effectuer correctement."), reserved);
    copier.Plan(copy);

    const auto announce = [&progress](const std::string& file) { progress.Lower(ToWx(file)); };
    const auto gauge = [&progress](int percent) { progress.Gauge(percent); };
    progress.Upper(wxS("Copie des images..."));
    copier.CopyImages(copy, announce, gauge);
    progress.Upper(wxS("Copie des sons/musiques..."));
    copier.CopySounds(copy, announce, gauge);
    copier.Finish();

    progress.Upper(wxS("Exportation du jeu..."));
    progress.Lower(wxS("1/2"));
    // The working file stays beside the editor, as it always has; an old one must never be the one
    // that gets encrypted, so a failed write ends the step here.
    const std::string working = InFolder(folders.work, kWorkingFile);
    if (!OpenSaveGame(working, copy).SaveToFile())
        return Stop(TR("Le fichier compil.jov n'a pas pu être écrit.\nLa compilation est annulée."),
                    failed, failure);
    progress.Lower(wxS("2/2"));
    std::string error;
    if (!EncodeGameFile(working, InFolder(compiled, kCompiledDataFile), passPhrase, error))
        return Stop(ToWx(error), failed, failure);
    if (!WriteDataPassPhrase(compiled, passPhrase))
        return Stop(TR("Impossible d'écrire le fichier ") + ToWx(InFolder(compiled, kPassPhraseSettingsFile)) +
                        TR(".\nLe jeu compilé ne pourra pas lire ses données."),
                    failed, failure);

    for (const RuntimeFile& file : kRuntimeFiles)
        if (!CopyRuntimeFile(InFolder(folders.program, file.name), InFolder(compiled, file.name)))
            wxLogError(wxS("%s"), TR(file.failure));

    progress.Upper(wxS("Compilation terminée"));
    progress.Lower(wxString());
    progress.Gauge(100);
    return true;
}
