#pragma once

// The scene editor canvas: shows the current scene of the edited game and plays it. Edit mode
// (editing) draws the placed objects, highlights those under the mouse and edits the placements
// with the mouse and the Insert and Delete keys; test mode (playing, not editing) runs one runtime
// frame per paint; pause mode (neither) draws the running scene frozen. Outside the test mode it
// polls the shared reload flags and rebuilds its preview.

#include "editor/scene/PlacementMap.h"
#include "editor/scene/wxSFMLCanvas.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/View.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CanvasSceneWindow;
class ErrorReport;
class Game;
class GameIG;
class Object;
class Scene;
class SceneIG;
class SceneWindow;
class needReload;
struct InputState;

class EditorScene : public wxSFMLCanvas {
public:
    // Starts in the edit mode on scene 0 with a view of (0, 0, size), 60 frames per second and the
    // clear colour 125, 125, 125. Loads nothing: call LoadPreviewImages and LoadPreviewScene.
    EditorScene(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                Game* game, needReload* reload);
    ~EditorScene() override;

    // Stops every sound and music of the preview, replaces it by an empty running scene, sets
    // firstFrame and drops the time compensation.
    void ResetPreviewScene();
    // Loads the game's images into previewGame (LoadImages). False when the default picture is
    // missing; the images that loaded are kept.
    bool LoadPreviewImages();
    // Loads scene sceneIndex of one copy of the game into previewScene with previewGame's images,
    // takes its background colour as the clear colour and records which placement each live
    // object comes from. False (preview left empty) when the index names no scene.
    bool LoadPreviewScene();
    // The errors of the running preview scene.
    const ErrorReport& PreviewErrors() const;
    // What the running scene changed on the canvas (clear colour, cursor).
    const SceneWindow& PreviewWindow() const;

    // The highlight pulse step for a frame time in seconds. The level accumulates in floating
    // point, so the pulse moves at any frame rate.
    void UpdatePulse(float frameTime);

    void OnUpdate() override;
    void OnLeftDown(wxMouseEvent& event) override;
    void OnRightUp(wxMouseEvent& event) override;
    void OnMouseMove(wxMouseEvent& event) override;
    void OnKeyDown(wxKeyEvent& event) override;

    Game* game;                 // not owned; the main frame's game outlives the canvas
    int sceneIndex = 0;
    sf::View view;              // applied to the render window at every frame
    bool playing = false;
    bool editing = true;
    std::unique_ptr<SceneIG> previewScene;   // never null
    std::unique_ptr<GameIG> previewGame;     // never null
    needReload* reload;         // not owned; the main frame's flags outlive the canvas
    std::string objectToInsert;
    bool firstFrame = true;
    int mouseX = 0;             // mouse position in scene units, through the view (zoom included)
    int mouseY = 0;
    int pulse = 0;              // blue of the highlight outline, 0..255
    bool pulseRising = true;
    sf::RectangleShape hoverBox;
    float timeCompensation = 0; // seconds to take off the next test frame

private:
    void PollReloadFlags();
    void ReloadPreview();
    void DrawEditFrame();
    void DrawPlaceholder(const sf::FloatRect& box);
    void ReportPlaceholder(std::size_t live);
    void DrawPauseFrame();
    void DrawTestFrame();
    // The cursor shows again when the test mode ends (pause or edit).
    void LeaveTestMode();
    // Stops the preview's sounds and musics, channels included; they stay in the scene.
    void StopPreviewSounds();

    // Placement editing (edit mode).
    bool HasCurrentScene() const;
    Scene& CurrentScene();
    void WarnNoScene() const;
    void InsertObjectAtMouse();
    void DeleteObjectUnderMouse();
    void EditPlacementUnderMouse();

    // Moving a placement with the left button (edit mode): the press takes the topmost object
    // under the mouse that has a placement, the object follows the mouse once the pointer has
    // left the drag threshold, and the release inside the canvas writes the placement and reloads
    // the preview. A click, a release outside the canvas or a lost capture changes nothing.
    struct PlacementDrag {
        std::size_t live = 0;    // the live object that follows the mouse
        int placement = -1;      // its placement in the current scene
        sf::Vector2f from;       // the object's x and y at the press
        sf::Vector2f offset;     // the object's corner minus the mouse, in scene units
        wxPoint pressPixel;      // where the press happened, in window pixels
        bool moving = false;     // the pointer has left the drag threshold
    };
    void OnLeftUp(wxMouseEvent& event);
    void StartDrag(const wxPoint& pixel);
    void FollowDrag(const wxPoint& pixel);
    void EndDrag(const wxPoint& pixel);
    // Puts the dragged object back where it was and forgets the drag.
    void CancelDrag();
    void ReleaseDragCapture();
    // Inside the part of the canvas its parent shows.
    bool ShowsPixel(const wxPoint& pixel) const;
    // mouseX and mouseY for a point in window pixels, through the view.
    void SetSceneMouse(const wxPoint& pixel);

    // Copy the mouse and keys into the running scene's input state.
    void TrackMouse(const wxMouseEvent& event);
    void TrackKey(const wxKeyEvent& event);

    std::unique_ptr<CanvasSceneWindow> m_sceneWindow;   // what the running scene changes on the canvas
    std::unique_ptr<InputState> m_input;                // mouse and keys from wx events
    PlacementMap m_placements;       // valid from a load until the first test frame
    float m_pulseLevel = 0;
    bool m_wasTesting = false;
    bool m_wasEditing = true;
    std::vector<char> m_placeholderReported;   // by live object, since the last reload
    std::optional<PlacementDrag> m_drag;       // a placement being moved with the mouse
    sf::RectangleShape m_placeholder;
};
