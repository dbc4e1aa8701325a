#include "editor/scene/EditorScene.h"

#include "editor/common/LogStatus.h"
#include "editor/common/TextConvert.h"
#include "editor/scene/CanvasSceneWindow.h"
#include "editor/scene/KeyMapping.h"
#include "model/Game.h"
#include "model/MemTrace.h"
#include "model/NeedReload.h"
#include "runtime/GameIG.h"
#include "runtime/InputState.h"
#include "runtime/Loading.h"
#include "runtime/ObjectRuntime.h"
#include "runtime/SceneFrame.h"
#include "runtime/SceneIG.h"
#include "runtime/Textures.h"

#include <SFML/Graphics/Sprite.hpp>
#include <wx/log.h>

#include <vector>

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
    hoverBox.setFillColor(sf::Color(100, 255, 255, 255));
    hoverBox.setOutlineThickness(1);
    hoverBox.setOutlineColor(sf::Color(0, 0, 0, 255));
    memTrace.AddObj("Editeur de scène", this);

    setView(view);
    setFramerateLimit(60);
    m_sceneWindow->SetClearColour(sf::Color(125, 125, 125, 255));

    // The running scene reads its input from this state. Left down, right up, motion and key down
    // reach it through the canvas's virtual operations; the other events are bound here.
    for (const auto& type : {wxEVT_LEFT_UP, wxEVT_RIGHT_DOWN, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP,
                                   wxEVT_AUX1_DOWN, wxEVT_AUX1_UP, wxEVT_AUX2_DOWN, wxEVT_AUX2_UP})
        Bind(type, [this](wxMouseEvent& event) { TrackMouse(event); });
    Bind(wxEVT_KEY_UP, [this](wxKeyEvent& event) { TrackKey(event); });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        m_input->keys.fill(false);   // a key released elsewhere must not stay down
        event.Skip();
    });
}

EditorScene::~EditorScene() { memTrace.DelObj(this); }

void EditorScene::ResetPreviewScene() {
    previewScene->Reset();   // stops every sound and music, channels included
    firstFrame = true;
}

bool EditorScene::LoadPreviewImages() { return LoadImages(*game, *previewGame); }

bool EditorScene::LoadPreviewScene() {
    return LoadScene(*game, sceneIndex, *previewScene, *m_sceneWindow, *previewGame);
}

const ErrorReport& EditorScene::PreviewErrors() const { return previewScene->data.errorReport; }

void EditorScene::UpdatePulse(float frameTime) {
    if (pulseRising) {
        pulse = static_cast<int>(pulse + frameTime * 150);
        if (pulse > 255) {
            pulse = 255;
            pulseRising = false;
        }
    } else {
        pulse = static_cast<int>(pulse - frameTime * 150);
        if (pulse < 0) {
            pulse = 0;
            pulseRising = true;
        }
    }
}

void EditorScene::PollReloadFlags() {
    if (playing && !editing)
        return;   // the test mode keeps the flags for later
    if (reload->images) {
        reload->images = false;
        LoadPreviewImages();
        ResetPreviewScene();
        LoadPreviewScene();
    } else if (reload->objects || reload->events) {
        reload->objects = false;
        reload->events = false;
        ResetPreviewScene();
        LoadPreviewScene();
    }
}

void EditorScene::OnUpdate() {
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

void EditorScene::DrawTestFrame() {
    FrameContext frame{*m_input, view, *m_sceneWindow, *this, *game, GetFrameTime(), timeCompensation, firstFrame};
    const int result = PlaySceneFrame(*previewScene, frame);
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
        previewScene->objects[entry.objectIndex].DrawObject(*this);
}

void EditorScene::DrawEditFrame() {
    std::vector<DrawOrderEntry> order;
    previewScene->SortObjectsByPlane(order);
    const float mx = static_cast<float>(mouseX);
    const float my = static_cast<float>(mouseY);
    for (const DrawOrderEntry& entry : order) {
        Object& object = previewScene->objects[entry.objectIndex];
        // Hidden objects are shown too; an object with no picture for its current image is not
        // drawn but can still be highlighted by its size.
        if (const Sprite* sprite = CurrentSprite(object); sprite && sprite->image) {
            if (const sf::Texture* texture = TextureForDrawing(*sprite->image, *this)) {
                sf::Sprite drawn(*texture);
                drawn.setPosition(object.x, object.y);
                drawn.setOrigin(sprite->origin);
                drawn.setScale(sprite->scale);
                drawn.setRotation(sprite->rotation);
                drawn.setColor(sprite->color);
                draw(drawn);
            }
        }
        const float w = object.GetWidth();
        const float h = object.GetHeight();
        if (object.x < mx && mx < object.x + w && object.y < my && my < object.y + h) {
            hoverBox = sf::RectangleShape(sf::Vector2f(w, h));
            hoverBox.setFillColor(sf::Color(0, 0, 0, 0));
            hoverBox.setOutlineThickness(2);
            hoverBox.setOutlineColor(sf::Color(0, 0, static_cast<sf::Uint8>(pulse), 128));
            hoverBox.setPosition(object.x, object.y);
            draw(hoverBox);
        }
    }
}

void EditorScene::OnLeftDown(wxMouseEvent& event) { TrackMouse(event); }
void EditorScene::OnRightUp(wxMouseEvent& event) { TrackMouse(event); }
void EditorScene::OnKeyDown(wxKeyEvent& event) { TrackKey(event); }

void EditorScene::OnMouseMove(wxMouseEvent& event) {
    TrackMouse(event);
    const sf::Vector2f p = mapPixelToCoords(sf::Vector2i(event.GetX(), event.GetY()), view);
    mouseX = static_cast<int>(p.x);
    mouseY = static_cast<int>(p.y);
}

void EditorScene::TrackMouse(const wxMouseEvent& event) {
    m_input->mouseX = event.GetX();
    m_input->mouseY = event.GetY();
    const auto set = [this](sf::Mouse::Button button, bool down) { m_input->SetButton(button, down); };
    if (event.LeftDown() || event.LeftUp())
        set(sf::Mouse::Left, event.LeftDown());
    else if (event.RightDown() || event.RightUp())
        set(sf::Mouse::Right, event.RightDown());
    else if (event.MiddleDown() || event.MiddleUp())
        set(sf::Mouse::Middle, event.MiddleDown());
    else if (event.Aux1Down() || event.Aux1Up())
        set(sf::Mouse::XButton1, event.Aux1Down());
    else if (event.Aux2Down() || event.Aux2Up())
        set(sf::Mouse::XButton2, event.Aux2Down());
    // Keys reach the canvas only while it has the focus.
    if (event.Moving() || event.Dragging() || event.LeftDown())
        if (!HasFocus())
            SetFocus();
}

void EditorScene::TrackKey(const wxKeyEvent& event) {
    m_input->SetKey(KeyFromWx(event.GetKeyCode()), event.GetEventType() == wxEVT_KEY_DOWN);
}
