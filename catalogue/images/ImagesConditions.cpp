/*
 * Serves condition icons in two ways: as pictures appended to an image list and as an index or
 * path looked up by code. The lookups read the constant table directly, so they work before
 * LoadImageList and without a list.
 */
#include "catalogue/images/ImagesConditions.h"

#include "catalogue/EventIconTable.h"
#include "catalogue/images/ImagesIconList.h"
#include "model/MemTrace.h"
#include "selftest/TestMacros.h"

#include <wx/imaglist.h>
#include <wx/log.h>
#include <wx/translation.h>

ImagesConditions::ImagesConditions() : imageList(nullptr) {
    GetMemTrace().AddObj("Chargeur d'image pour les conditions ()", this);
}

ImagesConditions::ImagesConditions(wxImageList*) : imageList(new wxImageList(16, 16, true, 1)) {
    GetMemTrace().AddObj("Chargeur d'image pour les conditions ( liste images )", this);
}

ImagesConditions::~ImagesConditions() {
    GetMemTrace().DelObj(this);
}

void ImagesConditions::LoadImageList() {
    if (imageList == nullptr) {
        // The message is passed through "%s" so that a percent sign in a translation is not taken
        // for a format.
        wxLogError(wxS("%s"), wxGetTranslation(wxString::FromUTF8(
                                  "Orvella a essayé de charger la liste d'image des conditions sans avoir de liste")));
        return;
    }
    // Appends to what the list already holds, so the row numbers match the picture indices only if
    // it was empty before.
    AppendEventIcons(*imageList, IconFamily::Conditions);
}

int ImagesConditions::GetIconIndex(std::string code) const {
    return EventIconTable::IndexOf(IconFamily::Conditions, code);
}

std::string ImagesConditions::GetIconPath(std::string code, bool small) const {
    return EventIconTable::PathOf(IconFamily::Conditions, code, small);
}

// The code matches no row, so -1 is expected.
SELFTEST(ImagesCondition, Classes) {
    ImagesConditions table;
    ExpectEqual(-1, table.GetIconIndex("nemarcherapas"));
}
