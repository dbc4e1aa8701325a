#include "editor/scene/EditorScene.h"

#include "editor/common/LogStatus.h"
#include "editor/scene/CanvasSceneWindow.h"
#include "editor/scene/PlacementPicking.h"
#include "model/Game.h"
#include "model/MemTrace.h"
#include "model/NeedReload.h"
#include "runtime/GameIG.h"
#include "runtime/InputState.h"
#include "runtime/Loading.h"
#include "runtime/ObjectRuntime.h"
#include "runtime/RoutineRegistry.h"
#include "runtime/SceneFrame.h"
#include "runtime/SceneIG.h"
#include "runtime/Textures.h"
#include "runtime/events/EventRoutinesInstall.h"
#include "runtime/events/MouseCursor.h"
#include "textconv/TextConvert.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <limits>

namespace {

// The test mode plays the scene's events: their routines must be known before any scene loads.
void EnsureEventRoutines() {
    static const bool installed = [] {
        InstallEventRoutines(Routines());
        return true;
    }();
    (void)installed;
}

const sf::Color kPlaceholderColour(255, 0, 255, 255);

// Each live object's sprite is put where the running scene would draw it, so that a scene shown
// before it has played (the preview mode) stands at its placements. A clock reading of NaN
// reaches no frame time: no image advances. Objects without a picture to show are left to the
// modes' own handling.
void PlaceSprites(ObjectList& objects) {
    for (Object& object : objects)
        if (CurrentSprite(object) != nullptr)
            UpdateSpriteWithClock(object, std::numeric_limits<float>::quiet_NaN());
}

}  // namespace

EditorScene::EditorScene(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                         Game* game_, needReload* reload_)
    : wxSFMLCanvas(parent, id, pos, size, style),
      game(game_),
      view(sf::FloatRect(0, 0, static_cast<float>(ClampSize(size).x), static_cast<float>(ClampSize(size).y))),
      previewScene(std::make_unique<SceneIG>()),
      previewGame(std::make_unique<GameIG>()),
      reload(reload_),
      hoverBox(sf::Vector2f(10, 10)),
      m_sceneWindow(std::make_unique<CanvasSceneWindow>(*this)),
      m_input(std::make_unique<InputState>()) {
    EnsureEventRoutines();
    hoverBox.setFillColor(sf::Color(100, 255, 255, 255));
    hoverBox.setOutlineThickness(1);
    hoverBox.setOutlineColor(sf::Color(0, 0, 0, 255));
    m_placeholder.setFillColor(sf::Color(255, 0, 255, 70));
    m_placeholder.setOutlineThickness(-2);   // inside the box, so it covers exactly what is picked
    m_placeholder.setOutlineColor(kPlaceholderColour);
    memTrace.AddObj("Editeur de scène", this);

    setView(view);
    setFramerateLimit(60);
    m_sceneWindow->SetClearColour(sf::Color(125, 125, 125, 255));

    // The running scene reads its input from this state. Left down, right up, motion and key down
    // reach it through the canvas's virtual operations; the other events are bound here.
    for (const auto& type : {wxEVT_RIGHT_DOWN, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_AUX1_DOWN, wxEVT_AUX1_UP,
                             wxEVT_AUX2_DOWN, wxEVT_AUX2_UP})
        Bind(type, [this](wxMouseEvent& event) { TrackMouse(event); });
    Bind(wxEVT_LEFT_UP, &EditorScene::OnLeftUp, this);
    // Another window took the pointer in the middle of a drag: the object goes back.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { CancelDrag(); });
    Bind(wxEVT_KEY_UP, [this](wxKeyEvent& event) { TrackKey(event); });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        m_input->keys.fill(false);   // a key released elsewhere must not stay down
        event.Skip();
    });
}

EditorScene::~EditorScene() {
    memTrace.DelObj(this);
    ReleaseDragCapture();
}

void EditorScene::ResetPreviewScene() {
    CancelDrag();   // the live object it moves is about to go
    previewScene->Reset();   // stops every sound and music, channels included
    firstFrame = true;
    // Time a sound took in the old scene must not shorten a frame of the new one.
    timeCompensation = 0;
    m_placements.Clear();
    m_placeholderReported.clear();
}

bool EditorScene::LoadPreviewImages() { return LoadImages(*game, *previewGame); }

bool EditorScene::LoadPreviewScene() {
    m_placements.Clear();
    if (!LoadScene(*game, sceneIndex, *previewScene, *m_sceneWindow, *previewGame))
        return false;
    m_placements.Build(game->scenes[static_cast<std::size_t>(sceneIndex)], previewScene->objects.Items());
    PlaceSprites(previewScene->objects);
    return true;
}

void EditorScene::ReloadPreview() {
    ResetPreviewScene();
    LoadPreviewScene();
}

const ErrorReport& EditorScene::PreviewErrors() const { return previewScene->data.errorReport; }

const SceneWindow& EditorScene::PreviewWindow() const { return *m_sceneWindow; }

void EditorScene::UpdatePulse(float frameTime) {
    if (static_cast<int>(m_pulseLevel) != pulse)
        m_pulseLevel = static_cast<float>(pulse);   // someone set the pulse itself
    const float step = frameTime * 150;
    if (pulseRising) {
        m_pulseLevel += step;
        if (m_pulseLevel > 255) {
            m_pulseLevel = 255;
            pulseRising = false;
        }
    } else {
        m_pulseLevel -= step;
        if (m_pulseLevel < 0) {
            m_pulseLevel = 0;
            pulseRising = true;
        }
    }
    pulse = static_cast<int>(m_pulseLevel);
}

