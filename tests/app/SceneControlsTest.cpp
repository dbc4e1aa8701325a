// The scene page: edit, test and pause modes, the view controls, the object to insert, the error
// list and the canvas rebuilt at the game's window size.

#include "AppTestSupport.h"
#include "GuiTestKit.h"
#include "ModalHook.h"
#include "app/FrameIds.h"
#include "editor/choosers/ChoixObjet.h"
#include "editor/dialogs/EditPropJeu.h"
#include "editor/dialogs/MessagePlus.h"
#include "editor/scene/EditorScene.h"
#include "model/ErrorReport.h"
#include "runtime/AudioBackend.h"
#include "runtime/AudioPlayer.h"
#include "runtime/SceneIG.h"
#include "tests/runtime/FakeAudio.h"
#include "textconv/TextConvert.h"

#include <SFML/Graphics/Texture.hpp>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/config.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>

#include <algorithm>

// Xlib's Status is a macro; the audio players' Status is the one meant in this file.
#undef Status

namespace {

// Drives the scene page of the editor frame with synthetic wx events and checks what the widgets,
// the canvas and the edited game hold afterwards. A test builds a frame with MakeFrame, sends
// button, tool or mouse events, and reads the outcome through Probe(). Modal dialogs never wait
// for a user: wxTEST_DIALOG runs the command and the expectation classes fill in the dialog's
// fields and supply its result. Tests that depend on drawing first select the page in the
// notebook, then pump the event loop until the canvas's frame counter has advanced, because
// painting happens on idle.
class ExpectChoixObjet : public wxExpectModalBase<ChoixObjet, ExpectChoixObjet> {
public:
    explicit ExpectChoixObjet(std::string name) : m_name(std::move(name)) {}

protected:
    // The choice must be in the dialog before this returns, because the return value ends
    // ShowModal and the caller then reads the field. A result of 1 accepts the choice; the chooser
    // test also answers 0, which leaves the earlier object in place.
    int OnInvoked(ChoixObjet* dialog) const override {
        dialog->objectChosen = m_name;
        return 1;
    }
    std::string m_name;
};

class ExpectMessagePlus : public wxExpectModalBase<MessagePlus, ExpectMessagePlus> {
public:
    ExpectMessagePlus(int answer, bool dontAskAgain) : m_answer(answer), m_tick(dontAskAgain) {}

protected:
    // The tick and the answer are independent, so a test can combine them freely: "yes" without
    // the tick must not be remembered, "no" with it must be.
    int OnInvoked(MessagePlus* dialog) const override {
        dialog->dontAskAgain = m_tick;
        return m_answer;
    }
    int m_answer;
    bool m_tick;
};

using kit::FakeAudio;

// Builds an event with one condition and one action. The vectors run in parallel: the same index
// in the codes, flags and parameters describes one condition or action, so each gets exactly one
// entry, even the parameter list of a condition that takes none.
Event AtSceneStart(const char* action, std::vector<std::string> parameters) {
    Event event;
    event.conditionCodes = {"DepartScene"};
    event.conditionLocal = {false};
    event.conditionInverse = {false};
    event.conditionParameters = {{}};
    event.actionCodes = {action};
    event.actionLocal = {false};
    event.actionParameters = {std::move(parameters)};
    return event;
}

}  // namespace

class SceneControlsTest : public AppTest {
protected:
    // The event goes straight to the frame's handlers, so a button that is hidden or disabled
    // still "clicks". ExpectMode therefore has to check those states separately.
    void Click(int id) {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(frame->FindWindow(id));
        frame->ProcessWindowEvent(event);
    }
    // The tool bar shares its ids with the page's buttons; only the event type and the event
    // object tell the two apart.
    void Tool(int id) {
        wxCommandEvent event(wxEVT_TOOL, id);
        event.SetEventObject(Probe().SceneTestToolBar());
        frame->ProcessWindowEvent(event);
    }
    // The tests fill this by position, so the order of the fields matters. For example {false,
    // true, true, false, true, false, false} means editing, insertion controls shown, play hidden
    // but enabled, pause hidden and disabled.
    struct Mode {
        bool playing, editing, insertionShown, playShown, playEnabled, pauseShown, pauseEnabled;
    };
    void ExpectMode(const Mode& m, const char* where) {
        SCOPED_TRACE(where);
        EXPECT_EQ(Probe().Canvas().playing, m.playing);
        EXPECT_EQ(Probe().Canvas().editing, m.editing);
        const EditorFrameProbe probe = Probe();
        // The four insertion controls share one flag because they must appear and vanish together.
        // The casts give the list a single element type.
        for (wxWindow* w : {static_cast<wxWindow*>(probe.InsertObjectCaption()),
                            static_cast<wxWindow*>(probe.ChooseObjectButton()),
                            static_cast<wxWindow*>(probe.InsertKeyText()), static_cast<wxWindow*>(probe.EditKeysText())})
            EXPECT_EQ(w->IsShown(), m.insertionShown);
        EXPECT_EQ(probe.PlayButton()->IsShown(), m.playShown);
        EXPECT_EQ(probe.PlayButton()->IsEnabled(), m.playEnabled);
        EXPECT_EQ(probe.PauseButton()->IsShown(), m.pauseShown);
        EXPECT_EQ(probe.PauseButton()->IsEnabled(), m.pauseEnabled);
    }
};

