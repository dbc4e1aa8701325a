#include "editor/choosers/ChoixBouton.h"
#include "tests/editor/common/EditorTestHelpers.h"
#include "tests/editor/scene/DialogDriving.h"

#include "GuiTestKit.h"

#include <gtest/gtest.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/settings.h>
#include <wx/tooltip.h>

using dialogdriving::Handle;
using dialogdriving::kStillOpen;
using edtest::Click;
using edtest::Find;
using edtest::Label;

namespace {

wxRadioBox* List(wxWindow* dialog) { return Find<wxRadioBox>(dialog, "ID_RADIOBOX1"); }

// Chooses an entry as the user would: the radio box raises its selection event.
void ChooseEntry(wxWindow* dialog, int index) {
    wxRadioBox* list = List(dialog);
    list->SetSelection(index);
    wxCommandEvent event(wxEVT_RADIOBOX, list->GetId());
    event.SetEventObject(list);
    event.SetInt(index);
    list->ProcessWindowEvent(event);
}

// Sends one mouse event to the click panel, at its centre.
void Mouse(wxWindow* dialog, wxEventType type) {
    auto* panel = Find<wxPanel>(dialog, "ID_PANEL1");
    wxMouseEvent event(type);
    event.SetEventObject(panel);
    event.SetId(panel->GetId());
    event.SetPosition(wxPoint(panel->GetClientSize().x / 2, panel->GetClientSize().y / 2));
    panel->ProcessWindowEvent(event);
}

// Runs the dialog modally, as a chooser's parameter row does, and presses "Ok" in it.
int ShowAndPressOk(ChoixBouton& dialog) {
    int result = kStillOpen;
    wxTEST_DIALOG(result = dialog.ShowModal(),
                  Handle<ChoixBouton>([](ChoixBouton* shown) { Click(shown, "ID_BUTTON2"); }));
    return result;
}

}  // namespace

TEST(ChoixBouton, ShowsTheFiveButtonsInFrench) {
    GUIKIT_REQUIRE_DISPLAY();
    ChoixBouton dialog(nullptr, "Left");
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "Choisir un bouton de la souris");
    wxRadioBox* list = List(&dialog);
    EXPECT_EQ(list->GetLabel().utf8_string(), "Choisissez le bouton :");
    const std::vector<std::string> labels{"Bouton gauche", "Bouton droit", "Bouton central", "Bouton spécial 1",
                                          "Bouton spécial 2"};
    ASSERT_EQ(list->GetCount(), labels.size());
    for (unsigned i = 0; i < labels.size(); ++i)
        EXPECT_EQ(list->GetString(i).utf8_string(), labels[i]);
    EXPECT_EQ(Label(&dialog, "ID_BUTTON1"), "Annuler");
    EXPECT_EQ(Label(&dialog, "ID_BUTTON2"), "Ok");
    auto* panel = Find<wxPanel>(&dialog, "ID_PANEL1");
    EXPECT_EQ(panel->GetBackgroundColour(), wxColour(128, 128, 128));
    ASSERT_NE(panel->GetToolTip(), nullptr);
    EXPECT_EQ(panel->GetToolTip()->GetTip().utf8_string(),
              "Cliquez avec le bouton pour le sélectionner automatiquement dans la liste");
    EXPECT_FALSE(dialog.HasFlag(wxRESIZE_BORDER));
}

