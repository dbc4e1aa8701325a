/*
 * Builds menu items and buttons around pictures from LoadResBitmap(), so an unreadable picture
 * gives a transparent 16 x 16 placeholder, not a null result.
 */
#include "editor/common/PictureControls.h"

#include "editor/common/ResBitmap.h"
#include "textconv/TextConvert.h"

#include <wx/bmpbuttn.h>
#include <wx/menu.h>

wxMenuItem* AppendPictureItem(wxMenu& menu, int id, const char* label, const char* picture, const char* help) {
    auto* item = new wxMenuItem(&menu, id, TR(label), help ? TR(help) : wxString());
    // A null `picture` leaves the item without an image; once appended, the item belongs to the
    // menu.
    if (picture)
        item->SetBitmap(LoadResBitmap(picture));
    return menu.Append(item);
}

wxBitmapButton* PictureButton(wxWindow* parent, const char* picture, const char* name) {
    return new wxBitmapButton(parent, wxID_ANY, LoadResBitmap(picture), wxDefaultPosition, wxDefaultSize,
                              wxBU_AUTODRAW, wxDefaultValidator, wxString::FromUTF8(name));
}
