/*
 * Drives the Portable, Compilation and ConvertTQX dialogs through their buttons and checks what
 * reaches the disk, the labels, the gauge and the log. Controls are found by their ID names, so
 * renaming one in a dialog breaks these tests. File, folder and yes/no dialogs are replaced by
 * FakeDialogs, whose replies must be queued before the click that needs them. RecordingLinks does
 * the same for folders that would be opened. The log is shared between steps, so it is cleared
 * before each click whose messages are checked.
 */
#include "editor/dialogs/Compilation.h"
#include "editor/dialogs/ConvertTQX.h"
#include "editor/dialogs/Portable.h"
#include "gamedata/DataPassPhrase.h"
#include "model/Game.h"
#include "tests/compiler/ExportTestSupport.h"
#include "tests/editor/common/EditorTestHelpers.h"
#include "tests/editor/common/KeyDriving.h"

#include "GuiTestKit.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/gauge.h>

#include <filesystem>

#include <sys/stat.h>

using edtest::Click;
using edtest::Find;

TEST(ExportDialogs, TitlesAndFermer) {
    GUIKIT_REQUIRE_DISPLAY();
    Game game;
    Portable portable(nullptr, &game);
    Compilation compilation(nullptr, &game);
    ConvertTQX convert(nullptr, &game);
    EXPECT_EQ(portable.GetTitle().utf8_string(), "Enregistrer le jeu en version portable");
    EXPECT_EQ(compilation.GetTitle().utf8_string(), "Compilation du jeu");
    EXPECT_EQ(convert.GetTitle().utf8_string(), "Convertir un jeu TQX 3.1.60 vers Orvella");
    Click(&portable, "ID_BUTTON2");
    Click(&compilation, "ID_BUTTON2");
    Click(&convert, "ID_BUTTON4");
    for (wxDialog* dialog : {static_cast<wxDialog*>(&portable), static_cast<wxDialog*>(&compilation),
                             static_cast<wxDialog*>(&convert)})
        EXPECT_EQ(dialog->GetReturnCode(), 0) << dialog->GetTitle().utf8_string();
    // Both action buttons answer from the start, even with nothing compiled; the compilation test
    // below shows what the second one does then.
    EXPECT_TRUE(Find(&compilation, "ID_BUTTON1")->IsEnabled());
    EXPECT_TRUE(Find(&compilation, "ID_BUTTON3")->IsEnabled());
    // The conversion is built: "Lancer la conversion" answers.
    EXPECT_TRUE(Find(&convert, "ID_BUTTON2")->IsEnabled());
}

TEST(ExportDialogs, PortableSavesIntoTheChosenFolder) {
    GUIKIT_REQUIRE_DISPLAY();
    // Replies are taken from queues such as dirs, files and answers. An empty queue acts like the
    // user cancelling, which the first click below relies on.
    edtest::FakeDialogs dialogs;
    Game game;
    Portable portable(nullptr, &game);
    guikit::ClearLog();
    Click(&portable, "ID_BUTTON1");   // folder dialog cancelled: nothing at all
    EXPECT_EQ(dialogs.dirMessages, std::vector<std::string>{"Choisissez le répertoire où sera rassemblé le jeu"});
    EXPECT_TRUE(guikit::Logged().empty());

    // CreateTempFileName reserves a unique name by creating a file, which has to go before a
    // folder can take that name.
    wxString folder = wxFileName::CreateTempFileName(wxS("orvella-f2"));
    wxRemoveFile(folder);
    wxMkdir(folder);
    dialogs.dirs.push_back(folder);
    Click(&portable, "ID_BUTTON1");
    EXPECT_TRUE(wxFileExists(folder + wxS("/Jeu.jov")));
    EXPECT_TRUE(guikit::WasLogged("Le jeu est disponible dans le répertoire choisi sous le nom de Jeu.jov ."));
    EXPECT_EQ(Find<wxGauge>(&portable, "ID_GAUGE1")->GetValue(), 100);
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}

