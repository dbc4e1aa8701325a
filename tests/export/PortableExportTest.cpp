#include "export/Portable.h"
#include "model/Game.h"
#include "model/OpenSaveGame.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class Folder {
public:
    Folder() {
        m_path = wxFileName::CreateTempFileName(wxS("orvella-f2")).utf8_string();
        wxRemoveFile(wxString::FromUTF8(m_path));
        wxMkdir(wxString::FromUTF8(m_path));
    }
    ~Folder() { wxFileName::Rmdir(wxString::FromUTF8(m_path), wxPATH_RMDIR_RECURSIVE); }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

class Errors : public wxLog {
public:
    Errors() { m_previous = wxLog::SetActiveTarget(this); }
    ~Errors() override { wxLog::SetActiveTarget(m_previous); }
    std::vector<std::string> texts;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
        if (level == wxLOG_Error)
            texts.push_back(msg.utf8_string());
    }

private:
    wxLog* m_previous;
};

Event PlaySound(const std::string& file) {
    Event event;
    event.actionCodes = {"PlaySound", "MettreX"};
    event.actionLocal = {false, false};
    event.actionParameters = {{file, "100"}, {"a", "=", "3"}};
    return event;
}

}  // namespace

TEST(PortableExport, BareNames) {
    EXPECT_EQ(Portable::BareFileName("/a/b/c.png"), "c.png");
    EXPECT_EQ(Portable::BareFileName("C:\\jeu\\son.wav"), "son.wav");
    EXPECT_EQ(Portable::BareFileName("plain.ogg"), "plain.ogg");
    EXPECT_EQ(Portable::BareFileName("dir/"), "");
}

TEST(PortableExport, CopiesResourcesAndWritesAPortableProjectLeavingTheGameAlone) {
    Folder sources, target, other;
    Write(sources / "fond.png", "PNG1");
    Write(other / "fond.png", "PNG2");   // same bare name, another file: it gets a name of its own
    Write(sources / "tir.wav", "WAV");
    Game game;
    game.name = "Jeu é";
    game.imageFiles = {sources / "fond.png", other / "fond.png", sources / "absent.png"};
    game.imageNames = {"a", "b", "c"};
    Scene scene;
    scene.events = {PlaySound(sources / "tir.wav")};
    game.scenes = {scene};
    const Game before = game;

    Errors errors;
    std::vector<int> progress;
    EXPECT_TRUE(Portable::ExportTo(game, target.path(), [&](int p) { progress.push_back(p); }));

    EXPECT_EQ(Read(target / "fond.png"), "PNG1");
    EXPECT_EQ(Read(target / "fond_2.png"), "PNG2");
    EXPECT_EQ(Read(target / "tir.wav"), "WAV");
    ASSERT_EQ(errors.texts.size(), 1u);
    EXPECT_EQ(errors.texts[0], "Erreur lors de la copie de" + (sources / "absent.png") + "\n. Des fichiers risquent de manquer.");
    const std::string project = Read(target / "Jeu.jov");
    EXPECT_NE(project.find("fond.png"), std::string::npos);
    EXPECT_NE(project.find("absent.png"), std::string::npos);   // named by its bare name all the same
    EXPECT_EQ(project.find(sources.path()), std::string::npos);
    EXPECT_NE(project.find("<Portable value=\"true\""), std::string::npos);
    EXPECT_EQ((std::vector<int>{0, 11, 22, 33, 100}), progress);

    EXPECT_EQ(game.imageFiles, before.imageFiles);   // the edited game keeps its paths
    EXPECT_FALSE(game.portable);
    EXPECT_EQ(game.scenes[0].events[0].actionParameters, before.scenes[0].events[0].actionParameters);
}

TEST(PortableExport, AFileThatCannotBeWrittenIsNotAnnouncedAsWritten) {
    Errors errors;
    Game game;
    bool finished = false;
    EXPECT_FALSE(Portable::ExportTo(game, "/nonexistent-orvella-folder", [&](int p) { finished |= p == 100; }));
    EXPECT_FALSE(finished);
    EXPECT_EQ(errors.texts.size(), 1u);
}

TEST(PortableExport, RoundTripsThroughTheReader) {
    Folder sources, target;
    Write(sources / "fond.png", "PNG");
    Write(target / "fond.png", "L'ORIGINAL");   // a file of the user's, not part of this game
    Write(sources / "tir.wav", "WAV");
    Game game;
    game.name = "Aller-retour";
    game.imageFiles = {sources / "fond.png"};
    game.imageNames = {"Fond"};
    Scene scene;
    scene.events = {PlaySound(sources / "tir.wav")};
    game.scenes = {scene};
    Errors errors;
    ASSERT_TRUE(Portable::ExportTo(game, target.path(), [](int) {}));

    Game opened;
    ASSERT_TRUE(OpenSaveGame(target / "Jeu.jov", Game()).OpenFromFile(opened));
    EXPECT_TRUE(opened.portable);
    EXPECT_EQ(opened.name, "Aller-retour");
    EXPECT_EQ(opened.imageFiles, std::vector<std::string>{target / "fond.png"});
    EXPECT_EQ(opened.scenes.at(0).events.at(0).actionParameters.at(0).at(0), target / "tir.wav");
    EXPECT_EQ(Read(target / "fond.png"), "PNG");   // not a source: overwritten as any earlier export
    EXPECT_TRUE(errors.texts.empty());
}

TEST(PortableExport, ExportingIntoTheFolderOfTheOriginalsKeepsThem) {
    Folder target, elsewhere;
    Write(target / "fond.png", "ORIGINAL");
    Write(elsewhere / "fond.png", "AUTRE");
    Game game;
    game.imageFiles = {elsewhere / "fond.png", target / "fond.png"};
    game.imageNames = {"a", "b"};
    Errors errors;
    ASSERT_TRUE(Portable::ExportTo(game, target.path(), [](int) {}));
    EXPECT_EQ(Read(target / "fond.png"), "ORIGINAL");
    EXPECT_EQ(Read(target / "fond_2.png"), "AUTRE");
    Game opened;
    ASSERT_TRUE(OpenSaveGame(target / "Jeu.jov", Game()).OpenFromFile(opened));
    EXPECT_EQ(opened.imageFiles, (std::vector<std::string>{target / "fond_2.png", target / "fond.png"}));
}
