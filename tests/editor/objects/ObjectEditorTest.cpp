/*
 * Drives the object editor dialog without a user and checks what its controls write into the
 * edited object and what the dialog then shows. Small helpers set a control's state and send it
 * the matching event by hand, because setting a value from code does not by itself run the
 * dialog's handlers. The fixture holds the game, the object and the reload flags and hands their
 * addresses to the dialog, so a test acts on a window and reads the result straight from the
 * object. Opening on given image names fills the object first, then builds the dialog and
 * refreshes its strip.
 */
#include "editor/common/ResBitmap.h"
#include "editor/objects/ChoixImage.h"
#include "editor/objects/EditorImages.h"
#include "editor/objects/EditorObjet.h"
#include "model/Animation.h"
#include "model/Game.h"
#include "model/NeedReload.h"
#include "model/Object.h"
#include "model/StringTools.h"
#include "selftest/Test.h"
#include "selftest/TestFailure.h"
#include "selftest/TestList.h"
#include "selftest/TestResult.h"
#include "tests/editor/common/EditorTestHelpers.h"
#include "tests/editor/common/HostilePictures.h"
#include "tests/editor/common/KeyDriving.h"
#include "tests/editor/scene/DialogDriving.h"

#include "GuiTestKit.h"
#include "ModalHook.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>
#include <wx/treectrl.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using dialogdriving::Handle;
using edtest::Click;
using edtest::Find;

