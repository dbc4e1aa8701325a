/*
 * Drives the condition chooser as a user and a calling editor would, and checks what it shows and
 * what it hands back. The data goes round in a loop: a caller puts a preset in conditionCode,
 * parameters, local and contraire, RefreshFromCondition moves it into the controls, and Ok moves
 * the controls back into the fields. A tree selection changes the code and the rows at once, while
 * the scope and the texts stay in the controls until Ok. Row buttons open modal editors, which a
 * handler set up around the click has to answer. The final test also uses ChoixAction, whose rows
 * open editors in the same way.
 */
#include "ChooserFixture.h"

#include "catalogue/TranslateCondition.h"
#include "editor/choosers/ChoixAction.h"
#include "editor/choosers/ChoixBouton.h"
#include "editor/choosers/ChoixCondition.h"
#include "editor/choosers/ChoixObjet.h"
#include "editor/choosers/EditExpression.h"
#include "editor/choosers/EditTexte.h"
#include "model/MemTrace.h"
#include "model/Scene.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using edtest::Click;
using edtest::Find;

namespace {

using ChoixConditionTest = ChooserFixture;

// Gives the text as UTF-8, so that accented texts compare byte for byte with the literals in this
// file, whatever the locale.
std::string Text(wxTextCtrl* field) { return field->GetValue().utf8_string(); }

// SelectItem emits the tree's selection event, so the dialog's own handler runs as it would for a
// mouse click.
void Select(wxTreeCtrl* tree, const std::string& label) { tree->SelectItem(ItemNamed(tree, label)); }

// Fixes the state before any preset or choice: placeholder texts, hidden rows, automatic local
// scope and empty results.
TEST_F(ChoixConditionTest, OpensEmptyWithTheInitialTexts) {
    Scene scene;
    // Kept outside the inner block because the last check asks about the dialog after its
    // destructor has run. By then the address serves as a key and must not be dereferenced.
    const void* address = nullptr;
    {
    ChoixCondition dialog(nullptr, &scene, {});
    address = &dialog;
    EXPECT_TRUE(edtest::Registered(&dialog, "Fenetre choix condition"));
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "Editer la condition");
    EXPECT_EQ(dialog.titleText->GetLabel().utf8_string(), "Aucune condition choisie");
    EXPECT_EQ(dialog.titleText->GetFont().GetPointSize(), 16);
    EXPECT_EQ(dialog.titleText->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(dialog.descriptionText->GetLabel().utf8_string(), "Choisissez une condition dans le menu de gauche");
    EXPECT_FALSE(dialog.codeIcon->GetBitmap().IsOk());
    // The eight rows exist from the start and are shown or hidden as the code requires, so a test
    // can reach a control of a hidden row without a null check.
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(dialog.paramLabels[i]->IsShown()) << i;
        EXPECT_FALSE(dialog.paramEdits[i]->IsShown()) << i;
        EXPECT_FALSE(dialog.paramButtons[i]->IsShown()) << i;
        EXPECT_EQ(dialog.paramLabels[i]->GetName().utf8_string(), "TxtPara" + std::to_string(i));
        EXPECT_EQ(dialog.paramEdits[i]->GetName().utf8_string(), "" + std::to_string(i));
        EXPECT_EQ(dialog.paramButtons[i]->GetName().utf8_string(), "" + std::to_string(i));
        // One identifier per kind of row control.
        EXPECT_EQ(dialog.paramEdits[i]->GetId(), dialog.paramEdits[0]->GetId());
        EXPECT_EQ(dialog.paramButtons[i]->GetId(), dialog.paramButtons[0]->GetId());
    }
    EXPECT_TRUE(dialog.autoScopeCheck->GetValue());
    EXPECT_TRUE(dialog.localRadio->GetValue());
    EXPECT_FALSE(dialog.contraireCheck->GetValue());
    EXPECT_EQ(dialog.autoScopeCheck->GetLabel().utf8_string(), "Automatique");
    EXPECT_EQ(dialog.contraireCheck->GetLabel().utf8_string(), "Activer le contraire");
    EXPECT_EQ(edtest::Label(&dialog, "ID_BUTTON1"), "Ok");
    EXPECT_EQ(edtest::Label(&dialog, "ID_BUTTON2"), "Annuler");
    EXPECT_EQ(edtest::Label(&dialog, "ID_BUTTON3"), "Aide générale");
    EXPECT_EQ(dialog.conditionCode, "");
    EXPECT_TRUE(dialog.local);
    EXPECT_FALSE(dialog.contraire);
    EXPECT_TRUE(dialog.parameters.empty());
    }
    // Leaving the block destroyed the dialog, which must take its entry out of the register, or
    // the entry would point at a dead window.
    EXPECT_FALSE(edtest::Registered(address, "Fenetre choix condition"));
}

