// New, open, save, save as, close: the game, its path, the title and the question on unsaved changes.

#include "AppTestSupport.h"
#include "GuiTestKit.h"
#include "ModalHook.h"
#include "app/FrameIds.h"
#include "editor/objects/EditorObjets.h"
#include "editor/scene/EditorScene.h"
#include "textconv/TextConvert.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Runs the editor's file commands against a frame and checks what the game, title, path, recent
// list and disk hold afterwards. Tests build the frame with MakeFrame, queue what the dialogs will
// answer in `dialogs.answers` and `dialogs.files`, run a command, and read the outcome through
// Probe(). Answers have to be queued first, because a file dialog that finds none counts as
// cancelled. The question on unsaved changes is answered by wxTEST_DIALOG instead. ReadFile and
// WriteFile move raw bytes, so a test can search saved XML or plant an old or broken file.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The unnamed stream dies at the end of the statement, which flushes and closes the file before
// the editor opens it.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

using FileCommandsTest = AppTest;

// The objects editor and the canvas hold pointers to the edited game, so opening a file and New
// must both replace its contents in place. The address is taken before either runs and compared
// after both.
TEST_F(FileCommandsTest, GameNeverMovesAndStartsUntitledOnTheFirstScene) {
    MakeFrame(GameWithScenes({"A", "B"}));
    const Game* address = &Probe().EditedGame();
    EXPECT_EQ(frame->GetTitle(), wxS("Orvella - Nouveau jeu"));
    EXPECT_EQ(Probe().SceneIndex(), 0);
    EXPECT_FALSE(Probe().SceneZoomedOut());
    // The false argument counts only the direct children of the root: one item per scene, so 2 for
    // "A" and "B".
    EXPECT_EQ(Probe().SceneTree()->GetChildrenCount(Probe().SceneTree()->GetRootItem(), false), 2u);

    const std::string path = TempPath("a.jov");
    ASSERT_TRUE(WriteProject(path, GameWithScenes({"X"})));
    ASSERT_TRUE(Probe().OpenFile(path));
    dialogs.answers.push_back(wxYES);
    Command(kIdMenuNew);
    EXPECT_EQ(&Probe().EditedGame(), address);
    EXPECT_EQ(Probe().ObjectsEditor()->game, address);
    EXPECT_EQ(Probe().Canvas().game, address);
}

TEST_F(FileCommandsTest, NewGameAnsweredNoKeepsEverythingYesStartsAfresh) {
    MakeFrame(GameWithScenes({"A", "B", "C"}));
    // Any index but the starting 0 would do: it lets the check after New tell a kept index from a
    // reset one.
    Probe().SetSceneIndex(2);
    dialogs.answers.push_back(wxNO);
    Command(kIdMenuNew);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "Attention !\nToute modification non enregistrée sera perdue.\n\nCréer un nouveau jeu ?");
    EXPECT_EQ(Probe().EditedGame().scenes.size(), 3u);

    dialogs.answers.push_back(wxYES);
    Command(kIdMenuNew);
    // The scene list is now empty while the scene index is still 2, so code that uses the index
    // after New can't assume that it names a scene.
    EXPECT_TRUE(Probe().EditedGame().scenes.empty());
    EXPECT_EQ(frame->GetTitle(), wxS("Orvella - Nouveau jeu"));
    EXPECT_TRUE(Probe().FileName().empty());
    EXPECT_EQ(Probe().SceneIndex(), 2);   // kept: the file commands never move it
    EXPECT_FALSE(Probe().HasUnsavedChanges());
}

