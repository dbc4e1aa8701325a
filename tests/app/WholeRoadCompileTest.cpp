// The whole road on to a game a friend can play: the new game of the whole-road test gets an event
// written through the event dialogs and their choosers (a key pressed, Right -> a force on the
// object), is compiled through "Compiler en un jeu exécutable", and "Start" plays it from
// "Compil/" with Right held: the object moves right. The shipped example goes the same way.
#include "WholeRoad.h"

#include "editor/choosers/ChoixAction.h"
#include "editor/choosers/ChoixCondition.h"
#include "editor/choosers/ChoixObjet.h"
#include "editor/dialogs/Compilation.h"
#include "editor/events/EditActions.h"
#include "editor/events/EditConditions.h"
#include "editor/events/EditorEvents.h"
#include "tests/player/RunProgram.h"

#include <wx/listctrl.h>

#include <filesystem>

namespace {

using guikit::Handle;

wxTreeItemId ItemNamed(wxTreeCtrl* tree, const wxTreeItemId& from, const std::string& text) {
    if (from.IsOk() && tree->GetItemText(from).utf8_string() == text)
        return from;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(from, cookie); child.IsOk(); child = tree->GetNextChild(from, cookie))
        if (const wxTreeItemId found = ItemNamed(tree, child, text); found.IsOk())
            return found;
    return {};
}

// Selects the tree's item of this exact text, as a click on it does.
void SelectItem(wxTreeCtrl* tree, const std::string& text) {
    const wxTreeItemId item = ItemNamed(tree, tree->GetRootItem(), text);
    ASSERT_TRUE(item.IsOk()) << text;
    tree->SelectItem(item);
}

