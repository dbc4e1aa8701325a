/*
 * Drives the dialog that picks an event template and fills in its blanks. A test writes a small
 * template file, builds the dialog on it, finds controls by window name, selects tree items and
 * presses buttons inside a modal run. What comes out is the return code and chosenTemplate, which
 * are checked together. A template has eight prompts, and prompt n belongs to label and box n and
 * to the blank _PARAMn_ in its events.
 */
#include "editor/events/ChoixTemplateEvent.h"
#include "model/TemplateFile.h"
#include "tests/editor/common/EditorTestHelpers.h"
#include "tests/editor/scene/DialogDriving.h"
#include "tests/model/TempFolder.h"

#include "GuiTestKit.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <fstream>

using dialogdriving::Handle;
using dialogdriving::kStillOpen;
using edtest::Click;
using edtest::Find;
using edtest::Type;

namespace {

// Indexed by row number minus one. The names do not follow the rows throughout: row 4 is
// ID_STATICTEXT8 and row 5 is ID_STATICTEXT7.
const char* const kPromptNames[] = {"ID_STATICTEXT4", "ID_STATICTEXT5", "ID_STATICTEXT6", "ID_STATICTEXT8",
                                    "ID_STATICTEXT7", "ID_STATICTEXT9", "ID_STATICTEXT10", "ID_STATICTEXT11"};

std::string BoxName(int n) { return "ID_TEXTCTRL" + std::to_string(n); }

// A template element: name, description, the prompts given (the others empty) and its events.
std::string TemplateXml(const std::string& name, const std::string& desc, std::vector<std::string> prompts,
                        const std::string& events) {
    // Missing prompts become empty strings, so the eight attributes are written in any case.
    // Values go in unescaped and must not contain quotes or markup.
    prompts.resize(8);
    std::string xml = "<Template nom=\"" + name + "\" desc=\"" + desc + "\"";
    for (int n = 1; n <= 8; ++n) xml += " param" + std::to_string(n) + "=\"" + prompts[n - 1] + "\"";
    return xml + "><Events>" + events + "</Events></Template>\n";
}

// One event whose single action has `param` as its first parameter, so a test can tell from
// actionParameters[0][0] which template was inserted.
std::string OneAction(const std::string& code, const std::string& param) {
    return "<Event><Type value=\"AND\"/><Conditions><Condition><Type value=\"Toujours\" loc=\"false\"/></Condition>"
           "</Conditions><Actions><Action><Type value=\"" + code + "\" loc=\"true\"/><Parametre value=\"" + param +
           "\"/></Action></Actions></Event>";
}

class ChooserTest : public ::testing::Test {
protected:
    void SetUp() override { GUIKIT_REQUIRE_DISPLAY(); guikit::ClearLog(); }

    // Uses one file name, so a second call in the same test replaces the first file. The temporary
    // stream closes at the end of its statement, and the file is complete before the path is
    // returned.
    std::string Write(const std::string& body) {
        const std::string path = folder / "template.txt";
        std::ofstream(path, std::ios::binary) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" << body;
        return path;
    }

