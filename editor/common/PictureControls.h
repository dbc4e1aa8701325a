#pragma once

// The picture buttons and picture menu items of the editor's panels, pictures taken from res/.

#include "editor/common/ResBitmap.h"
#include "editor/common/TextConvert.h"

#include <wx/bmpbuttn.h>
#include <wx/menu.h>

// A bare picture button; `name` is its window name.
inline wxBitmapButton* PictureButton(wxWindow* parent, const char* picture, const char* name) {
    return new wxBitmapButton(parent, wxID_ANY, LoadResBitmap(picture), wxDefaultPosition, wxDefaultSize,
                              wxBU_AUTODRAW, wxDefaultValidator, wxString::FromUTF8(name));
}

// A plain menu item with a picture and no help text, appended to `menu`.
inline wxMenuItem* AppendWithPicture(wxMenu& menu, int id, const char* text, const char* picture) {
    auto* item = new wxMenuItem(&menu, id, TR(text));
    item->SetBitmap(LoadResBitmap(picture));
    return menu.Append(item);
}
