// The comment and folder row dialogs: what they share is checked on both (the texts, the colour
// button, the ways out); each one's own layout after.

#include "editor/events/EditCommentaire.h"
#include "editor/events/EditDossier.h"
#include "model/Event.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include "GuiTestKit.h"
#include "ModalHook.h"

#include <gtest/gtest.h>
// The toolkit wraps GTK's older colour selection dialog, which GTK marks as deprecated.
#define GDK_DISABLE_DEPRECATION_WARNINGS
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <ostream>
#include <string>
#include <vector>

using edtest::Click;
using edtest::Find;

namespace {

using guikit::kStillOpen;

// The colour button's background: the colour the dialog will write.
wxColour Swatch(wxWindow* dialog) { return Find<wxButton>(dialog, "ID_BUTTON1")->GetBackgroundColour(); }

std::string Text(wxWindow* dialog, const char* name) {
    auto* field = Find<wxTextCtrl>(dialog, name);
    return field ? field->GetValue().utf8_string() : std::string();
}

std::vector<std::string> FrameTitles(wxWindow* dialog) {
    std::vector<std::string> titles;
    for (wxWindow* child : dialog->GetChildren())
        if (auto* box = dynamic_cast<wxStaticBox*>(child))
            titles.push_back(box->GetLabel().utf8_string());
    return titles;
}

Event Row(const char* type, const char* text1, const char* text2, int red, int green, int blue) {
    Event event;
    event.type = type;
    event.text1 = text1;
    event.text2 = text2;
    event.red = red;
    event.green = green;
    event.blue = blue;
    return event;
}

struct Comment {
    using Dialog = EditCommentaire;
    static constexpr const char* kType = "Commentaire";
    static constexpr const char* kTitle = "Editer le commentaire";
    static std::vector<std::string> Frames() { return {"Couleur du commentaire", "Textes du commentaire"}; }
    static constexpr bool kResizable = true;
    static constexpr bool kFirstTextMultiLine = true;
    // Texts as stored, and what the user then types in their place.
    static constexpr const char* kText1 = "Début du niveau\nles ennemis arrivent";
    static constexpr const char* kText2 = "Score « final »";
    static constexpr const char* kTyped1 = "";
};

struct Folder {
    using Dialog = EditDossier;
    static constexpr const char* kType = "Dossier";
    static constexpr const char* kTitle = "Editer le dossier";
    static std::vector<std::string> Frames() { return {"Couleur du dossier", "Texte du dossier", "Nom du dossier"}; }
    static constexpr bool kResizable = false;
    static constexpr bool kFirstTextMultiLine = false;   // the folder's name is one line
    static constexpr const char* kText1 = "Ennemis";
    static constexpr const char* kText2 = "Tout ce qui « attaque »\nle joueur";
    static constexpr const char* kTyped1 = "Bonus";
};

// The toolkit's own colour dialog: checks its owner and starting colour, then picks `pick` in it as
// the user would (cancels when `pick` is not valid).
struct Pick : wxExpectModalBase<wxColourDialog, Pick> {
    Pick(wxWindow* owner, wxColour start, wxColour pick) : owner(owner), start(start), pick(pick) {}
    int OnInvoked(wxColourDialog* colours) const override {
        EXPECT_EQ(colours->GetParent(), owner);
        EXPECT_EQ(colours->GetColourData().GetColour(), start);
        if (!pick.IsOk())
            return wxID_CANCEL;
        // The dialog reads its answer back from the GTK colour selection it wraps.
        const GdkRGBA rgba{pick.Red() / 255.0, pick.Green() / 255.0, pick.Blue() / 255.0, 1.0};
        GtkWidget* selection =
            gtk_color_selection_dialog_get_color_selection(GTK_COLOR_SELECTION_DIALOG(colours->GetHandle()));
        gtk_color_selection_set_current_rgba(GTK_COLOR_SELECTION(selection), &rgba);
        return wxID_OK;
    }
    wxWindow* owner;
    wxColour start, pick;
};

template <class T>
class RowDialogs : public ::testing::Test {
protected:
    void SetUp() override { GUIKIT_REQUIRE_DISPLAY(); }
};

using Both = ::testing::Types<Comment, Folder>;
TYPED_TEST_SUITE(RowDialogs, Both);

TYPED_TEST(RowDialogs, ShowsTheRowAndOkWritesItBack) {
    using T = TypeParam;
    Event event = Row(T::kType, T::kText1, T::kText2, 10, 200, 30);
    event.conditionCodes = {"Toujours"};
    event.actionCodes = {"Create"};
    event.collapsed = true;
    typename T::Dialog dialog(nullptr, &event);

    EXPECT_EQ(dialog.GetTitle().utf8_string(), T::kTitle);
    EXPECT_EQ(FrameTitles(&dialog), T::Frames());
    EXPECT_EQ(edtest::Label(&dialog, "ID_BUTTON1"), "Cliquez pour choisir");
    EXPECT_EQ(edtest::Label(&dialog, "ID_BUTTON2"), "Ok");
    EXPECT_EQ(edtest::Label(&dialog, "ID_BUTTON3"), "Annuler");
    EXPECT_EQ(dialog.HasFlag(wxRESIZE_BORDER), T::kResizable);
    EXPECT_TRUE(dialog.HasFlag(wxCLOSE_BOX));
    EXPECT_EQ(Swatch(&dialog), wxColour(10, 200, 30));
    EXPECT_EQ(Text(&dialog, "ID_TEXTCTRL1"), T::kText1);
    EXPECT_EQ(Text(&dialog, "ID_TEXTCTRL2"), T::kText2);
    EXPECT_EQ(Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL1")->IsMultiLine(), T::kFirstTextMultiLine);
    EXPECT_TRUE(Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL2")->IsMultiLine());

    edtest::Type(&dialog, "ID_TEXTCTRL1", T::kTyped1);
    edtest::Type(&dialog, "ID_TEXTCTRL2", "Ligne 1\nLigne 2\n");
    dialog.SetReturnCode(kStillOpen);
    Click(&dialog, "ID_BUTTON2");
    EXPECT_EQ(dialog.GetReturnCode(), 1);
    EXPECT_EQ(event.text1, T::kTyped1);
    EXPECT_EQ(event.text2, "Ligne 1\nLigne 2\n");
    EXPECT_EQ(event.red, 10);
    EXPECT_EQ(event.green, 200);
    EXPECT_EQ(event.blue, 30);
    // Only the colour and the two texts are the dialog's: the type and the rest stay.
    EXPECT_EQ(event.type, T::kType);
    EXPECT_EQ(event.conditionCodes, (std::vector<std::string>{"Toujours"}));
    EXPECT_EQ(event.actionCodes, (std::vector<std::string>{"Create"}));
    EXPECT_TRUE(event.collapsed);
}

// The sheet hands over a fresh row event: white and empty, and an untouched "Ok" writes just that.
TYPED_TEST(RowDialogs, NewRowIsWhiteAndEmptyAndOkWritesIt) {
    using T = TypeParam;
    Event event;
    event.type = T::kType;
    typename T::Dialog dialog(nullptr, &event);
    EXPECT_EQ(Swatch(&dialog), wxColour(255, 255, 255));
    EXPECT_EQ(Swatch(&dialog).Alpha(), wxALPHA_OPAQUE);
    EXPECT_EQ(Text(&dialog, "ID_TEXTCTRL1"), "");
    EXPECT_EQ(Text(&dialog, "ID_TEXTCTRL2"), "");
    event.text1 = "x";   // proves that "Ok" writes the empty fields, not that it skips them
    event.red = 0;
    dialog.SetReturnCode(kStillOpen);
    Click(&dialog, "ID_BUTTON2");
    EXPECT_EQ(dialog.GetReturnCode(), 1);
    EXPECT_EQ(event.text1, "");
    EXPECT_EQ(event.text2, "");
    EXPECT_EQ(event.red, 255);
    EXPECT_EQ(event.green, 255);
    EXPECT_EQ(event.blue, 255);
}

// A hand-edited file may hold any number in a channel: the dialog shows it, and an untouched "Ok"
// writes it back, as the nearest channel value, never as its low eight bits.
TYPED_TEST(RowDialogs, ChannelsOutsideTheRangeAreClampedNotWrapped) {
    using T = TypeParam;
    struct Case { int stored; int shown; };
    static const Case kCases[] = {
        {300, 255},     // wrapping would give 44
        {256, 255},     // wrapping would give 0
        {-1, 0},        // wrapping would give 255
        {-300, 0},
        {0, 0},
        {255, 255},
        {44, 44},
    };
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.stored);
        Event event = Row(T::kType, "a", "b", row.stored, 7, row.stored);
        typename T::Dialog dialog(nullptr, &event);
        EXPECT_EQ(Swatch(&dialog), wxColour(row.shown, 7, row.shown));
        Click(&dialog, "ID_BUTTON2");
        EXPECT_EQ(event.red, row.shown);
        EXPECT_EQ(event.green, 7);
        EXPECT_EQ(event.blue, row.shown);
    }
}

// Colours chosen reach the event only on "Ok"; "Annuler" drops them and the typed texts.
TYPED_TEST(RowDialogs, ColourChoicesReachTheEventOnlyOnOk) {
    using T = TypeParam;
    edtest::FakeDialogs dialogs;
    Event event = Row(T::kType, "un", "deux", 1, 2, 3);
    typename T::Dialog dialog(nullptr, &event);

    Click(&dialog, "ID_BUTTON1");   // cancelled: the button keeps its colour
    EXPECT_EQ(Swatch(&dialog), wxColour(1, 2, 3));
    dialogs.colours = {wxColour(10, 20, 30), wxColour(40, 50, 60)};
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(Swatch(&dialog), wxColour(10, 20, 30));
    Click(&dialog, "ID_BUTTON1");   // a second choice replaces the first, starting from it
    EXPECT_EQ(dialogs.colourStarts,
              (std::vector<wxColour>{wxColour(1, 2, 3), wxColour(1, 2, 3), wxColour(10, 20, 30)}));
    EXPECT_EQ(Swatch(&dialog), wxColour(40, 50, 60));
    EXPECT_EQ(event.red, 1) << "choosing a colour does not write it";
    // The caption stays readable on a dark colour, and on a light one.
    EXPECT_EQ(Find<wxButton>(&dialog, "ID_BUTTON1")->GetForegroundColour(), *wxWHITE);
    dialogs.colours = {wxColour(250, 240, 200)};
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(Find<wxButton>(&dialog, "ID_BUTTON1")->GetForegroundColour(), *wxBLACK);
    dialogs.colours = {wxColour(40, 50, 60)};
    Click(&dialog, "ID_BUTTON1");

    edtest::Type(&dialog, "ID_TEXTCTRL1", "changé");
    edtest::Type(&dialog, "ID_TEXTCTRL2", "autre");
    dialog.SetReturnCode(kStillOpen);
    Click(&dialog, "ID_BUTTON3");
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_EQ(event.text1, "un");
    EXPECT_EQ(event.text2, "deux");
    EXPECT_EQ(event.red, 1);
    EXPECT_EQ(event.green, 2);
    EXPECT_EQ(event.blue, 3);

    Click(&dialog, "ID_BUTTON2");
    EXPECT_EQ(dialog.GetReturnCode(), 1);
    EXPECT_EQ(event.text1, "changé");
    EXPECT_EQ(event.text2, "autre");
    EXPECT_EQ(event.red, 40);
    EXPECT_EQ(event.green, 50);
    EXPECT_EQ(event.blue, 60);
}

// The toolkit's own colour dialog, as the user gets it: starting from the button's colour;
// cancelling it keeps the previous colour; it never writes the event.
TYPED_TEST(RowDialogs, TheColourDialogStartsFromTheButtonsColour) {
    using T = TypeParam;
    Event event = Row(T::kType, "", "", 90, 80, 70);
    typename T::Dialog dialog(nullptr, &event);
    dialog.Show();   // a hidden window cannot own a modal dialog
    wxTEST_DIALOG(Click(&dialog, "ID_BUTTON1"), Pick(&dialog, wxColour(90, 80, 70), wxColour(0, 128, 255)));
    EXPECT_EQ(Swatch(&dialog), wxColour(0, 128, 255));
    wxTEST_DIALOG(Click(&dialog, "ID_BUTTON1"), Pick(&dialog, wxColour(0, 128, 255), wxNullColour));
    EXPECT_EQ(Swatch(&dialog), wxColour(0, 128, 255));
    dialog.Hide();
    EXPECT_EQ(event.red, 90) << "the colour dialog never writes the event";
}

// Shown modally: "Ok" ends with 1 and writes, "Annuler" ends with 0 and drops a chosen colour; the
// close box presses no button of ours (the code stays as it was: the toolkit's cancel code when
// truly modal) and nothing is written.
TYPED_TEST(RowDialogs, ModalResults) {
    using T = TypeParam;
    using Dialog = typename T::Dialog;
    using Handle = guikit::Handle<Dialog>;
    edtest::FakeDialogs dialogs;
    Event event = Row(T::kType, "avant", "", 5, 5, 5);
    Dialog dialog(nullptr, &event);
    int result = 0;
    wxTEST_DIALOG(result = dialog.ShowModal(), Handle([](Dialog* shown) {
                      edtest::Type(shown, "ID_TEXTCTRL1", "fermé");
                      shown->Close();
                  }));
    EXPECT_EQ(result, kStillOpen);
    EXPECT_EQ(event.text1, "avant");
    dialogs.colours = {wxColour(200, 0, 0)};
    wxTEST_DIALOG(result = dialog.ShowModal(), Handle([](Dialog* shown) {
                      Click(shown, "ID_BUTTON1");
                      Click(shown, "ID_BUTTON3");
                  }));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(event.text1, "avant");
    EXPECT_EQ(event.red, 5);
    wxTEST_DIALOG(result = dialog.ShowModal(), Handle([](Dialog* shown) { Click(shown, "ID_BUTTON2"); }));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(event.text1, "fermé");
}

}  // namespace