TEST_F(FileCommandsTest, OpenTakesTheFileAndShowsIt) {
    MakeFrame();
    Game saved = GameWithScenes({"Début", "Fin"});
    saved.name = "Mon jeu";
    // wx labels treat an ampersand as a mnemonic mark, so this name shows that the title and the
    // recent entry carry the path unchanged.
    const std::string path = TempPath("jeu & co.jov");
    ASSERT_TRUE(WriteProject(path, saved));

    dialogs.files.push_back(ToWx(path));
    Command(kIdMenuOpen);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].message, ToWx("Choisissez le jeu à ouvrir"));
    EXPECT_EQ(dialogs.fileRequests[0].wildcard, wxS("*.jov"));
    EXPECT_EQ(Probe().FileName(), path);
    EXPECT_EQ(frame->GetTitle(), ToWx("Orvella - " + path));
    EXPECT_EQ(Probe().EditedGame().name, "Mon jeu");
    ASSERT_EQ(Probe().EditedGame().scenes.size(), 2u);
    EXPECT_EQ(Probe().SceneTree()->GetChildrenCount(Probe().SceneTree()->GetRootItem(), false), 2u);
    EXPECT_EQ(Probe().GameNameText()->GetLabel(), wxS("Mon jeu"));
    EXPECT_EQ(Probe().RecentFiles().GetEntry(0), ToWx(path));
    wxString stored;
    // The frame is still open here, so the recent list must reach the config during the open
    // itself, not at closing.
    wxConfigBase::Get()->Read(wxS("/Recent/0"), &stored);
    EXPECT_EQ(stored, ToWx(path));
    EXPECT_FALSE(Probe().HasUnsavedChanges());
}

TEST_F(FileCommandsTest, FailedOpenChangesNothing) {
    MakeFrame(GameWithScenes({"Gardée"}));
    // A good file is opened first so that there is a path, a title, a recent entry and a scene for
    // a failed open to damage.
    const std::string good = TempPath("bon.jov");
    ASSERT_TRUE(WriteProject(good, GameWithScenes({"Gardée"})));
    ASSERT_TRUE(Probe().OpenFile(good));
    const std::string broken = TempPath("casse.jov");
    // The text stops inside the Nom tag, so it is not well-formed XML.
    WriteFile(broken, "<?xml version=\"1.0\"?><Game><Info><Nom value=\"x\"");
    struct Case {
        std::string path;
        const char* what;
    };
    // The three cases fail at different points: the missing file can't be opened, the broken one
    // can't be parsed, and Linux lets a folder be opened for reading but fails the read.
    const Case cases[] = {{TempPath("absent.jov"), "missing"}, {broken, "broken"}, {home, "a folder"}};
    for (const Case& c : cases) {
        // Cleared on each round, so that a message found below belongs to this case and not to an
        // earlier one.
        guikit::ClearLog();
        EXPECT_FALSE(Probe().OpenFile(c.path)) << c.what;
        EXPECT_FALSE(guikit::Logged().empty()) << c.what << ": the reader says why";
        EXPECT_EQ(Probe().FileName(), good) << c.what;
        EXPECT_EQ(frame->GetTitle(), ToWx("Orvella - " + good)) << c.what;
        EXPECT_EQ(Probe().RecentFiles().GetCount(), 1) << c.what;
        ASSERT_EQ(Probe().EditedGame().scenes.size(), 1u) << c.what;
        EXPECT_EQ(Probe().EditedGame().scenes[0].name, "Gardée") << c.what;
    }
    // The next save still goes to the file the game came from.
    Probe().EditedGame().name = "Sauvegarde";
    EXPECT_TRUE(Probe().Save());
    EXPECT_FALSE(std::filesystem::exists(TempPath("absent.jov")));
    EXPECT_NE(ReadFile(good).find("Sauvegarde"), std::string::npos);
}

TEST_F(FileCommandsTest, OpenReadsIntoAFreshGameNotTheEditedOne) {
    // The file below gives neither a width nor an author. Read into the edited game, it would
    // leave 1234 and the old author in place; read into a fresh one, it gives the defaults, 800
    // and an empty author.
    Game edited;
    edited.windowWidth = 1234;
    edited.author = "Quelqu'un";
    MakeFrame(edited);
    const std::string path = TempPath("court.jov");
    WriteFile(path,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Game><OVVersion Major=\"1\" Minor=\"0\" Build=\"850\" "
              "Revision=\"4202\"/><Info><Nom value=\"Court\"/></Info><Images/><DossierImages/><Scenes/></Game>");
    ASSERT_TRUE(Probe().OpenFile(path));
    EXPECT_EQ(Probe().EditedGame().name, "Court");
    EXPECT_EQ(Probe().EditedGame().windowWidth, 800);
    EXPECT_EQ(Probe().EditedGame().author, "");
}

