/*
 * Drives the editor's small dialogs as a user would and reads back return codes, labels, marks and
 * the fields of the game. Clicks reach a dialog in two ways: directly through Click, or inside
 * ShowModal, where the wxTEST_DIALOG hook runs ClickIn. In both, the return code is first set to
 * kStillOpen, so a dialog that ended can be told from one that stayed open. Link and help requests
 * go to recorders, which have to be installed before the click that causes them.
 */
#include "editor/common/ResBitmap.h"
#include "editor/dialogs/Credits.h"
#include "editor/dialogs/Demarrage.h"
#include "editor/dialogs/EditPropJeu.h"
#include "editor/dialogs/MessagePlus.h"
#include "editor/dialogs/OpenLink.h"
#include "model/Game.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include "GuiTestKit.h"
#include "ModalHook.h"

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/image.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>

using edtest::Click;
using edtest::Find;
using edtest::Label;
using edtest::SamePixels;
using edtest::Type;

namespace {

constexpr int kStillOpen = -77;   // a return code no button sets

void Tick(wxWindow* top, const char* name, bool ticked) {
    auto* box = Find<wxCheckBox>(top, name);
    // SetValue changes the box without sending an event, so the click's event is built and sent by
    // hand. Its int carries the new state, which is what IsChecked reads in a handler.
    box->SetValue(ticked);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(ticked);
    box->ProcessWindowEvent(event);
}

}  // namespace

// Runs the dialog's ShowModal through the modal hook, which clicks `button` in it.
template <class D>
class ClickIn : public wxExpectModalBase<D, ClickIn<D>> {
public:
    explicit ClickIn(const char* button) : m_button(button) {}

protected:
    // What this returns becomes the result of ShowModal, so the tests see the code the button set
    // without a real modal loop.
    int OnInvoked(D* dialog) const override {
        // Clears the code left by an earlier run of the same dialog. A button that does not end
        // the dialog then yields kStillOpen instead of a stale result.
        dialog->SetReturnCode(kStillOpen);
        Click(dialog, m_button);
        return dialog->GetReturnCode();
    }

private:
    // Only the pointer is kept, so the name must outlive the hook; the string literals passed here
    // do.
    const char* m_button;
};

TEST(MessagePlus, ShowsTheQuestionAndAnswersYesOrNo) {
    GUIKIT_REQUIRE_DISPLAY();
    // A plain label would take the ampersand for a mnemonic mark. GetLabelText returns the text
    // with mnemonics removed, so equality shows that the sign is displayed, and the line break
    // gives the two lines measured below.
    const wxString message = wxString::FromUTF8("Voulez vous mettre à jour l'éditeur de scènes\navec la taille & co ?");
    MessagePlus box(nullptr, message, 0);
    EXPECT_EQ(box.GetTitle().utf8_string(), "Veuillez choisir");
    EXPECT_EQ(Find<wxStaticText>(&box, "ID_STATICTEXT1")->GetLabelText(), message);
    EXPECT_EQ(Label(&box, "ID_CHECKBOX1"), "Ne plus poser cette question");
    EXPECT_EQ(Label(&box, "ID_BUTTON1"), "Oui");
    EXPECT_EQ(Label(&box, "ID_BUTTON2"), "Non");
    EXPECT_TRUE(Find<wxStaticBitmap>(&box, "ID_STATICBITMAP1")->GetBitmap().IsOk());
    // Two lines of message and the lower row fit.
    EXPECT_GE(box.GetClientSize().y, Find(&box, "ID_STATICTEXT1")->GetSize().y + Find(&box, "ID_BUTTON1")->GetSize().y);
    EXPECT_FALSE(box.dontAskAgain);

    int result = 0;
    wxTEST_DIALOG(result = box.ShowModal(), ClickIn<MessagePlus>("ID_BUTTON1"));
    EXPECT_EQ(result, wxID_YES);
    // Pins the number as well as the constant, so callers that compare with either agree.
    EXPECT_EQ(result, 5103);
    wxTEST_DIALOG(result = box.ShowModal(), ClickIn<MessagePlus>("ID_BUTTON2"));
    EXPECT_EQ(result, 5104);
}