void EditorScene::PollReloadFlags() {
    if (playing && !editing)
        return;   // the test mode keeps the flags for later
    if (reload->images) {
        reload->images = false;
        LoadPreviewImages();
        ReloadPreview();
    } else if (reload->objects || reload->events) {
        reload->objects = false;
        reload->events = false;
        ReloadPreview();
    }
}

void EditorScene::OnUpdate() {
    const bool testing = playing && !editing;
    if (m_wasTesting && !testing)
        LeaveTestMode();
    m_wasTesting = testing;
    // The pause keeps the sounds playing, so that playing again goes on with them; the edit mode
    // silences the preview.
    if (editing && !m_wasEditing)
        StopPreviewSounds();
    m_wasEditing = editing;
    if (!editing)
        CancelDrag();   // placements are moved in the edit mode only

    UpdatePulse(GetFrameTime());
    PollReloadFlags();
    setView(view);
    if (editing)
        DrawEditFrame();
    else if (playing)
        DrawTestFrame();
    else
        DrawPauseFrame();
    ShowFrame();
}

void EditorScene::LeaveTestMode() {
    RestoreMouseCursor(*m_sceneWindow);
    timeCompensation = 0;
}

void EditorScene::StopPreviewSounds() {
    previewScene->StopAllSounds();
    for (auto& sound : previewScene->soundChannels)
        if (sound)
            sound->Stop();
    for (auto& music : previewScene->musicChannels)
        if (music)
            music->Stop();
}

void EditorScene::DrawTestFrame() {
    FrameContext frame{*m_input, view, *m_sceneWindow, *this, *game, GetFrameTime(), timeCompensation, firstFrame};
    const int result = PlaySceneFrame(*previewScene, frame);
    // Objects moved or were made: they no longer stand on their placements.
    m_placements.Clear();
    // The preview plays on in the same scene; the final game would quit or switch here.
    if (result == -2)
        LogStatus(TR("Dans le jeu final, le jeu se terminera."));
    else if (result >= 0)
        LogStatus(TR("Dans le jeu final, un changement de scène s'effectuera."));
}

void EditorScene::DrawPauseFrame() {
    std::vector<DrawOrderEntry> order;
    previewScene->SortObjectsByPlane(order);
    for (const DrawOrderEntry& entry : order)
        previewScene->objects[static_cast<std::size_t>(entry.objectIndex)].DrawObject(*this);
}

void EditorScene::DrawEditFrame() {
    std::vector<DrawOrderEntry> order;
    previewScene->SortObjectsByPlane(order);
    m_placeholderReported.resize(previewScene->objects.size(), 0);
    const float mx = static_cast<float>(mouseX);
    const float my = static_cast<float>(mouseY);
    for (const DrawOrderEntry& entry : order) {
        const std::size_t live = static_cast<std::size_t>(entry.objectIndex);
        const Object& object = previewScene->objects[live];
        const sf::FloatRect box = EditModeBox(object);
        // Hidden objects are shown too, each picture upright and opaque in the box the mouse picks
        // it by, wherever the running scene turned or faded its sprite.
        if (const Sprite* sprite = EditModeSprite(object)) {
            if (const sf::Texture* texture = TextureForDrawing(*sprite->image, *this)) {
                sf::Sprite drawn(*texture);
                drawn.setPosition(object.x, object.y);
                drawn.setScale(sprite->scale);
                draw(drawn);
            }
        } else {
            DrawPlaceholder(box);
            ReportPlaceholder(live);
        }
        if (IsUnderMouse(box, mx, my)) {
            hoverBox.setSize(sf::Vector2f(box.width, box.height));
            hoverBox.setFillColor(sf::Color(0, 0, 0, 0));
            hoverBox.setOutlineThickness(2);
            hoverBox.setOutlineColor(sf::Color(0, 0, static_cast<sf::Uint8>(pulse), 128));
            hoverBox.setPosition(box.left, box.top);
            draw(hoverBox);
        }
    }
}

void EditorScene::DrawPlaceholder(const sf::FloatRect& box) {
    m_placeholder.setSize(sf::Vector2f(box.width, box.height));
    m_placeholder.setPosition(box.left, box.top);
    draw(m_placeholder);
    sf::VertexArray cross(sf::Lines, 4);
    cross[0] = sf::Vertex(sf::Vector2f(box.left, box.top), kPlaceholderColour);
    cross[1] = sf::Vertex(sf::Vector2f(box.left + box.width, box.top + box.height), kPlaceholderColour);
    cross[2] = sf::Vertex(sf::Vector2f(box.left + box.width, box.top), kPlaceholderColour);
    cross[3] = sf::Vertex(sf::Vector2f(box.left, box.top + box.height), kPlaceholderColour);
    draw(cross);
}

void EditorScene::ReportPlaceholder(std::size_t live) {
    if (m_placeholderReported[live])
        return;
    m_placeholderReported[live] = 1;
    const Object& object = previewScene->objects[live];
    previewScene->data.errorReport.AddError(
        "L'objet " + object.name +
            " n'a pas d'image à afficher pour son animation, sa direction ou son image actuelle : "
            "l'éditeur montre un cadre à sa place.",
        "", object.name, -1, 1);
}
