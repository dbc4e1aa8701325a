// The scene editor's input: the mouse in scene units, the running scene's input state, and the
// editing of the current scene's placements with the left and right buttons and the Insert and
// Delete keys.

#include "editor/scene/EditorScene.h"

#include "editor/common/DialogService.h"
#include "editor/common/LogStatus.h"
#include "editor/scene/EditOptionsPosition.h"
#include "editor/scene/KeyMapping.h"
#include "editor/scene/MiniChoixObjet.h"
#include "editor/scene/PlacementPicking.h"
#include "editor/scene/ShownCoordinate.h"
#include "model/Game.h"
#include "model/StringTools.h"
#include "runtime/InputState.h"
#include "runtime/Picking.h"
#include "runtime/SceneIG.h"
#include "textconv/TextConvert.h"

#include <wx/log.h>
#include <wx/settings.h>

#include <algorithm>
#include <cstdlib>

namespace {

// How far the pointer moves, in window pixels, before a press becomes a drag: a click that shakes
// a little must not move the object.
int DragThreshold(wxSystemMetric metric) {
    // wxWidgets returns -1 for a metric the platform does not supply, hence the fallback. A
    // reading of 4 stays 4, 20 is capped to 8, and -1 gives 3.
    const int pixels = wxSystemSettings::GetMetric(metric);
    return pixels > 0 ? std::min(pixels, 8) : 3;
}

}  // namespace

// Must hold before CurrentScene is called, since that indexes the scenes without a check. The sign
// is tested before the cast, so a negative index is refused rather than wrapped to a huge one.
bool EditorScene::HasCurrentScene() const {
    return sceneIndex >= 0 && static_cast<std::size_t>(sceneIndex) < game->scenes.size();
}

Scene& EditorScene::CurrentScene() { return game->scenes[static_cast<std::size_t>(sceneIndex)]; }

void EditorScene::WarnNoScene() const {
    // Passing the text through "%s" keeps a percent sign in the message from being read as a
    // format.
    wxLogWarning(wxS("%s"), TR("La scène à modifier n'existe pas. Ajoutez une scène au jeu avant de pouvoir l'éditer."));
}

void EditorScene::SetSceneMouse(const wxPoint& pixel) {
    // Through the view, zoom included, so what is placed or picked is what lies under the cursor.
    // The running scene's own mouse values stay in window pixels (TrackMouse).
    const sf::Vector2f p = mapPixelToCoords(sf::Vector2i(pixel.x, pixel.y), view);
    mouseX = ShownCoordinate(p.x);
    mouseY = ShownCoordinate(p.y);
}

void EditorScene::OnMouseMove(wxMouseEvent& event) {
    TrackMouse(event);
    // Must come before FollowDrag, which places the object from mouseX and mouseY; the pixel it
    // receives only serves the threshold test.
    SetSceneMouse(event.GetPosition());
    if (m_drag)
        FollowDrag(event.GetPosition());
    if (!HasFocus())
        SetFocus();
    LogStatus(TR("Position ") + ToWx(ToString(mouseX)) + TR(";") + ToWx(ToString(mouseY)) +
              TR(". Clic droit sur un objet pour accéder à ses options avancées"));
}

void EditorScene::OnLeftDown(wxMouseEvent& event) {
    TrackMouse(event);
    if (!HasCurrentScene()) {
        WarnNoScene();
        return;
    }
    if (!HasFocus())
        SetFocus();
    // In the other modes a press only feeds the running scene's input state and takes the focus.
    if (editing)
        StartDrag(event.GetPosition());
}

void EditorScene::OnLeftUp(wxMouseEvent& event) {
    TrackMouse(event);
    if (m_drag)
        EndDrag(event.GetPosition());
}

void EditorScene::StartDrag(const wxPoint& pixel) {
    // If an earlier drag is still open, its object goes back to its old place first, so no
    // half-moved object stays in the preview.
    CancelDrag();
    SetSceneMouse(pixel);
    const float mx = static_cast<float>(mouseX);
    const float my = static_cast<float>(mouseY);
    // The object drawn last is the one the user sees under the pointer.
    std::vector<DrawOrderEntry> order;
    previewScene->SortObjectsByPlane(order);
    for (auto entry = order.rbegin(); entry != order.rend(); ++entry) {
        const std::size_t live = static_cast<std::size_t>(entry->objectIndex);
        const Object& object = previewScene->objects[live];
        const int placement = m_placements.PlacementOf(live);
        // An object without a placement is passed over instead of blocking the search, so the next
        // one below it can be taken. When nothing qualifies, no drag starts and the mouse is not
        // captured.
        if (placement < 0 || !IsUnderMouse(EditModeBox(object), mx, my))
            continue;
        PlacementDrag drag;
        drag.live = live;
        drag.placement = placement;
        drag.from = sf::Vector2f(object.x, object.y);
        // Keeps the grabbed point under the pointer. With the object at x 100 and the mouse at 110
        // the offset is -10, so a mouse at 150 puts the object at 140 instead of jumping its
        // corner to the pointer.
        drag.offset = sf::Vector2f(object.x - mx, object.y - my);
        drag.pressPixel = pixel;
        m_drag = drag;
        // The release must come back here even when the pointer leaves the canvas.
        if (!HasCapture())
            CaptureMouse();
        return;
    }
}