TEST(EditCommentaire, LayoutShowsEverythingAndTheTextsGrowWithTheDialog) {
    GUIKIT_REQUIRE_DISPLAY();
    Event event;
    EditCommentaire dialog(nullptr, &event);
    auto* text1 = Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL1");
    auto* text2 = Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL2");
    auto* colour = Find<wxButton>(&dialog, "ID_BUTTON1");
    auto* cancel = Find<wxButton>(&dialog, "ID_BUTTON3");
    auto* ok = Find<wxButton>(&dialog, "ID_BUTTON2");
    ASSERT_TRUE(text1 && text2 && colour && cancel && ok);

    const wxSize textSize = dialog.FromDIP(wxSize(180, 120));
    for (wxTextCtrl* text : {text1, text2}) {
        EXPECT_GE(text->GetSize().x, textSize.x);
        EXPECT_GE(text->GetSize().y, textSize.y);
    }
    for (wxButton* button : {colour, cancel, ok}) {
        EXPECT_GE(button->GetSize().x, button->GetBestSize().x) << button->GetLabel();
        EXPECT_GE(button->GetSize().y, button->GetBestSize().y) << button->GetLabel();
    }
    EXPECT_EQ(dialog.GetMinSize(), dialog.GetSize());
    const wxRect client(dialog.GetClientSize());
    for (wxWindow* control : {static_cast<wxWindow*>(text1), static_cast<wxWindow*>(text2),
                              static_cast<wxWindow*>(colour), static_cast<wxWindow*>(cancel),
                              static_cast<wxWindow*>(ok)})
        EXPECT_TRUE(client.Contains(edtest::RectIn(control, &dialog))) << control->GetName();

    // The colour button spans its frame; "Annuler" then "Ok" stand at the right, in one row.
    const wxRect textsRect = edtest::RectIn(text1, &dialog).Union(edtest::RectIn(text2, &dialog));
    EXPECT_GT(colour->GetSize().x, textsRect.width / 2);
    const wxRect cancelRect = edtest::RectIn(cancel, &dialog);
    const wxRect okRect = edtest::RectIn(ok, &dialog);
    EXPECT_LT(cancelRect.GetRight(), okRect.GetLeft());
    EXPECT_EQ(cancelRect.GetTop(), okRect.GetTop());
    EXPECT_GT(cancelRect.GetLeft(), client.width / 2);

    // Growing the dialog grows the text boxes, not the colour row.
    const wxSize before = text1->GetSize();
    const int colourHeight = colour->GetSize().y;
    dialog.SetSize(dialog.GetSize() + wxSize(200, 150));
    dialog.Layout();
    EXPECT_GT(text1->GetSize().x, before.x);
    EXPECT_GT(text1->GetSize().y, before.y);
    EXPECT_EQ(colour->GetSize().y, colourHeight);
}

