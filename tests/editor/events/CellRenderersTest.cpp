/*
 * Paints two kinds of grid cell renderer onto in-memory bitmaps and checks the result by counting
 * pixels. An event built by a helper goes into a renderer, Paint() draws the cell over a ground
 * colour and returns an image, and At(), Count() and Ink() read that image. The pictures are
 * looked up from the current folder, so the fixture moves the process into a temporary folder
 * before a test makes its renderers and moves it back afterwards. Since a picture is one flat
 * colour, "drawn whole at this place" becomes an exact pixel count.
 */
#include "catalogue/CatalogueFiles.h"
#include "catalogue/CatalogueReporter.h"
#include "editor/common/ResBitmap.h"
#include "editor/events/DossierRenderer.h"
#include "editor/events/wxGridImageRenderer.h"

#include "GuiTestKit.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/image.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

// Solid pictures of their own colour, so that a pixel tells which picture lies under it.
const wxColour kInverse(200, 0, 0), kGlobal(0, 160, 0), kCollision(0, 0, 200), kPosition(200, 200, 0),
    kFolder(0, 200, 200), kUp(120, 0, 120), kDown(255, 128, 0), kGround(10, 220, 10);
// Not a picture, but the background expected behind a selected cell.
const wxColour kSelected(50, 70, 255);

// PNG is lossless, so drawn pixels can be compared for equality. The fatal assertion returns from
// this helper alone; the caller carries on after it.
void WriteSolid(const std::string& path, int size, const wxColour& colour) {
    wxImage image(size, size);
    image.SetRGB(wxRect(0, 0, size, size), colour.Red(), colour.Green(), colour.Blue());
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) << path;
}

wxColour At(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Pixels of `colour` inside the rectangle.
int Count(const wxImage& image, const wxRect& area, const wxColour& colour) {
    int n = 0;
    // GetBottom() and GetRight() give the last row and column inside the rectangle, hence the + 1.
    // For wxRect(1, 1, 16, 16) GetBottom() is 16, y runs from 1 to 16, and a whole icon counts
    // 256.
    for (int y = area.y; y < area.GetBottom() + 1; ++y)
        for (int x = area.x; x < area.GetRight() + 1; ++x)
            if (At(image, x, y) == colour)
                ++n;
    return n;
}

// Pixels dark enough to be ink of a text.
int Ink(const wxImage& image, const wxRect& area) {
    // The three channels are summed: white gives 765 and kSelected 375, which are no ink, but
    // kGround gives 240 and kCollision 200, which would count. The area must therefore stay off
    // the ground and off the dark pictures.
    int n = 0;
    for (int y = area.y; y < area.GetBottom() + 1; ++y)
        for (int x = area.x; x < area.GetRight() + 1; ++x)
            if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 300)
                ++n;
    return n;
}

// Fills the four condition lists in step, so that index i of each describes the same condition.
// The number in the second parameter makes the sentences differ from line to line.
Event WithConditions(int count, bool local, bool inverse) {
    Event e;
    for (int i = 0; i < count; ++i) {
        e.conditionCodes.push_back("Collision");
        e.conditionLocal.push_back(local);
        e.conditionInverse.push_back(inverse);
        e.conditionParameters.push_back({"Balle", "Mur numéro " + std::to_string(i)});
    }
    return e;
}

// Same pattern for actions, which have three lists here because they carry no inverse flag. A
// count of 0 gives an event with empty lists.
Event WithActions(int count, bool local) {
    Event e;
    for (int i = 0; i < count; ++i) {
        e.actionCodes.push_back("MettreX");
        e.actionLocal.push_back(local);
        e.actionParameters.push_back({"Balle", "=", std::to_string(i)});
    }
    return e;
}