namespace {

const char kTimeBox[] = "ID_TEXTCTRL1";
const char kOui[] = "ID_RADIOBUTTON3";
const char kNon[] = "ID_RADIOBUTTON4";
const char kNormal[] = "ID_RADIOBUTTON1";
const char kRotation[] = "ID_RADIOBUTTON2";
const char kAddAnimation[] = "ID_BUTTON1";
const char kNoAnimation[] = "ID_STATICTEXT2";
// The direction toggles' window names, by direction.
const char* const kToggle[8] = {"ID_TOGGLEBUTTON5", "ID_TOGGLEBUTTON8", "ID_TOGGLEBUTTON7", "ID_TOGGLEBUTTON6",
                                "ID_TOGGLEBUTTON4", "ID_TOGGLEBUTTON1", "ID_TOGGLEBUTTON2", "ID_TOGGLEBUTTON3"};

// The expected scroll range is computed with the model's own splitting, so the strip test follows
// SplitString if its treatment of separators changes.
size_t SplitCount(const char* names) { return SplitString(names, ';').size(); }

// Slot("EDIT_", 2) gives "EDIT_2", while an empty prefix gives "2", the bare number that names the
// slot's button.
std::string Slot(const char* prefix, int i) { return prefix + std::to_string(i); }

// A radio button that is not found counts as not selected, so an unselected result alone does not
// show that the button exists.
bool Selected(wxWindow* dialog, const char* name) {
    auto* radio = Find<wxRadioButton>(dialog, name);
    return radio && radio->GetValue();
}

// SetValue moves the selection but sends no event. The event is therefore built here and sent to
// the radio button itself, from where a command event climbs to the dialog.
void Select(wxWindow* dialog, const char* name) {
    auto* radio = Find<wxRadioButton>(dialog, name);
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
    event.SetEventObject(radio);
    event.SetInt(1);
    radio->ProcessWindowEvent(event);
}

// A click on a toggle: it changes its own state first, as the toolkit does.
void ClickToggle(wxWindow* dialog, int direction) {
    auto* toggle = Find<wxToggleButton>(dialog, kToggle[direction]);
    toggle->SetValue(!toggle->GetValue());
    wxCommandEvent event(wxEVT_TOGGLEBUTTON, toggle->GetId());
    event.SetEventObject(toggle);
    // The event carries the new state, which is what IsChecked() returns to a handler. It must be
    // filled after the toggle has flipped.
    event.SetInt(toggle->GetValue());
    toggle->ProcessWindowEvent(event);
}

// The text does not have to be an entry of the list: the tests also pass "2" with two animations,
// "abc" and an empty text. Both the control and the event hold it, so a handler gets the same
// answer from either.
void ChooseAnimation(wxWindow* dialog, const char* text) {
    auto* list = Find<wxComboBox>(dialog, "ID_COMBOBOX1");
    list->SetValue(wxString::FromUTF8(text));
    wxCommandEvent event(wxEVT_COMBOBOX, list->GetId());
    event.SetEventObject(list);
    event.SetString(wxString::FromUTF8(text));
    list->ProcessWindowEvent(event);
}

// The user typing into the time box: the text changes and the box says so.
void TypeTime(wxWindow* dialog, const char* text) {
    auto* box = Find<wxTextCtrl>(dialog, kTimeBox);
    // ChangeValue sends no text event, where SetValue would. The handler thus runs once for each
    // call, on the event sent below.
    box->ChangeValue(wxString::FromUTF8(text));
    wxCommandEvent event(wxEVT_TEXT, box->GetId());
    event.SetEventObject(box);
    event.SetString(box->GetValue());
    box->ProcessWindowEvent(event);
}

// The thumb is moved before the event is sent, so the position read from the bar and the one
// carried by the event agree.
void Scroll(wxWindow* dialog, int position) {
    auto* bar = Find<wxScrollBar>(dialog, "ID_SCROLLBAR1");
    bar->SetThumbPosition(position);
    wxScrollEvent event(wxEVT_SCROLL_THUMBRELEASE, bar->GetId(), position, wxHORIZONTAL);
    event.SetEventObject(bar);
    bar->ProcessWindowEvent(event);
}

// Two bitmaps match when both are valid, have the same size and hold the same colours;
// transparency is not compared. Two invalid bitmaps do not match, so an absent picture cannot pass
// for an expected one.
bool SamePicture(const wxBitmap& a, const wxBitmap& b) {
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
    const wxImage x = a.ConvertToImage(), y = b.ConvertToImage();
    // The colour data takes three bytes per pixel, so a 7 by 5 picture compares 105 bytes. The
    // size check above guarantees that the second buffer is at least as long as the first.
    return std::equal(x.GetData(), x.GetData() + x.GetWidth() * x.GetHeight() * 3, y.GetData());
}

// A missing control and a control without a picture both give a null bitmap, so a caller checks
// IsOk() before reading anything from the result.
wxBitmap Picture(wxWindow* dialog, const std::string& name) {
    auto* picture = Find<wxStaticBitmap>(dialog, name.c_str());
    return picture ? picture->GetBitmap() : wxNullBitmap;
}

// What slot i shows: the name in its box, "+" for the adding slot, "-" when hidden.
std::vector<std::string> Slots(wxWindow* dialog) {
    std::vector<std::string> shown;
    for (int i = 0; i < EditorObjet::kSlots; ++i) {
        auto* picture = Find(dialog, Slot("BITMAP_", i).c_str());
        auto* name = Find<wxTextCtrl>(dialog, Slot("EDIT_", i).c_str());
        auto* button = Find(dialog, Slot("", i).c_str());
        // The picture decides whether the slot counts as shown. Its box and button must then be
        // hidden with it, or the slot is reported as half hidden.
        if (!picture->IsShown()) {
            EXPECT_FALSE(name->IsShown() || button->IsShown()) << "slot " << i << " half hidden";
            shown.push_back("-");
        } else if (button->GetLabel() == wxS("Ajouter")) {
            EXPECT_TRUE(name->GetValue().empty());
            shown.push_back("+");
        } else {
            // A visible slot that does not add must apply. Any other label fails here, but the
            // name is still recorded, so the list keeps one entry per slot and the caller's
            // comparison stays readable.
            EXPECT_EQ(button->GetLabel().utf8_string(), "Appliquer");
            shown.push_back(name->GetValue().utf8_string());
        }
    }
    return shown;
}

// The dialog works on the fixture's own members through pointers, so they must outlive it. They
// do, because each test keeps its dialog in a local pointer that is released when the test body
// ends.
struct ObjectEditor : ::testing::Test {
    void SetUp() override {
        GUIKIT_REQUIRE_DISPLAY();
        // Messages logged before this point would otherwise count in the tests that expect an
        // empty log.
        guikit::ClearLog();
        object.name = "Héros";
    }
    void TearDown() override { guikit::Pump(); }

    std::unique_ptr<EditorObjet> Open() {
        auto dialog = std::make_unique<EditorObjet>(nullptr, &game, &object, &flags);
        return dialog;
    }
    // One animation whose direction 0 holds `names`, shown from `position`.
    std::unique_ptr<EditorObjet> OpenOn(const std::string& names, unsigned position = 0) {
        Animation animation(8);
        // These three lists run in parallel and are indexed by direction. With one entry each,
        // only direction 0 exists at first; the entries of the others appear when the dialog shows
        // them.
        animation.imageNames = {names};
        animation.loop = {false};
        animation.frameTimes = {1};
        // The object is filled before the dialog is built, since the dialog reads it on opening.
        // The assignment replaces earlier animations, so each case of a loop starts from a single
        // one.
        object.animations = {animation};
        auto dialog = Open();
        // The position is written directly instead of through the scroll bar, which lets a case
        // start past the last image, such as 5 with two images. The strip must then be refreshed
        // by hand to take it into account.
        dialog->stripPosition = position;
        dialog->RefreshImageStrip();
        return dialog;
    }

