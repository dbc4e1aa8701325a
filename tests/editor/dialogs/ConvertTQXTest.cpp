// The TQX converter dialog driven as a user would: choose a file, launch, read the progress box, and
// the one message box of a refused conversion.

#include "editor/dialogs/ConvertTQX.h"
#include "model/Game.h"
#include "model/ProjectFileWriter.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include "GuiTestKit.h"
#include "ModalHook.h"

#include <gtest/gtest.h>
#include <wx/gauge.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include <memory>
#include <string>

using edtest::Click;
using edtest::Find;
using edtest::Label;

namespace {

// The macro must expand to a string literal, because it is joined to the folder name by literal
// concatenation.
const std::string kFixtures = ORVELLA_TEST_DATA "/tqx/";

// Stands for the game already open in the editor, with values that differ from those the fixtures
// bring. Each call builds a fresh one, so the refusal test can print a second copy as the expected
// state.
Game EditedGame() {
    Game game;
    game.name = "Mon jeu";
    game.author = "Moi";
    game.imageFiles = {"perso.png"};
    game.imageNames = {"perso"};
    game.scenes.emplace_back();
    game.scenes[0].name = "Scene1";
    return game;
}

// Puts the editor's kind of screen log in place of the kit's capture, so messages become boxes.
class ScreenLog {
public:
    // SetActiveTarget hands back the target it replaces without deleting it, so the kit's capture
    // stays alive here until the destructor reinstalls it.
    ScreenLog() { m_capture = wxLog::SetActiveTarget(new wxLogGui); }
    // The call returns the wxLogGui made above, which nothing else owns, so it is deleted here.
    ~ScreenLog() { delete wxLog::SetActiveTarget(m_capture); }

private:
    wxLog* m_capture;
};

// Answers the one message box a flush shows, after checking its text.
guikit::Handle<wxMessageDialog> ExpectBox(const std::string& text) {
    // The text is captured by copy, since the argument is often a temporary string made from a
    // literal.
    return guikit::Handle<wxMessageDialog>([text](wxMessageDialog* box) {
        EXPECT_EQ(box->GetMessage().utf8_string(), text);
        box->SetReturnCode(wxID_OK);
    });
}

}  // namespace

TEST(ConvertTQXDialog, ConvertsTheChosenGameAndSaysSo) {
    GUIKIT_REQUIRE_DISPLAY();
    edtest::FakeDialogs dialogs;
    Game game = EditedGame();
    ConvertTQX convert(nullptr, &game);
    // The launch button is enabled even before a game is chosen; the refusal test relies on this
    // to launch after a cancelled choice.
    EXPECT_TRUE(Find(&convert, "ID_BUTTON2")->IsEnabled());
    EXPECT_EQ(Label(&convert, "ID_STATICTEXT2"), "Aucun jeu choisi");
    dialogs.files.push_back(wxString::FromUTF8(kFixtures + "full.tqx"));
    Click(&convert, "ID_BUTTON1");
    EXPECT_EQ(Label(&convert, "ID_STATICTEXT2"), "full.tqx");   // the game that will be read
    // Drops what was logged so far, so that the emptiness check after the click speaks of the
    // conversion alone.
    guikit::ClearLog();
    Click(&convert, "ID_BUTTON2");
    EXPECT_TRUE(guikit::Logged().empty());
    EXPECT_EQ(game.name, "La Quête d'Ambre");
    // The edited game starts with one scene, so two scenes with "Menu" at index 1 mean that one
    // was added at the end. The assertion stops the test before an index out of range is read.
    ASSERT_EQ(game.scenes.size(), 2u);
    EXPECT_EQ(game.scenes[1].name, "Menu");
    EXPECT_EQ(game.imageNames.size(), 6u);
    EXPECT_EQ(Find<wxGauge>(&convert, "ID_GAUGE1")->GetValue(), 100);
    EXPECT_EQ(Label(&convert, "ID_STATICTEXT3"), "Conversion terminée : scène \"Menu\" ajoutée.");
    EXPECT_EQ(Label(&convert, "ID_STATICTEXT2"), "full.tqx");
    // A cancelled choice forgets the game, and the label says so.
    dialogs.files.push_back(wxString());
    // The queued empty string makes FakeDialogs return false, as an empty queue would.
    Click(&convert, "ID_BUTTON1");
    EXPECT_EQ(Label(&convert, "ID_STATICTEXT2"), "Aucun jeu choisi");
    // Nothing of the label is cut: the dialog is at least as wide as the box needs.
    wxWindow* label = Find(&convert, "ID_STATICTEXT3");
    EXPECT_GE(label->GetSize().x, label->GetBestSize().x);
}