// Runs in a folder of its own whose res/ holds the solid pictures; the catalogue files still come
// from the staged folder.
struct Cells : ::testing::Test {
    // The home folder is noted before the move, because both the catalogue directory and
    // TearDown() need it. The log is cleared last, so a test counts only messages that come after
    // the preparation.
    void SetUp() override {
        GUIKIT_REQUIRE_DISPLAY();
        m_home = std::filesystem::current_path();
        // A writable array and not a pointer to a literal: mkdtemp() replaces the X characters in
        // place.
        char pattern[] = "/tmp/orvella-cells-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        std::filesystem::create_directories(m_dir / "res/conditions");
        std::filesystem::create_directories(m_dir / "res/actions");
        const std::string res = (m_dir / "res").string();
        WriteSolid(res + "/contraire.png", 16, kInverse);
        WriteSolid(res + "/global.png", 16, kGlobal);
        WriteSolid(res + "/conditions/collision.png", 16, kCollision);
        WriteSolid(res + "/actions/position.png", 16, kPosition);
        WriteSolid(res + "/dossier48.png", 48, kFolder);
        WriteSolid(res + "/haut24.png", 24, kUp);
        WriteSolid(res + "/bas24.png", 24, kDown);
        std::filesystem::current_path(m_dir);
        CatalogueFiles::SetDirectory(m_home.string());
        // After the move, so that pictures loaded by an earlier test from another res/ are not
        // served again.
        ClearResBitmapCache();
        CatalogueReporter::Forget();
        frame = new wxFrame(nullptr, wxID_ANY, wxS("cells"));
        grid = new wxGrid(frame, wxID_ANY);
        grid->CreateGrid(1, 2);
        // Starts with one reference, which TearDown() gives back through DecRef().
        attr = new wxGridCellAttr;
        guikit::ClearLog();
    }
    // Runs even when SetUp() stopped early, so each resource is checked before it is released.
    void TearDown() override {
        if (attr)
            attr->DecRef();
        if (frame)
            frame->Destroy();
        // Destroy() only schedules a top-level window for deletion; the pump lets that happen
        // before the folder changes back.
        guikit::Pump();
        // Empty means that SetUp() ended before changing the folder and there is nothing to put
        // back. Otherwise the process leaves the temporary folder first and deletes it afterwards;
        // the error_code overload keeps a failed deletion from throwing.
        if (!m_home.empty()) {
            std::filesystem::current_path(m_home);
            CatalogueFiles::SetDirectory("");
            ClearResBitmapCache();
            std::error_code ignored;
            std::filesystem::remove_all(m_dir, ignored);
        }
    }

    // Draws the renderer's cell at `cell` on a canvas of `canvas` filled with kGround.
    wxImage Paint(wxGridCellRenderer& renderer, const wxSize& canvas, const wxRect& cell, bool selected = false) {
        wxBitmap bitmap(canvas.x, canvas.y, 24);
        {
            // The inner scope ends the DC, which releases the bitmap, before the bitmap is
            // converted to an image.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(kGround));
            dc.Clear();
            renderer.Draw(*grid, *attr, dc, cell, 0, 0, selected);
        }
        return bitmap.ConvertToImage();
    }
    // Nothing is drawn here, so a tiny bitmap is enough to give the DC something to measure with.
    wxSize BestSize(wxGridCellRenderer& renderer) {
        wxBitmap bitmap(4, 4, 24);
        wxMemoryDC dc(bitmap);
        return renderer.GetBestSize(*grid, *attr, dc, 0, 0);
    }
    // Extent of a text in the 8-point font of the cells.
    wxSize TextSize(const wxString& text, int points = 8) {
        wxBitmap bitmap(4, 4, 24);
        wxMemoryDC dc(bitmap);
        // Has to match the font the renderer uses, otherwise the rectangles computed from the
        // extent miss the text. Folder titles are measured with 12 points.
        dc.SetFont(wxFont(points, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false));
        return dc.GetTextExtent(text);
    }

    std::filesystem::path m_home, m_dir;
    wxFrame* frame = nullptr;
    wxGrid* grid = nullptr;
    wxGridCellAttr* attr = nullptr;
};

// Holds the one reference a new or cloned renderer comes with and drops it at the end of the
// scope. Renderers are reference counted and cannot be deleted directly.
template <class R>
struct Ref {
    R* r;
    explicit Ref(R* renderer) : r(renderer) {}
    ~Ref() { r->DecRef(); }
    R& operator*() { return *r; }
    R* operator->() { return r; }
};

}  // namespace

// The flags after the event select conditions or actions, then the folded state. Pictures are 16
// wide and start 18 apart, at x = 1, 19 and 37; the sentence follows at 37 + 16 + 1 = 54.
TEST_F(Cells, GlobalInvertedConditionPutsMarksIconAndSentenceInPlace) {
    Ref r(new wxGridImageRenderer(WithConditions(1, false, true), true, false));
    ASSERT_EQ(r->Lines().size(), 1u);
    // The cell shows the marks as pictures: the sentence carries none.
    EXPECT_EQ(r->Lines()[0].sentence, wxString::FromUTF8("L'objet Balle est en collision avec Mur numéro 0"));

    const wxImage image = Paint(*r, wxSize(400, 52), wxRect(0, 0, 400, 52));
    EXPECT_EQ(Count(image, wxRect(1, 1, 16, 16), kInverse), 256);
    EXPECT_EQ(Count(image, wxRect(19, 1, 16, 16), kGlobal), 256);
    EXPECT_EQ(Count(image, wxRect(37, 1, 16, 16), kCollision), 256);
    EXPECT_EQ(At(image, 53, 8), *wxWHITE);   // between the icon and the sentence
    const wxSize text = TextSize(r->Lines()[0].sentence);
    EXPECT_GT(Ink(image, wxRect(54, 1, text.x, text.y)), 0);
    // Starts one column past the sentence and ends before x = 395 whatever the text width, so the
    // last 5 columns are not examined.
    EXPECT_EQ(Ink(image, wxRect(54 + text.x + 1, 1, 400 - 55 - text.x - 5, 16)), 0);
    EXPECT_EQ(At(image, 200, 40), *wxWHITE);
}

