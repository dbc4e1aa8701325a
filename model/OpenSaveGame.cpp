/*
 * Saves a game to a project file and loads one back from disk or from memory. Both sources go
 * through one load step, which reads into a separate game, replaces the object's game on success
 * and then re-bases the paths of a portable one. Failures are logged and returned as false, except
 * by the form that returns a game. The yield handler is shared by all instances.
 */
#include "OpenSaveGame.h"

#include "model/ProjectFileReader.h"
#include "model/ProjectFileWriter.h"
#include "model/ResourcePaths.h"
#include "model/SaveFileAtomically.h"
#include "selftest/TestMacros.h"

#include <wx/log.h>
#include <wx/translation.h>

#include <algorithm>
#include <utility>

namespace {

std::function<void()>& YieldHandler() {
    static std::function<void()> handler;
    return handler;
}

// An unset handler is skipped, since calling an empty std::function throws.
void Yield() {
    if (const std::function<void()>& handler = YieldHandler()) handler();
}

// The text is passed as an argument to a fixed format, so a percent sign in the description is not
// read as a conversion.
void LogLoadError(const char* description) {
    wxLogError(wxS("%s"), wxGetTranslation(wxString::FromUTF8("Erreur lord du chargement : ")) +
                              wxString::FromUTF8(description));
}

}  // namespace

// The built-in harness's place for this file; it checks nothing.
SELFTEST(OpenSave, Classes) { (void)result_; }

OpenSaveGame::OpenSaveGame(std::string fileName, Game game)
    : m_fileName(std::move(fileName)), m_game(std::move(game)) {}

OpenSaveGame::~OpenSaveGame() = default;

bool OpenSaveGame::SaveToFile() {
    if (SaveFileAtomically(m_fileName, ProjectFileWriter::Print(m_game))) return true;
    wxLogError(wxS("%s"), wxGetTranslation(wxString::FromUTF8(
                              "Impossible d'enregistrer le fichier. Vérifiez que le disque comporte assez "
                              "d'espace disque, ou qu'il n'est pas protégé en écriture")));
    return false;
}

Game OpenSaveGame::OpenFromFile() {
    LoadFile();
    return m_game;
}

bool OpenSaveGame::OpenFromFile(Game& out) {
    if (!LoadFile()) return false;
    out = std::exchange(m_game, Game());
    return true;
}

bool OpenSaveGame::LoadFile() {
    return Load([this](Game& game, std::string& error) { return ProjectFileReader::ReadFile(m_fileName, game, error); });
}

bool OpenSaveGame::OpenFromMemory(std::string_view bytes, Game& out) {
    if (!Load([bytes](Game& game, std::string& error) { return ProjectFileReader::Read(bytes, game, error); }))
        return false;
    out = std::exchange(m_game, Game());
    return true;
}

bool OpenSaveGame::Load(const std::function<bool(Game&, std::string&)>& read) {
    // Read into a fresh game so that a failed load leaves the object's game as it was given.
    Game game;
    // Reading leaves the window size alone when the file gives no readable one, so the fresh game
    // starts from the object's values and not from defaults.
    game.name = m_game.name;
    game.author = m_game.author;
    game.windowWidth = m_game.windowWidth;
    game.windowHeight = m_game.windowHeight;
    std::string error;
    m_lastLoadSucceeded = read(game, error);
    if (!m_lastLoadSucceeded) {
        LogLoadError(error.c_str());
        return false;
    }
    // Re-basing works on m_game, so the new game has to be in place first.
    m_game = std::move(game);
    if (m_game.portable) AdaptToPortable();
    return true;
}

void OpenSaveGame::AdaptToPortable() {
    // The folder of the project file as the path gives it; a bare file name means the current one.
    const size_t separator = m_fileName.find_last_of("/\\");
    // For "/home/a/game.xml" the prefix is "/home/a/"; for "/game.xml" the part before the
    // separator is empty and the prefix is "/".
    const std::string prefix = separator == std::string::npos ? std::string() : m_fileName.substr(0, separator) + "/";
    auto rebase = [&prefix](std::string& path) {
        if (path.empty()) return;
        path = RebasedInFolder(prefix, path);
    };

    for (std::string& file : m_game.imageFiles) {
        rebase(file);
        Yield();
    }
    for (Scene& scene : m_game.scenes) {
        for (Event& event : scene.events) ForEachSoundFile(event, rebase);
        Yield();
    }
}

void OpenSaveGame::SetYieldHandler(std::function<void()> handler) {
    YieldHandler() = std::move(handler);
}