    // Tests that need pictures fill the image bank of this game before opening the dialog, because
    // the strip looks its names up there.
    Game game;
    Object object;
    needReload flags;
};

TEST_F(ObjectEditor, OpensOnAnObjectWithoutAnimation) {
    auto dialog = Open();
    EXPECT_EQ(dialog->GetTitle().utf8_string(), "Editer l'objet");
    EXPECT_EQ(edtest::Label(dialog.get(), "ID_STATICTEXT1"), "Héros");
    EXPECT_EQ(Find<wxComboBox>(dialog.get(), "ID_COMBOBOX1")->GetCount(), 0u);
    EXPECT_TRUE(Find(dialog.get(), kNoAnimation)->IsShown());
    EXPECT_EQ(dialogdriving::Text(dialog.get(), kTimeBox), "1");
    EXPECT_TRUE(Selected(dialog.get(), kNon));
    EXPECT_FALSE(Selected(dialog.get(), kOui));
    EXPECT_TRUE(Selected(dialog.get(), kNormal));
    // With no animation there is no list to add an image to, so even the adding slot stays hidden.
    EXPECT_EQ(Slots(dialog.get()), (std::vector<std::string>{"-", "-", "-", "-", "-"}));
    EXPECT_FALSE(Picture(dialog.get(), "ID_STATICBITMAP2").IsOk()) << "no time mark";
    EXPECT_TRUE(Find<wxToggleButton>(dialog.get(), kToggle[0])->GetValue());

    // Without an animation the mode, looping and time controls change nothing in the object.
    Select(dialog.get(), kRotation);
    Select(dialog.get(), kOui);
    TypeTime(dialog.get(), "3");
    EXPECT_TRUE(object.animations.empty());
    Click(dialog.get(), "0");   // apply with no animation: only a refresh
    EXPECT_TRUE(object.animations.empty());
    EXPECT_FALSE(flags.images || flags.objects || flags.events);
}

// Escape ends the editor as its close box does, keeping what was already written into the object.
TEST_F(ObjectEditor, EscapeEndsAsTheCloseBoxDoes) {
    auto dialog = Open();
    // This gives the object a change made before Escape, so the last check can tell that closing
    // did not take it back.
    Click(dialog.get(), kAddAnimation);
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    wxWindow* timeBox = Find(dialog.get(), kTimeBox);
    escape.SetEventObject(timeBox);
    // The dialog is not run modally, so its return code is preset to a marker. A later wxID_CANCEL
    // can then come only from the key.
    dialog->SetReturnCode(guikit::kStillOpen);
    // The key goes to a child control, as it would for a user typing there. A wxEVT_CHAR_HOOK
    // event climbs through the parents, and that is how the dialog gets it.
    timeBox->ProcessWindowEvent(escape);
    EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(object.animations.size(), 1u);
}

// The buttons that refresh the strip keep the keyboard: a slot hidden for a moment during the
// refresh once took the focus from the whole dialog, and no key, Escape included, reached it.
TEST_F(ObjectEditor, KeysStillReachTheEditorAfterItsButtons) {
    // With one image, slot 0 shows "a" with an applying button and slot 1 is the adding slot, so
    // buttons "0" and "1" cover both labels.
    auto dialog = OpenOn("a;", 0);
    dialog->SetReturnCode(guikit::kStillOpen);
    // A window can take the keyboard focus only once it is shown, so this test really displays the
    // dialog, unlike the ones that merely send events.
    dialog->Show();
    for (const char* name : {"1", "0", kAddAnimation, "1"}) {   // "Ajouter", "Appliquer", a new animation
        SCOPED_TRACE(name);
        wxWindow* button = Find(dialog.get(), name);
        button->SetFocus();
        // The window system may grant the focus later than the call that asks for it. Clicking
        // before it has arrived would leave the check after the click without a known starting
        // point.
        ASSERT_TRUE(guikit::PumpUntil([&] { return keys::HoldsFocus(dialog.get(), button); }));
        Click(dialog.get(), name);
        // Focus changes caused by the refresh may still be queued, so they are processed before
        // the focus is looked at again.
        guikit::Pump();
        EXPECT_TRUE(keys::HoldsFocus(dialog.get(), button));
    }
    // One animation comes from OpenOn and one from the adding button. The clicks on the slots add
    // none.
    EXPECT_EQ(object.animations.size(), 2u);
    EXPECT_EQ(dialog->GetReturnCode(), guikit::kStillOpen);
    keys::Press(Find(dialog.get(), "1"), WXK_ESCAPE);   // where the window system now sends it
    EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
    dialog->Hide();
}

TEST_F(ObjectEditor, AddsAndChoosesAnimations) {
    auto dialog = Open();
    auto* list = Find<wxComboBox>(dialog.get(), "ID_COMBOBOX1");
    Click(dialog.get(), kAddAnimation);
    ASSERT_EQ(object.animations.size(), 1u);
    EXPECT_FALSE(Find(dialog.get(), kNoAnimation)->IsShown());
    EXPECT_EQ(list->GetString(0).utf8_string(), "0");
    // Showing direction 0 created its entries: no image, no looping, one second.
    EXPECT_EQ(object.animations[0].imageNames, (std::vector<std::string>{""}));
    EXPECT_EQ(object.animations[0].loop, (std::vector<bool>{false}));
    EXPECT_EQ(object.animations[0].frameTimes, (std::vector<float>{1}));
    EXPECT_TRUE(SamePicture(Picture(dialog.get(), "ID_STATICBITMAP2"), LoadResBitmap("res/ok.png")));
    EXPECT_EQ(Slots(dialog.get()), (std::vector<std::string>{"+", "-", "-", "-", "-"}));
    // The scale is set to no image; GTK keeps a range of at least 1.
    EXPECT_LE(Find<wxScrollBar>(dialog.get(), "ID_SCROLLBAR1")->GetRange(), 1);

    // The second animation is added but not shown, so unlike the first it has no direction entries
    // yet.
    Click(dialog.get(), kAddAnimation);
    ASSERT_EQ(object.animations.size(), 2u);
    EXPECT_EQ(list->GetCount(), 2u);
    EXPECT_EQ(dialog->currentAnimation, 0u) << "the new animation is not selected";
    EXPECT_TRUE(object.animations[1].imageNames.empty());

    ClickToggle(dialog.get(), 5);
    ChooseAnimation(dialog.get(), "1");
    EXPECT_EQ(dialog->currentAnimation, 1u);
    EXPECT_EQ(dialog->currentDirection, 5u) << "choosing an animation keeps the direction";
    // Showing direction 5 also creates the entries below it. Indexes 0 to 5 make six in each of
    // the three lists.
    EXPECT_EQ(object.animations[1].imageNames.size(), 6u);
    EXPECT_EQ(object.animations[1].frameTimes.size(), 6u);
    EXPECT_EQ(object.animations[1].loop.size(), 6u);

    // A number past the animations is reported; a text that is no number is not.
    struct Case { const char* text; bool warned; };
    // Two animations exist, numbered 0 and 1, so "2" is the first number out of range. In "1 " the
    // trailing blank makes the whole text no number.
    const Case cases[] = {{"2", true}, {"abc", false}, {"1 ", false}, {"", false}};
    for (const Case& c : cases) {
        guikit::ClearLog();
        ChooseAnimation(dialog.get(), c.text);
        // Whatever the text, animation 1 stays current, so a refused choice does not fall back to
        // the first animation.
        EXPECT_EQ(dialog->currentAnimation, 1u) << c.text;
        EXPECT_EQ(guikit::WasLogged(std::string("L'animation n°") + c.text +
                                    " n'a pas été trouvée.\nAjoutez des animations à l'objet grâce au bouton "
                                    "\"Ajouter une animation\"."),
                  c.warned)
            << c.text;
        // Checking that the warning is absent is not enough, since another message could have
        // taken its place; the log must be empty.
        if (!c.warned) {
            EXPECT_TRUE(guikit::Logged().empty()) << c.text;
        }
    }
    ChooseAnimation(dialog.get(), " 0");   // leading blanks are read
    EXPECT_EQ(dialog->currentAnimation, 0u);
}

TEST_F(ObjectEditor, DirectionTogglesAndModes) {
    auto dialog = OpenOn("");
    // Collects each pressed toggle instead of asking about one, so that a toggle left pressed
    // after a change of direction shows up in the comparison.
    auto pressed = [&] {
        std::vector<int> on;
        for (int d = 0; d < 8; ++d)
            if (Find<wxToggleButton>(dialog.get(), kToggle[d])->GetValue())
                on.push_back(d);
        return on;
    };
    ClickToggle(dialog.get(), 3);
    EXPECT_EQ(dialog->currentDirection, 3u);
    EXPECT_EQ(pressed(), (std::vector<int>{3}));
    ClickToggle(dialog.get(), 3);   // the pressed toggle is released, the direction stays
    EXPECT_EQ(dialog->currentDirection, 3u);
    EXPECT_TRUE(pressed().empty());
    // Going to direction 3 filled in the entries 0 to 3, which makes four.
    EXPECT_EQ(object.animations[0].imageNames.size(), 4u);

    Select(dialog.get(), kRotation);
    EXPECT_FALSE(object.animations[0].typeNormal);
    EXPECT_FALSE(Selected(dialog.get(), kNormal));
    for (const char* toggle : kToggle)
        EXPECT_FALSE(Find(dialog.get(), toggle)->IsEnabled()) << toggle;
    // Rotation greys out the toggles but does not reset the direction, so returning to the normal
    // mode continues where the user was.
    EXPECT_EQ(dialog->currentDirection, 3u);
    Select(dialog.get(), kNormal);
    EXPECT_TRUE(object.animations[0].typeNormal);
    for (const char* toggle : kToggle)
        EXPECT_TRUE(Find(dialog.get(), toggle)->IsEnabled()) << toggle;

    // Opening on an animation in automatic rotation selects that mode; the toggles stay enabled.
    object.animations[0].typeNormal = false;
    // The first dialog is released before the second is built. Without this line the assignment
    // would build the new one while the old one still exists on the same object.
    dialog.reset();
    dialog = Open();
    EXPECT_TRUE(Selected(dialog.get(), kRotation));
    EXPECT_FALSE(Selected(dialog.get(), kNormal));
    EXPECT_TRUE(Find(dialog.get(), kToggle[4])->IsEnabled());
}

TEST_F(ObjectEditor, FrameTimeIsReadWholeAndLocaleFree) {
    // For an invalid text the stored value is not used: the check then expects the time that was
    // there before.
    struct Case { const char* text; bool valid; float stored; };
    const Case cases[] = {
        {"0.5", true, 0.5f},
        {"  2", true, 2},      // leading blanks skipped
        {"-1", true, -1},      // no bound
        {"1e2", true, 100},
        {"+0.25", true, 0.25f},
        {"2 ", false, 0},      // anything after the number
        {"0,5", false, 0},     // a comma is no decimal separator, whatever the locale
        {"abc", false, 0},
        {"", false, 0},
    };
    auto dialog = OpenOn("");
    const wxBitmap ok = LoadResBitmap("res/ok.png"), error = LoadResBitmap("res/error.png");
    for (const Case& c : cases) {
        // No case types 7, so finding it afterwards proves that nothing was written. For "2 " the
        // time must stay 7, whereas a reader that stops at the blank would store 2.
        object.animations[0].frameTimes[0] = 7;
        TypeTime(dialog.get(), c.text);
        EXPECT_EQ(object.animations[0].frameTimes[0], c.valid ? c.stored : 7.f) << c.text;
        EXPECT_TRUE(SamePicture(Picture(dialog.get(), "ID_STATICBITMAP2"), c.valid ? ok : error)) << c.text;
    }

    // Shown again, a time comes back with six significant digits, and that is what is kept.
    object.animations[0].frameTimes[0] = 1.23456789f;
    dialog->RefreshImageStrip();
    EXPECT_EQ(dialogdriving::Text(dialog.get(), kTimeBox), "1.23457");
    // The rounding reaches the object and not only the box: merely showing this time replaces
    // 1.23456789 by 1.23457.
    EXPECT_EQ(object.animations[0].frameTimes[0], 1.23457f);
}

TEST_F(ObjectEditor, LoopingFollowsTheRadioButtons) {
    auto dialog = OpenOn("");
    // Going to direction 2 creates the entries 0 to 2, which is why the list has three values, the
    // first two still false.
    ClickToggle(dialog.get(), 2);
    Select(dialog.get(), kOui);
    EXPECT_EQ(object.animations[0].loop, (std::vector<bool>{false, false, true}));
    ClickToggle(dialog.get(), 0);
    // The radio buttons are set again from the object at each change of direction. Direction 0
    // shows no looping although "Oui" was the last choice made.
    EXPECT_TRUE(Selected(dialog.get(), kNon));
    ClickToggle(dialog.get(), 2);
    EXPECT_TRUE(Selected(dialog.get(), kOui));
    Select(dialog.get(), kNon);
    EXPECT_EQ(object.animations[0].loop, (std::vector<bool>{false, false, false}));
}

// The strip shows the names from the position on, then the adding slot if one of the five places
// is left. Seven names from position 0 fill all five, so no adding slot appears; from position 6
// only "g" remains and the adding slot follows it.
TEST_F(ObjectEditor, StripShowsFiveSlotsFromThePosition) {
    struct Case { const char* names; unsigned position; std::vector<std::string> slots; };
    const Case cases[] = {
        {"", 0, {"+", "-", "-", "-", "-"}},
        {"a;b;c;", 0, {"a", "b", "c", "+", "-"}},
        {"a;b;c;d;e;f;g;", 0, {"a", "b", "c", "d", "e"}},
        {"a;b;c;d;e;f;g;", 6, {"g", "+", "-", "-", "-"}},
        {"a;;b", 0, {"a", "", "b", "+", "-"}},   // an empty name between two separators
        {"a;b;", 5, {"+", "-", "-", "-", "-"}},  // a position past the direction's images
    };
    for (const Case& c : cases) {
        auto dialog = OpenOn(c.names, c.position);
        EXPECT_EQ(Slots(dialog.get()), c.slots) << c.names << " @" << c.position;
        auto* bar = Find<wxScrollBar>(dialog.get(), "ID_SCROLLBAR1");
        if (SplitCount(c.names) == 0)   // GTK keeps a range of at least 1
            continue;
        EXPECT_EQ(static_cast<size_t>(bar->GetRange()), SplitCount(c.names)) << c.names;
        // The page size equals the number of slots, so the thumb stands for the part of the list
        // that is visible.
        EXPECT_EQ(bar->GetPageSize(), 5);
        // Position 5 with two names lies outside the range, so the thumb cannot be expected to
        // match it and only the slots are compared.
        if (c.position < SplitCount(c.names)) {   // GTK keeps the thumb within the range
            EXPECT_EQ(static_cast<unsigned>(bar->GetThumbPosition()), c.position) << c.names;
        }
    }
}

TEST_F(ObjectEditor, StripPicturesComeFromTheImageBank) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "orvella-strip-a.png";
    wxImage small(7, 5);
    small.SetRGB(wxRect(0, 0, 7, 5), 10, 200, 30);
    ASSERT_TRUE(small.SaveFile(wxString::FromUTF8(file.string()), wxBITMAP_TYPE_PNG));
    // Names and files are paired by index. A lookup that ignored case would stop at "A" and its
    // missing file, while the exact one reaches "a" and the real file.
    game.imageNames = {"A", "a"};   // names are case-sensitive
    game.imageFiles = {"missing.png", file.string()};

