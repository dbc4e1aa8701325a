// Panes and tool bars brought back, the layout and caption colours read from the settings, help,
// the canvas panel's message, and the frame's pictures.

#include "AppTestSupport.h"
#include "GuiTestKit.h"
#include "app/EditorStartup.h"
#include "app/FrameIds.h"
#include "editor/common/ResBitmap.h"
#include "editor/events/EditorEvents.h"
#include "editor/objects/EditorImages.h"
#include "editor/objects/EditorObjets.h"
#include "textconv/TextConvert.h"

#include <wx/aui/dockart.h>
#include <wx/button.h>
#include <wx/config.h>
#include <wx/filefn.h>
#include <wx/imaglist.h>
#include <wx/html/helpdata.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

using WindowCommandsTest = AppTest;

// The Ensure calls build the scene and analysis pages before the log is read, so a picture missing
// from either page is caught too.
TEST_F(WindowCommandsTest, BuiltWithEveryPictureAndTheSevenPanes) {
    MakeFrame();
    Probe().EnsureScenePage();
    Probe().EnsureAnalysisPage();
    for (const guikit::LogRecord& r : guikit::Logged())
        EXPECT_EQ(r.text.find("Impossible de charger"), std::string::npos) << r.text;
    wxAuiManager& aui = Probe().Panes();
    struct Pane {
        const char* name;
        wxWindow* window;
        int direction;
    };
    const Pane panes[] = {
        {"TC", Probe().CommonToolBar(), wxAUI_DOCK_TOP},     {"TE", Probe().EditorsToolBar(), wxAUI_DOCK_TOP},
        {"TT", Probe().SceneTestToolBar(), wxAUI_DOCK_TOP},  {"EBI", Probe().ImagesEditor(), wxAUI_DOCK_LEFT},
        {"EO", Probe().ObjectsEditor(), wxAUI_DOCK_RIGHT},   {"EP", Probe().Notebook(), wxAUI_DOCK_CENTER},
        {"EE", Probe().EventsEditor(), wxAUI_DOCK_BOTTOM},
    };
    // The count and the loop work together: seven panes in all, and each of the seven distinct
    // names found, so no unlisted pane can exist.
    EXPECT_EQ(aui.GetAllPanes().size(), std::size(panes));
    for (const Pane& p : panes) {
        wxAuiPaneInfo& info = aui.GetPane(wxString::FromUTF8(p.name));
        // For an unknown name GetPane returns wx's shared null pane rather than failing, so IsOk
        // must hold before the other fields mean anything.
        ASSERT_TRUE(info.IsOk()) << p.name;
        EXPECT_EQ(info.window, p.window) << p.name;
        EXPECT_EQ(info.dock_direction, p.direction) << p.name;
        EXPECT_TRUE(info.IsShown()) << p.name;
    }
    EXPECT_EQ(aui.GetPane(wxS("EP")).caption, wxS("Editeur principal"));
    EXPECT_FALSE(aui.GetPane(wxS("EP")).HasCloseButton());
    EXPECT_TRUE(aui.GetPane(wxS("TC")).IsToolbar());
    EXPECT_EQ(Probe().Notebook()->GetPageCount(), 3u);
    EXPECT_EQ(Probe().Notebook()->GetPageText(1), ToWx("Editeur de scènes"));
    EXPECT_EQ(Probe().Notebook()->GetPageImage(2), 2);
}

// Checks that the show commands undo a hidden pane, first for a docked editor, then for a tool bar
// whose other pane settings were changed as well.
TEST_F(WindowCommandsTest, ClosedPaneComesBackWhereItWasDocked) {
    MakeFrame();
    wxAuiManager& aui = Probe().Panes();
    aui.GetPane(Probe().ObjectsEditor()).Hide();
    aui.Update();
    Command(kIdMenuShowObjectsEditor);
    EXPECT_TRUE(aui.GetPane(Probe().ObjectsEditor()).IsShown());
    EXPECT_EQ(aui.GetPane(Probe().ObjectsEditor()).dock_direction, wxAUI_DOCK_RIGHT);
    Command(kIdMenuShowObjectsEditor);   // already shown: stays shown
    EXPECT_TRUE(aui.GetPane(Probe().ObjectsEditor()).IsShown());

    wxAuiPaneInfo& bar = aui.GetPane(Probe().SceneTestToolBar());
    // Layer 0 and a visible caption are wrong for this bar on purpose: a command that only called
    // Show would pass the first check below and fail the caption and layer ones.
    bar.Hide().Layer(0).CaptionVisible(true);
    aui.Update();
    Command(kIdMenuShowSceneTestToolBar);
    // Looked up afresh, so the checks read the manager's entry as it stands after the command.
    wxAuiPaneInfo& back = aui.GetPane(Probe().SceneTestToolBar());
    EXPECT_TRUE(back.IsShown());
    EXPECT_TRUE(back.IsToolbar());
    EXPECT_TRUE(back.HasGripper());
    EXPECT_FALSE(back.HasCaption());
    EXPECT_EQ(back.dock_layer, 10);
}