// Of the 42 items, 27 are entries that carry a code, as the next test counts; the other 15, the
// root among them, have children.
TEST_F(ChoixConditionTest, TreeHoldsTheCatalogueAndSelectionSetsTheCode) {
    ChoixCondition dialog(nullptr, nullptr, {});
    const auto items = AllItems(dialog.conditionTree);
    ASSERT_EQ(items.size(), 42u);
    EXPECT_EQ(dialog.conditionTree->GetItemText(items[0]).utf8_string(), "Toutes les conditions");
    EXPECT_EQ(dialog.conditionTree->GetItemText(items[1]).utf8_string(), "Collision entre objets");
    EXPECT_EQ(dialog.conditionTree->GetItemText(items.back()).utf8_string(), "Toujours");
    for (const wxTreeItemId& item : items)
        EXPECT_EQ(dialog.conditionTree->GetItemImage(item), -1);
    EXPECT_FALSE(dialog.conditionTree->GetSelection().IsOk());

    // A category or the root chooses nothing.
    Select(dialog.conditionTree, "Souris");
    Select(dialog.conditionTree, "Toutes les conditions");
    // Both selections above did emit events, so this shows that the handler passes over items with
    // children rather than storing an empty or wrong code.
    EXPECT_EQ(dialog.conditionCode, "");
    struct Case {
        const char* label;
        const char* code;
    };
    static const Case kCases[] = {
        {"Position X", "PosX"},
        {"Numéro de l'animation", "Animation"},
        {"Touche appuiée", "KeyPressed"},
        {"Chronomètres et temps", "KeyPressed"},   // a category keeps the code chosen before
        {"Toujours", "Toujours"},
    };
    // One dialog serves the whole table, so the order of the cases matters: "Chronomètres et
    // temps" expects "KeyPressed" because the case before it chose that code.
    for (const Case& c : kCases) {
        Select(dialog.conditionTree, c.label);
        EXPECT_EQ(dialog.conditionCode, c.code) << c.label;
    }
}

TEST_F(ChoixConditionTest, EachCodeFillsItsRowsCaptionsAndTitle) {
    ChoixCondition dialog(nullptr, nullptr, {});
    int entries = 0;
    for (const wxTreeItemId& item : AllItems(dialog.conditionTree)) {
        // Items with children are the root and the categories. They choose no code, so there is
        // nothing to compare for them.
        if (dialog.conditionTree->GetChildrenCount(item, false) > 0)
            continue;
        ++entries;
        dialog.conditionTree->SelectItem(item);
        // Built after the selection, from the code that the dialog has just stored. The dialog is
        // thus compared with the catalogue's own answer, and a new entry in the catalogue needs no
        // new expected text here, only a new total.
        const TranslateCondition expected(dialog.conditionCode, {}, true, false, false);
        const int count = expected.GetNbParam();
        SCOPED_TRACE(dialog.conditionCode);
        EXPECT_EQ(dialog.titleText->GetLabel().utf8_string(), expected.GetDisplayName());
        EXPECT_EQ(dialog.descriptionText->GetLabel().utf8_string(), expected.GetDescription());
        EXPECT_TRUE(dialog.codeIcon->GetBitmap().IsOk());
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(dialog.paramEdits[i]->IsShown(), i < count) << i;
            EXPECT_EQ(dialog.paramLabels[i]->IsShown(), i < count) << i;
            // Past the count a row has no caption to ask the catalogue for; that it is hidden has
            // already been checked.
            if (i >= count)
                continue;
            const std::string caption = expected.GetParamButtonText(i);
            EXPECT_EQ(dialog.paramLabels[i]->GetLabel().utf8_string(), expected.GetParamLabel(i) + " :");
            EXPECT_EQ(dialog.paramButtons[i]->GetLabel().utf8_string(), caption);
            // A parameter without a button caption is typed by hand, so its text field shows while
            // its button stays hidden.
            EXPECT_EQ(dialog.paramButtons[i]->IsShown(), !caption.empty());
        }
    }
    EXPECT_EQ(entries, 27);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(guikit::Logged().empty()) << guikit::Logged().front().text;
}

