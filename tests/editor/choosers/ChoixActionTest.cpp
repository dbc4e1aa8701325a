/*
 * Drives the dialog that chooses an action, its parameters and its scope, by selecting tree
 * entries, filling fields and clicking buttons found by name. Selecting an action sets actionCode
 * and refreshes the rows, while a code set directly needs RefreshFromAction to be called after it.
 * ID_BUTTON1 writes the fields and the scope into the public members and ends with 0; ID_BUTTON2
 * ends with 1 and leaves parameters and local as they were. Expected captions come from
 * TranslateAction, so they follow the catalogue instead of being repeated here.
 */
#include "ChooserFixture.h"

#include "catalogue/TranslateAction.h"
#include "editor/choosers/ChoixAction.h"
#include "editor/common/ResBitmap.h"
#include "model/MemTrace.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include <wx/checkbox.h>
#include <wx/imaglist.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using edtest::Click;

namespace {

using ChoixActionTest = ChooserFixture;

std::string Text(wxTextCtrl* field) { return field->GetValue().utf8_string(); }

// SelectItem raises the tree's selection events, so the dialog reacts as it would to a user's
// choice.
void Select(wxTreeCtrl* tree, const std::string& label) { tree->SelectItem(ItemNamed(tree, label)); }

TEST_F(ChoixActionTest, OpensEmptyWithTheInitialTexts) {
    ChoixAction dialog(nullptr, nullptr, {});
    EXPECT_FALSE(edtest::Registered(&dialog, "Fenetre choix condition"));
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "Editer l'action");
    EXPECT_EQ(dialog.titleText->GetLabel().utf8_string(), "Aucune action choisie");
    EXPECT_EQ(dialog.titleText->GetFont().GetPointSize(), 16);
    EXPECT_EQ(dialog.descriptionText->GetLabel().utf8_string(), "Choisissez une action dans le menu de gauche");
    EXPECT_FALSE(dialog.codeIcon->GetBitmap().IsOk());
    // The eight parameter rows exist from the start and are only shown or hidden afterwards, so
    // indexes 0 to 7 are valid whatever the action.
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(dialog.paramEdits[i]->IsShown()) << i;
        EXPECT_FALSE(dialog.paramButtons[i]->IsShown()) << i;
        EXPECT_EQ(dialog.paramEdits[i]->GetName().utf8_string(), "EditPara" + std::to_string(i));
        // The name of a row's button is its bare index, "0" to "7".
        EXPECT_EQ(dialog.paramButtons[i]->GetName().utf8_string(), "" + std::to_string(i));
    }
    EXPECT_TRUE(dialog.autoScopeCheck->GetValue());
    EXPECT_EQ(dialog.autoScopeCheck->GetName().utf8_string(), "ID_CHECKBOX1");
    EXPECT_TRUE(dialog.localRadio->GetValue());
    EXPECT_EQ(edtest::Label(&dialog, "ID_BUTTON3"), "Aide");
    EXPECT_EQ(dialog.actionCode, "");
    EXPECT_TRUE(dialog.local);
    EXPECT_TRUE(dialog.parameters.empty());
    // "Aide" changes nothing.
    dialog.SetReturnCode(-7);
    // The return code was set to -7 just before, a value that neither of the other two buttons
    // gives, so any change made by the help button would show.
    Click(&dialog, "ID_BUTTON3");
    EXPECT_EQ(dialog.GetReturnCode(), -7);
}

