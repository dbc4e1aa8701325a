// Start-up: settings folder and store, first-start guide, example games, loading-progress line.

#include "AppTestSupport.h"
#include "GuiTestKit.h"
#include "ModalHook.h"
#include "app/EditorStartup.h"
#include "app/LoadingProgress.h"
#include "editor/dialogs/Demarrage.h"
#include "editor/events/EditorEvents.h"
#include "editor/objects/EditorImages.h"
#include "editor/objects/EditorObjets.h"
#include "editor/scene/EditorScene.h"
#include "model/ErrorReport.h"
#include "runtime/GameIG.h"
#include "runtime/SceneIG.h"
#include "textconv/TextConvert.h"

#include <wx/config.h>
#include <wx/stattext.h>
#include <wx/filename.h>
#include <wx/treectrl.h>

#include <sys/stat.h>

namespace {

const wxString kGuideKey = ToWx("Démarrage/Guide");

wxString GuideValue() {
    wxString value = wxS("<absent>");
    wxConfigBase::Get()->Read(kGuideKey, &value);
    return value;
}

std::string ExamplePath() { return wxFileName(wxS("Exemples/Balle.jov")).GetAbsolutePath().utf8_string(); }

}  // namespace

using StartupTest = AppTest;

TEST_F(StartupTest, SettingsFolderIsTheOwnersAlone) {
    struct stat info {};
    ASSERT_EQ(stat((home + "/.Orvella").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(UserSettingsDir().utf8_string(), home + "/.Orvella/");
}

TEST_F(StartupTest, GuideShownUnlessTheKeyIsExactlyFalse) {
    struct Case {
        const char* stored;   // nullptr: key absent
        bool shown;
    };
    const Case cases[] = {{nullptr, true}, {"false", false}, {"False", true}, {"true", true}, {"", true}};
    for (const Case& c : cases) {
        wxConfigBase* config = wxConfigBase::Get();
        config->DeleteEntry(kGuideKey);
        if (c.stored) config->Write(kGuideKey, wxString::FromUTF8(c.stored));
        Game start;
        if (c.shown) {
            wxTEST_DIALOG(RunFirstStartGuide(start), wxExpectDismissableModal<Demarrage>(0));
        } else {
            RunFirstStartGuide(start);   // the backstop hook fails the test if a dialog shows
        }
        EXPECT_EQ(GuideValue(), wxS("false")) << (c.stored ? c.stored : "<absent>");
        EXPECT_TRUE(dialogs.fileRequests.empty());
        EXPECT_TRUE(start.scenes.empty());
    }
}

TEST_F(StartupTest, GuideClosedByTheCloseBoxStillWritesFalse) {
    Game start;
    wxTEST_DIALOG(RunFirstStartGuide(start), wxExpectDismissableModal<Demarrage>(wxID_CANCEL));
    EXPECT_EQ(GuideValue(), wxS("false"));
    EXPECT_TRUE(dialogs.fileRequests.empty());
}

TEST_F(StartupTest, ExampleChosenFromTheGuideOpensWithItsImagesLoaded) {
    dialogs.files.push_back(ToWx(ExamplePath()));
    Game start;
    bool opened = false;
    wxTEST_DIALOG(opened = RunFirstStartGuide(start), wxExpectDismissableModal<Demarrage>(1));
    ASSERT_TRUE(opened);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].message, ToWx("Ouvrir un exemple"));
    EXPECT_EQ(dialogs.fileRequests[0].wildcard, wxS("Jeu Orvella (*.jov)|*.jov"));
    EXPECT_TRUE(wxFileName(dialogs.fileRequests[0].defaultDir).IsAbsolute());
    EXPECT_EQ(start.name, "Balle et étoiles");
    ASSERT_EQ(start.scenes.size(), 1u);
    EXPECT_EQ(GuideValue(), wxS("false"));

    // The frame built on the example shows it, pictures included, once its canvas is up.
    MakeFrame(start);
    const GameIG& images = *Probe().Canvas().previewGame;
    ASSERT_EQ(images.images.size(), 3u);
    for (const ImagePtr& image : images.images) {
        ASSERT_TRUE(image);
        EXPECT_EQ(image->pixels.getSize().x, 32u);
    }
    // Every placement names an object of the scene: all of them are live in the preview.
    EXPECT_EQ(Probe().Canvas().previewScene->objects.size(), Probe().EditedGame().scenes[0].positions.size());
    // The example shows at once as if opened from the file menu: its name, its image bank, its
    // first scene's objects; the title keeps "Nouveau jeu", as the example has no file of its own
    // to save into.
    EXPECT_EQ(Probe().GameNameText()->GetLabel(), ToWx("Balle et étoiles"));
    EXPECT_EQ(frame->GetTitle(), ToWx("Orvella - Nouveau jeu"));
    EXPECT_EQ(Probe().ImagesEditor()->GetTree()->GetCount(), 1u + 3u) << "the root and three images";
    EXPECT_GT(Probe().ObjectsEditor()->GetTree()->GetCount(), 1u);
    // The sheet was filled once its pane had its size: the columns share the panel's width.
    const EditorEvents& events = *Probe().EventsEditor();
    EXPECT_EQ(events.GetGrid()->GetNumberRows(), static_cast<int>(start.scenes[0].events.size()) + 1);
    EXPECT_EQ(events.GetGrid()->GetColSize(0), EditorEvents::ColumnWidth(events.GetSize().x));
}

TEST_F(StartupTest, EmptyStartGameKeepsTheFreshFrameLabels) {
    MakeFrame(Game());
    EXPECT_EQ(Probe().GameNameText()->GetLabel(), wxS("Sans Nom"));
    EXPECT_EQ(Probe().ImagesEditor()->GetTree()->GetCount(), 1u);
}

TEST_F(StartupTest, ExampleDialogCancelledLeavesTheStartGameEmpty) {
    Game start;
    wxTEST_DIALOG(RunFirstStartGuide(start), wxExpectDismissableModal<Demarrage>(1));
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_TRUE(start.scenes.empty());
    EXPECT_EQ(GuideValue(), wxS("false"));
}

TEST_F(StartupTest, LoadingProgressGoesToTheStatusLogUnchanged) {
    ShowLoadingProgressLine("image 100%d", 100.f / 3);
    ASSERT_FALSE(guikit::Logged().empty());
    EXPECT_EQ(guikit::Logged().back().level, wxLOG_Status);
    EXPECT_EQ(guikit::Logged().back().text, "Chargement : image 100%d ( 33.3333 % )");
}