TEST_F(ChoixConditionTest, PresetRowsFollowTheCodeAndOkReturnsTheShownRows) {
    ChoixCondition dialog(nullptr, nullptr, {});
    // The fields are set first and the refresh comes after, because the refresh is what carries
    // them into the controls.
    dialog.conditionCode = "Collision";
    dialog.parameters = {"objet 1", "objet 2"};
    dialog.RefreshFromCondition();
    EXPECT_TRUE(dialog.paramEdits[0]->IsShown());
    EXPECT_TRUE(dialog.paramEdits[1]->IsShown());
    EXPECT_FALSE(dialog.paramEdits[2]->IsShown());
    EXPECT_EQ(Text(dialog.paramEdits[1]), "objet 2");
    Select(dialog.conditionTree, "Touche appuiée");
    EXPECT_TRUE(dialog.paramEdits[0]->IsShown());
    EXPECT_FALSE(dialog.paramEdits[1]->IsShown());
    EXPECT_EQ(Text(dialog.paramEdits[1]), "objet 2");   // hidden, not cleared
    dialog.contraireCheck->SetValue(true);
    // Ok collects as many texts as the code has rows. "KeyPressed" has one, so "objet 2", still
    // held by the hidden second row, is left out of the result.
    Click(&dialog, "ID_BUTTON1");
    // Here 0 means accepted and 1 means cancelled. ChoixObjet uses the opposite values, so the two
    // must not be tested alike.
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_EQ(dialog.conditionCode, "KeyPressed");
    EXPECT_EQ(dialog.parameters, std::vector<std::string>{"objet 1"});
    EXPECT_TRUE(dialog.contraire);
}

TEST_F(ChoixConditionTest, OkNeedsACodeAndCancelWritesNothing) {
    ChoixCondition dialog(nullptr, nullptr, {});
    // A value that neither button returns: finding it again after the click proves that Ok did not
    // end the dialog while no code was chosen.
    dialog.SetReturnCode(-7);
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialog.GetReturnCode(), -7);
    Select(dialog.conditionTree, "Collision");
    // The radio button alone changes here. The field local still holds true after the cancel,
    // which is what the last check relies on.
    dialog.globalRadio->SetValue(true);
    Click(&dialog, "ID_BUTTON2");
    EXPECT_EQ(dialog.GetReturnCode(), 1);
    EXPECT_TRUE(dialog.parameters.empty());
    EXPECT_TRUE(dialog.local);
}

// A preset scope has to win over the automatic one. With "A" concerned, typing "A" into the first
// row of "PosX" gives the local scope, as the first case of the matrix below shows, yet a refresh
// with local set to false must end on the global one. Otherwise, opening an item for editing would
// change its scope.
TEST_F(ChoixConditionTest, EditingAGlobalItemShowsGlobaleAfterTheRefresh) {
    ChoixCondition dialog(nullptr, nullptr, {"A"});
    dialog.conditionCode = "PosX";
    dialog.parameters = {"A", "=", "0"};
    dialog.local = false;
    dialog.contraire = true;
    dialog.RefreshFromCondition();
    EXPECT_TRUE(dialog.globalRadio->GetValue());   // though "A" is concerned
    EXPECT_TRUE(dialog.contraireCheck->GetValue());
}