    // This list holds three names, "a", "A " with a trailing blank and an empty one, so the adding
    // slot comes fourth.
    auto dialog = OpenOn("a;A ;;");
    EXPECT_EQ(Picture(dialog.get(), "BITMAP_0").GetSize(), wxSize(7, 5)) << "the file, unscaled";
    const wxBitmap unknown = LoadResBitmap("res/errorimage.png");
    EXPECT_TRUE(SamePicture(Picture(dialog.get(), "BITMAP_1"), unknown)) << "names are not trimmed";
    EXPECT_TRUE(SamePicture(Picture(dialog.get(), "BITMAP_2"), unknown));
    EXPECT_TRUE(SamePicture(Picture(dialog.get(), "BITMAP_3"), LoadResBitmap("res/addimage.png")));

    // The file is read again at each refresh.
    small.SetRGB(wxRect(0, 0, 7, 5), 250, 0, 0);
    // The new size is what proves the second reading: a picture kept from the first refresh would
    // still measure 7 by 5.
    small.Rescale(3, 3);
    ASSERT_TRUE(small.SaveFile(wxString::FromUTF8(file.string()), wxBITMAP_TYPE_PNG));
    dialog->RefreshImageStrip();
    EXPECT_EQ(Picture(dialog.get(), "BITMAP_0").GetSize(), wxSize(3, 3));
    // Removing the file cleans up and also sets the scene for the next check, in which the bank
    // still names a file that no longer exists.
    std::filesystem::remove(file);