// The objects pane shows its tree's root "Tous les objets de la scène" whole, also when a layout
// saved with a narrower pane is restored.
TEST_F(WindowCommandsTest, ObjectsPaneShowsItsRootWhole) {
    // The order matters: the second pass edits the layout saved from the frame that the first pass
    // leaves open.
    for (const bool narrowSaved : {false, true}) {
        SCOPED_TRACE(narrowSaved ? "narrow layout restored" : "first start");
        if (narrowSaved) {
            wxString layout = Probe().Panes().SavePerspective();
            // Every dock of the layout made 120 pixels wide.
            wxString narrowed;
            // A saved perspective is a list of parts separated by bars. A part such as
            // "dock_size(4,0,0)=250" becomes "dock_size(4,0,0)=120"; the others are copied as they
            // are.
            for (const wxString& part : wxSplit(layout, '|')) {
                const int equals = part.Find('=');
                narrowed += part.StartsWith(wxS("dock_size(")) ? part.Left(equals + 1) + wxS("120") : part;
                narrowed += '|';
            }
            // Must be written before MakeFrame, because a frame restores its layout while it is
            // being built.
            wxConfigBase::Get()->Write(wxS("/Workspace/Actuel"), narrowed);
        }
        MakeFrame();
        // Lets pending size and layout events run, so that the tree has its final width when it is
        // measured.
        guikit::Pump();
        wxTreeCtrl* tree = Probe().ObjectsEditor()->GetTree();
        wxRect root;
        // With true, the rectangle covers the label's text only, not the full row. The call
        // returns false when the item is not visible, hence the assertion.
        ASSERT_TRUE(tree->GetBoundingRect(tree->GetRootItem(), root, true));
        EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), ToWx("Tous les objets de la scène"));
        EXPECT_LE(root.GetRight(), tree->GetClientSize().x);
    }
}

TEST_F(WindowCommandsTest, LayoutIsSavedOnCloseAndRestoredNextTime) {
    MakeFrame();
    Probe().Panes().GetPane(Probe().ImagesEditor()).Hide();
    Probe().Panes().Update();
    Command(kIdMenuSaveWorkspace);   // does nothing
    wxString layout;
    // Read returns false while the key is absent, which proves that the menu command stored
    // nothing.
    EXPECT_FALSE(wxConfigBase::Get()->Read(wxS("/Workspace/Actuel"), &layout));
    ASSERT_TRUE(frame->Close());
    // Closing hands the frame to wx for deletion, so the fixture's pointer is dropped here; the
    // pump then lets the deferred deletion happen.
    frame = nullptr;
    guikit::Pump();
    ASSERT_TRUE(wxConfigBase::Get()->Read(wxS("/Workspace/Actuel"), &layout));

    MakeFrame();
    // One pane hidden and another still shown: the saved layout came back, not a default one with
    // everything visible.
    EXPECT_FALSE(Probe().Panes().GetPane(Probe().ImagesEditor()).IsShown());
    EXPECT_TRUE(Probe().Panes().GetPane(Probe().EventsEditor()).IsShown());
}

TEST_F(WindowCommandsTest, CaptionColoursFromTheSettings) {
    // Asks Probe() at each call, so after every MakeFrame it reads the colours of the new frame.
    auto colour = [&](int setting) { return Probe().Panes().GetArtProvider()->GetColour(setting); };
    MakeFrame();
    const wxColour defaultActive = colour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR);

    // One stored component is enough to replace the default: the absent green and blue become 120,
    // and the three other caption colours follow the active one.
    wxConfigBase::Get()->Write(wxS("/Couleurs/A1R"), 200L);
    MakeFrame();
    for (int s : {wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR, wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR,
                  wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR, wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR})
        EXPECT_EQ(colour(s), wxColour(200, 120, 120)) << s;

    // Out-of-range values keep their low byte: 300 - 256 gives 44, and -1 gives 255. I2R changes
    // only the red of the inactive gradient, whose green and blue still follow A1, hence (7, 44,
    // 255).
    wxConfigBase::Get()->Write(wxS("/Couleurs/A1V"), 300L);
    wxConfigBase::Get()->Write(wxS("/Couleurs/A1B"), -1L);
    wxConfigBase::Get()->Write(wxS("/Couleurs/I2R"), 7L);
    MakeFrame();
    EXPECT_EQ(colour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR), wxColour(200, 44, 255));
    EXPECT_EQ(colour(wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR), wxColour(7, 44, 255));

    wxConfigBase::Get()->DeleteGroup(wxS("/Couleurs"));
    MakeFrame();
    EXPECT_EQ(colour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR), defaultActive);
}