// The automatic scope, as a table: the objects concerned, the code, the texts typed into the rows
// in order, whether "Automatique" is ticked, and the scope that follows. Each case starts with the
// other scope selected by hand.
TEST_F(ChoixConditionTest, AutomaticScopeMatrix) {
    struct Case {
        std::vector<std::string> concerned;
        const char* code;
        std::vector<std::string> texts;
        bool automatic;
        bool local;
    };
    const Case kCases[] = {
        {{"A"}, "PosX", {"A"}, true, true},
        {{"A"}, "PosX", {"a"}, true, false},      // case-sensitive
        {{"A"}, "PosX", {"A "}, true, false},     // nothing trimmed
        {{}, "PosX", {"A"}, true, false},         // nothing concerned: any object is global
        {{"A"}, "PosX", {"A", "B"}, true, true},  // parameter 1 names no object
        {{"A", "B"}, "Collision", {"A", "B"}, true, true},
        {{"A", "B"}, "Collision", {"B", "C"}, true, false},
        {{}, "Timer", {"X"}, true, true},         // no object parameter
        {{}, "Toujours", {"X"}, true, true},      // no parameter at all, the hidden row still counts
        {{}, "", {"X"}, true, true},              // no code yet
        {{"A"}, "PosX", {"B"}, false, true},      // unticked: the hand-picked scope stays
        {{"A"}, "PosX", {"A"}, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.code) + " " + (c.texts.empty() ? "" : c.texts[0]));
        // A fresh dialog for each case, so that no scope or text is carried over from the case
        // before.
        ChoixCondition dialog(nullptr, nullptr, c.concerned);
        dialog.conditionCode = c.code;
        // Comes before the radio button is set, because the refresh writes the preset scope into
        // the radio buttons and would undo the hand-picked one.
        dialog.RefreshFromCondition();
        // When the box is ticked, the next line picks the scope opposite to the expected one, so a
        // pass proves that typing moved it. When it is unticked, the line picks the expected scope
        // itself, and a pass proves that typing left it alone. For example, automatic true with
        // local true starts on global, while automatic false with local true starts on local.
        dialog.autoScopeCheck->SetValue(c.automatic);
        (c.local == c.automatic ? dialog.globalRadio : dialog.localRadio)->SetValue(true);
        // SetValue on a text field emits a text event, as typing does, and this triggers the
        // automatic scope. The result is read after the last text, so the scope in between is not
        // checked.
        for (size_t i = 0; i < c.texts.size(); ++i)
            dialog.paramEdits[i]->SetValue(wxString::FromUTF8(c.texts[i]));
        EXPECT_EQ(dialog.localRadio->GetValue(), c.local);
        EXPECT_EQ(dialog.globalRadio->GetValue(), !c.local);
        EXPECT_TRUE(dialog.local);   // only "Ok" writes the result
    }
}

TEST_F(ChoixConditionTest, ObjectParameterBeyondTheRowsIsSkipped) {
    // Makes three parameters of "PosX" name objects: 0, which has a row, then 12 and -3, which
    // fall outside rows 0 to 7. The last two must be ignored without indexing the row arrays,
    // leaving row 0 to decide alone.
    ReplaceElement("portee.dat", "PosX", "<PosX ParamObjets=\"0;12;-3\" />");
    ChoixCondition dialog(nullptr, nullptr, {"A"});
    dialog.conditionCode = "PosX";
    dialog.RefreshFromCondition();
    // Starts on global so that "A" has to move the scope to local; "B" then has to move it back.
    dialog.globalRadio->SetValue(true);
    dialog.paramEdits[0]->SetValue(wxString::FromUTF8("A"));
    EXPECT_TRUE(dialog.localRadio->GetValue());
    dialog.paramEdits[0]->SetValue(wxString::FromUTF8("B"));
    EXPECT_TRUE(dialog.globalRadio->GetValue());
}

// The button that was clicked names the row, wherever the keyboard focus is.
TEST_F(ChoixConditionTest, ObjectChooserResultGoesToTheClickedRow) {
    Scene scene;
    for (const char* name : {"Héros", "Mur"}) {
        Object object;
        object.name = name;
        scene.objects.push_back(object);
    }
    // With "Mur" concerned and in both rows, the scope starts local. Putting "Héros" in one row is
    // then enough to turn it global.
    ChoixCondition dialog(nullptr, &scene, {"Mur"});
    dialog.conditionCode = "Collision";
    dialog.parameters = {"Mur", "Mur"};
    dialog.RefreshFromCondition();
    dialog.Show();
    // Puts the focus on the second row on purpose, while the first row's button gets clicked. Code
    // that followed the focus would write "Héros" into the wrong row. The dialog is shown and the
    // events are pumped so that the focus really moves.
    dialog.paramEdits[1]->SetFocus();
    guikit::Pump();
    EXPECT_EQ(dialog.paramButtons[0]->GetLabel().utf8_string(), "Choisir l'objet");
    ASSERT_TRUE(dialog.localRadio->GetValue());
    // The click does not return until the chooser closes, so the handler that answers it must be
    // in place beforehand. It selects an object and presses the chooser's button itself.
    wxTEST_DIALOG(ClickRowButton(dialog, 0), Handle<ChoixObjet>([](ChoixObjet* chooser) {
                      auto* tree = Find<wxTreeCtrl>(chooser, "ID_TREECTRL1");
                      tree->SelectItem(ItemNamed(tree, "Héros"));
                      Click(chooser, "ID_BUTTON1");
                  }));
    EXPECT_EQ(Text(dialog.paramEdits[0]), "Héros");
    EXPECT_EQ(Text(dialog.paramEdits[1]), "Mur");
    EXPECT_TRUE(dialog.globalRadio->GetValue());   // "Héros" is not concerned

    // A cancelled chooser leaves the row alone.
    wxTEST_DIALOG(ClickRowButton(dialog, 1), Handle<ChoixObjet>([](ChoixObjet* chooser) {
                      Click(chooser, "ID_BUTTON2");
                  }));
    EXPECT_EQ(Text(dialog.paramEdits[1]), "Mur");
    dialog.Hide();
}