TEST(MessagePlus, TickBoxFollowsEveryClickAndSurvivesTheCloseBox) {
    GUIKIT_REQUIRE_DISPLAY();
    MessagePlus box(nullptr, wxS("?"), 1);
    Tick(&box, "ID_CHECKBOX1", true);
    EXPECT_TRUE(box.dontAskAgain);
    Tick(&box, "ID_CHECKBOX1", false);
    EXPECT_FALSE(box.dontAskAgain);
    // Left ticked on purpose: closing must keep true, which the initial false could not show.
    Tick(&box, "ID_CHECKBOX1", true);
    // The close box presses no button of ours (none has a stock id); a modal run then ends with
    // wxID_CANCEL, which the kit's hook cannot show here.
    box.SetReturnCode(kStillOpen);
    box.Close();
    EXPECT_EQ(box.GetReturnCode(), kStillOpen);
    EXPECT_TRUE(box.dontAskAgain);
}

TEST(EditPropJeu, OkWithUnchangedFieldsKeepsTheGame) {
    GUIKIT_REQUIRE_DISPLAY();
    Game game;
    // The accented letters check that names pass into the text fields and back as UTF-8 without
    // change.
    game.name = "Mon jeu é";
    game.author = "Zoé";
    game.windowWidth = 640;
    game.windowHeight = 480;
    EditPropJeu dialog(nullptr, &game);
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "Editer les propriétés du jeu");
    EXPECT_EQ(Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL1")->GetValue().utf8_string(), "Mon jeu é");
    EXPECT_EQ(Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL3")->GetValue(), wxS("640"));
    EXPECT_EQ(Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL4")->GetValue(), wxS("480"));
    int result = kStillOpen;
    wxTEST_DIALOG(result = dialog.ShowModal(), ClickIn<EditPropJeu>("ID_BUTTON1"));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(game.name, "Mon jeu é");
    EXPECT_EQ(game.author, "Zoé");
    EXPECT_EQ(game.windowWidth, 640);
    EXPECT_EQ(game.windowHeight, 480);
}

TEST(EditPropJeu, RejectedNumbersKeepTheDialogOpenWithWhatWasAlreadyWritten) {
    GUIKIT_REQUIRE_DISPLAY();
    Game game;
    EditPropJeu dialog(nullptr, &game);
    Type(&dialog, "ID_TEXTCTRL1", "Nouveau");
    Type(&dialog, "ID_TEXTCTRL2", "");
    Type(&dialog, "ID_TEXTCTRL3", "1024 ");
    dialog.SetReturnCode(kStillOpen);
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialog.GetReturnCode(), kStillOpen);
    EXPECT_EQ(game.name, "Nouveau");   // written before the numbers are checked
    EXPECT_EQ(game.author, "");
    // 800 is the width a new Game starts with; "1024 " is refused for its trailing space, so
    // nothing was written over it.
    EXPECT_EQ(game.windowWidth, 800);

    // The return code still holds kStillOpen from the first attempt, so it needs no reset. This
    // time the width is valid and gets stored before the height is refused, which leaves the game
    // at 1024 x 600.
    Type(&dialog, "ID_TEXTCTRL3", "+1024");
    Type(&dialog, "ID_TEXTCTRL4", "grand");
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialog.GetReturnCode(), kStillOpen);
    EXPECT_EQ(game.windowWidth, 1024);
    EXPECT_EQ(game.windowHeight, 600);

    // A leading space is accepted, unlike the trailing one above. The width field still holds
    // "+1024", so this click finds both numbers valid and ends the dialog.
    Type(&dialog, "ID_TEXTCTRL4", " 768");
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_EQ(game.windowHeight, 768);
}

