/*
 * Drives the placement chooser and the advanced options dialog by control name, clicking their
 * buttons directly, and checks what they show and what they leave behind. The chooser answers
 * through `selection`, the options dialog through its own `position`. In both, return code 1 means
 * accepted and 0 means cancelled. Where a refused Ok must be told from a closing one, the return
 * code is preset to kStillOpen before the click. Coordinates are shown as whole numbers, so the
 * tests also check that the exact floats survive being displayed.
 */
#include "DialogDriving.h"

#include "editor/scene/EditOptionsPosition.h"
#include "editor/scene/MiniChoixObjet.h"
#include "model/Position.h"

#include "GuiTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using dialogdriving::ChooseRow;
using dialogdriving::kStillOpen;
using dialogdriving::Mark;
using dialogdriving::Rows;
using dialogdriving::Text;
using edtest::Click;
using edtest::Type;

namespace {

Position At(const char* name, float x, float y) {
    Position position;
    position.objectName = name;
    position.x = x;
    position.y = y;
    return position;
}

// The marks do not follow the numbers of the text fields: marks 3 and 4 belong to ID_TEXTCTRL4
// (plane) and ID_TEXTCTRL3 (direction).
const char* const kMarks[] = {"ID_STATICBITMAP1", "ID_STATICBITMAP2", "ID_STATICBITMAP3", "ID_STATICBITMAP4",
                              "ID_STATICBITMAP5"};

}  // namespace

TEST(MiniChoixObjet, RowsNameEachPlacementAndOkNeedsAChoice) {
    GUIKIT_REQUIRE_DISPLAY();
    const float huge = 1e20f;
    // The fractions drop toward zero, so 120.8 shows as 120 and -0.5 as 0. Values beyond the int
    // range stop at its ends, as -3e9 does at -2147483648, and NaN shows as 0.
    const std::vector<Position> positions = {At("Hero", 120.8f, -3.2f), At("Hero", -0.5f, 7.9f),
                                             At("Mur", huge, std::nanf("")), At("Mur", -huge, -3e9f)};
    MiniChoixObjet chooser(nullptr, {0, 1, 2, 3}, positions);
    EXPECT_EQ(chooser.GetTitle().utf8_string(), "Choisissez un objet à éditer");
    EXPECT_EQ(edtest::Label(&chooser, "ID_BUTTON1"), "Annuler");
    EXPECT_EQ(edtest::Label(&chooser, "ID_BUTTON2"), "Ok");
    EXPECT_EQ(Rows(&chooser), (std::vector<std::string>{"Hero ( X:120 Y:-3 )", "Hero ( X:0 Y:7 )",
                                                        "Mur ( X:2147483647 Y:0 )",
                                                        "Mur ( X:-2147483648 Y:-2147483648 )"}));
    EXPECT_EQ(chooser.selection, -1);
    // The longest row shows whole.
    wxWindow* list = edtest::Find(&chooser, "ID_LISTBOX1");
    EXPECT_GE(list->GetSize().x, list->GetBestSize().x);
    // Presetting the code proves that Ok without a choice really sets 0, the same answer as
    // "Annuler".
    chooser.SetReturnCode(kStillOpen);
    Click(&chooser, "ID_BUTTON2");
    EXPECT_EQ(chooser.GetReturnCode(), 0) << "Ok with no row chosen";

    // Choosing a row updates `selection` at once, before any button is pressed.
    ChooseRow(&chooser, 1);
    EXPECT_EQ(chooser.selection, 1);
    // "Annuler" gives 0 although row 1 is still selected, so a caller must test the return code
    // before it uses `selection`.
    Click(&chooser, "ID_BUTTON1");
    EXPECT_EQ(chooser.GetReturnCode(), 0) << "Annuler";
    Click(&chooser, "ID_BUTTON2");
    EXPECT_EQ(chooser.GetReturnCode(), 1);

    MiniChoixObjet empty(nullptr, {}, positions);
    EXPECT_TRUE(Rows(&empty).empty());
    Click(&empty, "ID_BUTTON2");
    EXPECT_EQ(empty.GetReturnCode(), 0);
}