// Lines are 17 pixels apart, which puts the second one at y = 18. A local action's text starts at
// x = 18; the global mark pushes it to 36.
TEST_F(Cells, ActionsStartWithTheirIconOrTheGlobalMark) {
    Event e = WithActions(2, true);
    e.actionLocal[1] = false;
    Ref r(new wxGridImageRenderer(e, false, false));
    const wxImage image = Paint(*r, wxSize(400, 52), wxRect(0, 0, 400, 52));
    EXPECT_EQ(Count(image, wxRect(1, 1, 16, 16), kPosition), 256);     // local: icon first
    EXPECT_EQ(Count(image, wxRect(1, 18, 16, 16), kGlobal), 256);      // global: mark, then icon
    EXPECT_EQ(Count(image, wxRect(19, 18, 16, 16), kPosition), 256);
    EXPECT_EQ(Count(image, wxRect(0, 0, 400, 52), kInverse), 0);
    EXPECT_GT(Ink(image, wxRect(18, 1, 30, 14)), 0);
    EXPECT_GT(Ink(image, wxRect(36, 18, 30, 14)), 0);
}

// The point (200, 40) lies below the single line and shows the bare background. The sentence has
// its own white box, so no selection colour may remain inside its extent.
TEST_F(Cells, SelectedCellIsBlueBehindWhiteTextBoxes) {
    Ref r(new wxGridImageRenderer(WithConditions(1, true, false), true, false));
    const wxImage image = Paint(*r, wxSize(400, 52), wxRect(0, 0, 400, 52), true);
    EXPECT_EQ(At(image, 200, 40), kSelected);
    const wxSize text = TextSize(r->Lines()[0].sentence);
    EXPECT_EQ(Count(image, wxRect(18, 1, text.x, text.y), kSelected), 0);
    EXPECT_GT(Count(image, wxRect(18, 1, text.x, text.y), *wxWHITE), 0);
}

TEST_F(Cells, LowCellsShowWhatFitsAndNeverOverflowTheCell) {
    Ref r(new wxGridImageRenderer(WithConditions(3, true, false), true, false));
    struct Case {
        int height, icons;
        bool ellipsis;
    };
    // A line needs 17 pixels. 51 holds all three; 50 holds two, and the second gives way to the
    // ellipsis, leaving one icon; 17 has room for the ellipsis alone; below 17 nothing is written.
    static const Case kCases[] = {{51, 3, false}, {50, 1, true}, {17, 0, true}, {16, 0, false}, {5, 0, false}};
    for (const Case& c : kCases) {
        // The cell sits inside a larger canvas: nothing may reach past its edges.
        const wxRect cell(10, 10, 120, c.height);
        const wxImage image = Paint(*r, wxSize(200, 90), cell);
        EXPECT_EQ(Count(image, wxRect(0, 0, 200, 90), kCollision), 256 * c.icons) << c.height;
        // An exact count of untouched ground: for height 51 it is 18000 - 120 * 51 = 11880, so one
        // pixel painted outside the cell fails the test.
        EXPECT_EQ(Count(image, wxRect(0, 0, 200, 90), kGround), 200 * 90 - cell.width * cell.height) << c.height;
        if (c.ellipsis) {
            // Top of the last line that fits. Height 50 gives 50 / 17 = 2 and 10 + 17 + 1 = 28;
            // height 17 gives 11, where the rectangle is cut to 26 - 11 = 15 rows to keep the
            // ground out of Ink().
            const int top = cell.y + 17 * (c.height / 17 - 1) + 1;
            EXPECT_GT(Ink(image, wxRect(cell.x + 1, top, 16, std::min(16, cell.GetBottom() - top))), 0) << c.height;
        } else if (c.icons == 0) {
            EXPECT_EQ(Count(image, cell, *wxWHITE), cell.width * cell.height) << c.height;
        }
    }
}