TEST_F(SceneControlsTest, EditPreviewPlayAndPause) {
    MakeFrame(GameWithScenes({"A"}));
    // The play and pause buttons do not exist until the page is filled, and ExpectMode
    // dereferences them.
    Probe().EnsureScenePage();
    ExpectMode({false, true, true, false, true, false, false}, "start");
    Click(kIdPreviewModeButton);
    ExpectMode({false, false, false, true, true, true, false}, "preview");
    Click(kIdPlayButton);
    ExpectMode({true, false, false, true, false, true, true}, "playing");
    Click(kIdPauseButton);
    // The same seven values as after the preview button: a paused scene is simply one that is
    // neither playing nor editing, with the test buttons shown.
    ExpectMode({false, false, false, true, true, true, false}, "paused");
    Click(kIdEditModeButton);
    ExpectMode({false, true, true, false, true, false, false}, "edit again");

    // The test tool bar plays the scene in any mode; the page keeps its edit controls.
    Tool(kIdPlayButton);
    // Only the enabled flags follow the tool bar here. Play and pause stay hidden and the
    // insertion controls stay visible, although the canvas is no longer editing.
    ExpectMode({true, false, true, false, false, false, true}, "played from the tool bar");
    Tool(kIdRefreshButton);
    EXPECT_TRUE(Probe().Canvas().playing) << "refresh keeps the mode";
    EXPECT_TRUE(Probe().Canvas().firstFrame) << "and restarts the scene";
}

// Every bitmap button of the page but the refresh button and the upward view button is made the
// default in turn as it is built, so the zoom button, the last one, ends as the default.
TEST_F(SceneControlsTest, ZoomButtonEndsAsTheDefault) {
    MakeFrame(GameWithScenes({"A"}));
    Probe().EnsureScenePage();
    EXPECT_EQ(frame->GetDefaultItem(), Probe().ZoomButton());
    const wxBitmapButton* notDefault[] = {Probe().RefreshButton(), Probe().ViewUpButton()};
    int buttons = 0;
    for (const wxWindow* child : Probe().ScenePage()->GetChildren()) {
        const auto* button = dynamic_cast<const wxBitmapButton*>(child);
        if (!button) continue;
        ++buttons;
        const bool expected = std::find(std::begin(notDefault), std::end(notDefault), button) == std::end(notDefault);
        // GTK keeps the can-default flag on a button after another one has become the default, so
        // the flag shows which buttons had their turn.
        EXPECT_EQ(gtk_widget_get_can_default(button->GetHandle()) != FALSE, expected) << button->GetName();
    }
    // Guards against a loop that matched nothing and so passed. Adding a bitmap button to the page
    // means changing this count.
    EXPECT_EQ(buttons, 16);
}

