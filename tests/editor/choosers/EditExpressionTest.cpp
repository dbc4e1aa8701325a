/*
 * Checks the expression editor through its own controls and compares the outcome with the dialog's
 * `expression`. A typical path selects a tree entry, clicks the add button beside it, answers the
 * scripted prompts and reads the text back through Editor, which also checks that the field
 * agrees. Prompts are answered by ExpectPrompt while the click is still running. The colour tests
 * turn the style of each character into a mask string, so that a highlight can be compared like
 * text; HighlightRanges serves as the reference for edits made at many positions.
 */
#include "editor/choosers/EditExpression.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include "GuiTestKit.h"
#include "ModalHook.h"

#include <gtest/gtest.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/treectrl.h>

#include <optional>
#include <string>
#include <vector>

using edtest::Click;
using edtest::Find;

namespace {

// Planted as the return code before closing, so that finding it unchanged shows that the close box
// set no result.
constexpr int kStillOpen = -77;

// The prompts are compared with these texts letter for letter, accents and inner spaces included.
const char kAskObject[] = "Entrez le nom de l'objet";
const char kObjectCaption[] = "Nom de l'objet";
const char kAskVariable[] = "Entrez le nom de la variable";
const char kVariableCaption[] = "Variable de l'objet";
const char kAskBound[] = "Entrez le nombre maximum ( le minimum sera 0 )";
const char kRandomCaption[] = "Nombre aléatoire";

// Rebuilds the message from the static texts that are direct children of the dialog, joined by
// line breaks, since a message of several lines may be spread over several labels. A dialog
// without labels gives an empty string.
std::string PromptMessage(wxWindow* dialog) {
    std::string text;
    for (wxWindow* child : dialog->GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child))
            text += (text.empty() ? "" : "\n") + label->GetLabel().utf8_string();
    return text;
}

// Answers one text-entry prompt (an empty optional cancels it) after checking its message,
// caption and default answer.
class ExpectPrompt : public wxExpectModalBase<wxTextEntryDialog, ExpectPrompt> {
public:
    ExpectPrompt(std::string message, std::string caption, std::string defaultAnswer, std::optional<std::string> answer)
        : m_message(std::move(message)),
          m_caption(std::move(caption)),
          m_default(std::move(defaultAnswer)),
          m_answer(std::move(answer)) {}

protected:
    int OnInvoked(wxTextEntryDialog* dialog) const override {
        // These checks do not stop the function, so a prompt with a wrong text is reported and
        // still answered instead of being left open.
        EXPECT_EQ(PromptMessage(dialog), m_message);
        EXPECT_EQ(dialog->GetTitle().utf8_string(), m_caption);
        EXPECT_EQ(dialog->GetValue().utf8_string(), m_default);
        // Leaves before SetValue, so a cancelled prompt still holds its default answer. The caller
        // can then see whether the dialog wrongly uses that default.
        if (!m_answer)
            return wxID_CANCEL;
        dialog->SetValue(wxString::FromUTF8(*m_answer));
        return wxID_OK;
    }

private:
    std::string m_message, m_caption, m_default;
    // No value means cancel. An empty string is different: it is typed in and accepted with Ok.
    std::optional<std::string> m_answer;
};

ExpectPrompt AskObject(std::optional<std::string> answer) { return {kAskObject, kObjectCaption, "", std::move(answer)}; }

// Lists the entries directly under the root, in tree order and without the root's own text. The
// cookie carries the position from one call to the next, so both calls must share it.
std::vector<std::string> Children(wxTreeCtrl* tree) {
    std::vector<std::string> texts;
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = tree->GetRootItem();
    for (wxTreeItemId item = tree->GetFirstChild(root, cookie); item.IsOk(); item = tree->GetNextChild(root, cookie))
        texts.push_back(tree->GetItemText(item).utf8_string());
    return texts;
}