// A skipped candidate shifted the rows, so the chosen row named the wrong candidate.
TEST(MiniChoixObjet, ABadCandidateIsReportedAndTheRowsStillLeadToTheirOwn) {
    GUIKIT_REQUIRE_DISPLAY();
    guikit::ClearLog();
    // Candidates are indices into the placements. 7 and -1 lie outside the two placements, so each
    // logs an error and adds no row, which leaves rows 0 and 1 standing for candidates 0 and 3.
    MiniChoixObjet chooser(nullptr, {0, 7, -1, 1}, {At("A", 1, 1), At("B", 2, 2)});
    EXPECT_EQ(Rows(&chooser), (std::vector<std::string>{"A ( X:1 Y:1 )", "B ( X:2 Y:2 )"}));
    int errors = 0;
    for (const guikit::LogRecord& record : guikit::Logged())
        errors += record.level == wxLOG_Error &&
                  record.text == "Erreur lors de l'affichage des objets à choisir.\n Ceci peut être du à un bug de "
                                 "Orvella.\nMerci de vous reporter à l'aide pour savoir comment nous reporter les bugs";
    EXPECT_EQ(errors, 2);
    // `selection` is a place in the candidate list, not a row or a placement: row 1 gives 3, and
    // candidate 3 holds placement 1.
    ChooseRow(&chooser, 1);
    EXPECT_EQ(chooser.selection, 3) << "the candidate of row B";
}

TEST(EditOptionsPosition, ShowsThePlacementAndAnUntouchedOkKeepsItExactly) {
    GUIKIT_REQUIRE_DISPLAY();
    Position placed = At("Héros & co", 10.9f, -3.7f);
    placed.plane = -2;
    placed.direction = 3;
    placed.animation = 1;
    EditOptionsPosition options(nullptr, placed);
    EXPECT_EQ(options.GetTitle().utf8_string(), "Editer les options avancées d'un objet sur la scène");
    EXPECT_TRUE(options.GetWindowStyleFlag() & wxRESIZE_BORDER);
    // The raw label doubles the ampersand because wxWidgets takes a single one as the mark of a
    // shortcut letter.
    EXPECT_EQ(edtest::Find(&options, "ID_STATICTEXT2")->GetLabel().utf8_string(), "Héros && co");
    EXPECT_EQ(Text(&options, "ID_TEXTCTRL1"), "10");
    EXPECT_EQ(Text(&options, "ID_TEXTCTRL2"), "-3");
    EXPECT_EQ(Text(&options, "ID_TEXTCTRL4"), "-2");
    EXPECT_EQ(Text(&options, "ID_TEXTCTRL3"), "3");
    EXPECT_EQ(Text(&options, "ID_TEXTCTRL5"), "1");
    for (const char* mark : kMarks)
        EXPECT_EQ(Mark(&options, mark), "ok") << mark;

    // The x field reads "10" while x is 10.9, so writing back the parsed text here would lose the
    // fraction.
    Click(&options, "ID_BUTTON1");
    EXPECT_EQ(options.GetReturnCode(), 1);
    EXPECT_EQ(options.position.x, 10.9f) << "an unchanged field keeps the exact value";
    EXPECT_EQ(options.position.y, -3.7f);
    EXPECT_EQ(options.position.plane, -2);
    EXPECT_EQ(options.position.objectName, "Héros & co");

    // Only the edited field is written: x becomes 11, while y keeps -3.7 although its field still
    // shows -3.
    Type(&options, "ID_TEXTCTRL1", "11");
    Click(&options, "ID_BUTTON1");
    EXPECT_EQ(options.position.x, 11.f);
    EXPECT_EQ(options.position.y, -3.7f);

    // Values from a file beyond the int range show clamped, and are kept if left alone.
    EditOptionsPosition far(nullptr, At("", 1e30f, std::nanf("")));
    EXPECT_EQ(Text(&far, "ID_TEXTCTRL1"), "2147483647");
    EXPECT_EQ(Text(&far, "ID_TEXTCTRL2"), "0");
    EXPECT_EQ(edtest::Label(&far, "ID_STATICTEXT2"), "");
    Click(&far, "ID_BUTTON1");
    EXPECT_EQ(far.position.x, 1e30f);
    EXPECT_TRUE(std::isnan(far.position.y));

    // The earlier Ok left this dialog with code 1, so 0 shows that "Annuler" sets the code itself.
    Click(&far, "ID_BUTTON2");
    EXPECT_EQ(far.GetReturnCode(), 0);
}

