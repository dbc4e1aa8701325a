/*
 * Makes a fresh GTK window group and adds one window to it, provided its handle is a GtkWindow.
 */
#include "app/OwnWindowGroup.h"

#include <gtk/gtk.h>
#include <wx/window.h>

void MoveToOwnWindowGroup(wxWindow* topLevel) {
    if (!topLevel || !GTK_IS_WINDOW(topLevel->GetHandle())) return;
    GtkWindowGroup* group = gtk_window_group_new();
    gtk_window_group_add_window(group, GTK_WINDOW(topLevel->GetHandle()));
    g_object_unref(group);   // the window keeps it alive
}
