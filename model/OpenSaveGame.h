#pragma once

#include "model/Game.h"

#include <functional>
#include <string>
#include <string_view>

// The project file's writer and reader, built on the stack for one operation with a file name and
// a copy of the game.
class OpenSaveGame {
public:
    OpenSaveGame(std::string fileName, Game game);
    virtual ~OpenSaveGame();

    // Writes the game as a project file at the file name, atomically: on failure the previous file
    // is untouched, the error "Impossible d'enregistrer le fichier..." is logged and the result is
    // false. The file is Windows-1252 under the declaration "ISO-8859-1", or UTF-8 under "UTF-8"
    // when some text holds a character that code page lacks. The object's game is not changed.
    bool SaveToFile();

    // Reads the file into the object's game and returns a copy of it. On a load failure the error
    // "Erreur lord du chargement : " + a description is logged and the game comes back as it was
    // given; LastLoadSucceeded() tells the two cases apart.
    Game OpenFromFile();
    // The same, for callers that must refuse a failed load: true when the file was read, and `out`
    // then receives the game (moved out of this object, whose own game is left empty). On failure
    // `out` is unchanged.
    bool OpenFromFile(Game& out);
    // Reads `bytes` as the content of the file named at construction (the name still serves to
    // re-base a portable game). Same results as OpenFromFile(Game&).
    bool OpenFromMemory(std::string_view bytes, Game& out);
    // Whether the last OpenFromFile or OpenFromMemory read the file; false before any.
    bool LastLoadSucceeded() const { return m_lastLoadSucceeded; }

    // Re-bases a portable game's image files and the sound and music files of its actions on the
    // folder of the file name: each entry is reduced to its bare file name first, so paths never
    // grow at each reopening and a received project cannot name files outside its folder; empty
    // entries stay empty. Called by the reader when the file marks the game portable.
    void AdaptToPortable();

    // Called after each image and each scene that AdaptToPortable re-bases, so the application can
    // let its event loop breathe. Does nothing until the application sets one; null resets it.
    static void SetYieldHandler(std::function<void()> handler);

    const Game& GetGame() const { return m_game; }

private:
    bool LoadFile();
    // Runs `read` on a fresh game and, when it succeeds, makes that the object's game.
    bool Load(const std::function<bool(Game&, std::string&)>& read);

    std::string m_fileName;
    Game m_game;
    bool m_lastLoadSucceeded = false;
};