// Matches the label exactly and takes the first hit. A miss is reported with the label and gives
// an invalid item, so the failure names the missing entry and not just a wrong final text.
wxTreeItemId ChildLabelled(wxTreeCtrl* tree, const char* label) {
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = tree->GetRootItem();
    for (wxTreeItemId item = tree->GetFirstChild(root, cookie); item.IsOk(); item = tree->GetNextChild(root, cookie))
        if (tree->GetItemText(item).utf8_string() == label)
            return item;
    ADD_FAILURE() << "no item " << label;
    return {};
}

// A double click or Enter on the item, as the tree reports it.
void Activate(wxTreeCtrl* tree, const wxTreeItemId& item) {
    // Sends the event without selecting the item first, so what the dialog does next comes from
    // the activation and not from a selection made here.
    wxTreeEvent event(wxEVT_TREE_ITEM_ACTIVATED, tree, item);
    tree->ProcessWindowEvent(event);
}

// Owns one parentless dialog and finds its controls by name. Reading the result through Text()
// instead of `expression` makes each comparison check the visible field as well, so a change that
// reaches just one of the two is caught.
struct Editor {
    explicit Editor(const char* initial) : dialog(nullptr, initial) {}
    wxTextCtrl* Field() { return Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL1"); }
    wxTreeCtrl* Properties() { return Find<wxTreeCtrl>(&dialog, "ID_TREECTRL1"); }
    wxTreeCtrl* Specials() { return Find<wxTreeCtrl>(&dialog, "ID_TREECTRL2"); }
    // The field and the result agree after every change.
    std::string Text() {
        EXPECT_EQ(Field()->GetValue().utf8_string(), dialog.expression);
        return dialog.expression;
    }
    EditExpression dialog;
};

// One letter per character of the field: '^' in the highlight colour, '.' in the base colour,
// '?' in any other or no colour.
std::string ColourMask(wxTextCtrl* field) {
    // The highlight is a fixed colour the dialog must match exactly, while the base colour is
    // asked from the system and so follows the desktop theme.
    const wxColour highlight(0, 148, 255);
    const wxColour base = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    std::string mask;
    // Counts characters, not UTF-8 bytes: "é(" has length 2 although it takes three bytes.
    // GetStyle takes positions on the same scale, so the mask lines up with the text.
    const long length = static_cast<long>(field->GetValue().length());
    for (long i = 0; i < length; ++i) {
        wxTextAttr attr;
        // A style that cannot be read gives '?', which no expected mask contains, so it fails the
        // comparison instead of passing for the base colour.
        if (!field->GetStyle(i, attr) || !attr.HasTextColour())
            mask += '?';
        else if (attr.GetTextColour() == highlight)
            mask += '^';
        else if (attr.GetTextColour() == base)
            mask += '.';
        else
            mask += '?';
    }
    return mask;
}

}  // namespace

TEST(EditExpression, OpensWithItsTextTreesAndFrenchLabels) {
    GUIKIT_REQUIRE_DISPLAY();
    Editor e("OBJ(Héros[x])+1");
    EXPECT_EQ(e.dialog.GetTitle().utf8_string(), "Editer l'expression");
    EXPECT_EQ(e.Text(), "OBJ(Héros[x])+1");
    const struct {
        const char* name;
        const char* label;
    } labels[] = {
        {"ID_BUTTON1", "Ok"},
        {"ID_STATICTEXT1", "Opérations courantes"},
        {"ID_STATICTEXT2", "Opérations complexes"},
        {"ID_STATICTEXT3", "Propriétés des objets"},
        {"ID_STATICTEXT4", "Valeurs spéciales"},
        {"ID_BUTTON10", "Ajouter"},
        {"ID_BUTTON11", "Ajouter"},
        {"ID_BUTTON14", "E10"},
        {"ID_BUTTON18", "acos"},
    };
    for (const auto& l : labels)
        EXPECT_EQ(edtest::Label(&e.dialog, l.name), l.label) << l.name;

    wxTreeCtrl* properties = e.Properties();
    EXPECT_EQ(properties->GetItemText(properties->GetRootItem()).utf8_string(), "Toutes les proprietés");
    // Compared as a whole list, so a missing, extra or reordered entry fails. The exact labels
    // matter to the other tests too, which pick entries by them.
    EXPECT_EQ(Children(properties),
              (std::vector<std::string>{"Position x d'un objet", "Position y d'un objet", "Numéro d'animation d'un objet",
                                        "Numéro de direction d'un objet", "Numéro de l'image d'un objet",
                                        "Force moyenne en X", "Force moyenne en Y", "Angle moyen des forces",
                                        "Longueur moyenne des forces", "Valeur d'une variable"}));
    wxTreeCtrl* specials = e.Specials();
    EXPECT_EQ(specials->GetItemText(specials->GetRootItem()).utf8_string(), "Toutes les valeurs spéciales");
    EXPECT_EQ(Children(specials),
              (std::vector<std::string>{"Nombre aléatoire", "Position X de la souris", "Position Y de la souris",
                                        "Position X de la caméra", "Position Y de la caméra",
                                        "Temps écoulé depuis la dernière image"}));
    for (wxTreeCtrl* tree : {properties, specials})
        EXPECT_FALSE(tree->IsExpanded(tree->GetRootItem()));
}

