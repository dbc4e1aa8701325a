// The pictures the events sheet and its folder rows load by relative path: each one is there, reads
// as an image and has the size the row layout counts on.

#include "GuiTestKit.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/log.h>

namespace {

struct Picture {
    const char* path;
    int size;
};

const Picture kPictures[] = {
    {"res/dossier48.png", 48},   // folder row, left cell
    {"res/haut24.png", 24},      // fold button of an open folder
    {"res/bas24.png", 24},       // fold button of a folded folder
    {"res/templateicon.png", 16},
    {"res/helpicon.png", 16},
    {"res/dossier.png", 16},
    {"res/deleteicon.png", 16},
    {"res/deletecondition.png", 16},
    {"res/deleteaction.png", 16},
    {"res/copyicon.png", 16},
    {"res/cuticon.png", 16},
};

}  // namespace

TEST(EventsSheetPictures, EachLoadsAtItsSize) {
    GUIKIT_REQUIRE_DISPLAY();
    wxInitAllImageHandlers();
    for (const Picture& picture : kPictures) {
        SCOPED_TRACE(picture.path);
        wxLogNull quiet;   // a missing file fails below, not in a log box
        wxImage image;
        ASSERT_TRUE(image.LoadFile(wxString::FromUTF8(picture.path), wxBITMAP_TYPE_ANY));
        EXPECT_EQ(image.GetWidth(), picture.size);
        EXPECT_EQ(image.GetHeight(), picture.size);
        EXPECT_TRUE(image.HasAlpha()) << "drawn over the row's colour";
    }
}