// A damaged count shows at most eight rows and cannot flood the log: eight warnings, then one
// summary.
TEST_F(ChoixConditionTest, ParameterCountIsClampedWithBoundedWarnings) {
    // Compared as a whole text further down, so rewording the warning means changing it here too.
    // The summary is recognised by a fragment.
    const std::string tooMany =
        "La condition comporte trop de paramètres. Ceci peut être dû à un bug de Orvella.\n"
        "Consultez vous à l'aide pour savoir comment nous reporter un bug.";
    struct Case {
        const char* count;
        int rows;
        int warnings;
        bool summary;
    };
    // Each parameter beyond the eighth costs one warning, up to eight of them. So 10 gives 10 - 8
    // = 2 warnings, 16 gives exactly 8 and still no summary, and 1000000 stops at 8 and adds the
    // summary. A negative count shows no row and logs nothing.
    static const Case kCases[] = {
        {"8", 8, 0, false}, {"10", 8, 2, false}, {"16", 8, 8, false}, {"1000000", 8, 8, true}, {"-4", 0, 0, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.count);
        ReplaceElement("reference.dat", "Toujours",
                       std::string("<Toujours nbParam=\"") + c.count + "\" nom=\"Toujours\" desc=\"d\" trad=\"t\" />");
        // Empties the log before the dialog exists, so the totals below belong to this case alone.
        guikit::ClearLog();
        ChoixCondition dialog(nullptr, nullptr, {});
        dialog.conditionCode = "Toujours";
        dialog.RefreshFromCondition();
        int shown = 0;
        for (wxTextCtrl* edit : dialog.paramEdits)
            shown += edit->IsShown();
        EXPECT_EQ(shown, c.rows);
        int warnings = 0, summaries = 0;
        for (const auto& record : guikit::Logged()) {
            warnings += record.text == tooMany;
            summaries += record.text.find("autres paramètres en trop") != std::string::npos;
        }
        EXPECT_EQ(warnings, c.warnings);
        EXPECT_EQ(summaries, c.summary ? 1 : 0);
        Click(&dialog, "ID_BUTTON1");
        // The result is clamped like the display: a count of 1000000 returns eight parameters, and
        // -4 returns none.
        EXPECT_EQ(dialog.parameters.size(), static_cast<size_t>(c.rows));
    }
}

// A code that the catalogue does not know gives no reliable number of rows. Ok must therefore hand
// the preset parameters back whole, or opening and accepting such a condition would lose them.
TEST_F(ChoixConditionTest, OkOnAnUnknownPresetCodeKeepsItsParameters) {
    ChoixCondition dialog(nullptr, nullptr, {});
    dialog.conditionCode = "CodeInconnu";
    dialog.parameters = {"a", "b", "c"};
    dialog.RefreshFromCondition();
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_EQ(dialog.parameters, (std::vector<std::string>{"a", "b", "c"}));

    // Another code chosen: its rows make the parameters.
    Select(dialog.conditionTree, "Touche appuiée");
    Click(&dialog, "ID_BUTTON1");
    // "KeyPressed" has one row, which still holds the preset's first text, so "a" stays while "b"
    // and "c" are dropped.
    EXPECT_EQ(dialog.parameters, std::vector<std::string>{"a"});
}