TEST(EditExpression, OkAcceptsAnyTextAndTheCloseBoxDoesNot) {
    GUIKIT_REQUIRE_DISPLAY();
    // An empty text, a dangling operator and unclosed parentheses: the editor hands text back
    // without judging whether it is a complete expression.
    for (const char* text : {"", "1+", "((("}) {
        Editor e(text);
        EXPECT_EQ(e.Text(), text);
        // The dialog is not running modally, so the code is set by hand. Close must leave it
        // alone, and the same dialog must then still accept Ok, which sets 1.
        e.dialog.SetReturnCode(kStillOpen);
        e.dialog.Close();
        EXPECT_EQ(e.dialog.GetReturnCode(), kStillOpen);
        Click(&e.dialog, "ID_BUTTON1");
        EXPECT_EQ(e.dialog.GetReturnCode(), 1);
        EXPECT_EQ(e.dialog.expression, text);
    }
}

// A text that is not UTF-8 (bytes of an older encoding) is shown letter for letter, not emptied.
TEST(EditExpression, TextThatIsNotUtf8IsKept) {
    GUIKIT_REQUIRE_DISPLAY();
    // C9 and E9 are É and é in Latin-1. Here neither is followed by the continuation bytes UTF-8
    // would need, so the text cannot be read as UTF-8.
    Editor e("OBJ(\xC9lan[x])+\xE9");
    EXPECT_EQ(e.Text(), "OBJ(Élan[x])+é");
    EXPECT_EQ(ColourMask(e.Field()), "^^^^.......^..");
}

// Every button appends its text at the end, wherever the caret is, and adds nothing around it.
TEST(EditExpression, OperatorButtonsAppendTheirTextAtTheEnd) {
    GUIKIT_REQUIRE_DISPLAY();
    const struct {
        const char* name;
        const char* appended;
    } buttons[] = {
        {"ID_BUTTON2", "+"},    {"ID_BUTTON3", "-"},    {"ID_BUTTON4", "*"},
        {"ID_BUTTON5", "/"},    {"ID_BUTTON6", "("},    {"ID_BUTTON7", ")"},
        {"ID_BUTTON13", "^"},   {"ID_BUTTON14", "E"},   // not its label "E10"
        {"ID_BITMAPBUTTON2", "sqrt"}, {"ID_BITMAPBUTTON1", "#"},
        {"ID_BUTTON15", "exp"}, {"ID_BUTTON12", "log"}, {"ID_BUTTON8", "cos"},
        {"ID_BUTTON9", "sin"},  {"ID_BUTTON16", "tan"}, {"ID_BUTTON17", "abs"},
        {"ID_BUTTON18", "acos"}, {"ID_BUTTON19", "asin"}, {"ID_BUTTON20", "atan"},
    };
    Editor e("é2");
    std::string expected = "é2";
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        // Moves the caret to the start before each click. A button that inserted at the caret
        // would put its text before "é2" and fail the comparison.
        e.Field()->SetInsertionPoint(0);
        Click(&e.dialog, b.name);
        // The text keeps growing on one dialog: "é2", then "é2+", then "é2+-". Each click must
        // therefore keep what the earlier ones added.
        expected += b.appended;
        EXPECT_EQ(e.Text(), expected);
    }
}