// The mark that accepts a value is a bare green tick: drawn on a tile, users took it for a tick box
// they could not tick.
TEST(StatusMarks, OkIsABareTickWithoutATile) {
    GUIKIT_REQUIRE_DISPLAY();
    wxImage ok;
    // The path is relative, so the test has to run from the folder that holds res.
    ASSERT_TRUE(ok.LoadFile(wxS("res/ok.png"), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(ok.HasAlpha());
    const int w = ok.GetWidth(), h = ok.GetHeight();
    int opaque = 0, green = 0, edge = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Pixels less than half opaque, such as the soft rim of a smoothed line, are left out
            // of all three counts.
            if (ok.GetAlpha(x, y) < 128)
                continue;
            ++opaque;
            // Adds 1 when green exceeds both red and blue by more than 40. For example (40, 200,
            // 60) counts, but (180, 210, 90) does not, since 210 is not above 220.
            green += ok.GetGreen(x, y) > ok.GetRed(x, y) + 40 && ok.GetGreen(x, y) > ok.GetBlue(x, y) + 40;
            edge += x == 0 || y == 0 || x == w - 1 || y == h - 1;
        }
    EXPECT_EQ(edge, 0) << "nothing drawn along the edges, as a tile or a box would be";
    // Together with the next check this bounds the drawn area. For a 16 x 16 image the limits are
    // 85 and 25, so 26 to 84 solid pixels pass, while a filled tile would have 256.
    EXPECT_LT(opaque, w * h / 3);
    EXPECT_GT(opaque, w * h / 10) << "a tick that shows";
    // Equal counts mean that each solid pixel passed the green test, so a single one of another
    // colour fails here.
    EXPECT_EQ(green, opaque) << "the tick is green";
}

// A window side of 0 or less, or beyond 16384, breaks the scene editor and the player: it is
// refused with the error mark, as a non-number is, and the bounds themselves are accepted.
TEST(EditPropJeu, WindowSidesOutsideOneTo16384AreRefusedWithTheErrorMark) {
    GUIKIT_REQUIRE_DISPLAY();
    const wxBitmap okMark = LoadResBitmap("res/ok.png");
    const wxBitmap errorMark = LoadResBitmap("res/error.png");
    // If both marks looked the same, or either failed to load, the comparisons below would prove
    // nothing about which one is shown.
    ASSERT_FALSE(SamePixels(okMark, errorMark));
    struct Case {
        const char* width;
        const char* height;
        bool accepted;
        int widthAfter, heightAfter;   // the game's 800 x 600 as the dialog leaves them
    };
    // The width is stored before the height is checked, so a bad height still leaves the new
    // width: "1024" with "0" ends at 1024 x 600. A bad width leaves both sides as they were.
    const Case cases[] = {
        {"0", "600", false, 800, 600},       {"-5", "600", false, 800, 600},
        {"16385", "600", false, 800, 600},   {"1024", "0", false, 1024, 600},
        {"1024", "-5", false, 1024, 600},    {"1024", "16385", false, 1024, 600},
        {"1", "1", true, 1, 1},              {"16384", "16384", true, 16384, 16384},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.height);
        // Each row gets its own game and dialog, since an accepted or half accepted row changes
        // the sizes that the next would start from.
        Game game;
        EditPropJeu dialog(nullptr, &game);
        Type(&dialog, "ID_TEXTCTRL3", c.width);
        Type(&dialog, "ID_TEXTCTRL4", c.height);
        dialog.SetReturnCode(kStillOpen);
        Click(&dialog, "ID_BUTTON1");
        EXPECT_EQ(dialog.GetReturnCode(), c.accepted ? 0 : kStillOpen);
        // This one mark answers for both fields: it shows the error when only the height is wrong,
        // too.
        EXPECT_TRUE(SamePixels(Find<wxStaticBitmap>(&dialog, "ID_STATICBITMAP1")->GetBitmap(),
                                c.accepted ? okMark : errorMark));
        EXPECT_EQ(game.windowWidth, c.widthAfter);
        EXPECT_EQ(game.windowHeight, c.heightAfter);
    }
}

