// The key, sign and audio file editors of the parameter rows: each writes its choice into the row
// whose button was clicked, and the automatic scope runs on it as after any other editor.
#include "ChooserFixture.h"

#include "editor/choosers/ChoixAction.h"
#include "editor/choosers/ChoixCondition.h"
#include "editor/choosers/ChoixValeur.h"
#include "runtime/events/InputNames.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>

using edtest::Click;
using edtest::Find;

namespace {

using ParamEditorsTest = ChooserFixture;

std::string Text(wxTextCtrl* field) { return field->GetValue().utf8_string(); }

wxListBox* List(ChoixValeur* chooser) { return Find<wxListBox>(chooser, "ID_LISTBOX1"); }

std::vector<std::string> Labels(ChoixValeur* chooser) {
    std::vector<std::string> labels;
    for (const wxString& label : List(chooser)->GetStrings())
        labels.push_back(label.utf8_string());
    return labels;
}

// Selects the entry with this label as the user would: the list raises its selection event.
void Choose(ChoixValeur* chooser, const std::string& label) {
    wxListBox* list = List(chooser);
    const int index = list->FindString(wxString::FromUTF8(label), true);
    ASSERT_NE(index, wxNOT_FOUND) << label;
    list->SetSelection(index);
    wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
    event.SetEventObject(list);
    event.SetInt(index);
    list->ProcessWindowEvent(event);
}

void DoubleClick(ChoixValeur* chooser, const std::string& label) {
    Choose(chooser, label);
    wxListBox* list = List(chooser);
    wxCommandEvent event(wxEVT_LISTBOX_DCLICK, list->GetId());
    event.SetEventObject(list);
    event.SetInt(list->GetSelection());
    list->ProcessWindowEvent(event);
}

// Each case: a code, the row whose button opens the chooser, the title and the entries it shows,
// the row's text before, the entry chosen and the text it writes.
TEST_F(ParamEditorsTest, KeyAndSignChoosersWriteTheChosenValueIntoTheRow) {
    struct Case {
        bool condition;
        const char* code;
        int row;
        const char* title;
        size_t entries;
        const char* before;
        const char* shownFirst;   // the entry selected on opening
        const char* label;
        const char* written;
    };
    const Case kCases[] = {
        {true, "KeyPressed", 0, "Choisir une touche", KeyNames().size(), "", "Lettre A  (a)", "Flèche droite  (Right)",
         "Right"},
        {true, "KeyPressed", 0, "Choisir une touche", KeyNames().size(), "Space", "Barre d'espace  (Space)",
         "Lettre D  (d)", "d"},
        {true, "PosX", 2, "Choisir le type de comparaison", 6, "=", "=   égal à", ">=   supérieur ou égal à", ">="},
        {true, "VarScene", 2, "Choisir le type de comparaison", 6, "<>", "=   égal à", "!=   différent de", "!="},
        {false, "MettreX", 2, "Choisir le signe de la modification", 5, "", "=   mettre à la valeur", "+   ajouter la valeur",
         "+"},
        {false, "ModVarObjet", 3, "Choisir le signe de la modification", 5, "*", "*   multiplier par la valeur",
         "/   diviser par la valeur", "/"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.label);
        std::vector<std::string> parameters = {"A", "", "", ""};
        parameters[static_cast<size_t>(c.row)] = c.before;
        std::unique_ptr<ChooserDialog> owner;
        if (c.condition) {
            auto d = std::make_unique<ChoixCondition>(nullptr, nullptr, std::vector<std::string>{"A"});
            Preset(*d, c.code, parameters);
            owner = std::move(d);
        } else {
            auto d = std::make_unique<ChoixAction>(nullptr, nullptr, std::vector<std::string>{"A"});
            Preset(*d, c.code, parameters);
            owner = std::move(d);
        }
        ChooserDialog& dialog = *owner;
        dialog.Show();
        dialog.globalRadio->SetValue(true);   // by hand; the automatic scope says "Localisée"
        wxTEST_DIALOG(ClickRowButton(dialog, c.row), Handle<ChoixValeur>([&](ChoixValeur* chooser) {
                          EXPECT_EQ(chooser->GetTitle().utf8_string(), c.title);
                          EXPECT_EQ(Labels(chooser).size(), c.entries);
                          EXPECT_EQ(List(chooser)->GetStringSelection().utf8_string(), c.shownFirst);
                          Choose(chooser, c.label);
                          Click(chooser, "ID_BUTTON2");
                      }));
        EXPECT_EQ(Text(dialog.paramEdits[c.row]), c.written);
        if (c.row != 0) {
            EXPECT_EQ(Text(dialog.paramEdits[0]), "A");
        }
        EXPECT_TRUE(dialog.localRadio->GetValue()) << "the automatic scope ran";

        // "Annuler" leaves the row; a double click on an entry chooses it.
        wxTEST_DIALOG(ClickRowButton(dialog, c.row), Handle<ChoixValeur>([&](ChoixValeur* chooser) {
                          Choose(chooser, c.label);
                          Click(chooser, "ID_BUTTON1");
                      }));
        dialog.paramEdits[c.row]->SetValue(wxS("?"));
        wxTEST_DIALOG(ClickRowButton(dialog, c.row), Handle<ChoixValeur>([&](ChoixValeur* chooser) {
                          Click(chooser, "ID_BUTTON1");
                      }));
        EXPECT_EQ(Text(dialog.paramEdits[c.row]), "?");
        wxTEST_DIALOG(ClickRowButton(dialog, c.row), Handle<ChoixValeur>([&](ChoixValeur* chooser) {
                          DoubleClick(chooser, c.label);
                      }));
        EXPECT_EQ(Text(dialog.paramEdits[c.row]), c.written);
        dialog.Hide();
    }
}

// Every key the runtime reads is offered once, described in French with its name beside it.
TEST_F(ParamEditorsTest, KeyChooserOffersEveryKeyNameOfTheRuntime) {
    std::vector<std::string> labels;
    ChoixCondition dialog(nullptr, nullptr, {});
    Preset(dialog, "KeyPressed");
    dialog.Show();
    wxTEST_DIALOG(ClickRowButton(dialog, 0), Handle<ChoixValeur>([&](ChoixValeur* chooser) {
                      labels = Labels(chooser);
                      Click(chooser, "ID_BUTTON1");
                  }));
    const std::vector<std::string> names = KeyNames();
    ASSERT_EQ(labels.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string suffix = "  (" + names[i] + ")";
        ASSERT_GT(labels[i].size(), suffix.size()) << names[i] << " has no description";
        EXPECT_EQ(labels[i].substr(labels[i].size() - suffix.size()), suffix);
    }
    for (const char* label : {"Flèche gauche  (Left)", "Entrée  (Return)", "Chiffre 1  (Num1)",
                              "7 du pavé numérique  (Numpad7)", "Touche de fonction F12  (F12)"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
    dialog.Hide();
}

struct AudioCase {
    const char* code;
    const char* message;
};
const AudioCase kAudioCases[] = {
    {"PlaySound", "Choisissez le fichier du son"},
    {"PlaySoundCanal", "Choisissez le fichier du son"},
    {"PlayMusic", "Choisissez le fichier de la musique"},
    {"PlayMusicCanal", "Choisissez le fichier de la musique"},
};

// The toolkit's file chooser opens with a French message, filtered on the formats the game plays.
// (GTK's chooser only reports a path once it has been shown, so the chosen paths come through the
// dialog seam in the next test.)
TEST_F(ParamEditorsTest, SoundAndMusicRowsOpenTheToolkitFileChooser) {
    for (const AudioCase& c : kAudioCases) {
        SCOPED_TRACE(c.code);
        ChoixAction dialog(nullptr, nullptr, {});
        Preset(dialog, c.code, {"ancien.wav", "1"});
        dialog.Show();
        wxTEST_DIALOG(ClickRowButton(dialog, 0), Handle<wxFileDialog>([&](wxFileDialog* chooser) {
                          EXPECT_EQ(chooser->GetMessage().utf8_string(), c.message);
                          EXPECT_EQ(chooser->GetWildcard().utf8_string(),
                                    "Sons supportés (ogg, wav, flac)|*.ogg;*.wav;*.flac;*.OGG;*.WAV;*.FLAC|Tous les fichiers|*");
                          EXPECT_TRUE(chooser->HasFlag(wxFD_OPEN));
                          EXPECT_TRUE(chooser->HasFlag(wxFD_FILE_MUST_EXIST));
                          chooser->SetReturnCode(wxID_CANCEL);
                      }));
        EXPECT_EQ(Text(dialog.paramEdits[0]), "ancien.wav");
        dialog.Hide();
    }
}

// The chosen path lands in the row as the image bank keeps a picture's: whole, as the chooser gives
// it; the automatic scope runs; the next opening starts over the file the row names.
TEST_F(ParamEditorsTest, ChosenAudioFileLandsInTheRow) {
    namespace fs = std::filesystem;
    fs::create_directory("sons");
    const std::string first = (fs::current_path() / "sons" / "pièce.ogg").string();
    const std::string second = (fs::current_path() / "sons" / "Thème du niveau.flac").string();
    for (const std::string& file : {first, second})
        std::ofstream(file) << "x";
    for (const AudioCase& c : kAudioCases) {
        SCOPED_TRACE(c.code);
        edtest::FakeDialogs files;
        ChoixAction dialog(nullptr, nullptr, {});
        Preset(dialog, c.code, {"ancien.wav", "1"});
        dialog.globalRadio->SetValue(true);
        files.files = {wxString::FromUTF8(first), wxString(), wxString::FromUTF8(second)};
        ClickRowButton(dialog, 0);
        EXPECT_EQ(Text(dialog.paramEdits[0]), first);
        EXPECT_EQ(Text(dialog.paramEdits[1]), "1");
        EXPECT_TRUE(dialog.localRadio->GetValue()) << "the automatic scope ran";
        ClickRowButton(dialog, 0);   // cancelled
        EXPECT_EQ(Text(dialog.paramEdits[0]), first);
        ClickRowButton(dialog, 0);
        EXPECT_EQ(Text(dialog.paramEdits[0]), second);

        ASSERT_EQ(files.fileRequests.size(), 3u);
        EXPECT_EQ(files.fileRequests[0].message.utf8_string(), c.message);
        EXPECT_EQ(files.fileRequests[0].defaultDir, wxString());   // "ancien.wav" names no file here
        EXPECT_EQ(files.fileRequests[1].defaultDir.utf8_string(), (fs::current_path() / "sons").string());
        EXPECT_EQ(files.fileRequests[1].defaultFile.utf8_string(), "pièce.ogg");
    }
}

}  // namespace
