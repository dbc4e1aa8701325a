#include "SceneEditorFixture.h"

#include "runtime/AudioBackend.h"
#include "runtime/AudioPlayer.h"
#include "runtime/SceneWindow.h"
#include "tests/editor/common/EditorTestHelpers.h"
#include "tests/runtime/FakeAudio.h"

#include <wx/cursor.h>

using scenefix::Do;
using scenefix::PlacedAt;

namespace {

using Canvas = scenefix::Canvas;

using kit::FakeAudio;

}  // namespace

TEST_F(Canvas, StartsInEditModeShowingGreyAndRegisters) {
    EXPECT_TRUE(editor->editing);
    EXPECT_FALSE(editor->playing);
    EXPECT_EQ(editor->sceneIndex, 0);
    EXPECT_TRUE(editor->objectToInsert.empty());
    EXPECT_TRUE(editor->firstFrame);
    EXPECT_EQ(editor->view.getSize(), sf::Vector2f(200, 150));
    EXPECT_EQ(editor->view.getCenter(), sf::Vector2f(100, 75));
    EXPECT_TRUE(edtest::Registered(editor, "Editeur de scène"));
    for (const auto& mode : {std::pair{false, true}, std::pair{true, false}, std::pair{false, false}}) {
        editor->playing = mode.first;
        editor->editing = mode.second;
        EXPECT_EQ(Shot().getPixel(50, 50), sf::Color(125, 125, 125));
    }
}

TEST_F(Canvas, EditModeDrawsTheLoadedSceneOnItsColour) {
    Load();
    const sf::Image shot = Shot();
    EXPECT_EQ(shot.getPixel(40, 50), sf::Color::Red);       // the object placed at (30, 40)
    EXPECT_EQ(shot.getPixel(100, 100), sf::Color(0, 128, 0));
    EXPECT_EQ(editor->GetClearColour(), sf::Color(0, 128, 0));

    editor->view.move(20, 0);   // the view applies at every frame
    EXPECT_EQ(Shot().getPixel(20, 50), sf::Color::Red);
}

// A direction the animation lacks would end the frame on a bounds-checked read: the edit mode
// draws a placeholder instead, reports it once per reload, and the object stays selectable.
// The preview mode draws the live sprites themselves: right after a load they already stand at
// their placements, as the edit mode's copies do, the turning kind of animation included.
TEST_F(Canvas, PreviewBeforePlayingShowsTheObjectsAtTheirPlacements) {
    Placements().push_back(PlacedAt("grand", 120, 60));
    Placements().push_back(PlacedAt("petit", 70, 100));
    TheScene().objects[2].animations[0].typeNormal = false;
    Load();
    for (const auto& mode : {std::pair{"edit", true}, std::pair{"preview", false}}) {
        SCOPED_TRACE(mode.first);
        editor->editing = mode.second;
        editor->playing = false;
        const sf::Image shot = Shot();
        EXPECT_EQ(shot.getPixel(40, 50), sf::Color::Red);
        EXPECT_EQ(shot.getPixel(140, 80), sf::Color::Blue);
        EXPECT_EQ(shot.getPixel(75, 105), sf::Color::Green);
        EXPECT_EQ(shot.getPixel(2, 2), sf::Color(0, 128, 0)) << "nothing at the top-left corner";
        EXPECT_EQ(shot.getPixel(25, 25), sf::Color(0, 128, 0));
        EXPECT_EQ(editor->previewScene->objects[0].animations[0].sprites[0][0].position, sf::Vector2f(30, 40));
    }
}

TEST_F(Canvas, ObjectWithoutPictureShowsAPlaceholderThatStaysSelectable) {
    Placements()[0].direction = 20;                        // "carré" has 9 direction slots
    Placements().push_back(PlacedAt("petit", 120, 40));
    TheScene().objects[2].animations[0].typeNormal = false;   // rotated: any angle reads slot 0
    Placements()[1].direction = 90;
    Load();
    const sf::Image shot = Shot();
    EXPECT_EQ(shot.getPixel(31, 41), sf::Color(255, 0, 255));   // the placeholder's border
    EXPECT_EQ(shot.getPixel(125, 45), sf::Color::Green);         // the rotated one shows its picture
    Shot();
    const std::string report =
        "L'objet carré n'a pas d'image à afficher pour son animation, sa direction ou son image actuelle : "
        "l'éditeur montre un cadre à sa place.";
    int reported = 0;
    for (const std::string& message : editor->PreviewErrors().messages)
        reported += message == report;
    EXPECT_EQ(reported, 1);

    MouseMove(60, 70);   // inside the 32 x 32 placeholder at (30, 40)
    Key(WXK_DELETE);
    ASSERT_EQ(Placements().size(), 1u);
    EXPECT_EQ(Placements()[0].objectName, "petit");
}