TEST(ExportDialogs, PortableAsksBeforeReplacingAFileOfTheChosenFolder) {
    GUIKIT_REQUIRE_DISPLAY();
    edtest::FakeDialogs dialogs;
    TempFolder sources, folder;
    // The .txt name holds picture bytes because the export goes by content: a file that is no
    // picture would be left out, and there would be nothing to replace.
    WriteBytes(sources / "notes.txt", PictureBytes("image"));
    WriteBytes(folder / "notes.txt", "les notes de l'utilisateur");
    Game game;
    game.imageFiles = {sources / "notes.txt"};
    game.imageNames = {"Notes"};
    Portable portable(nullptr, &game);

    guikit::ClearLog();
    dialogs.dirs.push_back(wxString::FromUTF8(folder.Path()));
    dialogs.answers.push_back(wxNO);
    Click(&portable, "ID_BUTTON1");
    // Comparing the whole list also proves that a single question was asked. Jeu.jov is not in it,
    // as the folder holds no such file yet.
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{Portable::ReplaceQuestion({"notes.txt"}).utf8_string()});
    // A refusal comes before any writing, so not even the project file appears, and no message is
    // logged.
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"notes.txt"});
    EXPECT_EQ(ReadWholeFile(folder / "notes.txt"), "les notes de l'utilisateur");
    EXPECT_TRUE(guikit::Logged().empty());

    // The refused run left the folder as it was, so the same question comes up again and this time
    // gets a yes.
    dialogs.dirs.push_back(wxString::FromUTF8(folder.Path()));
    dialogs.answers.push_back(wxYES);
    Click(&portable, "ID_BUTTON1");
    EXPECT_EQ(ReadWholeFile(folder / "notes.txt"), PictureBytes("image"));
    EXPECT_TRUE(guikit::WasLogged("Le jeu est disponible dans le répertoire choisi sous le nom de Jeu.jov ."));
}

// The export's yields disable every window, which once took the keyboard from the dialog for
// good: Escape did nothing afterwards. The focus comes back to "Enregistrer".
TEST(ExportDialogs, PortableKeepsTheKeyboardAfterAnExport) {
    GUIKIT_REQUIRE_DISPLAY();
    edtest::FakeDialogs dialogs;
    TempFolder folder;
    dialogs.dirs.push_back(wxString::FromUTF8(folder.Path()));
    Game game;
    Portable portable(nullptr, &game);
    // A value that no button or key of the dialog gives. Without it a return code left over from
    // construction could pass for a real closing.
    constexpr int kStillOpen = -77;
    portable.SetReturnCode(kStillOpen);
    portable.Show();
    wxWindow* save = Find(&portable, "ID_BUTTON1");
    save->SetFocus();
    // Focus arrives through window system events, so it has to be waited for. If it never reached
    // the button, the check after the export would prove nothing, hence the ASSERT.
    ASSERT_TRUE(guikit::PumpUntil([&] { return keys::HoldsFocus(&portable, save); }));
    Click(&portable, "ID_BUTTON1");
    // Lets the focus changes caused by the export settle before the focus is looked at.
    guikit::Pump();
    ASSERT_TRUE(std::filesystem::exists(folder / "Jeu.jov"));
    EXPECT_TRUE(keys::HoldsFocus(&portable, save));
    keys::Press(save, WXK_ESCAPE);   // where the window system now sends it
    // Escape ends with wxID_CANCEL, whereas the dialog's own closing button gives 0, so the two
    // ways out can be told apart.
    EXPECT_EQ(portable.GetReturnCode(), wxID_CANCEL);
    portable.Hide();
}

TEST(ExportDialogs, ConvertRemembersTheChosenFileOnly) {
    GUIKIT_REQUIRE_DISPLAY();
    edtest::FakeDialogs dialogs;
    Game game;
    ConvertTQX convert(nullptr, &game);
    // The test creates no such file: choosing one must only put its bare name on the label,
    // without opening it or touching the game.
    dialogs.files.push_back(wxS("/tmp/jeu.tqx"));
    Click(&convert, "ID_BUTTON1");
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].wildcard, wxS("*.tqx"));
    EXPECT_EQ(dialogs.fileRequests[0].message.utf8_string(), "Choisissez un jeu créé avec Tessaquill 3.1.60");
    EXPECT_EQ(edtest::Label(&convert, "ID_STATICTEXT2"), "jeu.tqx");   // named, not yet read
    EXPECT_TRUE(game.scenes.empty());
}