// Pause and play change the mode only: the sounds started by the test go on through the pause and
// after it; the edit mode stops and frees them all.
TEST_F(SceneControlsTest, PauseKeepsTheSoundsPlayingAndTheEditModeStopsThem) {
    Game game = GameWithScenes({"A"});
    // One action for each place a scene keeps its sounds: the sound list, a numbered music channel
    // (3 here) and the music list. The checks further down look at all three.
    game.scenes[0].events = {AtSceneStart("PlaySound", {"tir.wav"}), AtSceneStart("PlayMusicCanal", {"fond.ogg", "3"}),
                             AtSceneStart("PlayMusic", {"air.ogg"})};
    MakeFrame(game);
    Probe().Notebook()->SetSelection(1);
    FakeAudio audio;
    Probe().Canvas().previewScene->audio = &audio;   // kept by the resets of the scene
    // Waits for the given number of further frames, for at most five seconds. A failed ASSERT
    // inside a lambda leaves only the lambda, so the test itself carries on.
    auto frames = [this](unsigned long count) {
        const unsigned long target = Probe().Canvas().FramesShown() + count;
        ASSERT_TRUE(guikit::PumpUntil([&] { return Probe().Canvas().FramesShown() >= target; }, 5000));
    };
    auto expectAll = [&audio](AudioPlayer::Status status, const char* where) {
        SCOPED_TRACE(where);
        // The count matters as much as the status: if play after a pause started the sounds again,
        // there would be more than three entries.
        ASSERT_EQ(audio.statuses.size(), 3u) << "each sound started once";
        for (const auto& s : audio.statuses) EXPECT_EQ(*s, status);
    };
    Click(kIdRefreshButton);   // the scene again, with the fake audio
    Click(kIdPreviewModeButton);
    Click(kIdPlayButton);
    frames(3);
    expectAll(AudioPlayer::Status::Playing, "playing");

    Click(kIdPauseButton);
    // Frames are drawn while paused so that a sound stopped by a later frame, and not by the click
    // itself, would be noticed too.
    frames(3);
    expectAll(AudioPlayer::Status::Playing, "paused");
    Tool(kIdPauseButton);
    frames(2);
    expectAll(AudioPlayer::Status::Playing, "paused from the tool bar");

    Click(kIdPlayButton);
    frames(3);
    expectAll(AudioPlayer::Status::Playing, "playing again");
    // This reference is read again after the edit mode is chosen, so the test relies on the canvas
    // keeping the same scene object through the change.
    const SceneIG& scene = *Probe().Canvas().previewScene;
    EXPECT_EQ(scene.sounds.size(), 1u);
    EXPECT_EQ(scene.musics.size(), 1u);
    EXPECT_TRUE(scene.musicChannels[3]);

    Click(kIdEditModeButton);
    // No frame is pumped before this check: the click itself must have stopped the sounds by the
    // time it returns.
    expectAll(AudioPlayer::Status::Stopped, "edit mode");
    EXPECT_TRUE(scene.sounds.empty());
    EXPECT_TRUE(scene.musics.empty());
    EXPECT_FALSE(scene.musicChannels[3]) << "freed, not only stopped";
}

TEST_F(SceneControlsTest, ViewMovesAndZooms) {
    MakeFrame(GameWithScenes({"A"}));
    // A reference, so each later read sees the canvas's current view. The start centre and size
    // are copied because they must not move with it.
    sf::View& view = Probe().Canvas().view;
    const sf::Vector2f start = view.getCenter();
    const sf::Vector2f size = view.getSize();
    struct Step {
        int id;
        float dx, dy;
    };
    const Step steps[] = {
        {kIdViewLeftFastButton, -100, 0}, {kIdViewLeftButton, -50, 0},  {kIdViewRightButton, 50, 0},
        {kIdViewRightFastButton, 100, 0}, {kIdViewUpFastButton, 0, -100}, {kIdViewUpButton, 0, -50},
        {kIdViewDownButton, 0, 50},       {kIdViewDownFastButton, 0, 100},
    };
    // Each step is measured from the centre just before it. The steps cancel out on both axes
    // (-100 - 50 + 50 + 100 = 0), so the loop ends back at the start centre.
    for (const Step& s : steps) {
        const sf::Vector2f before = view.getCenter();
        Click(s.id);
        EXPECT_FLOAT_EQ(view.getCenter().x, before.x + s.dx) << s.id;
        EXPECT_FLOAT_EQ(view.getCenter().y, before.y + s.dy) << s.id;
    }
    Click(kIdViewRightFastButton);
    Click(kIdViewUpButton);
    // Resetting one axis must leave the other alone: y keeps the 50 units it was moved up. The
    // reset goes to 0, not to the start centre.
    Click(kIdViewResetXButton);
    EXPECT_FLOAT_EQ(view.getCenter().x, 0);
    EXPECT_FLOAT_EQ(view.getCenter().y, start.y - 50);
    Click(kIdViewResetYButton);
    EXPECT_FLOAT_EQ(view.getCenter().y, 0);

    // The zoom button is a toggle. A view 800 wide becomes 1200 and then 800 again; the tolerance
    // allows for rounding on the way there and back.
    Click(kIdZoomButton);
    EXPECT_TRUE(Probe().SceneZoomedOut());
    EXPECT_NEAR(view.getSize().x, size.x * 1.5f, 0.01f);
    Click(kIdZoomButton);
    EXPECT_FALSE(Probe().SceneZoomedOut());
    EXPECT_NEAR(view.getSize().x, size.x, 0.01f);
    EXPECT_EQ(view.getSize().y > 0, true);
}