TEST_F(ChoixActionTest, TreeShowsTheCategoryPictures) {
    ChoixAction dialog(nullptr, nullptr, {});
    wxTreeCtrl* tree = dialog.actionTree;
    const auto items = AllItems(tree);
    // Categories count too: the 40 actions checked further down leave 16 entries that have
    // children.
    ASSERT_EQ(items.size(), 56u);
    ASSERT_EQ(tree->GetImageList()->GetImageCount(), 15);
    struct Case {
        const char* label;
        int image;
    };
    // Picture 0 is shared by the top entry, the actions themselves and a category such as "Autre".
    static const Case kCases[] = {
        {"Toutes les actions", 0}, {"Positionner", 1}, {"Position x", 0}, {"Déplacement", 2},
        {"Chronomètre et temps", 9}, {"Scène", 14}, {"Autre", 0}, {"Supprimmer un objet", 0},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(tree->GetItemImage(ItemNamed(tree, c.label)), c.image) << c.label;

    // The longest entry shows whole once its category is open.
    const wxString longest = wxString::FromUTF8("Centrer la caméra sur un objet dans une limite");
    // The room needed is the text, three levels of indent and 16 pixels for the picture.
    EXPECT_GT(tree->GetSize().x, tree->GetTextExtent(longest).x + 3 * static_cast<int>(tree->GetIndent()) + 16);
}

TEST_F(ChoixActionTest, MissingTreePictureKeepsTheLaterIndices) {
    // Every picture but one is made available, to see what a gap does to the ones after it.
    LinkPicturesExcept({"res/actions/force.png"});
    ChoixAction dialog(nullptr, nullptr, {});
    wxImageList* images = dialog.actionTree->GetImageList();
    ASSERT_EQ(images->GetImageCount(), 15);
    const wxImage direction = LoadResBitmap("res/actions/direction.png", wxSize(16, 16)).ConvertToImage();
    // If the missing picture were skipped, "direction.png" would slide from index 3 to 2, and the
    // later categories would show the wrong picture.
    const wxImage third = images->GetBitmap(3).ConvertToImage();
    ASSERT_TRUE(third.IsOk());
    EXPECT_EQ(third.GetSize(), wxSize(16, 16));
    // Three bytes for each pixel, red, green and blue: 16 * 16 * 3 = 768.
    EXPECT_EQ(0, memcmp(third.GetData(), direction.GetData(), 16 * 16 * 3));
    // The missing picture's place is held by an image of the normal size.
    EXPECT_EQ(images->GetBitmap(2).GetSize(), wxSize(16, 16));
}

TEST_F(ChoixActionTest, EachCodeFillsItsRowsCaptionsAndTitle) {
    ChoixAction dialog(nullptr, nullptr, {});
    struct Label {
        const char* label;
        const char* code;
    };
    // These codes are written out because the loop below takes each code from the dialog itself,
    // and so could not notice an entry tied to the wrong one.
    static const Label kLabels[] = {
        {"Supprimmer un objet", "Delete"},
        {"Position x", "MettreX"},
        {"Ecarter un objet d'un autre", "Rebondir"},
        {"Ecarter un objet d'un autre ( sans forces )", "Ecarter"},
        {"Quitter le jeu", "Quit"},
    };
    for (const Label& l : kLabels) {
        Select(dialog.actionTree, l.label);
        EXPECT_EQ(dialog.actionCode, l.code);
    }
    int entries = 0;
    for (const wxTreeItemId& item : AllItems(dialog.actionTree)) {
        // An entry with children is a category and has no code of its own to check.
        if (dialog.actionTree->GetChildrenCount(item, false) > 0)
            continue;
        ++entries;
        dialog.actionTree->SelectItem(item);
        const TranslateAction expected(dialog.actionCode, {}, true, false);
        const int count = expected.GetNbParam();
        SCOPED_TRACE(dialog.actionCode);
        EXPECT_EQ(dialog.titleText->GetLabel().utf8_string(), expected.GetDisplayName());
        EXPECT_TRUE(dialog.codeIcon->GetBitmap().IsOk());
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(dialog.paramEdits[i]->IsShown(), i < count) << i;
            if (i >= count)
                continue;
            const std::string caption = expected.GetParamButtonText(i);
            EXPECT_EQ(dialog.paramLabels[i]->GetLabel().utf8_string(), expected.GetParamLabel(i) + " :");
            // A parameter may have no helper button: an empty caption means that the row shows its
            // field alone.
            EXPECT_EQ(dialog.paramButtons[i]->IsShown(), !caption.empty());
            if (!caption.empty()) {
                EXPECT_EQ(dialog.paramButtons[i]->GetLabel().utf8_string(), caption);
            }
        }
    }
    // Keeps the loop from passing on an empty or shortened tree.
    EXPECT_EQ(entries, 40);
    EXPECT_TRUE(guikit::Logged().empty()) << guikit::Logged().front().text;
}