TEST(Credits, LinkButtonsOpenTheirLinksAndOkEndsWithZero) {
    GUIKIT_REQUIRE_DISPLAY();
    // Declared before the dialog and so destroyed after it, which keeps the recorder in place for
    // the dialog's whole life.
    edtest::RecordingLinks links;
    Credits credits(nullptr);
    EXPECT_EQ(credits.GetTitle().utf8_string(), "A propos de Orvella");
    EXPECT_EQ(Label(&credits, "ID_STATICTEXT4"), "a été créé par");
    EXPECT_EQ(Label(&credits, "ID_STATICTEXT3"), "Tallowick");
    EXPECT_EQ(Label(&credits, "ID_STATICTEXT6"), "Utilise les bibliothèques SFML et WxWidgets");
    EXPECT_EQ(Find<wxTextCtrl>(&credits, "ID_TEXTCTRL1")->GetValue(), wxString());
    // Enter presses the wxWidgets button, not "Ok".
    EXPECT_EQ(credits.GetDefaultItem(), Find(&credits, "ID_BITMAPBUTTON6"));

    credits.SetReturnCode(kStillOpen);
    const char* const names[6] = {"ID_BITMAPBUTTON1", "ID_BITMAPBUTTON2", "ID_BITMAPBUTTON3",
                                  "ID_BITMAPBUTTON4", "ID_BITMAPBUTTON5", "ID_BITMAPBUTTON6"};
    for (int i = 0; i < 6; ++i) {
        Click(&credits, names[i]);
        // Exactly one link per click, checked before back() is read. The button order has to match
        // the order of kLinks.
        ASSERT_EQ(links.urls.size(), static_cast<size_t>(i + 1));
        EXPECT_EQ(links.urls.back(), Credits::kLinks[i]);
        // Passing the recorder is not enough, because it accepts any text; the link must also
        // satisfy the launcher's own check.
        EXPECT_TRUE(IsOpenableLink(wxString::FromUTF8(Credits::kLinks[i]))) << Credits::kLinks[i];
    }
    Click(&credits, "ID_BITMAPBUTTON6");
    EXPECT_EQ(links.urls.size(), 7u);   // a second click opens again
    EXPECT_EQ(credits.GetReturnCode(), kStillOpen);

    int result = kStillOpen;
    wxTEST_DIALOG(result = credits.ShowModal(), ClickIn<Credits>("ID_BUTTON1"));
    EXPECT_EQ(result, 0);
}

TEST(Demarrage, ButtonsAndTheirResults) {
    GUIKIT_REQUIRE_DISPLAY();
    edtest::RecordingLinks links;
    edtest::RecordingHelp help;
    Demarrage dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "Bienvenue à Orvella !");
    EXPECT_EQ(Label(&dialog, "ID_STATICTEXT1"), "Premier démarrage de\nOrvella");
    EXPECT_EQ(Label(&dialog, "ID_BUTTON1"), "Guide de démarrage");
    EXPECT_EQ(Label(&dialog, "ID_BUTTON2"), "Exemples");
    EXPECT_EQ(Label(&dialog, "ID_BUTTON3"), "Forum");
    EXPECT_EQ(Label(&dialog, "ID_BUTTON4"), "Fermer");
    EXPECT_EQ(dialog.GetDefaultItem(), nullptr);

    dialog.SetReturnCode(kStillOpen);
    Click(&dialog, "ID_BUTTON1");
    Click(&dialog, "ID_BUTTON1");
    // Two clicks give two requests for the same help context, so the button neither closes the
    // dialog nor works only once.
    EXPECT_EQ(help.contexts, (std::vector<int>{16, 16}));
    Click(&dialog, "ID_BUTTON3");
    Click(&dialog, "ID_BUTTON3");
    EXPECT_EQ(links.urls, (std::vector<std::string>{Demarrage::kForumLink, Demarrage::kForumLink}));
    EXPECT_EQ(dialog.GetReturnCode(), kStillOpen);

    int result = kStillOpen;
    wxTEST_DIALOG(result = dialog.ShowModal(), ClickIn<Demarrage>("ID_BUTTON2"));
    // The examples button ends with 1 and the close button with 0, which lets the caller tell the
    // two apart.
    EXPECT_EQ(result, 1);
    wxTEST_DIALOG(result = dialog.ShowModal(), ClickIn<Demarrage>("ID_BUTTON4"));
    EXPECT_EQ(result, 0);
    // The last modal run left 0 in the return code, so it is reset before the close box is tried.
    dialog.SetReturnCode(kStillOpen);
    dialog.Close();   // presses no button of ours
    EXPECT_EQ(dialog.GetReturnCode(), kStillOpen);
}

