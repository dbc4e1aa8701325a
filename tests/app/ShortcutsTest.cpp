// The frame's menu shortcuts while the scene canvas has the focus (it takes it whenever the mouse
// passes over it): the canvas keeps its own keys and passes the shortcuts on.

#include "AppTestSupport.h"
#include "GuiTestKit.h"
#include "app/FrameIds.h"
#include "editor/scene/EditorScene.h"

#include <gtk/gtk.h>

#include <functional>

namespace {

// Sends a key press to the canvas as the toolkit would; true when the canvas kept it.
bool CanvasKeeps(EditorScene& canvas, int code, int modifiers) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = code;
    event.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
    event.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
    event.m_altDown = (modifiers & wxMOD_ALT) != 0;
    event.SetEventObject(&canvas);
    return canvas.ProcessWindowEvent(event);
}

}  // namespace

using ShortcutsTest = AppTest;

TEST_F(ShortcutsTest, CanvasPassesMenuShortcutsOnAndKeepsItsOwnKeys) {
    struct Case {
        const char* what;
        bool editing;
        int code;
        int modifiers;
        bool kept;
    };
    const Case cases[] = {
        {"F1 (help)", true, WXK_F1, 0, false},
        {"Ctrl+N", true, 'N', wxMOD_CONTROL, false},
        {"Ctrl+O", true, 'O', wxMOD_CONTROL, false},
        {"Ctrl+S", true, 'S', wxMOD_CONTROL, false},
        {"Ctrl+Shift+S", true, 'S', wxMOD_CONTROL | wxMOD_SHIFT, false},
        {"Alt+F4", true, WXK_F4, wxMOD_ALT, false},
        {"F1 in the test mode", false, WXK_F1, 0, false},
        {"Ctrl+S in the test mode", false, 'S', wxMOD_CONTROL, false},
        {"Insert", true, WXK_INSERT, 0, true},
        {"Delete", true, WXK_DELETE, 0, true},
        {"a plain letter", true, 'A', 0, true},
        {"an arrow in the edit mode", true, WXK_LEFT, 0, true},
        {"an arrow in the test mode", false, WXK_LEFT, 0, true},
        {"Shift+arrow in the test mode", false, WXK_RIGHT, wxMOD_SHIFT, true},
        {"a letter in the test mode", false, 'Z', 0, true},
    };
    MakeFrame(GameWithScenes({"A"}));
    Probe().EnsureScenePage();
    EditorScene& canvas = Probe().Canvas();
    for (const Case& c : cases) {
        canvas.editing = c.editing;
        EXPECT_EQ(CanvasKeeps(canvas, c.code, c.modifiers), c.kept) << c.what;
    }
    // Insert still does its job: with no object chosen it says so.
    canvas.editing = true;
    guikit::ClearLog();
    CanvasKeeps(canvas, WXK_INSERT, 0);
    EXPECT_TRUE(guikit::WasLogged(
        "Vous n'avez selectionné aucun objet à ajouter.\nSélectionnez en un avec le bouton \"choisir\"."));
}

// A key press handed to GTK as the X server would deliver it to the frame's window, so GTK's own
// order applies: the focused widget first, then the frame's accelerators. No X focus is needed,
// so other test programs sharing the display neither steal these keys nor receive them.
void PressKey(wxWindow* frame, guint keyval, GdkModifierType state) {
    GtkWidget* top = static_cast<GtkWidget*>(frame->GetHandle());
    GdkWindow* window = gtk_widget_get_window(top);
    GdkDisplay* display = gdk_window_get_display(window);
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    ASSERT_TRUE(gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys, &count));
    for (const GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        GdkEvent* event = gdk_event_new(type);
        event->key.window = GDK_WINDOW(g_object_ref(window));
        event->key.send_event = FALSE;
        event->key.time = GDK_CURRENT_TIME;
        event->key.state = state;
        event->key.keyval = keyval;
        event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
        event->key.group = static_cast<guint8>(keys[0].group);
        gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
        gtk_main_do_event(event);
        gdk_event_free(event);
    }
    g_free(keys);
}

TEST_F(ShortcutsTest, KeyPressesThroughGtkReachTheMenusFromTheFocusedCanvas) {
    MakeFrame(GameWithScenes({"A"}));
    Probe().EnsureScenePage();
    EditorScene& canvas = Probe().Canvas();
    struct Case {
        const char* what;
        guint keyval;
        GdkModifierType state;
        std::function<bool()> ran;
    };
    const Case cases[] = {
        {"F1", GDK_KEY_F1, GdkModifierType(0), [&] { return help.contexts.size() == 1; }},
        {"Ctrl+O", GDK_KEY_o, GDK_CONTROL_MASK, [&] { return dialogs.fileRequests.size() == 1; }},
        {"Ctrl+Shift+S", GDK_KEY_S, GdkModifierType(GDK_CONTROL_MASK | GDK_SHIFT_MASK),
         [&] { return dialogs.fileRequests.size() == 2; }},
    };
    for (const Case& c : cases) {
        canvas.SetFocus();
        ASSERT_EQ(gtk_window_get_focus(GTK_WINDOW(frame->GetHandle())), canvas.GetHandle()) << c.what;
        PressKey(frame, c.keyval, c.state);
        EXPECT_TRUE(guikit::PumpUntil(c.ran, 1000)) << c.what << " did nothing with the canvas focused";
    }
    // The canvas keeps its own keys: Insert reaches it and opens no menu command.
    canvas.SetFocus();
    guikit::ClearLog();
    PressKey(frame, GDK_KEY_Insert, GdkModifierType(0));
    EXPECT_TRUE(guikit::WasLogged(
        "Vous n'avez selectionné aucun objet à ajouter.\nSélectionnez en un avec le bouton \"choisir\"."));
    EXPECT_EQ(help.contexts.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests.size(), 2u);
}