// The caller's preset is written once; choosing in the tree keeps what the user typed and picked.
TEST_F(ChoixConditionTest, TreeClicksKeepTypedTextsAndScope) {
    ChoixCondition dialog(nullptr, nullptr, {});
    dialog.conditionCode = "Collision";
    dialog.parameters = {"objet 1", "objet 2"};
    dialog.RefreshFromCondition();
    // Unticked so that the scope chosen by hand below is not recomputed from the texts.
    dialog.autoScopeCheck->SetValue(false);
    dialog.paramEdits[0]->SetValue(wxString::FromUTF8("tapé"));
    dialog.globalRadio->SetValue(true);
    dialog.contraireCheck->SetValue(true);
    // Going through another item first makes the selection of "Collision" a real change, so its
    // handler runs although the code was already "Collision". If that handler wrote the preset
    // again, "tapé" would turn back into "objet 1".
    Select(dialog.conditionTree, "Collision entre objets");
    Select(dialog.conditionTree, "Collision");
    EXPECT_EQ(Text(dialog.paramEdits[0]), "tapé");
    EXPECT_TRUE(dialog.globalRadio->GetValue());
    EXPECT_TRUE(dialog.contraireCheck->GetValue());
    Click(&dialog, "ID_BUTTON1");
    // The first text is the typed one; the second row was not touched and still gives the preset's
    // text.
    EXPECT_EQ(dialog.parameters, (std::vector<std::string>{"tapé", "objet 2"}));
    EXPECT_FALSE(dialog.local);
}

TEST_F(ChoixConditionTest, BuiltInDialoguesTestIsRegisteredAndPasses) {
    const int found = static_cast<int>(RunBuiltInDialoguesTests().size());
    // A run that found no test would leave the log empty as well, so at least one test is
    // required. The lower bound leaves room for more.
    EXPECT_GE(found, 1);
    EXPECT_TRUE(guikit::Logged().empty()) << "the built-in test runs with the log silenced";
}

// The text, expression and mouse-button rows open their editors; what an editor accepts lands in
// the row whose button was clicked, and a cancelled one leaves it alone.
TEST_F(ChoixConditionTest, RowEditorsFillTheClickedRow) {
    Scene scene;
    ChoixAction action(nullptr, &scene, {});
    action.actionCode = "EcrireTexte";
    action.parameters = {"Bonjour", "10", "20", "255;255;255", "12"};
    action.RefreshFromAction();
    action.Show();
    wxTEST_DIALOG(ClickRowButton(action, 0), Handle<EditTexte>([](EditTexte* editor) {
                      Find<wxTextCtrl>(editor, "ID_TEXTCTRL1")->SetValue(wxString::FromUTF8("Été\nhiver"));
                      // The accepting button differs between editors: ID_BUTTON2 in EditTexte and
                      // ChoixBouton, ID_BUTTON1 in EditExpression. In EditTexte, ID_BUTTON1
                      // cancels.
                      Click(editor, "ID_BUTTON2");
                  }));
    EXPECT_EQ(Text(action.paramEdits[0]), "Été\nhiver");
    wxTEST_DIALOG(ClickRowButton(action, 2), Handle<EditExpression>([](EditExpression* editor) {
                      Find<wxTextCtrl>(editor, "ID_TEXTCTRL1")->SetValue(wxS("20+5"));
                      Click(editor, "ID_BUTTON1");
                  }));
    EXPECT_EQ(Text(action.paramEdits[2]), "20+5");
    // The neighbouring row keeps its preset text, so the expression went to the clicked row and
    // nowhere else.
    EXPECT_EQ(Text(action.paramEdits[1]), "10");
    // The editor is given a different text before it is cancelled; without that, a cancel that
    // wrote the text back would go unnoticed.
    wxTEST_DIALOG(ClickRowButton(action, 0), Handle<EditTexte>([](EditTexte* editor) {
                      Find<wxTextCtrl>(editor, "ID_TEXTCTRL1")->SetValue(wxS("Autre"));
                      Click(editor, "ID_BUTTON1");
                  }));
    EXPECT_EQ(Text(action.paramEdits[0]), "Été\nhiver") << "cancelled";
    action.Hide();

    ChoixCondition condition(nullptr, &scene, {});
    condition.conditionCode = "SourisBouton";
    condition.parameters = {""};
    condition.RefreshFromCondition();
    condition.Show();
    wxTEST_DIALOG(ClickRowButton(condition, 0), Handle<ChoixBouton>([](ChoixBouton* chooser) {
                      Find<wxRadioBox>(chooser, "ID_RADIOBOX1")->SetSelection(1);
                      // SetSelection changes the radio box without emitting an event, so the event
                      // a user's click would send is built by hand. It carries the same index, 1,
                      // which the chooser turns into "Right".
                      wxCommandEvent select(wxEVT_RADIOBOX);
                      select.SetInt(1);
                      Find<wxRadioBox>(chooser, "ID_RADIOBOX1")->ProcessWindowEvent(select);
                      Click(chooser, "ID_BUTTON2");
                  }));
    EXPECT_EQ(Text(condition.paramEdits[0]), "Right");
    condition.Hide();
}

}  // namespace