TEST(ExportDialogs, CompilationFillsCompilAndSaysSoOnItsLabels) {
    GUIKIT_REQUIRE_DISPLAY();
    TempFolder work, program;
    // The program folder supplies the Start file and the pass phrase, the work folder the game's
    // picture. Compilation must bring them together in work/Compil.
    WriteBytes(program / "Start", "#!/bin/sh\n");
    chmod((program / "Start").c_str(), 0755);
    // The phrase is looked up again in Compil further down, which shows that the compiled game
    // gets the phrase of the program folder and not one of its own.
    ASSERT_TRUE(WriteDataPassPhrase(program.Path(), "Dialog0Test1Phrase23"));
    WriteBytes(work / "fond.png", PictureBytes("fond"));
    Game game;
    game.imageFiles = {work / "fond.png"};
    game.imageNames = {"Fond"};
    Compilation compilation(nullptr, &game);
    compilation.SetFolders({work.Path(), program.Path()});
    edtest::RecordingLinks links;

    guikit::ClearLog();
    Click(&compilation, "ID_BUTTON3");   // nothing compiled yet: said, not opened
    EXPECT_TRUE(links.paths.empty());
    EXPECT_TRUE(guikit::WasLogged("Le dossier du jeu compilé n'existe pas encore :\nlancez d'abord la compilation."));

    guikit::ClearLog();
    Click(&compilation, "ID_BUTTON1");
    // A successful run logs nothing; its outcome shows on the two labels and the gauge only.
    EXPECT_TRUE(guikit::Logged().empty());
    EXPECT_EQ(edtest::Label(&compilation, "ID_STATICTEXT3"), "Compilation terminée");
    EXPECT_EQ(edtest::Label(&compilation, "ID_STATICTEXT2"), "");
    EXPECT_EQ(Find<wxGauge>(&compilation, "ID_GAUGE1")->GetValue(), 100);
    EXPECT_EQ(ReadWholeFile(work / "Compil/fond.png"), PictureBytes("fond"));
    EXPECT_EQ(StoredDataPassPhrase(work / "Compil"), "Dialog0Test1Phrase23");
    EXPECT_TRUE(std::filesystem::exists(work / "Compil/gam.eov"));
    EXPECT_TRUE(std::filesystem::exists(work / "Compil/Start"));

    Click(&compilation, "ID_BUTTON3");
    // With Compil now in place, the button that only logged a message before opens the folder. The
    // list holds one entry, so the earlier click added none.
    EXPECT_EQ(links.paths, std::vector<std::string>{work / "Compil"});

    // A working file the writer may not replace: the step stops and says so.
    chmod((work / "compil.jov").c_str(), 0444);
    // The output of the first run is kept for comparison: a failed second run must leave the
    // previous gam.eov byte for byte as it was.
    const std::string before = ReadWholeFile(work / "Compil/gam.eov");
    guikit::ClearLog();
    Click(&compilation, "ID_BUTTON1");
    EXPECT_EQ(edtest::Label(&compilation, "ID_STATICTEXT3"), "La compilation a échoué");
    EXPECT_EQ(edtest::Label(&compilation, "ID_STATICTEXT2"), "( Voir le message d'erreur )");
    EXPECT_EQ(ReadWholeFile(work / "Compil/gam.eov"), before);
    // Other records may be logged as well; it is enough that one of error level names the file
    // that could not be written.
    bool stopped = false;
    for (const guikit::LogRecord& record : guikit::Logged())
        stopped |= record.level == wxLOG_Error && record.text.find("compil.jov") != std::string::npos;
    EXPECT_TRUE(stopped);
}