TEST(EditExpression, TypingIsCopiedIntoTheResult) {
    GUIKIT_REQUIRE_DISPLAY();
    Editor e("OBJ(Élan[x])");
    e.Field()->SetInsertionPointEnd();
    e.Field()->WriteText(wxS("+2"));
    EXPECT_EQ(e.Text(), "OBJ(Élan[x])+2");
    // Takes away the four characters "OBJ(", which leaves the accented letter first. The result
    // must follow deletions as well as typing.
    e.Field()->Remove(0, 4);
    EXPECT_EQ(e.Text(), "Élan[x])+2");
    // A button pressed after typing must build on the edited text, not on the one the dialog was
    // opened with.
    Click(&e.dialog, "ID_BUTTON7");
    EXPECT_EQ(e.Text(), "Élan[x])+2)");
}

TEST(EditExpression, ObjectValuesAskForTheObjectAndAppendItsProperty) {
    GUIKIT_REQUIRE_DISPLAY();
    // A cancelled prompt counts as an empty name: the property is still added, as "OBJ([x])". The
    // names are put in unchecked, so "Mur du fond" keeps its spaces.
    const struct {
        const char* item;
        std::optional<std::string> object;   // nullopt: the prompt is cancelled
        const char* appended;
    } cases[] = {
        {"Position x d'un objet", "Balle", "OBJ(Balle[x])"},
        {"Position x d'un objet", std::nullopt, "OBJ([x])"},
        {"Position y d'un objet", "Héros", "OBJ(Héros[y])"},
        {"Numéro d'animation d'un objet", "A", "OBJ(A[anim])"},
        {"Numéro de direction d'un objet", "A", "OBJ(A[direc])"},
        {"Numéro de l'image d'un objet", "A", "OBJ(A[sprite])"},
        {"Force moyenne en X", "A", "OBJ(A[forceX])"},
        {"Force moyenne en Y", "A", "OBJ(A[forceY])"},
        {"Angle moyen des forces", "A", "OBJ(A[angle])"},
        {"Longueur moyenne des forces", "Mur du fond", "OBJ(Mur du fond[longueur])"},   // used as typed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Starting from "1+" shows that the value is added after the existing text and does not
        // replace it.
        Editor e("1+");
        e.Properties()->SelectItem(ChildLabelled(e.Properties(), c.item));
        // The click returns once the prompt has been answered, so the text can be checked on the
        // next line.
        wxTEST_DIALOG(Click(&e.dialog, "ID_BUTTON10"), AskObject(c.object));
        EXPECT_EQ(e.Text(), std::string("1+") + c.appended);
    }
}

TEST(EditExpression, VariableValueAsksForBothNamesEvenAfterACancel) {
    GUIKIT_REQUIRE_DISPLAY();
    Editor e("");
    e.Properties()->SelectItem(ChildLabelled(e.Properties(), "Valeur d'une variable"));
    // The expectations stand in the order the prompts appear: first the object, then the variable.
    wxTEST_DIALOG(Click(&e.dialog, "ID_BUTTON10"), AskObject("Balle"),
                  ExpectPrompt(kAskVariable, kVariableCaption, "", "vitesse"));
    EXPECT_EQ(e.Text(), "OBJ(Balle[vitesse])");
    // The entry is still selected from before. Cancelling the first prompt does not skip the
    // second, and two empty names add "OBJ([])" after the earlier value.
    wxTEST_DIALOG(Click(&e.dialog, "ID_BUTTON10"), AskObject(std::nullopt),
                  ExpectPrompt(kAskVariable, kVariableCaption, "", std::nullopt));
    EXPECT_EQ(e.Text(), "OBJ(Balle[vitesse])OBJ([])");
}