    static wxTreeCtrl* Tree(wxWindow* d) { return Find<wxTreeCtrl>(d, "ID_TREECTRL1"); }
    // Lists the direct children of the root in display order. The cookie carries the position from
    // one call to the next, so the same variable has to go through the whole loop.
    static std::vector<wxTreeItemId> Children(wxWindow* d) {
        std::vector<wxTreeItemId> items;
        wxTreeCtrl* tree = Tree(d);
        wxTreeItemIdValue cookie;
        for (wxTreeItemId i = tree->GetFirstChild(tree->GetRootItem(), cookie); i.IsOk(); i = tree->GetNextChild(tree->GetRootItem(), cookie))
            items.push_back(i);
        return items;
    }
    // Selects an item as the user would: the tree raises its selection-changed event.
    static void Choose(wxWindow* d, const wxTreeItemId& item) {
        wxTreeCtrl* tree = Tree(d);
        tree->SelectItem(item);
        // Selecting may raise this event already; sending it by hand makes sure the handler runs,
        // even for an item that was selected before. The handler can therefore run twice for one
        // choice.
        wxTreeEvent event(wxEVT_TREE_SEL_CHANGED, tree, item);
        tree->ProcessWindowEvent(event);
    }
    static std::string Label(wxWindow* d, const char* name) { return Find<wxStaticText>(d, name)->GetLabel().utf8_string(); }
    // A row is a label and a box that must be shown or hidden together. A mismatch is recorded as
    // a failure, and the label's state is returned.
    static bool RowShown(wxWindow* d, int n) {
        const bool label = Find<wxStaticText>(d, kPromptNames[n - 1])->IsShown();
        EXPECT_EQ(label, Find<wxTextCtrl>(d, BoxName(n).c_str())->IsShown()) << "row " << n;
        return label;
    }
    // Runs the dialog modally and presses the named button inside.
    static int Press(ChoixTemplateEvent& dialog, const char* button) {
        // Stays distinct from the codes of the buttons, 1 for inserting and 0 for cancelling, so a
        // button that does not end the dialog can be recognised. The same dialog object may be
        // pressed again afterwards.
        int result = kStillOpen;
        wxTEST_DIALOG(result = dialog.ShowModal(),
                      Handle<ChoixTemplateEvent>([button](ChoixTemplateEvent* shown) { Click(shown, button); }));
        return result;
    }

    TempFolder folder;
};

// The dialog is filled by its constructor, so its controls are read without showing it.
TEST_F(ChooserTest, OpensOnTheTreeOfTemplatesWithEveryRowHidden) {
    ChoixTemplateEvent dialog(nullptr, Write(TemplateXml("Premier", "Un", {"a"}, "") + TemplateXml("Second", "Deux", {}, "")));
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "Choisir un modèle d'évènement");
    wxTreeCtrl* tree = Tree(&dialog);
    EXPECT_EQ(tree->GetItemText(tree->GetRootItem()).utf8_string(), "Tous les modèles");
    EXPECT_FALSE(tree->IsExpanded(tree->GetRootItem()));
    const std::vector<wxTreeItemId> items = Children(&dialog);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(tree->GetItemText(items[0]).utf8_string(), "Premier");
    EXPECT_EQ(tree->GetItemText(items[1]).utf8_string(), "Second");
    EXPECT_EQ(Label(&dialog, "ID_STATICTEXT1"), "Modèles d'évènements");
    EXPECT_EQ(Label(&dialog, "ID_STATICTEXT2"),
              "Les modèles d'évènements permettent d'ajouter rapidement un \nou plusieurs évènements, et de les adapter à votre scène.");
    EXPECT_EQ(Label(&dialog, "ID_STATICTEXT3"), "Selectionnez un modèle dans la liste");
    // Hidden rows still hold their initial texts. The "Text" in the boxes matters, because a
    // hidden box also fills its blank.
    for (int n = 1; n <= 8; ++n) {
        EXPECT_FALSE(RowShown(&dialog, n));
        EXPECT_EQ(Label(&dialog, kPromptNames[n - 1]), "Description paramètre " + std::to_string(n));
        EXPECT_EQ(dialogdriving::Text(&dialog, BoxName(n).c_str()), "Text");
    }
    EXPECT_TRUE(ResBitmapExists("res/template.png"));
    EXPECT_EQ(Find(&dialog, "ID_BUTTON1")->GetLabel().utf8_string(), "Annuler");
    EXPECT_EQ(Find(&dialog, "ID_BUTTON2")->GetLabel().utf8_string(), "Insérer");
    EXPECT_TRUE(guikit::Logged().empty());
}