// The conditions have lists of 3, 1, 2 and 3 entries, hence one line. The actions have two codes
// but no parameters, hence none. The best height is 1 + 17 per line: 18 and 1.
TEST_F(Cells, ParallelListsOfDifferentLengthsStopAtTheShortest) {
    Event e = WithConditions(3, true, false);
    e.conditionLocal.resize(1);
    e.conditionInverse.resize(2);
    e.actionCodes = {"MettreX", "MettreY"};
    e.actionLocal = {true, true};
    Ref conditions(new wxGridImageRenderer(e, true, false));
    Ref actions(new wxGridImageRenderer(e, false, false));
    EXPECT_EQ(conditions->Lines().size(), 1u);
    EXPECT_EQ(actions->Lines().size(), 0u);
    EXPECT_EQ(BestSize(*conditions), wxSize(300, 18));
    EXPECT_EQ(BestSize(*actions), wxSize(300, 1));
    const wxImage image = Paint(*conditions, wxSize(300, 60), wxRect(0, 0, 300, 60));
    EXPECT_EQ(Count(image, wxRect(0, 0, 300, 60), kCollision), 256);
}

TEST_F(Cells, FaultsAreReportedOnceWhenMadeAndPaintingLogsNothing) {
    Event e = WithConditions(1, true, false);
    e.conditionParameters[0].resize(1);   // its sentence needs two
    e.conditionCodes.push_back("Toujours");   // no picture for it in this res/
    e.conditionLocal.push_back(true);
    e.conditionInverse.push_back(false);
    // An empty entry keeps the lists equally long; without it the second condition would be
    // dropped as incomplete.
    e.conditionParameters.push_back({});
    Ref r(new wxGridImageRenderer(e, true, false));
    EXPECT_EQ(r->Lines()[0].sentence, wxS("La condition est corrompue"));
    // Taken after the first renderer is made, so the last check covers both a second renderer with
    // the same faults and all the painting.
    const size_t reported = guikit::Logged().size();
    EXPECT_GE(reported, 2u);   // the corrupt condition and the missing picture

    Ref again(new wxGridImageRenderer(e, true, false));
    for (int i = 0; i < 3; ++i) {
        Paint(*r, wxSize(300, 52), wxRect(0, 0, 300, 52));
        Paint(*again, wxSize(300, 52), wxRect(0, 0, 300, 52), true);
    }
    EXPECT_EQ(guikit::Logged().size(), reported);
}

// White even though it is painted as selected. The checked area leaves out a 2-pixel rim: 100 - 4
// by 60 - 4.
TEST_F(Cells, FoldedRowIsWhiteAndAsksForNoHeight) {
    Ref r(new wxGridImageRenderer(WithConditions(2, false, true), true, true));
    EXPECT_EQ(BestSize(*r), wxSize(300, 0));
    const wxImage image = Paint(*r, wxSize(100, 60), wxRect(0, 0, 100, 60), true);
    EXPECT_EQ(Count(image, wxRect(2, 2, 96, 56), *wxWHITE), 96 * 56);
}

TEST_F(Cells, BestHeightsAndClonesDrawAlike) {
    // Height is 1 + 17 * min(count, 3): two actions ask for 35, and five ask for no more than
    // three do, 52.
    static const int kHeights[][2] = {{0, 1}, {1, 18}, {2, 35}, {3, 52}, {5, 52}};
    for (const auto& [count, height] : kHeights) {
        Ref r(new wxGridImageRenderer(WithActions(count, true), false, false));
        EXPECT_EQ(BestSize(*r), wxSize(300, height)) << count;
    }
    Event e = WithConditions(2, false, true);
    Ref source(new wxGridImageRenderer(e, true, false));
    e.conditionCodes.clear();   // the renderer keeps its own copy
    Ref clone(static_cast<wxGridImageRenderer*>(source->Clone()));
    EXPECT_EQ(clone->event.conditionCodes.size(), 2u);
    const wxImage a = Paint(*source, wxSize(300, 52), wxRect(0, 0, 300, 52));
    const wxImage b = Paint(*clone, wxSize(300, 52), wxRect(0, 0, 300, 52));
    // Image data holds three bytes per pixel, so this compares every channel of both pictures.
    EXPECT_EQ(0, memcmp(a.GetData(), b.GetData(), 300 * 52 * 3));
}