TEST_F(SceneControlsTest, ObjectToInsertComesFromTheChooser) {
    MakeFrame();
    // With no scene the command only logs a message. No dialog is expected, so the chooser must
    // not open.
    Click(kIdChooseObjectButton);
    EXPECT_TRUE(guikit::WasLogged("Aucune scène à éditer. Ajoutez une scène avant de pouvoir l'éditer."));

    MakeFrame(GameWithScenes({"A"}));
    wxTEST_DIALOG(Click(kIdChooseObjectButton), ExpectChoixObjet("balle"));
    EXPECT_EQ(Probe().Canvas().objectToInsert, "balle");
    wxTEST_DIALOG(Click(kIdChooseObjectButton), wxExpectDismissableModal<ChoixObjet>(0));
    EXPECT_EQ(Probe().Canvas().objectToInsert, "balle");
}

TEST_F(SceneControlsTest, ErrorListShowsThePreviewsErrorsNewestFirst) {
    MakeFrame();
    Click(kIdErrorRefreshButton);
    EXPECT_TRUE(guikit::WasLogged(
        "Aucune scène à éditer/ou scène invalide. Ajoutez une scène avant de pouvoir l'éditer."));

    // Two placements of objects the scene does not define: two loading errors.
    Game game = GameWithScenes({"A"});
    for (const char* name : {"fantome", "spectre"}) {
        Position p;
        p.objectName = name;
        game.scenes[0].positions.push_back(p);
    }
    MakeFrame(game);
    const ErrorReport& report = Probe().Canvas().PreviewErrors();
    // Loading may report more than the two errors provoked here, so this is a lower bound. It is
    // fatal because front() and back() below need a list that is not empty.
    ASSERT_GE(report.messages.size(), 2u);
    Click(kIdErrorRefreshButton);
    ASSERT_EQ(Probe().ErrorList()->GetItemCount(), static_cast<int>(report.messages.size()));
    // The rows run opposite to the report: row 0 is the last message added and the last row is the
    // first one.
    EXPECT_EQ(Probe().ErrorList()->GetItemText(0), ToWx(report.messages.back()));
    EXPECT_EQ(Probe().ErrorList()->GetItemText(Probe().ErrorList()->GetItemCount() - 1), ToWx(report.messages.front()));
}

TEST_F(SceneControlsTest, GamePropertiesRebuildTheCanvasAtAClampedSize) {
    Game game = GameWithScenes({"A"});
    game.windowWidth = 0;
    game.windowHeight = 100000;
    MakeFrame(game);
    // A stored "Y" answers the rebuild question in advance, so the properties dialog is the only
    // one expected below.
    wxConfigBase::Get()->Write(wxS("/Auto/TailleEditeurScene"), wxS("Y"));
    Probe().SetSceneIndex(0);
    // The rebuild happens although the dialog answers Cancel.
    wxTEST_DIALOG(Click(kIdGamePropertiesButton), wxExpectDismissableModal<EditPropJeu>(wxID_CANCEL));
    // Width 0 is raised to 1 and height 100000 is cut to this limit. It depends on the graphics
    // card: a largest texture of 4096 gives 4096, one of 16384 gives 8192.
    const int limit = static_cast<int>(std::min(8192u, sf::Texture::getMaximumSize()));
    EXPECT_EQ(Probe().Canvas().GetSize(), wxSize(1, limit));
    EXPECT_TRUE(Probe().Canvas().editing);
    EXPECT_EQ(Probe().Canvas().GetParent(), Probe().CanvasPanel());
}