TEST(ConvertTQXDialog, RefusalShowsOneBoxAndChangesNothing) {
    GUIKIT_REQUIRE_DISPLAY();
    struct Case {
        std::string file;   // empty: the choice was cancelled
        const char* box;
    };
    const Case cases[] = {
        {kFixtures + "portable.tqx",
         "Le jeu est en version portable. Ouvrez le d'abord avec Tessaquill et "
         "ré-enregistrez le normalement."},
        {kFixtures + "malformed.tqx", "Chargement d'un fichier"},
        {"", "Chargement d'un fichier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        edtest::FakeDialogs dialogs;
        Game game = EditedGame();
        ConvertTQX convert(nullptr, &game);
        // For the last row this queues an empty string, which FakeDialogs reports as a cancelled
        // choice, so the launch runs with no game chosen.
        dialogs.files.push_back(wxString::FromUTF8(c.file));
        Click(&convert, "ID_BUTTON1");
        {
            // wxLogGui gathers messages until it is flushed, so the click only logs and the box
            // appears in FlushActive, where the hook answers it. The flush must stay inside this
            // block, while the screen log is still the active target.
            ScreenLog screen;
            Click(&convert, "ID_BUTTON2");
            wxTEST_DIALOG(wxLog::FlushActive(), ExpectBox(c.box));
        }
        // Comparing the printed projects covers everything the writer puts out, not just a few
        // chosen fields.
        EXPECT_EQ(ProjectFileWriter::Print(game), ProjectFileWriter::Print(EditedGame()));
        EXPECT_EQ(Find<wxGauge>(&convert, "ID_GAUGE1")->GetValue(), 0);
        EXPECT_EQ(Label(&convert, "ID_STATICTEXT3"), "La conversion n'a pas eu lieu.");
    }
}

TEST(ConvertTQXDialog, LenientConversionWarnsInOneBox) {
    GUIKIT_REQUIRE_DISPLAY();
    edtest::FakeDialogs dialogs;
    Game game = EditedGame();
    ConvertTQX convert(nullptr, &game);
    dialogs.files.push_back(wxString::FromUTF8(kFixtures + "missing-value.tqx"));
    Click(&convert, "ID_BUTTON1");
    {
        ScreenLog screen;
        Click(&convert, "ID_BUTTON2");
        wxTEST_DIALOG(wxLog::FlushActive(), ExpectBox("Des éléments du jeu TQX n'ont pas d'attribut "
                                                      "\"value\" et ont été lus comme vides : "
                                                      "Info 1, MainMenu 9."));
    }
    // The author was "Moi" before: a missing value is written over the old one as an empty text,
    // not skipped.
    EXPECT_EQ(game.author, "");
    EXPECT_EQ(game.scenes.back().name, "Menu");
    EXPECT_EQ(Find<wxGauge>(&convert, "ID_GAUGE1")->GetValue(), 100);
}

TEST(ConvertTQXDialog, ModalRunConvertsAndEndsWithZero) {
    GUIKIT_REQUIRE_DISPLAY();
    edtest::FakeDialogs dialogs;
    // The answer is queued before ShowModal, because the click on the file button inside the run
    // takes it at once.
    dialogs.files.push_back(wxString::FromUTF8(kFixtures + "no-main-menu.tqx"));
    Game game = EditedGame();
    ConvertTQX convert(nullptr, &game);
    // Starts at a value other than the expected 0, so that 0 can only come from the modal run.
    int result = -1;
    wxTEST_DIALOG(result = convert.ShowModal(), guikit::Handle<ConvertTQX>([](ConvertTQX* dialog) {
                      Click(dialog, "ID_BUTTON1");
                      Click(dialog, "ID_BUTTON2");
                      Click(dialog, "ID_BUTTON4");
                  }));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(game.name, "Épreuve sans menu");
    EXPECT_EQ(game.scenes.back().name, "Menu");
    // No ScreenLog is installed in this test, so the warning lands in the kit's capture and no
    // second box opens during the modal run.
    EXPECT_TRUE(
        guikit::WasLogged("Le jeu TQX n'a pas d'élément \"MainMenu\" : "
                          "le fond du menu n'a pas été repris et "
                          "les boutons sont placés en (0, 0)."));
}