TEST(EditExpression, SpecialValuesAppendTheirText) {
    GUIKIT_REQUIRE_DISPLAY();
    // These entries need no further input, so their brackets stay empty.
    const struct {
        const char* item;
        const char* appended;
    } cases[] = {
        {"Position X de la souris", "VAL(SourisX[])"},
        {"Position Y de la souris", "VAL(SourisY[])"},
        {"Position X de la caméra", "VAL(VueX[])"},
        {"Position Y de la caméra", "VAL(VueY[])"},
        {"Temps écoulé depuis la dernière image", "VAL(TempsFrame[])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Editor e("2*");
        e.Specials()->SelectItem(ChildLabelled(e.Specials(), c.item));
        Click(&e.dialog, "ID_BUTTON11");   // no prompt: the kit fails on any
        EXPECT_EQ(e.Text(), std::string("2*") + c.appended);
    }
}

TEST(EditExpression, RandomNumberAsksForItsBound) {
    GUIKIT_REQUIRE_DISPLAY();
    // Cancelling must not fall back on the default: it gives "random[]", while accepting the
    // untouched "0" gives "random[0]". The last row shows that the answer is copied without being
    // read as a number.
    const struct {
        std::optional<std::string> answer;   // the prompt's default is "0"
        const char* appended;
    } cases[] = {
        {"0", "VAL(random[0])"},
        {std::nullopt, "VAL(random[])"},
        {"-3,5 ou pas", "VAL(random[-3,5 ou pas])"},   // not checked
    };
    for (const auto& c : cases) {
        Editor e("");
        e.Specials()->SelectItem(ChildLabelled(e.Specials(), "Nombre aléatoire"));
        wxTEST_DIALOG(Click(&e.dialog, "ID_BUTTON11"), ExpectPrompt(kAskBound, kRandomCaption, "0", c.answer));
        EXPECT_EQ(e.Text(), c.appended);
    }
}

TEST(EditExpression, AjouterNeedsAnItemAndNotTheRoot) {
    GUIKIT_REQUIRE_DISPLAY();
    Editor e("x");
    // No prompt may show: the kit fails on any dialog that no wxTEST_DIALOG expects.
    Click(&e.dialog, "ID_BUTTON10");
    // First half of the test: neither tree has had an item chosen, so both buttons must leave the
    // text alone.
    Click(&e.dialog, "ID_BUTTON11");
    EXPECT_EQ(e.Text(), "x");
    // Shown, the trees select their roots by themselves once idle.
    e.dialog.Show();
    guikit::Pump();
    // The roots are also selected explicitly, so the check does not depend on what the toolkit
    // selected while idle. A root is a heading and has no text to add.
    for (wxTreeCtrl* tree : {e.Properties(), e.Specials()})
        tree->SelectItem(tree->GetRootItem());
    Click(&e.dialog, "ID_BUTTON10");
    Click(&e.dialog, "ID_BUTTON11");
    EXPECT_EQ(e.Text(), "x");
    e.dialog.Hide();
}

TEST(EditExpression, ActivatingAnItemOnlyRemembersIt) {
    GUIKIT_REQUIRE_DISPLAY();
    Editor e("");
    // Both trees are activated before anything is added, which shows that each keeps its own
    // remembered item and that the second does not displace the first.
    Activate(e.Properties(), ChildLabelled(e.Properties(), "Position x d'un objet"));
    Activate(e.Specials(), ChildLabelled(e.Specials(), "Position X de la souris"));
    // Activation alone must add nothing; the text changes with the button.
    EXPECT_EQ(e.Text(), "");
    wxTEST_DIALOG(Click(&e.dialog, "ID_BUTTON10"), AskObject("B"));
    Click(&e.dialog, "ID_BUTTON11");
    EXPECT_EQ(e.Text(), "OBJ(B[x])VAL(SourisX[])");
    // The remembered items stay: each click inserts again, asking again.
    wxTEST_DIALOG(Click(&e.dialog, "ID_BUTTON10"), AskObject("C"));
    Click(&e.dialog, "ID_BUTTON11");
    EXPECT_EQ(e.Text(), "OBJ(B[x])VAL(SourisX[])OBJ(C[x])VAL(SourisX[])");
}

// The highlight sits on the tokens' own characters however many accented or wide characters come
// before them.
TEST(EditExpression, ColoursTheTokensOnTheCharactersShown) {
    GUIKIT_REQUIRE_DISPLAY();
    // In the first row "sin" is plain, the five characters "(OBJ(" are coloured, "Balle[x]" gives
    // eight dots and "))" two marks. Square brackets stay plain, and the search does not care
    // whether a token stands inside a name.
    const struct {
        const char* text;
        const char* mask;
    } cases[] = {
        {"sin(OBJ(Balle[x]))", "...^^^^^........^^"},
        {"OBJ(Élan[x])+OBJ(Éléphant[y])", "^^^^.......^.^^^^...........^"},
        {"VAL(Vitesse_é)*(VAL(ÀÉÎÕÜ[]))", "^^^^.........^.^^^^^.......^^"},
        {"OBJ(Ballon🎈[x])+VAL(€[])", "^^^^..........^.^^^^...^"},
        {"OBJ(MonOBJet[VALeur])", "^^^^...^^^...^^^....^"},        // the letters inside names too
        {"obj(Val[x])+Obj", "...^......^...."},                      // other cases stay plain
        {"é)(VALOBJ", ".^^^^^^^^"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Editor e(c.text);   // coloured as it opens
        EXPECT_EQ(ColourMask(e.Field()), c.mask);
    }
}

TEST(EditExpression, RecoloursAfterEveryChange) {
    GUIKIT_REQUIRE_DISPLAY();
    Editor e("é(");
    EXPECT_EQ(ColourMask(e.Field()), ".^");
    Click(&e.dialog, "ID_BUTTON7");   // ")"
    EXPECT_EQ(ColourMask(e.Field()), ".^^");
    e.Field()->SetInsertionPointEnd();
    e.Field()->WriteText(wxS("ù"));   // typed after a highlighted ")"
    EXPECT_EQ(ColourMask(e.Field()), ".^^.");
    e.Field()->SetInsertionPoint(0);
    // Typing before the coloured part shifts it: "é()ù" becomes "OBJé()ù", so the marks on "()"
    // move from 1 and 2 to 4 and 5.
    e.Field()->WriteText(wxS("OBJ"));
    EXPECT_EQ(ColourMask(e.Field()), "^^^.^^.");
    // Leaves a lone "J" from the broken token. It must lose its colour although the edit did not
    // touch that letter itself.
    e.Field()->Remove(0, 2);
    EXPECT_EQ(e.Text(), "Jé()ù");
    EXPECT_EQ(ColourMask(e.Field()), "..^^.");
}

// Typing recolours only around the change; the result must be the colouring of the whole new text.
TEST(EditExpression, TypingAnywhereColoursAsAWholeRecolouring) {
    GUIKIT_REQUIRE_DISPLAY();
    // Builds the reference mask from the ranges of the whole text. The end of a range is not part
    // of it: {1, 3} on five characters gives ".^^..".
    const auto expectedMask = [](const wxString& text) {
        std::string mask(text.length(), '.');
        for (const auto& [from, to] : EditExpression::HighlightRanges(text))
            for (long i = from; i < to; ++i)
                mask[static_cast<size_t>(i)] = '^';
        return mask;
    };
    Editor e("");
    wxTextCtrl* field = e.Field();
    // Each edit as the user makes it: delete [from, to), then type `typed` there.
    const auto edit = [&](const wxString& start, long from, long to, const wxString& typed) {
        // Clears and retypes the whole text for each edit, so that colours left by the previous
        // edit are part of what the dialog must put right.
        field->Remove(0, field->GetLastPosition());
        field->WriteText(start);
        // Equal bounds make a pure insertion, and an empty `typed` a pure deletion. With both
        // given, the new text goes in where the removed part began, as when typing over a
        // selection.
        if (to > from)
            field->Remove(from, to);
        if (!typed.empty()) {
            field->SetInsertionPoint(from);
            field->WriteText(typed);
        }
        const wxString now = field->GetValue();
        EXPECT_EQ(e.dialog.expression, now.utf8_string());
        EXPECT_EQ(ColourMask(field), expectedMask(now))
            << "from " << start.utf8_string() << ", [" << from << ", " << to << ") typed " << typed.utf8_string();
    };
    // These texts hold complete, broken and touching tokens, so one letter can finish a token: "L"
    // typed at 3 in "xVAyOBz(" gives "xVALyOBz(", where the "VA" already there must be coloured as
    // well.
    for (const char* text : {"VAL(OBJ(é[x]))", "é)(VALOBJ", "xVAyOBz(", "VVAALL"}) {
        const wxString start = wxString::FromUTF8(text);
        const long length = static_cast<long>(start.length());
        // Includes the position after the last character, so appending is tried too. Nothing can
        // be removed there, and the bound of the inner loop makes it skip.
        for (long at = 0; at <= length; ++at) {
            for (const char* typed : {"L", "V", "J", "(", "é", "OBJ", "A)"})
                edit(start, at, at, wxString::FromUTF8(typed));
            for (long removed = 1; removed <= 2 && at + removed <= length; ++removed) {
                edit(start, at, at + removed, wxString());
                edit(start, at, at + removed, wxS("L"));
            }
        }
    }
}

// Needs no display, since the ranges are computed from the text without a dialog. Each pair is a
// first position and the one after the last: in "é(OBJ(" the parenthesis at 1, "OBJ" at 2 to 4 and
// the parenthesis at 5 touch, so they form the single range {1, 6}.
TEST(EditExpression, HighlightRangesCountCharactersAndMergeNeighbours) {
    const struct {
        const char* text;
        std::vector<std::pair<long, long>> ranges;
    } cases[] = {
        {"", {}},
        {"1+2", {}},
        {"é(OBJ(", {{1, 6}}},
        {"àVAL)x(", {{1, 5}, {6, 7}}},
        {"OB J VA L", {}},
        {"VALVAL", {{0, 6}}},
        {"🎈OBJ", {{1, 4}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditExpression::HighlightRanges(wxString::FromUTF8(c.text)), c.ranges) << c.text;
}

// Extra height goes to the text field alone; extra width to the field and the trees.
TEST(EditExpression, EnlargingGrowsTheFieldAndTheTreesOnly) {
    GUIKIT_REQUIRE_DISPLAY();
    Editor e("1");
    e.dialog.Show();
    // The sizes to compare with are read after the layout has settled; otherwise the later growth
    // could come from the first layout and not from the enlarging.
    e.dialog.Layout();
    guikit::Pump();
    const wxSize field = e.Field()->GetSize(), tree = e.Properties()->GetSize(),
                 button = Find(&e.dialog, "ID_BUTTON9")->GetSize();
    // Widens and heightens in one step, so the checks below can tell which controls take which
    // share.
    e.dialog.SetSize(e.dialog.GetSize() + wxSize(200, 150));
    e.dialog.Layout();
    guikit::Pump();
    EXPECT_GT(e.Field()->GetSize().x, field.x);
    EXPECT_GT(e.Field()->GetSize().y, field.y);
    EXPECT_GT(e.Properties()->GetSize().x, tree.x);
    EXPECT_GT(e.Specials()->GetSize().x, tree.x);
    EXPECT_EQ(e.Properties()->GetSize().y, tree.y);
    EXPECT_EQ(Find(&e.dialog, "ID_BUTTON9")->GetSize(), button);
    e.dialog.Hide();
}