// A click on the list's row: the list reports the selection to its dialog.
void SelectRow(wxListCtrl* list, long row) {
    list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

// A command of the dialog's context menu.
void MenuCommand(wxWindow* dialog, wxWindowID id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(dialog);
    dialog->ProcessWindowEvent(event);
}

void ClickButton(wxButton* button) {
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

// The leftmost column holding a pixel of `colour` within rows [top, bottom), or -1.
int LeftmostColumn(const sf::Image& image, sf::Color colour, unsigned top = 0, unsigned bottom = 100000) {
    for (unsigned x = 0; x < image.getSize().x; ++x)
        for (unsigned y = top; y < std::min(bottom, image.getSize().y); ++y)
            if (image.getPixel(x, y) == colour)
                return static_cast<int>(x);
    return -1;
}

class CompiledRoadTest : public WholeRoadTest {
protected:
    // "Compiler en un jeu exécutable": the compile dialog puts "Compil/" in `work` and takes the
    // runtime from the stage folder, where the build puts "Start" beside the editor.
    void CompileThroughTheDialog(const std::string& work) {
        std::string upper;
        wxTEST_DIALOG(Command(kIdMenuCompile), Handle<Compilation>([&](Compilation* dialog) {
                          dialog->SetFolders(CompileFolders{work, ORVELLA_STAGE_DIR});
                          Press(dialog, "ID_BUTTON1");   // "Lancer la compilation"
                          wxWindow* label = wxWindow::FindWindowByName(wxS("ID_STATICTEXT3"), dialog);
                          if (label) upper = label->GetLabel().utf8_string();
                          Press(dialog, "ID_BUTTON2");   // "Fermer"
                      }));
        ASSERT_EQ(upper, "Compilation terminée");
        ASSERT_TRUE(std::filesystem::exists(work + "/Compil/gam.eov"));
        ASSERT_TRUE(std::filesystem::exists(work + "/Compil/Start"));
    }

    // Runs "Start" from the compiled folder for 40 frames and returns its last frame.
    sf::Image Play(const std::string& work, const std::vector<std::string>& keys) {
        const std::string shot = work + "/shot.png";
        std::filesystem::remove(shot);
        std::vector<std::string> args{"--frames", "40", "--screenshot", shot};
        args.insert(args.end(), keys.begin(), keys.end());
        ProgramSettings settings;
        settings.workingFolder = work + "/Compil";   // as a player starts it: ./Start in its folder
        const ProgramRun run = RunProgram(work + "/Compil/Start", args, settings);
        EXPECT_TRUE(run.exited) << run.err;
        EXPECT_EQ(run.exitCode, 0) << run.err;
        sf::Image image;
        EXPECT_TRUE(image.loadFromFile(shot)) << run.err;
        return image;
    }
};

TEST_F(CompiledRoadTest, NewGameWithAnEventCompiledAndPlayedByStart) {
    GUIKIT_REQUIRE_DISPLAY();
    ASSERT_NO_FATAL_FAILURE(NewGameWithOneScene());
    ASSERT_NO_FATAL_FAILURE(AddTwoPictures());
    ASSERT_NO_FATAL_FAILURE(MakeAnObjectOfThem());
    ASSERT_NO_FATAL_FAILURE(PlaceTheObjectAt(40, 50));
    Game& game = Probe().EditedGame();
    Scene& scene = game.scenes[0];

    // The conditions of a new event: "Touche appuiée" chosen in the condition chooser, Right typed.
    EditConditions conditions(frame, Event(), &scene);
    SelectRow(conditions.conditionList, 0);   // "Clic droit pour ajouter une condition"
    wxTEST_DIALOG(MenuCommand(&conditions, conditions.idAdd), Handle<ChoixCondition>([](ChoixCondition* chooser) {
                      SelectItem(chooser->conditionTree, "Touche appuiée");
                      chooser->paramEdits[0]->SetValue(wxS("Right"));
                      Press(chooser, "ID_BUTTON1");
                  }));
    ASSERT_EQ(conditions.event.conditionCodes, std::vector<std::string>{"KeyPressed"});

    // Its action: "Ajouter une force ( Coordonnées )", the object taken from the object chooser.
    EditActions actions(frame, conditions.event, &scene);
    SelectRow(actions.actionList, 0);   // "Clic droit pour ajouter une action"
    wxTEST_DIALOG(MenuCommand(&actions, actions.idAdd),
                  Handle<ChoixAction>([](ChoixAction* chooser) {
                      SelectItem(chooser->actionTree, "Ajouter une force ( Coordonnées )");
                      ClickButton(chooser->paramButtons[0]);   // "Choisir l'objet"
                      chooser->paramEdits[1]->SetValue(wxS("160"));
                      chooser->paramEdits[2]->SetValue(wxS("0"));
                      chooser->paramEdits[3]->SetValue(wxS("0"));
                      Press(chooser, "ID_BUTTON1");
                  }),
                  Handle<ChoixObjet>([](ChoixObjet* chooser) {
                      SelectItem(dynamic_cast<wxTreeCtrl*>(wxWindow::FindWindowByName(wxS("ID_TREECTRL1"), chooser)),
                                 "Nouvel objet ");
                      Press(chooser, "ID_BUTTON1");   // "Choisir"
                  }));
    const Event& written = actions.event;
    ASSERT_EQ(written.actionCodes, std::vector<std::string>{"AddForceXY"});
    EXPECT_EQ(written.actionParameters[0], (std::vector<std::string>{"Nouvel objet ", "160", "0", "0"}));
    EXPECT_FALSE(written.actionLocal[0]) << "no condition picks the object: the chooser makes it global";
    scene.events.push_back(written);
    Probe().EventsEditor()->RefreshEventsGrid();
    Probe().Canvas().reload->events = true;

    const std::string work = TempPath("travail");
    std::filesystem::create_directory(work);
    ASSERT_NO_FATAL_FAILURE(CompileThroughTheDialog(work));
    EXPECT_EQ(game.imageFiles[0], TempPath("rouge.png")) << "the edited game keeps its paths";

    // Both pictures are 24 px squares of one colour; the animation may show either.
    const sf::Image still = Play(work, {});
    const sf::Image moved = Play(work, {"--hold-key", "Right"});
    const int stillLeft = std::max(LeftmostColumn(still, kRed), LeftmostColumn(still, kGreen));
    const int movedLeft = std::max(LeftmostColumn(moved, kRed), LeftmostColumn(moved, kGreen));
    ASSERT_GE(stillLeft, 0) << "the object is drawn where it was placed";
    EXPECT_GT(movedLeft, stillLeft + 5) << "Right held moves the object right";
    EXPECT_EQ(moved.getPixel(5, 5), sf::Color(125, 125, 125));   // the scene's background
}

TEST_F(CompiledRoadTest, TheShippedExampleCompiledPlaysInStart) {
    GUIKIT_REQUIRE_DISPLAY();
    MakeFrame();
    dialogs.files.push_back(wxString::FromUTF8(std::string(ORVELLA_STAGE_DIR) + "/Exemples/Balle.jov"));
    Command(kIdMenuOpen);
    ASSERT_EQ(Probe().EditedGame().scenes.size(), 1u);
    const std::string work = TempPath("exemple");
    std::filesystem::create_directory(work);
    ASSERT_NO_FATAL_FAILURE(CompileThroughTheDialog(work));

    // The ball, placed at (80, 224), in the colour of the middle of its picture.
    sf::Image ball;
    ASSERT_TRUE(ball.loadFromFile(std::string(ORVELLA_STAGE_DIR) + "/Exemples/balle.png"));
    const sf::Color colour = ball.getPixel(ball.getSize().x / 2, ball.getSize().y / 2);
    const unsigned top = 224, bottom = 224 + ball.getSize().y;
    const sf::Image still = Play(work, {});
    const sf::Image moved = Play(work, {"--hold-key", "Right"});
    EXPECT_EQ(still.getSize(), sf::Vector2u(640, 480));
    const int stillLeft = LeftmostColumn(still, colour, top, bottom);
    EXPECT_GE(stillLeft, 80);
    EXPECT_GT(LeftmostColumn(moved, colour, top, bottom), stillLeft + 5);
}

}  // namespace