TEST_F(ChooserTest, SelectionShowsDescriptionAndTheRowsOfItsPrompts) {
    ChoixTemplateEvent dialog(nullptr, Write(TemplateXml("Huit", "Tout", {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"}, "") +
                                             TemplateXml("Deux", "Peu", {"", "Objet ?", "", "", "", "", "", "Vitesse ?"}, "")));
    const std::vector<wxTreeItemId> items = Children(&dialog);
    Choose(&dialog, items[0]);
    EXPECT_EQ(Label(&dialog, "ID_STATICTEXT3"), "Tout");
    for (int n = 1; n <= 8; ++n) {
        EXPECT_TRUE(RowShown(&dialog, n));
        EXPECT_EQ(Label(&dialog, kPromptNames[n - 1]), "p" + std::to_string(n));
    }
    // Height with all eight rows visible; the second template shows two rows and must make the
    // window smaller.
    const int tall = dialog.GetSize().y;
    Type(&dialog, "ID_TEXTCTRL2", "Balle");
    Choose(&dialog, items[1]);
    EXPECT_EQ(Label(&dialog, "ID_STATICTEXT3"), "Peu");
    // Only prompts 2 and 8 are given. They stay in their own rows and do not move up, which keeps
    // box n tied to blank n.
    const std::vector<bool> shown = {false, true, false, false, false, false, false, true};
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(RowShown(&dialog, n), shown[n - 1]) << n;
    EXPECT_EQ(Label(&dialog, "ID_STATICTEXT5"), "Objet ?");
    EXPECT_EQ(Label(&dialog, "ID_STATICTEXT11"), "Vitesse ?");
    EXPECT_EQ(dialogdriving::Text(&dialog, "ID_TEXTCTRL2"), "Balle");   // kept across selections
    EXPECT_LT(dialog.GetSize().y, tall);

    // The root shows nothing new.
    Choose(&dialog, Tree(&dialog)->GetRootItem());
    EXPECT_EQ(Label(&dialog, "ID_STATICTEXT3"), "Peu");
}

// "Insérer" with no template selected (nothing, or the root) leaves the dialog open and inserts
// nothing, even when a template has an empty name.
TEST_F(ChooserTest, InsertWithoutATemplateSelectedDoesNothing) {
    // Both names are traps: one is empty like a missing selection, the other equals the root's own
    // text. Matching a template by its name would insert one of them.
    ChoixTemplateEvent dialog(nullptr, Write(TemplateXml("", "Sans nom", {}, OneAction("Delete", "A")) +
                                             TemplateXml("Tous les modèles", "Comme la racine", {}, OneAction("Delete", "B"))));
    EXPECT_EQ(Press(dialog, "ID_BUTTON2"), kStillOpen);
    EXPECT_TRUE(dialog.chosenTemplate.events.empty());
    Choose(&dialog, Tree(&dialog)->GetRootItem());
    EXPECT_EQ(Press(dialog, "ID_BUTTON2"), kStillOpen);
    EXPECT_TRUE(dialog.chosenTemplate.events.empty());
}

// Two templates share a name, so only the tree item can tell them apart. Both are inserted from
// the same dialog, and the event count of 1 shows that the second insertion replaces the first and
// does not add to it.
TEST_F(ChooserTest, TheTemplateShownIsTheOneInserted) {
    ChoixTemplateEvent dialog(nullptr, Write(TemplateXml("Même", "Le premier", {"a"}, OneAction("Delete", "Premier")) +
                                             TemplateXml("Même", "Le second", {"b"}, OneAction("Delete", "Second"))));
    const std::vector<wxTreeItemId> items = Children(&dialog);
    ASSERT_EQ(items.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Choose(&dialog, items[i]);
        const std::string description = i == 0 ? "Le premier" : "Le second";
        EXPECT_EQ(Label(&dialog, "ID_STATICTEXT3"), description);
        ASSERT_EQ(Press(dialog, "ID_BUTTON2"), 1);
        EXPECT_EQ(dialog.chosenTemplate.description, description);
        ASSERT_EQ(dialog.chosenTemplate.events.size(), 1u);
        EXPECT_EQ(dialog.chosenTemplate.events[0].actionParameters[0][0], i == 0 ? "Premier" : "Second");
    }
}

// Every occurrence of a blank is filled, and an answer that looks like a blank stays as typed.
TEST_F(ChooserTest, InsertFillsEveryBlankOnceFromTheBoxes) {
    const std::string events =
        "<Event><Type value=\"OR\"/><Conditions><Condition><Type value=\"Collision\" loc=\"false\"/>"
        "<Parametre value=\"_PARAM1_\"/><Parametre value=\"_PARAM1_ et _PARAM1_\"/></Condition></Conditions>"
        "<Actions><Action><Type value=\"MettreX\" loc=\"true\"/><Parametre value=\"_PARAM1_\"/>"
        "<Parametre value=\"_PARAM2_+_PARAM3_\"/><Parametre value=\"=\"/></Action></Actions></Event>"
        "<Event><Type value=\"Commentaire\"/><Conditions/><Actions/></Event>";
    // Two prompts are given while the events use three blanks, which leaves row 3 hidden.
    ChoixTemplateEvent dialog(nullptr, Write(TemplateXml("Modèle", "D", {"Objet", "Valeur"}, events)));
    Choose(&dialog, Children(&dialog)[0]);
    Type(&dialog, "ID_TEXTCTRL1", "Balle");
    // An answer that is itself a blank. If filled text were scanned again, _PARAM2_+_PARAM3_ could
    // end as "Balle+Text"; the expected result is "_PARAM1_+Text".
    Type(&dialog, "ID_TEXTCTRL2", "_PARAM1_");
    ASSERT_EQ(Press(dialog, "ID_BUTTON2"), 1);
    const TemplateEvents& t = dialog.chosenTemplate;
    EXPECT_EQ(t.name, "Modèle");
    // The prompt keeps its wording; answers go into the events alone.
    EXPECT_EQ(t.param1, "Objet");
    ASSERT_EQ(t.events.size(), 2u);
    const Event& e = t.events[0];
    EXPECT_EQ(e.type, "OR");
    EXPECT_EQ(e.conditionParameters[0], (std::vector<std::string>{"Balle", "Balle et Balle"}));
    EXPECT_EQ(e.conditionLocal, std::vector<bool>{false});
    EXPECT_EQ(e.actionCodes, std::vector<std::string>{"MettreX"});
    // Box 3 is hidden (no prompt) and still fills its blank with its text.
    EXPECT_EQ(e.actionParameters[0], (std::vector<std::string>{"Balle", "_PARAM1_+Text", "="}));
    // An event without conditions or actions comes through as well.
    EXPECT_EQ(t.events[1].type, "Commentaire");
}

TEST_F(ChooserTest, CancelEndsWithZeroAndChoosesNothing) {
    ChoixTemplateEvent dialog(nullptr, Write(TemplateXml("Modèle", "D", {}, OneAction("Delete", "A"))));
    // A template is selected on purpose, so that the empty chosenTemplate is due to the cancel
    // button and not to a missing choice.
    Choose(&dialog, Children(&dialog)[0]);
    EXPECT_EQ(Press(dialog, "ID_BUTTON1"), 0);
    EXPECT_TRUE(dialog.chosenTemplate.events.empty());
    EXPECT_TRUE(dialog.chosenTemplate.name.empty());
}

TEST_F(ChooserTest, AnUnreadableFileWarnsAndLeavesOnlyTheRoot) {
    // The path is never written to. The tree still gets its root, so the dialog stays usable and
    // inserting does nothing.
    ChoixTemplateEvent dialog(nullptr, folder / "absent.txt");
    EXPECT_TRUE(Children(&dialog).empty());
    EXPECT_TRUE(Tree(&dialog)->GetRootItem().IsOk());
    ASSERT_FALSE(guikit::Logged().empty());
    EXPECT_EQ(guikit::Logged()[0].level, wxLOG_Warning);
    // rfind() with position 0 returns 0 only when the text starts with this prefix; the rest of
    // the message is left open.
    EXPECT_EQ(guikit::Logged()[0].text.rfind("Erreur lors du chargement : ", 0), 0u);
    EXPECT_EQ(Press(dialog, "ID_BUTTON2"), kStillOpen);
}

// The shipped templates, from the current folder as the events sheet opens the chooser.
TEST_F(ChooserTest, ShippedTemplatesAreListed) {
    ChoixTemplateEvent dialog(nullptr);
    // The same file is read independently to get the expected number, so added templates do not
    // break the test. The lower bound of 5 keeps two empty lists from passing as equal.
    const std::vector<TemplateEvents> shipped = ReadTemplateFile("template.txt");
    ASSERT_EQ(Children(&dialog).size(), shipped.size());
    EXPECT_GE(shipped.size(), 5u);
    EXPECT_TRUE(guikit::Logged().empty());
}

}  // namespace
