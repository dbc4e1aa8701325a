/*
 * Loads the real icon files into wx image lists and checks that the position of each picture
 * matches the row of its code, even when a picture cannot be read. A table built with a list
 * argument makes its own list in LoadImageList, which the caller then owns; one built without an
 * argument loads nothing but still answers paths and indices. Picture paths are relative, so the
 * results depend on the current folder, which one test changes for a while.
 */
#include "GuiTestKit.h"

#include "catalogue/CatalogueReporter.h"
#include "catalogue/images/ImagesActions.h"
#include "catalogue/images/ImagesConditions.h"
#include "model/MemTrace.h"
#include "selftest/Test.h"
#include "selftest/TestList.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/imaglist.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

// Gives the name stored for an object's address in the live object registry, or an empty string
// when the address is not there.
std::string RegisteredName(const void* address) {
    const MemTrace& registry = GetMemTrace();
    const auto at = std::find(registry.addresses.begin(), registry.addresses.end(),
                              reinterpret_cast<std::uintptr_t>(address));
    return at == registry.addresses.end() ? std::string()
                                          : registry.names[static_cast<std::size_t>(at - registry.addresses.begin())];
}

// Each picture of the list is exactly 16 x 16.
void ExpectSixteenPixels(wxImageList& list) {
    for (int i = 0; i < list.GetImageCount(); ++i) {
        const wxBitmap picture = list.GetBitmap(i);
        // In a helper this leaves only the helper, not the calling test, so the checks after the
        // call still run.
        ASSERT_TRUE(picture.IsOk()) << i;
        EXPECT_EQ(picture.GetSize(), wxSize(16, 16)) << i;
    }
}

class ImageTables : public ::testing::Test {
protected:
    void SetUp() override {
        GUIKIT_REQUIRE_DISPLAY();
        guikit::ClearLog();
        // The log and the reporter are shared across tests, so both are reset before each one;
        // otherwise earlier messages could disturb the checks.
        CatalogueReporter::Forget();
    }
};

TEST_F(ImageTables, ListsHoldOnePicturePerRowWhateverTheGivenList) {
    // A list passed in only tells the table to load. It stays empty, and the table exposes a list
    // of its own instead.
    wxImageList previous(16, 16, true, 1);
    ImagesActions actions(&previous);
    EXPECT_EQ(RegisteredName(&actions), "Chargeur d'images pour les actions ( liste image )");
    actions.LoadImageList();
    // The test takes ownership, while the table keeps its plain pointer to the same list. The list
    // must therefore stay alive for the second load.
    std::unique_ptr<wxImageList> actionList(actions.imageList);
    EXPECT_EQ(actionList->GetImageCount(), 41);
    EXPECT_EQ(previous.GetImageCount(), 0) << "the given list is not used";
    ExpectSixteenPixels(*actionList);
    actions.LoadImageList();
    // Loading again appends: 41 + 41 = 82. The first 41 positions do not move, so row indices
    // remain valid.
    EXPECT_EQ(actionList->GetImageCount(), 82);
    EXPECT_EQ(actions.GetIconIndex("MettreY"), 2);

    // A null pointer still counts as passing a list, unlike the constructor without arguments used
    // further down.
    ImagesConditions conditions(nullptr);
    EXPECT_EQ(RegisteredName(&conditions), "Chargeur d'image pour les conditions ( liste images )");
    conditions.LoadImageList();
    std::unique_ptr<wxImageList> conditionList(conditions.imageList);
    EXPECT_EQ(conditionList->GetImageCount(), 28);
    EXPECT_TRUE(guikit::Logged().empty());
}

TEST_F(ImageTables, ListOutlivesItsTable) {
    std::unique_ptr<wxImageList> list;
    {
        ImagesConditions conditions(nullptr);
        conditions.LoadImageList();
        // Taken before the table goes out of scope, whose destructor must not delete the list.
        list.reset(conditions.imageList);
    }
    EXPECT_EQ(list->GetImageCount(), 28);
    EXPECT_TRUE(list->GetBitmap(27).IsOk());
}

TEST_F(ImageTables, WithoutAListNothingIsLoaded) {
    ImagesActions actions;
    EXPECT_EQ(RegisteredName(&actions), "Chargeur d'images pour les actions ");
    actions.LoadImageList();
    EXPECT_TRUE(guikit::WasLogged("Orvella a essayé de charger la liste d'image des actions sans avoir de liste"));
    // Paths and indices come from the table of codes, so they work although nothing was loaded.
    EXPECT_EQ(actions.GetIconPath("TourneVers", true), "res/actions/direction.png");

    ImagesConditions conditions;
    EXPECT_EQ(RegisteredName(&conditions), "Chargeur d'image pour les conditions ()");
    conditions.LoadImageList();
    EXPECT_TRUE(
        guikit::WasLogged("Orvella a essayé de charger la liste d'image des conditions sans avoir de liste"));
    EXPECT_EQ(conditions.GetIconPath("Vitesse", false), "res/conditions/vitesse24.png");
    EXPECT_EQ(conditions.GetIconIndex("Collision"), 1);
}

// A missing picture must not shift the pictures of the rows after it.
TEST_F(ImageTables, MissingPictureLeavesATransparentBlank) {
    const std::filesystem::path stage = std::filesystem::current_path();
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/orvella-images-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    std::filesystem::copy(stage / "res", folder / "res", std::filesystem::copy_options::recursive);
    std::filesystem::remove(folder / "res/actions/duplicate.png");
    // The relative "res/..." paths now lead to the copy with one picture removed, and the original
    // pictures stay untouched.
    std::filesystem::current_path(folder);

    ImagesActions actions(nullptr);
    actions.LoadImageList();
    // The second load meets the same missing file. It must add another blank, for 82 pictures in
    // all, but no second report.
    actions.LoadImageList();
    std::unique_ptr<wxImageList> list(actions.imageList);
    // Restored before the checks below, since a failing ASSERT would leave the test with the wrong
    // folder for those that follow.
    std::filesystem::current_path(stage);
    std::filesystem::remove_all(folder);

    ASSERT_EQ(list->GetImageCount(), 82);
    ExpectSixteenPixels(*list);
    const wxImage blank = list->GetBitmap(actions.GetIconIndex("Duplicate")).ConvertToImage();
    ASSERT_TRUE(blank.HasAlpha());
    // Alpha 0 at the centre means fully transparent: the gap is filled by an invisible picture,
    // which keeps the count right.
    EXPECT_EQ(blank.GetAlpha(8, 8), 0);
    const wxImage next = list->GetBitmap(actions.GetIconIndex("ChangeAnimation")).ConvertToImage();
    EXPECT_NE(next.GetAlpha(8, 8), 0) << "the following row keeps its own picture";
    int reports = 0;
    for (const guikit::LogRecord& record : guikit::Logged()) {
        reports += record.text == "Orvella n'a pas pu charger l'image res/actions/duplicate.png" ? 1 : 0;
    }
    EXPECT_EQ(reports, 1);
}

TEST_F(ImageTables, BuiltInTestsAreRegistered) {
    int classesTests = 0;
    for (::Test* test = TestList::Instance().Head(); test != nullptr; test = test->GetNext()) {
        // Several tests may share this name, so the whole list is walked and counted instead of
        // stopping at the first match.
        classesTests += std::string(test->GetName().Text()) == "ClassesTest" ? 1 : 0;
    }
    EXPECT_GE(classesTests, 2);
}

}  // namespace