    // An image whose file is gone leaves its slot without a picture, and says so in French.
    guikit::ClearLog();
    dialog->RefreshImageStrip();
    EXPECT_FALSE(Picture(dialog.get(), "BITMAP_0").IsOk());
    EXPECT_TRUE(Find(dialog.get(), "BITMAP_0")->IsShown());
    EXPECT_TRUE(guikit::WasLogged("Impossible de charger l'image " + file.string()));
}

// A slot's picture that is a named pipe, a folder or a picture declaring more than 8192 pixels a
// side is refused before decoding, with its reason, and the other slots show as usual.
TEST_F(ObjectEditor, StripRefusesPicturesThatWouldBlockOrTakeGigabytes) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "orvella-strip-hostile";
    // An earlier run that was interrupted may have left the folder behind, so it is emptied before
    // anything is created in it.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "dossier.png");
    const std::string pipe = hostile::MakePipe((dir / "tube.png").string());
    // At three bytes per pixel, 20000 by 20000 pixels would take 1.2 GB once decoded, so the
    // refusal has to come from the declared size.
    const std::string huge = hostile::WriteDeclaredPng((dir / "geante.png").string(), 20000, 20000);
    ASSERT_TRUE(wxImage(6, 4).SaveFile(wxString::FromUTF8((dir / "petite.png").string()), wxBITMAP_TYPE_PNG));
    game.imageNames = {"tube", "geante", "dossier", "petite"};
    game.imageFiles = {pipe, huge, (dir / "dossier.png").string(), (dir / "petite.png").string()};

    hostile::PipeReleaser releaser(pipe);   // frees a strip stuck on the pipe after two seconds
    const auto start = std::chrono::steady_clock::now();
    auto dialog = OpenOn("tube;geante;dossier;petite;");
    // A strip that waited on the pipe would be freed no sooner than the first release. Finishing
    // in less than half that delay therefore shows that it did not wait at all.
    EXPECT_LT(std::chrono::steady_clock::now() - start, hostile::PipeReleaser::kFirstRelease / 2) << "waited";
    // A refused picture costs its slot the image but not the name, and the fourth picture still
    // loads after three refusals.
    EXPECT_EQ(Slots(dialog.get()), (std::vector<std::string>{"tube", "geante", "dossier", "petite", "+"}));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Picture(dialog.get(), Slot("BITMAP_", i)).IsOk()) << i;
    EXPECT_EQ(Picture(dialog.get(), "BITMAP_3").GetSize(), wxSize(6, 4));
    EXPECT_TRUE(guikit::WasLogged("Impossible de charger l'image " + pipe));
    // The message is compared byte for byte, including the non-breaking spaces around the
    // multiplication sign.
    EXPECT_TRUE(guikit::WasLogged("Impossible de charger l'image " + huge +
                                  " : 20000\u00a0×\u00a020000 pixels, au-delà des 8192 pixels de côté qu'un jeu "
                                  "affiche."));
    EXPECT_TRUE(guikit::WasLogged("Impossible de charger l'image " + (dir / "dossier.png").string()));
    dialog.reset();
    std::filesystem::remove_all(dir);
}