TEST_F(Canvas, UnknownSceneLeavesAnEmptyPreview) {
    Load();
    editor->ResetPreviewScene();
    editor->sceneIndex = 3;
    EXPECT_FALSE(editor->LoadPreviewScene());
    EXPECT_TRUE(editor->previewScene->objects.empty());
}

TEST_F(Canvas, EachReloadFlagRebuildsThePreviewInEditModeButNotInTestMode) {
    struct Case {
        const char* name;
        bool needReload::*flag;
    };
    const Case cases[] = {{"images", &needReload::images}, {"objects", &needReload::objects},
                          {"events", &needReload::events}};
    Load();
    float x = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor->editing = false;
        editor->playing = true;
        x += 10;
        Placements()[0].x = x;
        flags.*c.flag = true;
        OneFrame();
        OneFrame();
        EXPECT_TRUE(flags.*c.flag) << "the test mode keeps the flag";
        EXPECT_NE(editor->previewScene->objects[0].x, x);

        editor->playing = false;
        editor->editing = true;
        OneFrame();
        EXPECT_FALSE(flags.*c.flag);
        ASSERT_EQ(editor->previewScene->objects.size(), 1u);
        EXPECT_EQ(editor->previewScene->objects[0].x, x);
    }

    // Images first, events on the next frame; the pause mode polls too.
    flags.images = true;
    flags.events = true;
    editor->editing = false;
    OneFrame();
    EXPECT_FALSE(flags.images);
    EXPECT_TRUE(flags.events);
    OneFrame();
    EXPECT_FALSE(flags.events);
}

TEST_F(Canvas, TestModePlaysTheEventsAndReportsQuit) {
    TheScene().events = {Do("Toujours", "Quit")};
    Load();
    guikit::ClearLog();
    editor->editing = false;
    editor->playing = true;
    OneFrame();
    OneFrame();
    EXPECT_FALSE(editor->firstFrame);
    EXPECT_TRUE(guikit::WasLogged("Dans le jeu final, le jeu se terminera."));

    // A reset starts the scene again; edit frames keep the flag for the next test frame.
    editor->ResetPreviewScene();
    EXPECT_TRUE(editor->firstFrame);
    editor->editing = true;
    OneFrame();
    EXPECT_TRUE(editor->firstFrame);
}

// A compensation kept across a reset or a pause made the next frame time negative.
TEST_F(Canvas, TimeCompensationEndsWithTheSceneAndThePause) {
    Load();
    editor->timeCompensation = 0.5f;
    editor->ResetPreviewScene();
    EXPECT_EQ(editor->timeCompensation, 0.f);
    editor->LoadPreviewScene();

    editor->editing = false;
    editor->playing = true;
    OneFrame();
    editor->timeCompensation = 10;   // far more than a frame
    OneFrame();
    EXPECT_EQ(editor->previewScene->data.frameTime, 0.f) << "never negative";
    editor->timeCompensation = 0.5f;
    editor->playing = false;         // pause
    OneFrame();
    EXPECT_EQ(editor->timeCompensation, 0.f);
}