// Colour row across the top; below it the text on the left, and on the right the name above
// "Annuler" then "Ok".
TEST(EditDossier, LayoutShowsEverythingInPlace) {
    GUIKIT_REQUIRE_DISPLAY();
    Event event;
    EditDossier dialog(nullptr, &event);
    auto* name = Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL1");
    auto* text = Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL2");
    auto* colour = Find<wxButton>(&dialog, "ID_BUTTON1");
    auto* cancel = Find<wxButton>(&dialog, "ID_BUTTON3");
    auto* ok = Find<wxButton>(&dialog, "ID_BUTTON2");
    ASSERT_TRUE(name && text && colour && cancel && ok);

    EXPECT_GE(text->GetSize().x, dialog.FromDIP(180));
    EXPECT_GE(text->GetSize().y, dialog.FromDIP(120));
    EXPECT_GE(name->GetSize().x, dialog.FromDIP(127));
    for (wxWindow* control : std::vector<wxWindow*>{name, text, colour, cancel, ok}) {
        EXPECT_GE(control->GetSize().x, control->GetBestSize().x) << control->GetName();
        EXPECT_GE(control->GetSize().y, control->GetBestSize().y) << control->GetName();
    }
    EXPECT_EQ(dialog.GetMinSize(), dialog.GetSize());
    const wxRect client(dialog.GetClientSize());
    const wxRect nameRect = edtest::RectIn(name, &dialog), textRect = edtest::RectIn(text, &dialog),
                 colourRect = edtest::RectIn(colour, &dialog), cancelRect = edtest::RectIn(cancel, &dialog),
                 okRect = edtest::RectIn(ok, &dialog);
    for (const wxRect& rect : {nameRect, textRect, colourRect, cancelRect, okRect})
        EXPECT_TRUE(client.Contains(rect));

    EXPECT_LT(colourRect.GetBottom(), textRect.GetTop());
    EXPECT_LT(colourRect.GetBottom(), nameRect.GetTop());
    EXPECT_LT(textRect.GetRight(), nameRect.GetLeft());
    EXPECT_LT(nameRect.GetBottom(), cancelRect.GetTop());
    EXPECT_LT(textRect.GetRight(), cancelRect.GetLeft());
    EXPECT_LT(cancelRect.GetRight(), okRect.GetLeft());
    EXPECT_EQ(cancelRect.GetTop(), okRect.GetTop());
    // The buttons stand at the bottom of their column, level with the lower part of the text.
    EXPECT_GT(cancelRect.GetBottom(), textRect.GetTop() + textRect.height / 2);
    // The colour button sits in the middle of the dialog's width.
    EXPECT_NEAR(colourRect.x + colourRect.width / 2, client.width / 2, 3);
}