// The list opens on the entry of the given value; any other value opens on "Bouton gauche" and is
// kept until "Ok", which then gives the name of the entry the list shows.
TEST(ChoixBouton, OpensOnTheGivenButtonAndOkReturnsAButtonName) {
    GUIKIT_REQUIRE_DISPLAY();
    const struct {
        const char* given;
        int shown;
        const char* returned;
    } cases[] = {
        {"Left", 0, "Left"},
        {"Right", 1, "Right"},
        {"Middle", 2, "Middle"},
        {"XButton1", 3, "XButton1"},
        {"XButton2", 4, "XButton2"},
        {"", 0, "Left"},                // a new parameter
        {"middle", 0, "Left"},          // names are compared exactly
        {"Bouton droit", 0, "Left"},    // a label is not a name
        {"Right ", 0, "Left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        ChoixBouton dialog(nullptr, c.given);
        EXPECT_EQ(List(&dialog)->GetSelection(), c.shown);
        EXPECT_EQ(dialog.mouseButton, c.given);
        EXPECT_EQ(ShowAndPressOk(dialog), 1);
        EXPECT_EQ(dialog.mouseButton, c.returned);
    }
}

// The right button acts when pressed, the left and middle ones when released over the panel; the
// last choice wins, from the panel or from the list.
TEST(ChoixBouton, PanelClicksAndListChoicesSelectTheEntry) {
    GUIKIT_REQUIRE_DISPLAY();
    const struct {
        const char* what;
        std::vector<std::pair<wxEventType, int>> steps;   // a mouse event, or an entry chosen (type 0)
        int shown;
        const char* returned;
    } cases[] = {
        {"right press", {{wxEVT_RIGHT_DOWN, 0}}, 1, "Right"},
        {"left press only", {{wxEVT_LEFT_DOWN, 0}}, 4, "XButton2"},
        {"left release", {{wxEVT_LEFT_DOWN, 0}, {wxEVT_LEFT_UP, 0}}, 0, "Left"},
        {"middle press only", {{wxEVT_MIDDLE_DOWN, 0}}, 4, "XButton2"},
        {"middle release", {{wxEVT_MIDDLE_DOWN, 0}, {wxEVT_MIDDLE_UP, 0}}, 2, "Middle"},
        {"right release only", {{wxEVT_RIGHT_UP, 0}}, 4, "XButton2"},
        {"left click then list", {{wxEVT_LEFT_UP, 0}, {0, 3}}, 3, "XButton1"},
        {"list then right click", {{0, 3}, {wxEVT_RIGHT_DOWN, 0}}, 1, "Right"},
        {"list twice", {{0, 2}, {0, 0}}, 0, "Left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChoixBouton dialog(nullptr, "XButton2");
        for (const auto& [type, entry] : c.steps) {
            if (type == 0)
                ChooseEntry(&dialog, entry);
            else
                Mouse(&dialog, type);
        }
        EXPECT_EQ(List(&dialog)->GetSelection(), c.shown);
        EXPECT_EQ(dialog.mouseButton, c.returned) << "before Ok";
        EXPECT_EQ(ShowAndPressOk(dialog), 1);
        EXPECT_EQ(dialog.mouseButton, c.returned);
    }
}

TEST(ChoixBouton, CancelAndTheCloseBoxDoNotAccept) {
    GUIKIT_REQUIRE_DISPLAY();
    ChoixBouton dialog(nullptr, "Middle");
    ChooseEntry(&dialog, 3);
    int result = kStillOpen;
    wxTEST_DIALOG(result = dialog.ShowModal(),
                  Handle<ChoixBouton>([](ChoixBouton* shown) { Click(shown, "ID_BUTTON1"); }));
    EXPECT_EQ(result, 0);

    dialog.SetReturnCode(kStillOpen);
    dialog.Close();   // presses no button of ours
    EXPECT_NE(dialog.GetReturnCode(), 1);
}

// The base sizes were too small for this toolkit's radio box: every entry and the title show
// whole, and the panel keeps its size.
TEST(ChoixBouton, EveryEntryAndTheTitleShowWhole) {
    GUIKIT_REQUIRE_DISPLAY();
    ChoixBouton dialog(nullptr, "");
    dialog.Show();
    guikit::Pump();
    wxRadioBox* list = List(&dialog);
    list->InvalidateBestSize();
    const wxSize best = list->GetBestSize();
    EXPECT_GE(list->GetSize().x, best.x);
    EXPECT_GE(list->GetSize().y, best.y);
    auto* panel = Find<wxPanel>(&dialog, "ID_PANEL1");
    EXPECT_GE(panel->GetSize().x, dialog.FromDIP(123));
    EXPECT_GE(panel->GetSize().y, dialog.FromDIP(117));
    // Both buttons sit at the right, "Annuler" before "Ok", inside the dialog.
    const wxRect cancel = edtest::RectIn(Find(&dialog, "ID_BUTTON1"), &dialog);
    const wxRect ok = edtest::RectIn(Find(&dialog, "ID_BUTTON2"), &dialog);
    EXPECT_LT(cancel.GetRight(), ok.GetLeft());
    EXPECT_LE(ok.GetRight(), dialog.GetClientSize().x);
    EXPECT_GT(ok.GetLeft(), dialog.GetClientSize().x / 2);
    const wxFont bold = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold();
    wxSize title;
    dialog.GetTextExtent(dialog.GetTitle(), &title.x, &title.y, nullptr, nullptr, &bold);
    EXPECT_GE(dialog.GetSize().x, title.x + 4 * title.y);
    dialog.Hide();
}
