/*
 * Serves action icons in two ways: as pictures appended to an image list and as an index or path
 * looked up by code. Both draw on the Actions rows of EventIconTable, which keeps the indices in
 * step with the pictures.
 */
#include "catalogue/images/ImagesActions.h"

#include "catalogue/EventIconTable.h"
#include "catalogue/images/ImagesIconList.h"
#include "model/MemTrace.h"
#include "selftest/TestMacros.h"

#include <wx/imaglist.h>
#include <wx/log.h>
#include <wx/translation.h>

// Enough for GetIconIndex and GetIconPath, which do not use the list; LoadImageList would only log
// an error.
ImagesActions::ImagesActions() : imageList(nullptr) {
    GetMemTrace().AddObj("Chargeur d'images pour les actions ", this);
}

// The argument is unnamed and ignored: a new list is made whatever the caller passes.
ImagesActions::ImagesActions(wxImageList*) : imageList(new wxImageList(16, 16, true, 1)) {
    GetMemTrace().AddObj("Chargeur d'images pour les actions ( liste image )", this);
}

// Leaves imageList undeleted.
ImagesActions::~ImagesActions() {
    GetMemTrace().DelObj(this);
}

void ImagesActions::LoadImageList() {
    if (imageList == nullptr) {
        wxLogError(wxS("%s"), wxGetTranslation(wxString::FromUTF8(
                                  "Orvella a essayé de charger la liste d'image des actions sans avoir de liste")));
        return;
    }
    AppendEventIcons(*imageList, IconFamily::Actions);
}

int ImagesActions::GetIconIndex(std::string code) const {
    return EventIconTable::IndexOf(IconFamily::Actions, code);
}

std::string ImagesActions::GetIconPath(std::string code, bool small) const {
    return EventIconTable::PathOf(IconFamily::Actions, code, small);
}

SELFTEST(ImagesActions, Classes) {
    (void)result_;   // nothing to check: the table has no state
}
