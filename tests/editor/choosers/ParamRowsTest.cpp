/*
 * Covers the parameter rows used when a condition or an action is edited: a caption picks the
 * editor, a button's name gives a row index, and the text of chosen rows decides whether a scope
 * is local. Those checks compare returned values and need no window. The last test builds the real
 * controls in a dialog and pumps events, because keyboard focus can only be observed on a window
 * that is shown.
 */
#include "editor/choosers/ParamRows.h"
#include "tests/editor/common/KeyDriving.h"

#include "GuiTestKit.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Each caption is looked up twice, since the same words can mean different editors: "Choisir le
// type" gives Comparison for a condition (true) and Modification for an action (false). The match
// is exact, so a single capital, as in "Choisir le Son", gives None on both sides.
TEST(ParamRows, CaptionChoosesTheEditorOfEachDialog) {
    struct Case {
        const char* caption;
        ParamEditorKind condition;
        ParamEditorKind action;
    };
    static const Case kCases[] = {
        {"Choisir l'objet", ParamEditorKind::Object, ParamEditorKind::Object},
        {"Expression", ParamEditorKind::Expression, ParamEditorKind::Expression},
        {"Choisir le bouton", ParamEditorKind::MouseButton, ParamEditorKind::None},
        {"Editer le texte", ParamEditorKind::None, ParamEditorKind::Text},
        {"Choisir le type", ParamEditorKind::Comparison, ParamEditorKind::Modification},
        {"Choisir une touche", ParamEditorKind::Key, ParamEditorKind::None},
        {"Choisir le son", ParamEditorKind::None, ParamEditorKind::Sound},
        {"Choisir la musique", ParamEditorKind::None, ParamEditorKind::Music},
        {"Choisir le Son", ParamEditorKind::None, ParamEditorKind::None},
        {"expression", ParamEditorKind::None, ParamEditorKind::None},   // case-sensitive
        {"", ParamEditorKind::None, ParamEditorKind::None},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(ParamRows::EditorFor(wxString::FromUTF8(c.caption), true), c.condition) << c.caption;
        EXPECT_EQ(ParamRows::EditorFor(wxString::FromUTF8(c.caption), false), c.action) << c.caption;
    }
}

TEST(ParamRows, ButtonNameGivesTheRow) {
    struct Case {
        const char* name;
        int row;
    };
    // A leading number is read as far as it goes, so "3x" gives 3 and "+2" gives 2. 7 is the
    // highest row accepted; 8 and negative values give -1.
    static const Case kCases[] = {
        {"0", 0}, {"7", 7}, {"3x", 3}, {"+2", 2}, {"8", -1}, {"12", -1}, {"-1", -1},
        {"99999999999999999999", -1},   // no overflow
        {"ID_BUTTON1", 0},              // no leading digits reads as 0
    };
    for (const Case& c : kCases)
        EXPECT_EQ(ParamRows::RowOfName(wxString::FromUTF8(c.name)), c.row) << c.name;
}

TEST(ParamRows, ScopeSkipsIndicesThatNameNoRow) {
    const std::vector<std::string> rows = {"A", "B", "", "", "", "", "", ""};
    // With eight rows, 8, 12 and -1 are skipped, which leaves row 0; its "A" is in the last list,
    // so the scope is local. Below, row 1 holds "B", which is not listed, and that alone makes the
    // answer false. With no index at all, nothing contradicts a local scope.
    EXPECT_TRUE(ParamRows::ScopeIsLocal({0, 8, 12, -1}, rows, {"A"}));
    EXPECT_FALSE(ParamRows::ScopeIsLocal({0, 1, 40}, rows, {"A"}));
    EXPECT_TRUE(ParamRows::ScopeIsLocal({}, rows, {}));
}

}  // namespace

// Showing the rows again (the tree's selection at idle time does) keeps the keyboard in the box
// that holds it: hiding it, even to show it again at once, left the chooser deaf to Enter and Escape.
TEST(ParamRows, ShowingTheRowsAgainKeepsTheFocusedBox) {
    GUIKIT_REQUIRE_DISPLAY();
    auto* dialog = new wxDialog(nullptr, wxID_ANY, wxS("lignes"));
    auto* grid = new wxFlexGridSizer(3);
    wxStaticText* labels[ParamRows::kRowCount] = {};
    wxTextCtrl* edits[ParamRows::kRowCount] = {};
    wxButton* buttons[ParamRows::kRowCount] = {};
    ParamRows::Create(dialog, grid, wxS("TxtPara"), labels, edits, buttons);
    dialog->SetSizerAndFit(grid);
    const ParamRows::Controls rows{labels, edits, buttons};
    const auto label = [](int) { return std::string("Valeur"); };
    const auto caption = [](int) { return std::string("Expression"); };
    ParamRows::Show(rows, 2, label, caption);
    dialog->Show();
    // Row 1 is among the two rows shown, so its box can take the focus. The window system grants
    // focus later, hence the wait before going on.
    edits[1]->SetFocus();
    ASSERT_TRUE(guikit::PumpUntil([&] { return keys::HoldsFocus(dialog, edits[1]); }));
    // Going from two rows to three keeps row 1 visible throughout. Pumping afterwards delivers any
    // pending focus change, so a loss would be seen by the check.
    ParamRows::Show(rows, 3, label, caption);
    guikit::Pump();
    EXPECT_TRUE(keys::HoldsFocus(dialog, edits[1]));
    // Destroy defers the deletion of a top-level window to idle time; the last pump lets it happen
    // within this test.
    dialog->Destroy();
    guikit::Pump();
}