TEST_F(SceneControlsTest, CanvasQuestionRemembersATickedAnswer) {
    MakeFrame(GameWithScenes({"A"}));
    // A rebuilt canvas starts afresh: it forgets the object to insert.
    Probe().Canvas().objectToInsert = "marque";
    Probe().EditedGame().windowWidth = 320;
    Probe().EditedGame().windowHeight = 240;

    // Asked, "Oui" without the tick box: rebuilt, the key stays empty.
    wxTEST_DIALOG(Click(kIdGamePropertiesButton), wxExpectDismissableModal<EditPropJeu>(0),
                  ExpectMessagePlus(wxID_YES, false));
    // The lost marker proves that the canvas was rebuilt, which the size alone could not tell
    // apart from a resize.
    EXPECT_EQ(Probe().Canvas().objectToInsert, "");
    EXPECT_EQ(Probe().Canvas().GetSize(), wxSize(320, 240));
    // wxConfig leaves the variable untouched when the key is absent, so a surviving "?" means
    // nothing was stored.
    wxString answer = wxS("?");
    wxConfigBase::Get()->Read(wxS("/Auto/TailleEditeurScene"), &answer);
    EXPECT_EQ(answer, wxS("?"));

    // "Non" with the tick box: kept, and the next time nothing is asked.
    Probe().Canvas().objectToInsert = "marque";
    // A width different from the canvas's makes an unwanted rebuild visible: the size must still
    // be 320 by 240 at the end.
    Probe().EditedGame().windowWidth = 640;
    wxTEST_DIALOG(Click(kIdGamePropertiesButton), wxExpectDismissableModal<EditPropJeu>(0),
                  ExpectMessagePlus(wxID_NO, true));
    EXPECT_EQ(Probe().Canvas().objectToInsert, "marque");
    wxConfigBase::Get()->Read(wxS("/Auto/TailleEditeurScene"), &answer);
    EXPECT_EQ(answer, wxS("N"));
    // No ExpectMessagePlus is given, so the test fails if the question is asked again.
    wxTEST_DIALOG(Click(kIdGamePropertiesButton), wxExpectDismissableModal<EditPropJeu>(0));
    EXPECT_EQ(Probe().Canvas().objectToInsert, "marque");
    EXPECT_EQ(Probe().Canvas().GetSize(), wxSize(320, 240));
}

TEST_F(SceneControlsTest, PreviewDrawsTheSceneOnTheScenePage) {
    Game game = GameWithScenes({"A"});
    game.scenes[0].backgroundRed = 40;
    game.scenes[0].backgroundGreen = 60;
    game.scenes[0].backgroundBlue = 90;
    MakeFrame(game);
    EXPECT_EQ(Probe().PlayButton(), nullptr) << "the scene page is filled when it first shows";
    EXPECT_EQ(Probe().CanvasIfBuilt(), nullptr) << "the GL canvas waits for its page";
    Probe().Notebook()->SetSelection(1);
    ASSERT_NE(Probe().CanvasIfBuilt(), nullptr);
    EXPECT_NE(Probe().PlayButton(), nullptr);
    EXPECT_EQ(Probe().ErrorList(), nullptr);
    Probe().Notebook()->SetSelection(2);
    EXPECT_NE(Probe().ErrorList(), nullptr);
    Probe().Notebook()->SetSelection(1);
    frame->Layout();
    // SFML draws into the X window it was given when the canvas was built: it must still be the
    // canvas's own window once the frame is laid out and shown.
    GdkWindow* native = gtk_widget_get_window(Probe().CanvasIfBuilt()->GetHandle());
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(static_cast<unsigned long>(Probe().Canvas().getSystemHandle()),
              static_cast<unsigned long>(gdk_x11_window_get_xid(native)));
    // The canvas's window must also belong to the frame and not stand in a top-level window of its
    // own.
    EXPECT_EQ(gdk_window_get_toplevel(native), gtk_widget_get_window(frame->GetHandle()));
    const unsigned long shown = Probe().Canvas().FramesShown();
    ASSERT_TRUE(guikit::PumpUntil([&] { return Probe().Canvas().FramesShown() > shown + 3; }, 5000))
        << "the canvas repaints on idle once its page shows";
    // The capture is only requested here. The image stays empty until a later frame has been
    // drawn, so the test waits for a width above zero.
    Probe().Canvas().CaptureNextFrame();
    ASSERT_TRUE(guikit::PumpUntil([&] { return Probe().Canvas().CapturedFrame().getSize().x > 0; }, 5000));
    const sf::Image& pixels = Probe().Canvas().CapturedFrame();
    // getPixel does not check its bounds, so the size must be settled before a pixel is read.
    ASSERT_GT(pixels.getSize().x, 10u);
    EXPECT_EQ(pixels.getPixel(5, 5), sf::Color(40, 60, 90));
}

