/*
 * Checks that the Preferences dialog loads its settings from the global wxConfig and writes them
 * back on OK. Each test first installs a Store, an in-memory configuration made from INI text,
 * then builds the dialog, which takes its initial values from it. Controls are read or clicked by
 * ID name, and the stored keys are read afterwards. The Store must be declared before the dialog,
 * so that it is destroyed after it. Colour choices go through FakeDialogs, where an empty queue
 * means a cancelled dialog.
 */
#include "editor/dialogs/Preferences.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include "GuiTestKit.h"

#include <gtest/gtest.h>
#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/fileconf.h>
#include <wx/panel.h>
#include <wx/sstream.h>
#include <wx/textctrl.h>

using edtest::Click;
using edtest::Find;

namespace {

// Group names such as "Démarrage" have accents, so the bytes are converted explicitly as UTF-8 and
// not by the current locale.
wxString K(const char* utf8) { return wxString::FromUTF8(utf8); }

// An in-memory store with the given INI text, installed as the global configuration.
class Store {
public:
    explicit Store(const char* ini = "") {
        wxStringInputStream in(wxString::FromUTF8(ini));
        m_config = new wxFileConfig(in);
        // Set returns the configuration that was installed before without deleting it; it is kept
        // so that the destructor can put it back.
        m_previous = wxConfigBase::Set(m_config);
    }
    // Putting the former configuration back returns the one in use, ours, which is then deleted.
    // The global pointer is therefore not left on a deleted object.
    ~Store() { delete wxConfigBase::Set(m_previous); }
    wxFileConfig& operator*() { return *m_config; }
    // The complete store as INI text, so that two moments can be compared without naming keys.
    wxString Text() {
        wxStringOutputStream out;
        m_config->Save(out);
        return out.GetString();
    }
    // The default tells a missing key from one stored as empty text, which plain Read would return
    // alike.
    wxString Read(const char* key) { return m_config->Read(K(key), wxS("<absent>")); }

private:
    wxFileConfig* m_config;
    wxConfigBase* m_previous;
};

wxColour Swatch(wxWindow* dialog, const char* name) { return Find<wxPanel>(dialog, name)->GetBackgroundColour(); }

// Sends a left button release straight to the panel's handlers, with no pointer movement or
// display events involved.
void ClickSwatch(wxWindow* dialog, const char* name) {
    wxPanel* swatch = Find<wxPanel>(dialog, name);
    wxMouseEvent event(wxEVT_LEFT_UP);
    event.SetEventObject(swatch);
    swatch->ProcessWindowEvent(event);
}

// Ordered like the defaults array in the first test: active caption, its gradient, inactive
// caption, its gradient. The panel numbers do not follow that order.
const char* const kSwatches[4] = {"ID_PANEL3", "ID_PANEL4", "ID_PANEL1", "ID_PANEL2"};   // A1 A2 I1 I2

}  // namespace

TEST(Preferences, FreshStoreShowsDefaultsAndOkWritesAllEighteenKeys) {
    GUIKIT_REQUIRE_DISPLAY();
    Store store;
    Preferences dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "Préférences de Orvella");
    EXPECT_TRUE(Find<wxCheckBox>(&dialog, "ID_CHECKBOX1")->GetValue());
    EXPECT_TRUE(Find<wxCheckBox>(&dialog, "ID_CHECKBOX4")->GetValue());
    EXPECT_TRUE(Find<wxCheckBox>(&dialog, "ID_CHECKBOX3")->GetValue());
    EXPECT_EQ(Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL2")->GetValue(), wxS("800"));
    EXPECT_EQ(Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL1")->GetValue(), wxS("600"));
    EXPECT_EQ(Find<wxChoice>(&dialog, "ID_CHOICE1")->GetSelection(), 0);
    // With no colours stored, the swatches show wxAUI's own caption colours. They are asked for
    // here and not written as numbers, since they depend on the system theme.
    wxAuiDefaultDockArt art;
    const wxColour defaults[4] = {art.GetColour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR),
                                  art.GetColour(wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR),
                                  art.GetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR),
                                  art.GetColour(wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Swatch(&dialog, kSwatches[i]), defaults[i]) << kSwatches[i];

    // Moves the code away from any value the buttons give, so the 1 below must come from the
    // click.
    dialog.SetReturnCode(-1);
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialog.GetReturnCode(), 1);
    EXPECT_EQ(store.Read("/Démarrage/Guide"), wxS("true"));
    EXPECT_EQ(store.Read("/Démarrage/MAJ"), wxS("true"));
    EXPECT_EQ(store.Read("/Editeur de scènes/Largeur"), wxS("800"));
    EXPECT_EQ(store.Read("/Editeur de scènes/Hauteur"), wxS("600"));
    EXPECT_EQ(store.Read("/Editeur de scènes/RAuto"), wxS("true"));
    // The first choice is stored as empty text. The key does exist, or Read would give "<absent>".
    EXPECT_EQ(store.Read("/Auto/TailleEditeurScene"), wxString());
    EXPECT_EQ(store.Read("/Couleurs/A1R"), wxString::Format(wxS("%d"), defaults[0].Red()));
    EXPECT_EQ(store.Read("/Couleurs/I2B"), wxString::Format(wxS("%d"), defaults[3].Blue()));
    (*store).SetPath(wxS("/Couleurs"));
    // Counts the current group only, hence the SetPath. Four colours of three components make 12
    // keys, and the six settings above bring the total to 18.
    EXPECT_EQ((*store).GetNumberOfEntries(), 12u);
    (*store).SetPath(wxS("/"));
}