TEST_F(ChoixActionTest, AutomaticScopeMatrix) {
    struct Case {
        std::vector<std::string> concerned;
        const char* code;
        std::vector<std::string> texts;
        bool local;
    };
    // The scope is local when all the objects named are among the concerned ones: with only "A"
    // concerned, "Rebondir" on "A" and "B" is global. The "chrono" of "ResetTimer" is not an
    // object, so it stays local even with none concerned.
    const Case kCases[] = {
        {{"A"}, "MettreX", {"A"}, true},
        {{"A"}, "MettreX", {"B"}, false},
        {{"A", "B"}, "Rebondir", {"A", "B"}, true},
        {{"A"}, "Rebondir", {"A", "B"}, false},
        {{}, "ResetTimer", {"chrono"}, true},
        {{}, "Delete", {"A"}, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        ChoixAction dialog(nullptr, nullptr, c.concerned);
        dialog.actionCode = c.code;
        dialog.RefreshFromAction();
        (c.local ? dialog.globalRadio : dialog.localRadio)->SetValue(true);
        // The opposite radio button was chosen just above, so the expected scope can only come
        // from the dialog working it out again. SetValue raises the text event that a user's
        // typing would.
        for (size_t i = 0; i < c.texts.size(); ++i)
            dialog.paramEdits[i]->SetValue(wxString::FromUTF8(c.texts[i]));
        // Read before the click, to show that the radio buttons already follow the fields.
        EXPECT_EQ(dialog.localRadio->GetValue(), c.local);
        Click(&dialog, "ID_BUTTON1");
        EXPECT_EQ(dialog.local, c.local);
    }
}

TEST_F(ChoixActionTest, PresetIsWrittenOnceAndKeptForAnUnknownCode) {
    ChoixAction dialog(nullptr, nullptr, {});
    dialog.actionCode = "ActionInconnue";
    dialog.parameters = {"x", "y"};
    dialog.local = false;
    dialog.RefreshFromAction();
    EXPECT_TRUE(dialog.globalRadio->GetValue());
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    // An unknown code has no fields to read back, so accepting keeps the parameters as they were
    // given.
    EXPECT_EQ(dialog.parameters, (std::vector<std::string>{"x", "y"}));

    // With the automatic scope off, the global choice must last through the changes of action and
    // field below.
    dialog.autoScopeCheck->SetValue(false);
    Select(dialog.actionTree, "Position x");
    dialog.paramEdits[0]->SetValue(wxString::FromUTF8("Héros"));
    // This is a category: selecting it must not lose what was typed.
    Select(dialog.actionTree, "Positionner");
    Select(dialog.actionTree, "Position y");
    // The preset was "x" and "y". The first field keeps the typed word instead of going back to
    // "x", and the second still holds the preset's "y".
    EXPECT_EQ(Text(dialog.paramEdits[0]), "Héros");
    EXPECT_EQ(Text(dialog.paramEdits[1]), "y");
    EXPECT_TRUE(dialog.globalRadio->GetValue());
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialog.actionCode, "MettreY");
    EXPECT_EQ(dialog.parameters.front(), "Héros");
    EXPECT_FALSE(dialog.local);
}

TEST_F(ChoixActionTest, CancelEndsWithOneAndWritesNothing) {
    ChoixAction dialog(nullptr, nullptr, {});
    Select(dialog.actionTree, "Quitter le jeu");
    dialog.globalRadio->SetValue(true);
    Click(&dialog, "ID_BUTTON2");
    EXPECT_EQ(dialog.GetReturnCode(), 1);
    // The global button was chosen, yet local keeps its first value, since the choice is only
    // written when the dialog is accepted.
    EXPECT_TRUE(dialog.local);
    EXPECT_TRUE(dialog.parameters.empty());
}

}  // namespace