TEST_F(FileCommandsTest, SaveWithoutAPathAsksForOneThatMayBeReplaced) {
    MakeFrame(GameWithScenes({"S"}));
    const std::string path = TempPath("nouveau.jov");
    // The target exists beforehand, so the save has something to replace.
    WriteFile(path, "ancien contenu");
    dialogs.files.push_back(ToWx(path));
    Command(kIdMenuSave);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileDialogRequest& request = dialogs.fileRequests[0];
    EXPECT_EQ(request.message, ToWx("Choisissez le nom et le répertoire du jeu à enregistrer"));
    // The queued answer stands in for the real dialog, so the question on replacing a file can
    // only be checked through the style flags requested.
    EXPECT_TRUE(request.style & wxFD_SAVE);
    EXPECT_TRUE(request.style & wxFD_OVERWRITE_PROMPT) << "the dialog asks before replacing a file";
    EXPECT_EQ(Probe().FileName(), path);
    EXPECT_EQ(frame->GetTitle(), ToWx("Orvella - " + path));
    EXPECT_NE(ReadFile(path).find("<Game>"), std::string::npos);
    EXPECT_EQ(Probe().RecentFiles().GetCount(), 0) << "saving does not touch the recent files";

    // A second save writes to the same path without asking.
    Probe().EditedGame().scenes[0].name = "T";
    Command(kIdMenuSave);
    // Still 1, the request of the first save: the second one opened no dialog.
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);
    // The quotes are part of the search, so a capital T elsewhere in the XML doesn't count as the
    // scene's new name.
    EXPECT_NE(ReadFile(path).find("\"T\""), std::string::npos);
    EXPECT_FALSE(Probe().HasUnsavedChanges());
}

TEST_F(FileCommandsTest, SaveAsCancelledOrFailedKeepsPathAndTitle) {
    MakeFrame(GameWithScenes({"S"}));
    const std::string first = TempPath("premier.jov");
    dialogs.files.push_back(ToWx(first));
    Command(kIdMenuSaveAs);
    ASSERT_EQ(Probe().FileName(), first);

    Command(kIdMenuSaveAs);   // cancelled: no answer queued
    EXPECT_EQ(Probe().FileName(), first);

    guikit::ClearLog();
    // The folders in this path don't exist, so the dialog succeeds and the write fails. The new
    // path may be taken over only once the write has worked; otherwise the next plain save would
    // go to a place that can't be written.
    dialogs.files.push_back(ToWx(TempPath("pas/de/dossier.jov")));
    Command(kIdMenuSaveAs);
    EXPECT_TRUE(guikit::WasLogged("L'enregistrement a échoué"));
    EXPECT_EQ(Probe().FileName(), first);
    EXPECT_EQ(frame->GetTitle(), ToWx("Orvella - " + first));
}

TEST_F(FileCommandsTest, SaveAcceleratorsAreDistinct) {
    MakeFrame();
    wxMenuBar* bar = frame->GetMenuBar();
    struct Case {
        int id;
        int flags;
        int key;
    };
    // Save and Save as share the S key and differ only by Shift, so the flags are compared exactly
    // rather than tested for Ctrl alone.
    const Case cases[] = {
        {kIdMenuSave, wxACCEL_CTRL, 'S'},
        {kIdMenuSaveAs, wxACCEL_CTRL | wxACCEL_SHIFT, 'S'},
        {kIdMenuNew, wxACCEL_CTRL, 'N'},
        {kIdMenuHelp, wxACCEL_NORMAL, WXK_F1},
    };
    for (const Case& c : cases) {
        // GetAccel returns a new entry that the caller owns, hence the delete at the end of the
        // round.
        wxAcceleratorEntry* accel = bar->FindItem(c.id)->GetAccel();
        ASSERT_NE(accel, nullptr) << c.id;
        EXPECT_EQ(accel->GetFlags(), c.flags) << c.id;
        EXPECT_EQ(accel->GetKeyCode(), c.key) << c.id;
        delete accel;
    }
}