// Every field is checked and marked; direction and animation are positions in a list.
TEST(EditOptionsPosition, EachFieldIsValidatedWithItsMark) {
    GUIKIT_REQUIRE_DISPLAY();
    // One text typed into one field, with the mark that must answer for it and whether Ok accepts
    // it.
    struct Case {
        const char* field;
        const char* mark;
        const char* text;
        bool valid;
    };
    // The whole text must be an integer within the int range. Leading spaces and a plus sign pass,
    // but a trailing space, a fraction or an exponent does not. Direction and animation also
    // refuse negative numbers.
    const Case cases[] = {
        {"ID_TEXTCTRL1", "ID_STATICBITMAP1", "12", true},
        {"ID_TEXTCTRL1", "ID_STATICBITMAP1", "12.5", false},
        {"ID_TEXTCTRL1", "ID_STATICBITMAP1", "-7", true},
        {"ID_TEXTCTRL2", "ID_STATICBITMAP2", "  +7", true},
        {"ID_TEXTCTRL2", "ID_STATICBITMAP2", "", false},
        {"ID_TEXTCTRL2", "ID_STATICBITMAP2", "99999999999", false},
        {"ID_TEXTCTRL4", "ID_STATICBITMAP3", "-3", true},    // planes may be negative
        {"ID_TEXTCTRL4", "ID_STATICBITMAP3", "haut", false},
        {"ID_TEXTCTRL3", "ID_STATICBITMAP4", "45", true},
        {"ID_TEXTCTRL3", "ID_STATICBITMAP4", "-1", false},
        {"ID_TEXTCTRL3", "ID_STATICBITMAP4", "2 ", false},
        {"ID_TEXTCTRL5", "ID_STATICBITMAP5", "0", true},
        {"ID_TEXTCTRL5", "ID_STATICBITMAP5", "-2", false},
        {"ID_TEXTCTRL5", "ID_STATICBITMAP5", "1e2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " \"" + c.text + "\"");
        // The starting values are all valid, so the typed text is the one thing that can make Ok
        // fail.
        Position placed = At("Mur", 5, 6);
        placed.direction = 2;
        placed.animation = 1;
        placed.plane = 9;
        EditOptionsPosition options(nullptr, placed);
        Type(&options, c.field, c.text);
        // A refused Ok leaves this value in place, since the dialog then sets no return code.
        options.SetReturnCode(kStillOpen);
        Click(&options, "ID_BUTTON1");
        EXPECT_EQ(options.GetReturnCode(), c.valid ? 1 : kStillOpen);
        // A refusal turns just the mark of the typed field to "error"; the other four must stay
        // "ok".
        for (const char* mark : kMarks)
            EXPECT_EQ(Mark(&options, mark), mark == std::string(c.mark) && !c.valid ? "error" : "ok") << mark;
        // The write is all or nothing: even the valid fields are held back until every field
        // passes.
        if (!c.valid) {
            EXPECT_EQ(options.position.x, 5.f) << "nothing written while a field is refused";
            EXPECT_EQ(options.position.direction, 2);
            EXPECT_EQ(options.position.plane, 9);
        }
    }
}

TEST(EditOptionsPosition, MarksFollowEachOkAndAllFieldsAreWritten) {
    GUIKIT_REQUIRE_DISPLAY();
    EditOptionsPosition options(nullptr, At("Mur", 5, 6));
    options.SetReturnCode(kStillOpen);
    // Two bad fields at once show that the check does not stop at the first one.
    Type(&options, "ID_TEXTCTRL1", "x");
    Type(&options, "ID_TEXTCTRL2", "y");
    Click(&options, "ID_BUTTON1");
    EXPECT_EQ(Mark(&options, "ID_STATICBITMAP1"), "error");
    EXPECT_EQ(Mark(&options, "ID_STATICBITMAP2"), "error") << "every field is checked";

    // Only x is corrected. The next Ok marks both fields afresh, and the "y" still in the second
    // field keeps the dialog open.
    Type(&options, "ID_TEXTCTRL1", "40");
    Click(&options, "ID_BUTTON1");
    EXPECT_EQ(Mark(&options, "ID_STATICBITMAP1"), "ok") << "a corrected field shows valid again";
    EXPECT_EQ(Mark(&options, "ID_STATICBITMAP2"), "error");
    EXPECT_EQ(options.GetReturnCode(), kStillOpen);

    // With y corrected too, one Ok writes all five numbers. The direction of 270 passes, and the
    // object name has no field to change it.
    Type(&options, "ID_TEXTCTRL2", "-50");
    Type(&options, "ID_TEXTCTRL4", "4");
    Type(&options, "ID_TEXTCTRL3", "270");
    Type(&options, "ID_TEXTCTRL5", "2");
    Click(&options, "ID_BUTTON1");
    EXPECT_EQ(options.GetReturnCode(), 1);
    EXPECT_EQ(options.position.x, 40.f);
    EXPECT_EQ(options.position.y, -50.f);
    EXPECT_EQ(options.position.plane, 4);
    EXPECT_EQ(options.position.direction, 270);
    EXPECT_EQ(options.position.animation, 2);
    EXPECT_EQ(options.position.objectName, "Mur");
}