TEST_F(WindowCommandsTest, HelpGoesThroughTheOneHelpService) {
    MakeFrame();
    Command(kIdMenuHelp);
    Command(kIdMenuHelp);
    EXPECT_EQ(help.contexts, (std::vector<int>{-1, -1}));   // -1: the contents page
}

TEST_F(WindowCommandsTest, HelpBookHasTheGettingStartedPageAtContext16) {
    // The book is an archive that wx opens through its virtual file system, so the handlers have
    // to be registered before AddBook.
    RegisterFileHandlers();
    wxHtmlHelpData data;
    ASSERT_TRUE(data.AddBook(wxS("aide.htb")));
    const wxHtmlHelpDataItems& contents = data.GetContentsArray();
    ASSERT_GE(contents.size(), 5u);
    EXPECT_TRUE(data.FindPageById(16).EndsWith(wxS("demarrage.html")));   // what Display(16) shows
    const wxHtmlHelpDataItem* guide = nullptr;
    int withId16 = 0;
    // Runs to the end without stopping at the first match, so that entries which inherited the ID
    // are counted too.
    for (size_t i = 0; i < contents.size(); ++i)
        if (contents[i].id == 16) {
            guide = &contents[i];
            ++withId16;
        }
    EXPECT_EQ(withId16, 1) << "wx keeps the last ID read for entries without one";
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->name, ToWx("Guide de démarrage"));
    EXPECT_FALSE(data.GetIndexArray().empty());
}

TEST_F(WindowCommandsTest, RightClickOnTheCanvasPanelSaysMarche) {
    MakeFrame();
    Probe().EnsureScenePage();
    wxMouseEvent up(wxEVT_RIGHT_UP);
    up.SetEventObject(Probe().CanvasPanel());
    Probe().CanvasPanel()->ProcessWindowEvent(up);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "marche");
}

TEST_F(WindowCommandsTest, MissingPicturesGetPlaceholdersOfTheRightSize) {
    // The working folder belongs to the whole process and pictures are found relative to it, so it
    // is kept here and put back at the end.
    const wxString stage = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(ToWx(home)));   // no res/ here
    // Without this, pictures cached by an earlier frame would be reused and no placeholder would
    // be made.
    ClearResBitmapCache();
    MakeFrame();
    Probe().EnsureScenePage();
    Probe().EnsureAnalysisPage();
    // The lists keep their full counts although no file was found, so the image indexes used by
    // pages and items stay valid.
    EXPECT_EQ(Probe().NotebookImages()->GetImageCount(), 3);
    EXPECT_EQ(Probe().SceneTreeImages()->GetImageCount(), 2);
    EXPECT_EQ(Probe().ErrorListImages()->GetImageCount(), 3);
    EXPECT_TRUE(guikit::WasLogged("Impossible de charger l'image res/newicon24.png"));
    // The frame goes first, then the folder is restored and the cache emptied, so later tests load
    // the real pictures instead of these placeholders.
    DestroyFrame();
    wxSetWorkingDirectory(stage);
    ClearResBitmapCache();
}

// At the client size first chosen, this toolkit's larger controls left the last scene button
// with no height at all: the window grows until the main page shows whole.
TEST_F(WindowCommandsTest, MainPageShowsWholeWhenTheWindowOpens) {
    MakeFrame();
    // Never beyond the screen's work area.
    const wxRect screen = wxGetClientDisplayRect();
    // These two limits come before the skip, so they are checked on small screens as well.
    EXPECT_LE(frame->GetSize().x, screen.width);
    EXPECT_LE(frame->GetSize().y, screen.height);
    if (screen.width < 1100 || screen.height < 800)
        GTEST_SKIP() << "the screen is too small for the whole page; the test display is 1280 x 1024";
    const wxSize page = Probe().GamePage()->GetSize();
    // The sizer's minimum is the room all its controls need together; a smaller page would squeeze
    // the last ones.
    const wxSize needed = Probe().GamePage()->GetSizer()->GetMinSize();
    EXPECT_GE(page.x, needed.x);
    EXPECT_GE(page.y, needed.y);
    const wxRect button = Probe().ScenePropertiesButton()->GetRect();
    EXPECT_GT(button.height, 0);
    EXPECT_TRUE(wxRect(page).Contains(button)) << button.x << "," << button.y << " " << button.width << "x"
                                                << button.height;
    // The scene page's hints stay within it too.
    Probe().EnsureScenePage();
    // Selects the scene page and pumps events, so that its controls are laid out at their shown
    // size before they are measured.
    Probe().Notebook()->SetSelection(1);
    guikit::Pump();
    const wxRect hint = Probe().EditKeysText()->GetRect();
    // The best size is what the text needs, so a narrower control would cut the hint; the next
    // check keeps its right edge inside the page.
    EXPECT_GE(hint.width, Probe().EditKeysText()->GetBestSize().x);
    EXPECT_LE(hint.GetRight(), Probe().ScenePage()->GetClientSize().x);
}