// Pausing used to stop every sound, and playing again did not bring them back: the pause keeps
// them playing, untouched, and only the edit mode stops them.
TEST_F(Canvas, LeavingTheTestModeShowsTheCursorAndOnlyTheEditModeStopsTheSounds) {
    TheScene().events = {Do("DepartScene", "CacheSouris"), Do("DepartScene", "PlaySound", {"tir.wav"}),
                         Do("DepartScene", "PlayMusicCanal", {"fond.ogg", "3"})};
    FakeAudio audio;
    editor->previewScene->audio = &audio;   // kept by resets
    Load();
    for (const bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "pause" : "edit");
        audio.statuses.clear();
        editor->ResetPreviewScene();
        editor->LoadPreviewScene();
        editor->editing = false;
        editor->playing = true;
        OneFrame();
        EXPECT_FALSE(editor->PreviewWindow().CursorVisible());
        EXPECT_TRUE(editor->GetCursor().IsOk());   // the blank cursor
        ASSERT_EQ(audio.statuses.size(), 2u);
        for (const auto& status : audio.statuses)
            EXPECT_EQ(*status, AudioPlayer::Status::Playing);

        editor->playing = false;
        editor->editing = !pause;
        OneFrame();
        EXPECT_TRUE(editor->PreviewWindow().CursorVisible());
        EXPECT_FALSE(editor->GetCursor().IsOk());  // the default cursor again
        const AudioPlayer::Status expected = pause ? AudioPlayer::Status::Playing : AudioPlayer::Status::Stopped;
        for (const auto& status : audio.statuses)
            EXPECT_EQ(*status, expected);
        if (!pause)
            continue;

        // Playing again goes on with the same sounds: none is started anew, none was dropped.
        editor->playing = true;
        OneFrame();
        OneFrame();
        EXPECT_EQ(audio.statuses.size(), 2u);
        for (const auto& status : audio.statuses)
            EXPECT_EQ(*status, AudioPlayer::Status::Playing);
        EXPECT_EQ(editor->previewScene->sounds.size(), 1u);
        EXPECT_TRUE(editor->previewScene->musicChannels[3]);
    }
}

TEST(EditorScenePulse, MovesAtAnyFrameRate) {
    GUIKIT_REQUIRE_DISPLAY();
    Game game;
    needReload flags;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, wxS("pulse"));
    EditorScene editor(frame, wxID_ANY, wxPoint(0, 0), wxSize(50, 50), 0, &game, &flags);
    PinGlDriver();
    // 150 per second: 1.7 s up and 1.7 s down, whatever the frame rate (at 300 frames per second a
    // truncated step of 0.5 never moved the pulse).
    for (const int fps : {30, 60, 144, 300, 1000}) {
        SCOPED_TRACE(fps);
        editor.pulse = 0;
        editor.pulseRising = true;
        int frames = 0;
        while (editor.pulseRising && frames < 100000) {
            editor.UpdatePulse(1.f / static_cast<float>(fps));
            ++frames;
        }
        EXPECT_EQ(editor.pulse, 255);
        EXPECT_NEAR(frames / static_cast<double>(fps), 1.7, 1.5 / fps);
        frames = 0;
        while (!editor.pulseRising && frames < 100000) {
            editor.UpdatePulse(1.f / static_cast<float>(fps));
            ++frames;
        }
        EXPECT_EQ(editor.pulse, 0);
        EXPECT_NEAR(frames / static_cast<double>(fps), 1.7, 1.5 / fps);
    }
    frame->Destroy();
}

// The running scene reads the keys and buttons from the canvas's wx events.
TEST_F(Canvas, TestModeInputComesFromTheCanvasEvents) {
    Event keyPush = Do("KeyPressed", "AddForceXY", {"carré", "600", "0", "0"});
    keyPush.conditionParameters = {{"Right"}};
    Event buttonPush = Do("SourisBouton", "AddForceXY", {"carré", "0", "600", "0"});
    buttonPush.conditionParameters = {{"Left"}};
    TheScene().events = {keyPush, buttonPush};
    Load();
    editor->SetFixedFrameTime(0.01f);
    editor->editing = false;
    editor->playing = true;
    const Object& square = editor->previewScene->objects[0];
    editor->OnUpdate();
    EXPECT_EQ(square.x, 30.f);

    Key(WXK_RIGHT);
    editor->OnUpdate();
    EXPECT_NEAR(square.x, 36.f, 0.01);
    wxKeyEvent up(wxEVT_KEY_UP);
    up.m_keyCode = WXK_RIGHT;
    editor->ProcessWindowEvent(up);
    editor->OnUpdate();
    EXPECT_NEAR(square.x, 36.f, 0.01) << "released";

    Mouse(wxEVT_LEFT_DOWN, 5, 5);
    editor->OnUpdate();
    EXPECT_NEAR(square.y, 46.f, 0.01);
    Mouse(wxEVT_LEFT_UP, 5, 5);
    editor->OnUpdate();
    EXPECT_NEAR(square.y, 46.f, 0.01);
}