// Escape does what the close box does (the toolkit alone ignores it in dialogs without a cancel
// button), from wherever the focus is; another key, or Escape with a modifier, does nothing.
TEST(DialogKeys, EscapeEndsAsTheCloseBoxDoes) {
    GUIKIT_REQUIRE_DISPLAY();
    Game game;
    game.name = "Jeu";
    Demarrage welcome(nullptr);
    Credits credits(nullptr);
    MessagePlus box(nullptr, wxS("?"), 0);
    EditPropJeu properties(nullptr, &game);
    // Typed so that there is an unsaved change for Escape to discard; the check after the loop
    // looks for it in the game.
    Type(&properties, "ID_TEXTCTRL1", "Autre nom");
    const std::pair<wxDialog*, const char*> cases[] = {
        {&welcome, "ID_BUTTON4"}, {&credits, "ID_BUTTON1"}, {&box, "ID_BUTTON1"}, {&properties, "ID_TEXTCTRL1"}};
    for (const auto& [dialog, focused] : cases) {
        SCOPED_TRACE(dialog->GetTitle().utf8_string());
        wxWindow* child = wxWindow::FindWindowByName(wxString::FromUTF8(focused), dialog);
        ASSERT_NE(child, nullptr);
        // The event starts at the focused child and travels up through its parents to the dialog,
        // as a key hook event does in the toolkit.
        auto press = [&](int key, int modifiers) {
            wxKeyEvent event(wxEVT_CHAR_HOOK);
            event.m_keyCode = key;
            event.SetControlDown(modifiers & wxMOD_CONTROL);
            event.SetShiftDown(modifiers & wxMOD_SHIFT);
            event.SetEventObject(child);
            child->ProcessWindowEvent(event);
        };
        dialog->SetReturnCode(kStillOpen);
        // The keys that must do nothing come first, while the code is still kStillOpen; plain
        // Escape changes it and so has to be last.
        press('A', wxMOD_NONE);
        press(WXK_ESCAPE, wxMOD_SHIFT);
        EXPECT_EQ(dialog->GetReturnCode(), kStillOpen);
        press(WXK_ESCAPE, wxMOD_NONE);
        EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
    }
    EXPECT_EQ(game.name, "Jeu");   // the name typed was not written
}

// The sizes these dialogs were designed at cut numbers and sentences short with this toolkit's
// controls, and the maker's link once landed on the logo.
TEST(DialogLayout, NumbersSentencesAndLinksShowWholeAndInPlace) {
    GUIKIT_REQUIRE_DISPLAY();
    Game game;
    EditPropJeu properties(nullptr, &game);
    // Five digits, as many as the largest accepted side, 16384, has.
    for (const char* field : {"ID_TEXTCTRL3", "ID_TEXTCTRL4"})
        EXPECT_TRUE(edtest::ShowsWhole(Find<wxTextCtrl>(&properties, field), "00000")) << field;

    Credits credits(nullptr);
    wxWindow* sentence = Find(&credits, "ID_STATICTEXT5");
    EXPECT_GE(sentence->GetSize().x, sentence->GetBestSize().x);
    // The group box is searched for by its label among the dialog's direct children, since it is
    // not looked up by window name like the other controls.
    wxWindow* supportBox = nullptr;
    for (wxWindow* child : credits.GetChildren())
        if (dynamic_cast<wxStaticBox*>(child) && child->GetLabel().utf8_string() == "Aide et support")
            supportBox = child;
    ASSERT_NE(supportBox, nullptr);
    // All three rectangles are converted to the dialog's coordinates first, because a control's
    // own position is relative to its parent and could not be compared otherwise. Contains then
    // requires the whole control to lie inside the box, not just its corner.
    const wxRect box = edtest::RectIn(supportBox, &credits);
    EXPECT_TRUE(box.Contains(edtest::RectIn(Find(&credits, "ID_BITMAPBUTTON1"), &credits)));
    EXPECT_TRUE(box.Contains(edtest::RectIn(sentence, &credits)));
}