void EditorScene::FollowDrag(const wxPoint& pixel) {
    PlacementDrag& drag = *m_drag;
    // The index dates from the press, so it is checked again before use. CancelDrag empties
    // m_drag, which leaves `drag` dangling: return at once.
    if (drag.live >= previewScene->objects.size()) {
        CancelDrag();
        return;
    }
    if (!drag.moving) {
        const wxPoint moved = pixel - drag.pressPixel;
        // Both axes must stay within the threshold for the press to remain a click: with 3, a move
        // of (3, 3) still waits and (4, 0) starts the drag. Once set, `moving` stays set, so
        // coming back near the press does not freeze the object.
        if (std::abs(moved.x) <= DragThreshold(wxSYS_DRAG_X) && std::abs(moved.y) <= DragThreshold(wxSYS_DRAG_Y))
            return;
        drag.moving = true;
    }
    Object& object = previewScene->objects[drag.live];
    // Only the live object moves here. The placement stays untouched until EndDrag, so cancelling
    // only has to restore the live object.
    object.x = static_cast<float>(mouseX) + drag.offset.x;
    object.y = static_cast<float>(mouseY) + drag.offset.y;
}

void EditorScene::EndDrag(const wxPoint& pixel) {
    // A copy, not a reference: m_drag is reset below while the offset and the placement index are
    // still needed.
    const PlacementDrag drag = *m_drag;
    if (!drag.moving || !ShowsPixel(pixel) || !HasCurrentScene() ||
        static_cast<std::size_t>(drag.placement) >= CurrentScene().positions.size()) {
        CancelDrag();
        return;
    }
    ReleaseDragCapture();
    m_drag.reset();
    // The final place comes from the release point itself, whether or not a move event preceded
    // it.
    SetSceneMouse(pixel);
    Position& placement = CurrentScene().positions[static_cast<std::size_t>(drag.placement)];
    placement.x = static_cast<float>(mouseX) + drag.offset.x;
    placement.y = static_cast<float>(mouseY) + drag.offset.y;
    ReloadPreview();
}

void EditorScene::CancelDrag() {
    if (!m_drag)
        return;
    // Harmless without a drag, so callers need not test for one. The bounds check covers a preview
    // that has shrunk since the press; the drag is then dropped with nothing to restore.
    if (m_drag->live < previewScene->objects.size()) {
        Object& object = previewScene->objects[m_drag->live];
        object.x = m_drag->from.x;
        object.y = m_drag->from.y;
    }
    m_drag.reset();
    ReleaseDragCapture();
}

void EditorScene::ReleaseDragCapture() {
    // wxWidgets treats releasing a mouse that is not captured as an error, and the capture may
    // already be gone.
    if (HasCapture())
        ReleaseMouse();
}

bool EditorScene::ShowsPixel(const wxPoint& pixel) const {
    wxRect shown(GetClientSize());
    if (const wxWindow* parent = GetParent()) {
        wxRect parentArea(parent->GetClientSize());
        // Brings the parent's client area into canvas coordinates. A canvas at x -100 in a parent
        // 500 wide shows its own pixels 100 to 599, so pixel 50 is rejected although it lies
        // inside the canvas.
        parentArea.Offset(-GetPosition());
        shown.Intersect(parentArea);
    }
    return shown.Contains(pixel);
}

void EditorScene::OnRightUp(wxMouseEvent& event) {
    TrackMouse(event);
    // Comes before the mode and scene tests, so a right click during a left-button drag abandons
    // it in every case and the dialogs do not open with the mouse still captured.
    CancelDrag();
    if (!HasCurrentScene()) {
        WarnNoScene();
        return;
    }
    if (!editing)
        return;
    EditPlacementUnderMouse();
    ReloadPreview();
}

void EditorScene::OnKeyDown(wxKeyEvent& event) {
    // Recorded before the edit keys are handled, because their cases return early and the input
    // state would miss the press.
    TrackKey(event);
    if (editing) {
        switch (event.GetKeyCode()) {
        case WXK_INSERT:
        case WXK_NUMPAD_INSERT:
            InsertObjectAtMouse();
            return;
        case WXK_DELETE:
        case WXK_NUMPAD_DELETE:
            DeleteObjectUnderMouse();
            return;
        default:
            break;
        }
    }
    // The canvas takes the focus whenever the mouse passes over it: without this the frame's menu
    // shortcuts would die here. Other keys (the running scene's arrows…) go no further.
    if (IsShortcutKey(event.GetKeyCode(), event.GetModifiers()))
        event.Skip();
}