// Through the page, as a user works: the preview shows the loaded scene's object where it is
// placed, and a drag in the edit mode moves the placement and leaves the game to be saved.
TEST_F(SceneControlsTest, PreviewShowsTheObjectsAndADragMovesOne) {
    // The red square is 20 pixels wide and placed at (60, 50), so it covers x 60 to 79 and y 50 to
    // 69. The pixel at (70, 60) lies in its middle.
    wxImage picture(20, 20);
    picture.SetRGB(wxRect(0, 0, 20, 20), 255, 0, 0);
    const std::string file = TempPath("rouge.png");
    ASSERT_TRUE(picture.SaveFile(ToWx(file), wxBITMAP_TYPE_PNG));
    Game game = GameWithScenes({"A"});
    game.imageFiles = {file};
    game.imageNames = {"rouge"};
    Object model;
    model.name = "carré";
    Animation animation(8);
    animation.loop.push_back(true);
    animation.frameTimes.push_back(1);
    animation.imageNames.push_back("rouge;");
    model.animations.push_back(animation);
    game.scenes[0].objects.push_back(model);
    Position placed;
    placed.objectName = "carré";
    placed.x = 60;
    placed.y = 50;
    game.scenes[0].positions.push_back(placed);
    MakeFrame(game);
    Probe().Notebook()->SetSelection(1);
    frame->Layout();
    EditorScene& canvas = Probe().Canvas();
    // Lets three more frames pass so that recent changes are drawn, asks for a capture, then waits
    // for one more frame. Waiting for a non-empty image would not do, since on the second call the
    // first capture is still there. The image is returned as a copy.
    const auto shot = [&canvas] {
        const unsigned long shown = canvas.FramesShown();
        EXPECT_TRUE(guikit::PumpUntil([&] { return canvas.FramesShown() > shown + 2; }, 5000));
        canvas.CaptureNextFrame();
        const unsigned long captured = canvas.FramesShown() + 1;
        EXPECT_TRUE(guikit::PumpUntil([&] { return canvas.FramesShown() >= captured; }, 5000));
        return canvas.CapturedFrame();
    };

    Click(kIdPreviewModeButton);
    sf::Image pixels = shot();
    EXPECT_EQ(pixels.getPixel(70, 60), sf::Color::Red);
    EXPECT_NE(pixels.getPixel(5, 5), sf::Color::Red) << "nothing drawn at the top-left corner";

    Click(kIdEditModeButton);
    // Switching modes must not mark the game as changed, otherwise the check after the drag would
    // prove nothing.
    EXPECT_FALSE(Probe().HasUnsavedChanges());
    const auto mouse = [&canvas](wxEventType type, int x, int y) {
        wxMouseEvent event(type);
        event.m_x = x;
        event.m_y = y;
        event.SetEventObject(&canvas);
        canvas.ProcessWindowEvent(event);
    };
    mouse(wxEVT_MOTION, 65, 55);
    mouse(wxEVT_LEFT_DOWN, 65, 55);
    mouse(wxEVT_MOTION, 125, 95);
    mouse(wxEVT_LEFT_UP, 125, 95);
    // The object moves by the distance dragged and does not jump to the pointer. From (65, 55) to
    // (125, 95) is +60 and +40, so (60, 50) becomes (120, 90).
    EXPECT_EQ(Probe().EditedGame().scenes[0].positions[0].x, 120.f);
    EXPECT_EQ(Probe().EditedGame().scenes[0].positions[0].y, 90.f);
    EXPECT_TRUE(Probe().HasUnsavedChanges());
    pixels = shot();
    // The square now covers x 120 to 139 and y 90 to 109, so (130, 100) is its middle and the old
    // middle must be bare.
    EXPECT_EQ(pixels.getPixel(130, 100), sf::Color::Red);
    EXPECT_NE(pixels.getPixel(70, 60), sf::Color::Red);
}