TEST_F(FileCommandsTest, ClosingAsksAboutUnsavedChanges) {
    MakeFrame();
    Probe().EditedGame().scenes.emplace_back();   // an unsaved change

    // Annuler: the frame stays.
    bool closed = true;
    // Close returns false when the frame vetoes it. `closed` starts as true, so only the call can
    // make this check pass.
    wxTEST_DIALOG(closed = frame->Close(), wxExpectModal<wxMessageDialog>(wxID_CANCEL));
    EXPECT_FALSE(closed);
    // wx destroys a closed frame later, from a pending list, so a refused close must also leave
    // the frame off that list.
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame));

    // Oui, then the path dialog cancelled: nothing was saved, the frame stays.
    wxTEST_DIALOG(closed = frame->Close(), wxExpectModal<wxMessageDialog>(wxID_YES));
    EXPECT_FALSE(closed);
    // One request shows that Oui did reach the path dialog. A save that doesn't happen has to stop
    // the close, or the changes would be lost.
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);

    // Oui with a path: saved, then closed, and the pane layout kept.
    const std::string path = TempPath("sauve.jov");
    dialogs.files.push_back(ToWx(path));
    wxTEST_DIALOG(closed = frame->Close(), wxExpectModal<wxMessageDialog>(wxID_YES));
    EXPECT_TRUE(closed);
    EXPECT_NE(ReadFile(path).find("<Scene"), std::string::npos);
    // wxAUI stores a layout as text with a name= field for each pane, so finding one shows that a
    // real layout was written.
    wxString layout;
    wxConfigBase::Get()->Read(wxS("/Workspace/Actuel"), &layout);
    EXPECT_TRUE(layout.Contains(wxS("name=EBI")));
}

TEST_F(FileCommandsTest, ClosingWithoutChangesOrAnsweringNonAsksNothingMore) {
    MakeFrame();
    EXPECT_TRUE(frame->Close());   // nothing changed: no question (the backstop would fail)
    // The first frame has been closed, so the second half needs a new one.
    MakeFrame();
    Probe().EditedGame().name = "changé";
    bool closed = false;
    wxTEST_DIALOG(closed = frame->Close(), wxExpectModal<wxMessageDialog>(wxID_NO));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(dialogs.fileRequests.empty());
}

TEST_F(FileCommandsTest, OpeningAnotherGameAsksAboutUnsavedChanges) {
    MakeFrame();
    Probe().EditedGame().name = "changé";
    const std::string path = TempPath("autre.jov");
    ASSERT_TRUE(WriteProject(path, GameWithScenes({"Autre"})));
    // Queued once for both attempts: the cancelled one stops before the file dialog and leaves the
    // path for the second.
    dialogs.files.push_back(ToWx(path));
    wxTEST_DIALOG(Command(kIdMenuOpen), wxExpectModal<wxMessageDialog>(wxID_CANCEL));
    EXPECT_TRUE(dialogs.fileRequests.empty()) << "cancelled before the file dialog";
    EXPECT_EQ(Probe().EditedGame().name, "changé");

    wxTEST_DIALOG(Command(kIdMenuOpen), wxExpectModal<wxMessageDialog>(wxID_NO));
    // Answering Non drops the edited game without saving and goes on to the file dialog, which
    // takes the queued path.
    ASSERT_EQ(Probe().EditedGame().scenes.size(), 1u);
    EXPECT_EQ(Probe().EditedGame().scenes[0].name, "Autre");
}
