#pragma once

// What the loading of a compiled game folder ("gam.eov" with the pass phrase of "compilation.cfg")
// must do with any bytes, shared by its fuzz target and the replay of its corpus: refuse with a
// reason and the game untouched, or give a game whose lists are in step.
//
// The input's first byte says how the rest is used:
// - even: the settings file's text, a NUL byte, then the data file's text, both written as they
//   are; without a NUL the whole rest is the data file, beside settings holding kFuzzPassPhrase;
// - odd: the bytes of a project file, sealed with kFuzzPassPhrase into the data file as the compile
//   step does, so that the reading gets past the decryption.

#include "fuzz/GameListsInStep.h"
#include "gamedata/CompiledGame.h"
#include "gamedata/DataPassPhrase.h"
#include "gamedata/LegacyCipher.h"
#include "model/Game.h"
#include "model/ProjectFileWriter.h"

#include <fstream>
#include <string>
#include <string_view>

inline constexpr char kFuzzPassPhrase[] = "FuzzPhrase0123456789";

// Writes the two files into `folder` (an existing folder of the caller) and loads it. Empty when the
// loading behaved, else what went wrong.
inline std::string CheckCompiledGameInput(std::string_view bytes, const std::string& folder) {
    if (bytes.empty()) return std::string();
    const bool sealed = (bytes.front() & 1) != 0;
    bytes.remove_prefix(1);

    std::string settings = std::string("[Compilation]\nDataPassPhrase=") + kFuzzPassPhrase + "\n";
    std::string data;
    if (sealed) {
        std::string error;
        if (!EncodeGameBytes(std::string(bytes), kFuzzPassPhrase, data, error)) return "sealing failed: " + error;
        std::string opened;
        if (!DecodeGameBytes(data, kFuzzPassPhrase, opened, error) || opened != bytes)
            return "a sealed data file does not open to its bytes";
    } else if (const size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
        settings = bytes.substr(0, nul);
        data = bytes.substr(nul + 1);
    } else {
        data = bytes;
    }
    std::ofstream(folder + "/" + kPassPhraseSettingsFile, std::ios::binary | std::ios::trunc) << settings;
    std::ofstream(folder + "/" + kCompiledDataFile, std::ios::binary | std::ios::trunc) << data;

    Game game;
    game.name = "Avant";
    const std::string before = ProjectFileWriter::Print(game);
    std::string error;
    if (!LoadCompiledGame(folder, game, error)) {
        if (ProjectFileWriter::Print(game) != before) return "a refused folder changed the game";
        if (error.empty()) return "refused without a reason";
        if (sealed && error.find("ne sont pas un projet lisible") == std::string::npos)
            return "a sealed data file was refused before its project was read: " + error;
        return std::string();
    }
    if (!ListsInStep(game)) return "the loaded game's lists are out of step";
    if (game.portable)
        for (const std::string& file : game.imageFiles)
            if (!file.empty() && !file.starts_with(folder + "/"))
                return "a portable game's picture lies outside its folder: " + file;
    return std::string();
}