TEST_F(ObjectEditor, ApplyEditsTheSlotOfTheButtonPressed) {
    // The slot counts from the strip's position, not from the start of the list. With position 3
    // and slot 1 the edited name is number 4, so "e" becomes "X" in the list of seven.
    struct Case { const char* names; unsigned position; int slot; const char* typed; const char* stored; };
    const Case cases[] = {
        {"", 0, 0, "x", "x;"},                 // "Ajouter" appends
        {"", 0, 0, "", ""},                    // "Ajouter" with an empty box
        {"a;b", 0, 2, "", "a;b;"},             // ... stores the list in its joined form
        {"a;b;c;", 0, 1, "", "a;c;"},          // an emptied box removes its image
        {"a;b;", 0, 0, "z", "z;b;"},
        {"a;;b;", 0, 2, "c", "a;;c;"},         // the empty name is stored again
        {"a;b;", 5, 0, "n", "a;b;n;"},         // past the images, the adding slot appends at the end
        {"a;b;c;d;e;f;g;", 3, 1, "X", "a;b;c;d;X;f;g;"},
        {"", 0, 0, "p;q", "p;q;"},             // becomes two names
        {"a;", 0, 1, " b ", "a; b ;"},         // stored as typed
    };
    for (const Case& c : cases) {
        auto dialog = OpenOn(c.names, c.position);
        Find<wxTextCtrl>(dialog.get(), Slot("EDIT_", c.slot).c_str())->ChangeValue(wxString::FromUTF8(c.typed));
        // The keyboard focus is elsewhere (here: no window of this never-shown dialog).
        const wxWindow* focus = wxWindow::FindFocus();
        // The edited slot has to be found from the button that sent the event. If the focus were
        // on that button, a handler relying on the focus would pass as well.
        ASSERT_NE(focus, Find(dialog.get(), Slot("", c.slot).c_str()));
        Click(dialog.get(), Slot("", c.slot).c_str());
        EXPECT_EQ(object.animations[0].imageNames[0], c.stored) << c.names << " slot " << c.slot;
    }
    // The loop compares the stored text only. This last part checks that the refreshed strip shows
    // "p;q" as two slots, with the adding slot after them.
    auto dialog = OpenOn("", 0);
    Find<wxTextCtrl>(dialog.get(), "EDIT_0")->ChangeValue(wxS("p;q"));
    Click(dialog.get(), "0");
    EXPECT_EQ(Slots(dialog.get()), (std::vector<std::string>{"p", "q", "+", "-", "-"}));
}