TEST(Preferences, LoadsStoredValuesAsTheStoreHoldsThem) {
    GUIKIT_REQUIRE_DISPLAY();
    Store store("[Démarrage]\nGuide=false\nMAJ=False\n"
                "[Editeur de scènes]\nLargeur=abc\nRAuto=0\n"
                "[Auto]\nTailleEditeurScene=y\n"
                "[Couleurs]\nA1R=300\nA1B=-1\nI2V=12abc\n");
    Preferences dialog(nullptr);
    EXPECT_FALSE(Find<wxCheckBox>(&dialog, "ID_CHECKBOX1")->GetValue());
    EXPECT_TRUE(Find<wxCheckBox>(&dialog, "ID_CHECKBOX4")->GetValue());   // "False" is not "false"
    EXPECT_TRUE(Find<wxCheckBox>(&dialog, "ID_CHECKBOX3")->GetValue());
    EXPECT_EQ(Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL2")->GetValue(), wxS("abc"));
    // Hauteur is not in the store, so the field falls back to 600 although its group exists.
    EXPECT_EQ(Find<wxTextCtrl>(&dialog, "ID_TEXTCTRL1")->GetValue(), wxS("600"));
    EXPECT_EQ(Find<wxChoice>(&dialog, "ID_CHOICE1")->GetSelection(), 0);
    // 300 wraps to 300 - 256 = 44, the missing A1V gives 120, and -1 wraps to 255.
    EXPECT_EQ(Swatch(&dialog, "ID_PANEL3"), wxColour(44, 120, 255));
    // Once the colour group exists, a missing component is 120 and no longer the theme's colour.
    EXPECT_EQ(Swatch(&dialog, "ID_PANEL4"), wxColour(120, 120, 120));
    EXPECT_EQ(Swatch(&dialog, "ID_PANEL2"), wxColour(120, 12, 120));

    // OK writes what the controls hold, not the text that was loaded: 300 comes back as 44 and
    // "False" as "true", while the width field keeps "abc" since it is plain text.
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(store.Read("/Démarrage/Guide"), wxS("false"));
    EXPECT_EQ(store.Read("/Démarrage/MAJ"), wxS("true"));
    EXPECT_EQ(store.Read("/Editeur de scènes/Largeur"), wxS("abc"));
    EXPECT_EQ(store.Read("/Auto/TailleEditeurScene"), wxString());
    EXPECT_EQ(store.Read("/Couleurs/A1R"), wxS("44"));
    EXPECT_EQ(store.Read("/Couleurs/A1B"), wxS("255"));
}

TEST(Preferences, EmptyColourGroupGivesGreyAndAnswersMapBothWays) {
    GUIKIT_REQUIRE_DISPLAY();
    // The group is present but has no keys. Its mere presence turns off the theme colours, so all
    // four swatches are grey.
    Store store("[Couleurs]\n[Auto]\nTailleEditeurScene=N\n");
    Preferences dialog(nullptr);
    for (const char* swatch : kSwatches)
        EXPECT_EQ(Swatch(&dialog, swatch), wxColour(120, 120, 120)) << swatch;
    EXPECT_EQ(Find<wxChoice>(&dialog, "ID_CHOICE1")->GetSelection(), 2);
    // The loaded N selected entry 2; entry 1 must be written back as Y.
    Find<wxChoice>(&dialog, "ID_CHOICE1")->SetSelection(1);
    Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(store.Read("/Auto/TailleEditeurScene"), wxS("Y"));
}

TEST(Preferences, SwatchesGoThroughTheColourDialogAndCancelWritesNothing) {
    GUIKIT_REQUIRE_DISPLAY();
    Store store("[Démarrage]\nGuide=false\n");
    const wxString before = store.Text();
    edtest::FakeDialogs dialogs;
    {
        Preferences dialog(nullptr);
        const wxColour start = Swatch(&dialog, "ID_PANEL1");
        ClickSwatch(&dialog, "ID_PANEL1");   // cancelled: nothing queued
        EXPECT_EQ(Swatch(&dialog, "ID_PANEL1"), start);
        dialogs.colours.push_back(wxColour(1, 2, 3));
        ClickSwatch(&dialog, "ID_PANEL1");
        // The colour dialog has to open on the swatch's present colour.
        EXPECT_EQ(dialogs.colourStarts.back(), start);
        EXPECT_EQ(Swatch(&dialog, "ID_PANEL1"), wxColour(1, 2, 3));
        // A second pending change, so that Cancel is seen to drop more than the colour.
        Find<wxCheckBox>(&dialog, "ID_CHECKBOX1")->SetValue(true);
        Click(&dialog, "ID_BUTTON2");
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        EXPECT_EQ(store.Text(), before);
    }
    {
        // A new dialog reads the untouched store again, and the same colour is now confirmed with
        // OK.
        Preferences dialog(nullptr);
        dialogs.colours.push_back(wxColour(1, 2, 3));
        ClickSwatch(&dialog, "ID_PANEL1");
        Click(&dialog, "ID_BUTTON1");
        EXPECT_EQ(store.Read("/Couleurs/I1R"), wxS("1"));
        // V holds the green component, between R for red and B for blue.
        EXPECT_EQ(store.Read("/Couleurs/I1V"), wxS("2"));
        EXPECT_EQ(store.Read("/Couleurs/I1B"), wxS("3"));
    }
}

TEST(Preferences, EditorSizeFieldsShowFiveDigits) {
    GUIKIT_REQUIRE_DISPLAY();
    Store store;
    Preferences dialog(nullptr);
    // The defaults have three digits, so a field too narrow for larger sizes would go unnoticed
    // without this check.
    for (const char* field : {"ID_TEXTCTRL1", "ID_TEXTCTRL2"})
        EXPECT_TRUE(edtest::ShowsWhole(Find<wxTextCtrl>(&dialog, field), "00000")) << field;
}