TEST_F(Cells, FolderCellsBestSizes) {
    // Heads ask for 45 and ends for 20, folded or not; a kind that is none of the four asks for 0.
    static const std::pair<const char*, int> kKinds[] = {
        {"DossierG", 45}, {"DossierD", 45}, {"DossierFinG", 20}, {"DossierFinD", 20}, {"", 0}, {"Dossier", 0}};
    for (const auto& [kind, height] : kKinds) {
        for (bool collapsed : {false, true}) {
            Ref r(new DossierRenderer);
            r->kind = kind;
            r->collapsed = collapsed;
            EXPECT_EQ(BestSize(*r), wxSize(300, height)) << kind;
        }
    }
}

TEST_F(Cells, FolderCellsShowTheirPicturesAndArrows) {
    struct Case {
        const char* kind;
        bool collapsed;
        wxRect arrow;   // in a 300 x 45 cell
        wxColour colour;
    };
    // The G kinds have the arrow 40 pixels from the right edge (300 - 40 - 24 = 236), the D kinds
    // 40 from the left. For the same collapsed flag, an end shows the opposite arrow to its head.
    static const Case kCases[] = {
        {"DossierG", false, {236, 20, 24, 24}, kDown},   {"DossierG", true, {236, 20, 24, 24}, kUp},
        {"DossierD", false, {40, 20, 24, 24}, kDown},    {"DossierD", true, {40, 20, 24, 24}, kUp},
        {"DossierFinG", false, {236, 1, 24, 24}, kUp},   {"DossierFinG", true, {236, 1, 24, 24}, kDown},
        {"DossierFinD", false, {40, 1, 24, 24}, kUp},    {"DossierFinD", true, {40, 1, 24, 24}, kDown},
    };
    for (const Case& c : kCases) {
        Ref r(new DossierRenderer);
        r->event.red = 256;   // channels outside 0..255 are clamped
        r->event.green = 300;
        r->event.blue = 90;
        r->event.text1 = "Ennemis";
        r->event.text2 = "Tout ce qui attaque";
        r->kind = c.kind;
        r->collapsed = c.collapsed;
        const wxImage image = Paint(*r, wxSize(300, 45), wxRect(0, 0, 300, 45));
        EXPECT_EQ(Count(image, c.arrow, c.colour), 24 * 24) << c.kind << c.collapsed;
        // The same total over the whole cell shows that the arrow is drawn once and nowhere else.
        EXPECT_EQ(Count(image, wxRect(0, 0, 300, 45), c.colour), 24 * 24) << c.kind << c.collapsed;
        EXPECT_EQ(At(image, 150, 40), wxColour(255, 255, 90)) << c.kind;
        const bool head = std::string(c.kind) == "DossierG";
        // The 48-pixel picture starts at y = 4 in a cell 45 high, so 41 of its rows are visible,
        // and only for "DossierG".
        EXPECT_EQ(Count(image, wxRect(4, 4, 48, 48 - 7), kFolder), head ? 48 * 41 : 0) << c.kind;
    }
}

TEST_F(Cells, FolderHeadSelectedKeepsItsTextOnTheRowColourAndStaysInItsCell) {
    Ref r(new DossierRenderer);
    r->event.red = 240;
    r->event.green = 200;
    r->event.blue = 100;
    r->event.text1 = "Un nom de dossier bien trop long pour tenir dans sa petite case";
    r->kind = "DossierG";
    const wxRect cell(10, 10, 120, 45);
    const wxImage image = Paint(*r, wxSize(200, 80), cell, true);
    EXPECT_EQ(Count(image, wxRect(0, 0, 200, 80), kGround), 200 * 80 - 120 * 45);
    EXPECT_EQ(At(image, cell.x + 54, cell.y + 42), kSelected);
    const wxSize text = TextSize(wxString::FromUTF8(r->event.text1), 12);
    // Clipped to the cell: 129 - 10 - 56 = 63 columns, and at most 45 - 16 = 29 rows. The title is
    // wider than that, so its uncut extent would reach onto the ground.
    const wxRect box(cell.x + 56, cell.y + 16, cell.GetRight() - cell.x - 56, std::min(text.y, 29));
    EXPECT_EQ(Count(image, box, kSelected), 0);
    // Behind the title the event's own colour stays, while the rest of the row takes the selection
    // colour.
    EXPECT_GT(Count(image, box, wxColour(240, 200, 100)), 0);
    EXPECT_GT(Ink(image, box), 0);

    Ref clone(static_cast<DossierRenderer*>(r->Clone()));
    const wxImage copy = Paint(*clone, wxSize(200, 80), cell, true);
    EXPECT_EQ(0, memcmp(image.GetData(), copy.GetData(), 200 * 80 * 3));
}