TEST_F(ObjectEditor, ScrollingMovesTheStripAndPrintsThePosition) {
    auto dialog = OpenOn("a;b;c;d;e;f;g;");
    // The capture starts after the dialog is open, so what is printed while opening does not mix
    // with the output of the three scrolls.
    testing::internal::CaptureStdout();
    Scroll(dialog.get(), 1);
    Scroll(dialog.get(), 2);
    Scroll(dialog.get(), 3);
    const std::string printed = testing::internal::GetCapturedStdout();
    // Each scroll prints its position with no separator or line end, so 1, 2 and 3 come out as
    // "123".
    EXPECT_EQ(printed, "123");
    EXPECT_EQ(dialog->stripPosition, 3u);
    EXPECT_EQ(Slots(dialog.get()), (std::vector<std::string>{"d", "e", "f", "g", "+"}));

    // A change of direction keeps the position: an emptier direction shows the adding slot first.
    ClickToggle(dialog.get(), 1);
    // Direction 1 has no image and the position is still 3, so this is again a position past the
    // end.
    EXPECT_EQ(Slots(dialog.get()), (std::vector<std::string>{"+", "-", "-", "-", "-"}));
}

TEST_F(ObjectEditor, ImageBankWindowWorksOnTheSameGame) {
    game.imageNames = {"fond", "mur"};
    game.imageFiles = {"f.png", "m.png"};
    auto dialog = OpenOn("fond;");
    // The image bank opens modally from inside the click, so its checks run in the callback,
    // before Click returns.
    wxTEST_DIALOG(Click(dialog.get(), "ID_BUTTON3"), Handle<ChoixImage>([&](ChoixImage* bank) {
                      EXPECT_EQ(bank->GetTitle().utf8_string(), "Banque d'images");
                      EXPECT_EQ(bank->game, &game);
                      wxTreeCtrl* tree = bank->imagesPanel->GetTree();
                      EXPECT_EQ(tree->GetItemText(tree->GetRootItem()).utf8_string(), "Toutes les images");
                      // The false argument counts direct children only, one for each of the two
                      // images.
                      EXPECT_EQ(tree->GetChildrenCount(tree->GetRootItem(), false), 2u);
                      EXPECT_GE(bank->GetMinSize().x, bank->imagesPanel->GetMinSize().x);
                      // The sizes are given for a standard density and converted with FromDIP, so
                      // the check also holds on a scaled display.
                      EXPECT_GE(bank->GetClientSize().x, bank->FromDIP(454));
                      EXPECT_GE(bank->GetClientSize().y, bank->FromDIP(347));
                      // The object still names "fond" after this, and the bank no longer knows it.
                      // The slot keeps its old look until a refresh, which then shows the
                      // unknown-image picture.
                      game.imageNames[0] = "sol";   // renamed meanwhile
                      bank->SetReturnCode(wxID_CANCEL);
                  }));
    EXPECT_EQ(Slots(dialog.get())[0], "fond") << "the strip is not refreshed on return";
    dialog->RefreshImageStrip();
    EXPECT_TRUE(SamePicture(Picture(dialog.get(), "BITMAP_0"), LoadResBitmap("res/errorimage.png")));
}

// Counts failures without writing result.html.
class CountingResult : public TestResult {
public:
    void BeginReport() override {}
    // Each failure is passed on to the running test with its own file and line, since the count
    // alone would not tell what went wrong.
    void ReportFailure(const TestFailure& failure) override {
        ++failures;
        ADD_FAILURE() << failure.FileName().Text() << ":" << failure.Line() << " " << failure.Message().Text();
    }
    void EndReport() override {}
    int failures = 0;
};

TEST(ObjectEditorBuiltInTest, IsRegisteredAndPasses) {
    GUIKIT_REQUIRE_DISPLAY();
    ::Test* found = nullptr;
    // The list is walked to its end and both the test's name and its type are compared. The type
    // name is searched for a fragment because compilers decorate what typeid returns.
    for (::Test* test = TestList::Instance().Head(); test; test = test->GetNext())
        if (std::string(test->GetName().Text()) == "DialoguesTest" &&
            std::string(typeid(*test).name()).find("EditorObjetDialoguesTest") != std::string::npos)
            found = test;
    ASSERT_NE(found, nullptr);
    CountingResult result;
    found->Run(result);
    EXPECT_EQ(result.failures, 0);
}

}  // namespace