void EditorScene::EditPlacementUnderMouse() {
    const float mx = static_cast<float>(mouseX);
    const float my = static_cast<float>(mouseY);
    std::vector<int> candidates;
    for (const int live : ObjectsUnderMouse(previewScene->objects.Items(), mx, my)) {
        // Live indices and placement indices differ as soon as a placement has no live object, so
        // each hit is translated through the map; hits without a placement are dropped.
        const int placement = m_placements.PlacementOf(static_cast<std::size_t>(live));
        if (placement >= 0)
            candidates.push_back(placement);
    }
    Scene& scene = CurrentScene();
    int chosen = -1;
    if (candidates.size() == 1) {
        chosen = candidates.front();
    } else if (candidates.size() > 1) {
        MiniChoixObjet chooser(this, candidates, scene.positions);
        // The selection is a position in `candidates`, not a placement index: with candidates 4
        // and 7, a selection of 1 chooses placement 7. It is read only after a result of 1, since
        // a cancelled chooser may also hold a selection.
        if (chooser.ShowModal() == 1 && chooser.selection >= 0 &&
            static_cast<std::size_t>(chooser.selection) < candidates.size())
            chosen = candidates[static_cast<std::size_t>(chooser.selection)];
    }
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= scene.positions.size())
        return;
    EditOptionsPosition options(this, scene.positions[static_cast<std::size_t>(chosen)]);
    if (options.ShowModal() == 1)
        scene.positions[static_cast<std::size_t>(chosen)] = options.position;
}

void EditorScene::InsertObjectAtMouse() {
    if (!HasCurrentScene()) {
        WarnNoScene();
        return;
    }
    if (objectToInsert.empty()) {
        wxLogMessage(wxS("%s"), TR("Vous n'avez selectionné aucun objet à ajouter.\nSélectionnez en un avec le bouton "
                                   "\"choisir\"."));
        return;
    }
    Scene& scene = CurrentScene();
    // The question is asked only when the name is not among the scene's own objects; any answer
    // but yes leaves the scene unchanged.
    if (FindObject(scene.objects, objectToInsert) < 0 &&
        Dialogs().MessageBox(nullptr,
                             TR("Vous tentez d'ajouter un objet qui n'existe pas ou plus dans la liste des objets.\n"
                                "Êtes vous sur de vouloir l'ajouter à la scène ?"),
                             wxString::FromUTF8("L'objet n'existe pas dans la liste !"), wxYES_NO) != wxYES)
        return;
    Position placement;
    placement.objectName = objectToInsert;
    placement.x = static_cast<float>(mouseX);
    placement.y = static_cast<float>(mouseY);
    // Appending leaves the indices of the existing placements as they were, but the new one has no
    // live object until the reload.
    scene.positions.push_back(placement);
    ReloadPreview();
}

void EditorScene::DeleteObjectUnderMouse() {
    if (!HasCurrentScene()) {
        WarnNoScene();
        return;
    }
    // Unlike the drag, which takes the topmost object, deletion takes the smallest one under the
    // mouse, so a small object can be deleted even when a large one covers it.
    const std::vector<int> under =
        ObjectsUnderMouse(previewScene->objects.Items(), static_cast<float>(mouseX), static_cast<float>(mouseY));
    if (under.empty())
        return;
    std::vector<float> areas;
    for (const int live : under) {
        const sf::FloatRect box = EditModeBox(previewScene->objects[static_cast<std::size_t>(live)]);
        areas.push_back(box.width * box.height);
    }
    // `areas` runs parallel to `under`, so the index found in one is valid in the other: areas
    // 10000 and 400 select under[1]. The early return above guarantees at least one entry.
    const int live = under[SmallestArea(areas)];
    const int placement = m_placements.PlacementOf(static_cast<std::size_t>(live));
    Scene& scene = CurrentScene();
    if (placement < 0 || static_cast<std::size_t>(placement) >= scene.positions.size())
        return;   // made or moved by the test mode: no placement of its own
    // Later placements move down by one: after erasing 2, the former 3 becomes 2, while the map
    // still says 3 until the reload.
    scene.positions.erase(scene.positions.begin() + placement);
    // The other live objects keep their placements only through a fresh map.
    ReloadPreview();
}

void EditorScene::TrackMouse(const wxMouseEvent& event) {
    m_input->mouseX = event.GetX();
    m_input->mouseY = event.GetY();
    const auto set = [this](sf::Mouse::Button button, bool down) { m_input->SetButton(button, down); };
    // A button changes only on its own press or release event: a left release enters the first
    // branch and LeftDown() is false, so the button is stored as up. Plain moves match no branch
    // and leave held buttons held.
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
}

void EditorScene::TrackKey(const wxKeyEvent& event) {
    // Any event type other than a key-down is stored as a release.
    m_input->SetKey(KeyFromWx(event.GetKeyCode()), event.GetEventType() == wxEVT_KEY_DOWN);
}
