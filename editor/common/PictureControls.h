#pragma once

// Menu items and buttons that show a picture of res/, as every panel's menus and tool buttons do.

class wxBitmapButton;
class wxMenu;
class wxMenuItem;
class wxWindow;

// Appends a plain item whose label (and help text, when given) pass through the translation lookup;
// no picture when `picture` is null.
wxMenuItem* AppendPictureItem(wxMenu& menu, int id, const char* label, const char* picture,
                              const char* help = nullptr);

// A button drawing the picture, with the window name `name`.
wxBitmapButton* PictureButton(wxWindow* parent, const char* picture, const char* name);
