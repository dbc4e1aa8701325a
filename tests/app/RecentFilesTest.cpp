// The recent-files list: its menu, its order, and the frame's use of it.

#include "AppTestSupport.h"
#include "GuiTestKit.h"
#include "app/RecentList.h"
#include "textconv/TextConvert.h"

#include <wx/config.h>
#include <wx/menu.h>

namespace {

// Checks the recent-files list on a bare menu, then through the frame that loads it from the
// config and writes it back. The newest entry comes first, and the attached menu follows each
// change, with ids counting up from RecentList::kFirstId in list order. Labels returns the item
// texts in menu order without mnemonic marks, so a whole menu can be compared at once.
std::vector<wxString> Labels(wxMenu& menu) {
    std::vector<wxString> labels;
    for (wxMenuItem* item : menu.GetMenuItems()) labels.push_back(item->GetItemLabelText());
    return labels;
}

}  // namespace

using RecentFilesTest = AppTest;

TEST_F(RecentFilesTest, EmptyListShowsADisabledPlaceholder) {
    wxMenu menu;
    RecentList list;
    list.SetMaxEntries(9);
    list.AttachMenu(&menu);
    ASSERT_EQ(menu.GetMenuItemCount(), 1u);
    EXPECT_EQ(menu.FindItem(RecentList::kFirstId)->GetItemLabelText(), wxS("Liste vide"));
    EXPECT_FALSE(menu.IsEnabled(RecentList::kFirstId));

    // The placeholder uses the same id as the first real entry, so adding a file has to replace
    // and enable it: the count stays 1.
    list.AddToFront(wxS("/j/a.jov"));
    ASSERT_EQ(menu.GetMenuItemCount(), 1u);
    EXPECT_TRUE(menu.IsEnabled(RecentList::kFirstId));
    EXPECT_EQ(menu.FindItem(RecentList::kFirstId)->GetHelp(), wxS("Ouvrir le fichier \"/j/a.jov\""));
}

TEST_F(RecentFilesTest, OrderLimitAndExactComparison) {
    wxMenu menu;
    RecentList list;
    list.SetMaxEntries(9);
    list.AttachMenu(&menu);
    for (int i = 0; i < 10; ++i) list.AddToFront(wxString::Format(wxS("/j/%d.jov"), i));
    ASSERT_EQ(list.GetCount(), 9);
    EXPECT_EQ(list.GetEntry(0), wxS("/j/9.jov"));
    EXPECT_EQ(list.GetEntry(8), wxS("/j/1.jov"));   // the first one fell off the end
    // An index past the end gives an empty string.
    EXPECT_EQ(list.GetEntry(9), wxString());
    EXPECT_EQ(menu.GetMenuItemCount(), 9u);

    list.AddToFront(wxS("/j/6.jov"));   // entry 3 moves to the top, the rest keep their order
    const std::vector<wxString> expected = {wxS("/j/6.jov"), wxS("/j/9.jov"), wxS("/j/8.jov"), wxS("/j/7.jov"),
                                            wxS("/j/5.jov"), wxS("/j/4.jov"), wxS("/j/3.jov"), wxS("/j/2.jov"),
                                            wxS("/j/1.jov")};
    EXPECT_EQ(Labels(menu), expected);

    // Linux names differ by case: another file, not a moved entry.
    list.AddToFront(wxS("/j/9.JOV"));
    EXPECT_EQ(list.GetEntry(0), wxS("/j/9.JOV"));
    // The new name went in front of 6 and 9.jov, which puts 9.jov at index 2. A comparison that
    // ignored case would have removed it.
    EXPECT_EQ(list.GetEntry(2), wxS("/j/9.jov"));

    // Lowering the limit trims the entries already held and their menu items at once.
    list.SetMaxEntries(3);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(menu.GetMenuItemCount(), 3u);
}

TEST_F(RecentFilesTest, AmpersandInAPathShowsAsItself) {
    wxMenu menu;
    RecentList list;
    list.SetMaxEntries(9);
    list.AttachMenu(&menu);
    list.AddToFront(wxS("/jeux/Tom & Jerry.jov"));
    // GetItemLabelText strips mnemonic marks, so a bare ampersand would be missing here. The menu
    // label needs it escaped, while the entry keeps the plain path.
    EXPECT_EQ(menu.FindItem(RecentList::kFirstId)->GetItemLabelText(), wxS("/jeux/Tom & Jerry.jov"));
    EXPECT_EQ(list.GetEntry(0), wxS("/jeux/Tom & Jerry.jov"));
}

TEST_F(RecentFilesTest, FrameReadsTheKeysAndOpensAnEntry) {
    const std::string path = TempPath("récent.jov");
    ASSERT_TRUE(WriteProject(path, GameWithScenes({"R"})));
    wxConfigBase* config = wxConfigBase::Get();
    // Written before MakeFrame, since the frame reads the keys as it is built. The empty key 0 is
    // skipped, so the path under key 1 becomes entry 0, and key 9 lies beyond the nine that are
    // read.
    config->Write(wxS("/Recent/0"), wxString());
    config->Write(wxS("/Recent/1"), ToWx(path));
    config->Write(wxS("/Recent/9"), wxS("/jamais/lu.jov"));
    MakeFrame();
    ASSERT_EQ(Probe().RecentFiles().GetCount(), 1);
    EXPECT_EQ(Probe().RecentFiles().GetEntry(0), ToWx(path));

    Command(RecentList::kFirstId);
    EXPECT_EQ(Probe().FileName(), path);
    ASSERT_EQ(Probe().EditedGame().scenes.size(), 1u);
    // Read leaves its target alone when a key is absent, so "x" would survive; the empty result
    // shows that key 1 was overwritten.
    wxString key1 = wxS("x");
    config->Read(wxS("/Recent/1"), &key1);
    EXPECT_EQ(key1, wxString()) << "all nine keys are written again from number 0";
}

TEST_F(RecentFilesTest, TenOpensKeepNineAndReopeningMovesToTheFront) {
    MakeFrame();
    std::vector<std::string> paths;
    for (int i = 0; i < 10; ++i) {
        paths.push_back(TempPath("jeu" + std::to_string(i) + ".jov"));
        ASSERT_TRUE(WriteProject(paths.back(), Game()));
        ASSERT_TRUE(Probe().OpenFile(paths.back()));
    }
    ASSERT_EQ(Probe().RecentFiles().GetCount(), 9);
    EXPECT_EQ(Probe().RecentFiles().GetEntry(0), ToWx(paths[9]));
    EXPECT_EQ(Probe().RecentFiles().GetEntry(8), ToWx(paths[1]));

    // The list now runs paths[9], paths[8], paths[7], paths[6], so offset 3 opens paths[6]. It
    // moves to the front and the count stays 9.
    Command(RecentList::kFirstId + 3);   // paths[6]
    EXPECT_EQ(Probe().FileName(), paths[6]);
    EXPECT_EQ(Probe().RecentFiles().GetEntry(0), ToWx(paths[6]));
    EXPECT_EQ(Probe().RecentFiles().GetEntry(1), ToWx(paths[9]));
    EXPECT_EQ(Probe().RecentFiles().GetCount(), 9);
    // Each key must match the list after the move, not just the entry that moved.
    for (int i = 0; i < 9; ++i) {
        wxString stored;
        wxConfigBase::Get()->Read(wxString::Format(wxS("/Recent/%d"), i), &stored);
        EXPECT_EQ(stored, Probe().RecentFiles().GetEntry(i)) << i;
    }
}
