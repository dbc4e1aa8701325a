/*
 * Opens a compiled game in stages: find the phrase, decode the data file, parse the resulting
 * project text, then re-base resources if the game is portable. Each stage needs the one before
 * it, and the first failure ends the load with its error text.
 */
#include "gamedata/CompiledGame.h"

#include "gamedata/DataPassPhrase.h"
#include "gamedata/LegacyCipher.h"
#include "model/Game.h"
#include "model/OpenSaveGame.h"
#include "model/ProjectFileReader.h"

#include <utility>

bool LoadCompiledGame(const std::string& folder, Game& game, std::string& error) {
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    const std::string dataPath = prefix + kCompiledDataFile;
    const std::string phrase = StoredDataPassPhrase(folder);
    // Checked before the data file is touched, so when both files are missing the settings file is
    // the one reported.
    if (phrase.empty()) {
        error = "Le réglage " + prefix + kPassPhraseSettingsFile +
                " est introuvable ou ne tient pas de phrase de passe valable : le jeu ne peut pas être lu.";
        return false;
    }
    std::string plain;
    if (!DecodeGameFile(dataPath, phrase, plain, error)) return false;

    // Parsed into a local object, so a project refused halfway leaves the caller's game as it was.
    Game loaded;
    std::string readerError;
    if (!ProjectFileReader::Read(plain, loaded, readerError)) {
        error = "Les données du jeu " + dataPath + " ne sont pas un projet lisible : " + readerError;
        return false;
    }
    if (loaded.portable) {
        // The same re-basing as opening a portable project, on the compiled folder.
        OpenSaveGame rebase(dataPath, std::move(loaded));
        rebase.AdaptToPortable();
        loaded = rebase.GetGame();
    }
    game = std::move(loaded);
    return true;
}
