// The image-bank panel driven as a user would: tree events, context-menu commands, its buttons,
// and the file dialog, prompts and folder chooser answered through their seams.

#include "editor/objects/ChoixDossier.h"
#include "editor/objects/EditorImages.h"
#include "model/Game.h"
#include "model/NeedReload.h"
#include "selftest/Test.h"
#include "selftest/TestList.h"
#include "selftest/TestResult.h"
#include "selftest/TestText.h"
#include "tests/editor/common/EditorTestHelpers.h"
#include "tests/editor/common/HostilePictures.h"
#include "tests/editor/objects/TreeKit.h"
#include "tests/editor/scene/DialogDriving.h"

#include "GuiTestKit.h"

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/statbmp.h>
#include <wx/treectrl.h>

#include <chrono>
#include <functional>
#include <typeinfo>

using dialogdriving::Handle;
using edtest::Click;
using edtest::FakeDialogs;

namespace {

using treekit::Tree;
using treekit::Child;
using treekit::LoggedAt;

// The file seam answering each request with a whole list of files at once.
class MultiFileDialogs : public FakeDialogs {
public:
    bool ChooseFiles(wxWindow*, const FileDialogRequest& request, wxArrayString& paths) override {
        fileRequests.push_back(request);
        paths.clear();
        if (choices.empty())
            return false;
        for (const wxString& path : choices.front())
            paths.push_back(path);
        choices.pop_front();
        return !paths.empty();
    }
    std::deque<std::vector<wxString>> choices;
};

struct ImageBank : ::testing::Test {
    void SetUp() override {
        GUIKIT_REQUIRE_DISPLAY();
        frame = new wxFrame(nullptr, wxID_ANY, wxS("banque"));
        panel = new EditorImages(frame, &game, &flags);
        tree = panel->GetTree();
        dir = wxFileName::CreateTempFileName(wxS("h12bank")).utf8_string();
        wxRemoveFile(wxString::FromUTF8(dir));
        wxFileName::Mkdir(wxString::FromUTF8(dir));
        guikit::ClearLog();
    }
    void TearDown() override {
        if (frame)
            frame->Destroy();
        guikit::Pump();
        if (!dir.empty())
            wxFileName::Rmdir(wxString::FromUTF8(dir), wxPATH_RMDIR_RECURSIVE);
    }
    // A picture file of the given size in the test's folder.
    std::string Picture(const char* name, int width, int height) {
        const std::string path = dir + "/" + name;
        wxImage(width, height).SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
        return path;
    }
    void Bank(std::vector<std::string> names, std::vector<std::string> files) {
        game.imageNames = std::move(names);
        game.imageFiles = std::move(files);
    }
    void Folder(const char* name, std::vector<std::string> entries) {
        Dossier folder;
        folder.name = name;
        folder.imageNames = std::move(entries);
        game.imageFolders.push_back(folder);
    }
    void Command(const char* label) {
        const int id = panel->GetContextMenu().FindItem(wxString::FromUTF8(label));
        ASSERT_NE(id, wxNOT_FOUND) << label;
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(panel);
        panel->ProcessWindowEvent(event);
    }
    bool Enabled(const char* label) {
        const int id = panel->GetContextMenu().FindItem(wxString::FromUTF8(label));
        return id != wxNOT_FOUND && panel->GetContextMenu().IsEnabled(id);
    }
    void RightClick(const wxTreeItemId& item) {
        wxTreeEvent event(wxEVT_TREE_ITEM_RIGHT_CLICK, tree, item);
        tree->ProcessWindowEvent(event);
    }
    // Ends an in-place edit of `item` with `label`; returns whether the tree may keep the label.
    bool Rename(const wxTreeItemId& item, const char* label) {
        wxTreeEvent begin(wxEVT_TREE_BEGIN_LABEL_EDIT, tree, item);
        tree->ProcessWindowEvent(begin);
        if (!begin.IsAllowed())
            return false;
        wxTreeEvent end(wxEVT_TREE_END_LABEL_EDIT, tree, item);
        end.SetLabel(wxString::FromUTF8(label));
        tree->ProcessWindowEvent(end);
        return end.IsAllowed();
    }
    // Shows the folder chooser from the folder button; `act` plays the user inside it.
    void ChooseFolder(std::function<void(ChoixDossier*)> act) {
        wxTEST_DIALOG(Click(panel, "ID_BITMAPBUTTON4"), Handle<ChoixDossier>(std::move(act)));
    }
    void ShowFolder(const char* name) {
        ChooseFolder([name](ChoixDossier* chooser) {
            chooser->chosenFolder = name;
            Click(chooser, "ID_BUTTON2");
        });
    }

    Game game;
    needReload flags;
    wxFrame* frame = nullptr;
    EditorImages* panel = nullptr;
    wxTreeCtrl* tree = nullptr;
    std::string dir;
};

}  // namespace

TEST_F(ImageBank, NewPanelShowsTheCollapsedRootAloneWithNothingSelected) {
    Bank({"fond"}, {"fond.png"});
    EXPECT_EQ(Tree(tree), (std::vector<std::string>{"Toutes les images"}));
    EXPECT_FALSE(tree->IsExpanded(tree->GetRootItem()));
    EXPECT_FALSE(tree->GetSelection().IsOk());
    panel->RefreshImagesTree();   // a rebuild selects nothing either
    EXPECT_FALSE(tree->GetSelection().IsOk());
    EXPECT_TRUE(tree->HasFlag(wxTR_EDIT_LABELS));
    EXPECT_FALSE(Enabled("Ajouter une image déjà existante au dossier"));
    EXPECT_FALSE(Enabled("Supprimer l'image du dossier"));
    for (const char* name : {"ID_BITMAPBUTTON1", "ID_BITMAPBUTTON2", "ID_BITMAPBUTTON3", "ID_BITMAPBUTTON4"})
        EXPECT_NE(edtest::Find<wxBitmapButton>(panel, name), nullptr);
}

TEST_F(ImageBank, ListsAllImagesOrTheShownFolder) {
    Bank({"fond", "héros", "fond"}, {"a.png", "b.png", "c.png"});
    Folder("Décor", {"mur", "fond"});   // "mur" names no image: listed all the same
    panel->RefreshImagesTree();
    EXPECT_EQ(Tree(tree), (std::vector<std::string>{"Toutes les images", "fond", "héros", "fond"}));
    EXPECT_TRUE(tree->IsExpanded(tree->GetRootItem()));

    ShowFolder("Décor");
    EXPECT_EQ(Tree(tree), (std::vector<std::string>{"Décor", "mur", "fond"}));
    EXPECT_FALSE(tree->IsExpanded(tree->GetRootItem()));
    EXPECT_EQ(panel->ShownFolderIndex(), 0);
    EXPECT_TRUE(Enabled("Ajouter une image déjà existante au dossier"));
    EXPECT_TRUE(Enabled("Supprimer l'image du dossier"));

    // The folder is found by name: a folder put before it does not make the view show another one.
    game.imageFolders.insert(game.imageFolders.begin(), Dossier());
    panel->RefreshImagesTree();
    EXPECT_EQ(Tree(tree), (std::vector<std::string>{"Décor", "mur", "fond"}));

    ChooseFolder([](ChoixDossier* chooser) { Click(chooser, "ID_BUTTON1"); });   // "Toutes les images"
    EXPECT_EQ(Tree(tree), (std::vector<std::string>{"Toutes les images", "fond", "héros", "fond"}));
    EXPECT_FALSE(Enabled("Supprimer l'image du dossier"));
    EXPECT_FALSE(flags.images);
}

TEST_F(ImageBank, FolderChooserAnswers) {
    Bank({"fond", "mur"}, {"a.png", "b.png"});
    Folder("Décor", {"mur"});
    panel->RefreshImagesTree();

    // A name no folder bears: a warning, and all images with the folder commands off.
    ShowFolder("Inconnu");
    EXPECT_TRUE(LoggedAt(wxLOG_Warning, "N'a pas pu localiser le dossier"));
    EXPECT_EQ(Tree(tree), (std::vector<std::string>{"Toutes les images", "fond", "mur"}));
    EXPECT_FALSE(Enabled("Ajouter une image déjà existante au dossier"));
    EXPECT_FALSE(Enabled("Supprimer l'image du dossier"));

    ShowFolder("Décor");
    // The close box keeps the view, even after the chooser added a folder.
    ChooseFolder([this](ChoixDossier*) { Folder("Autre", {}); });
    EXPECT_EQ(Tree(tree), (std::vector<std::string>{"Décor", "mur"}));
    EXPECT_TRUE(Enabled("Supprimer l'image du dossier"));
    // The close box after the shown folder was removed: its commands go off at once.
    ChooseFolder([this](ChoixDossier*) { game.imageFolders.erase(game.imageFolders.begin()); });
    EXPECT_FALSE(Enabled("Ajouter une image déjà existante au dossier"));
    EXPECT_FALSE(Enabled("Supprimer l'image du dossier"));
    EXPECT_EQ(panel->ShownFolderIndex(), -1);
    EXPECT_FALSE(flags.images);
}

TEST_F(ImageBank, SelectionAndRightClickPreviewTheFirstImageOfThatName) {
    const std::string first = Picture("un.png", 7, 5), second = Picture("deux.png", 3, 2);
    Bank({"fond", "fond", "absente"}, {first, second, dir + "/rien.png"});
    panel->RefreshImagesTree();

    tree->SelectItem(Child(tree, 1));   // the second "fond" previews the first one's file
    EXPECT_EQ(panel->GetCurrentItem(), Child(tree, 1));
    EXPECT_EQ(panel->GetPreview()->GetBitmap().GetSize(), wxSize(7, 5));

    // The root: current item, the preview unchanged.
    tree->SelectItem(tree->GetRootItem());
    EXPECT_EQ(panel->GetCurrentItem(), tree->GetRootItem());
    EXPECT_EQ(panel->GetPreview()->GetBitmap().GetSize(), wxSize(7, 5));

    game.imageFiles[0] = second;
    RightClick(Child(tree, 0));
    EXPECT_EQ(panel->GetCurrentItem(), Child(tree, 0));
    EXPECT_EQ(panel->GetPreview()->GetBitmap().GetSize(), wxSize(3, 2));

    // The preview keeps its place in the panel whatever the picture's size.
    frame->SetClientSize(300, 500);
    frame->Layout();
    const wxRect place = panel->GetPreview()->GetRect();
    game.imageFiles[0] = Picture("grand.png", 1200, 900);
    RightClick(Child(tree, 0));
    EXPECT_EQ(panel->GetPreview()->GetBitmap().GetSize(), wxSize(1200, 900));
    EXPECT_EQ(panel->GetPreview()->GetRect(), place);
    RightClick(Child(tree, 1));
    EXPECT_EQ(panel->GetPreview()->GetRect(), place);

    // A file that cannot be read: no picture, a French line, the panel still usable.
    RightClick(Child(tree, 2));
    EXPECT_FALSE(panel->GetPreview()->GetBitmap().IsOk());
    EXPECT_TRUE(guikit::WasLogged("Impossible de charger l'image " + dir + "/rien.png"));
}

// The preview refuses, with its reason on the status line, a picture that is no regular file or
// declares more than 8192 pixels a side, before decoding it.
TEST_F(ImageBank, PreviewRefusesPicturesThatWouldBlockOrTakeGigabytes) {
    const std::string pipe = hostile::MakePipe(dir + "/tube.png");
    const std::string huge = hostile::WriteDeclaredPng(dir + "/geante.png", 20000, 20000);
    Bank({"tube", "geante", "petite"}, {pipe, huge, Picture("petite.png", 6, 4)});
    panel->RefreshImagesTree();
    hostile::PipeReleaser releaser(pipe);   // frees a preview stuck on the pipe after two seconds

    const auto start = std::chrono::steady_clock::now();
    RightClick(Child(tree, 0));
    EXPECT_LT(std::chrono::steady_clock::now() - start, hostile::PipeReleaser::kFirstRelease / 2) << "waited";
    EXPECT_FALSE(panel->GetPreview()->GetBitmap().IsOk());
    EXPECT_TRUE(guikit::WasLogged("Impossible de charger l'image " + pipe));

    RightClick(Child(tree, 1));
    EXPECT_FALSE(panel->GetPreview()->GetBitmap().IsOk());
    EXPECT_TRUE(guikit::WasLogged("Impossible de charger l'image " + huge +
                                  " : 20000\u00a0×\u00a020000 pixels, au-delà des 8192 pixels de côté qu'un jeu "
                                  "affiche."));

    RightClick(Child(tree, 2));
    EXPECT_EQ(panel->GetPreview()->GetBitmap().GetSize(), wxSize(6, 4));
}

TEST_F(ImageBank, AddSeveralFilesAtOnce) {
    MultiFileDialogs dialogs;
    Bank({"fond"}, {"fond.png"});
    Folder("Décor", {});
    panel->RefreshImagesTree();

    dialogs.choices.push_back({wxS("/a/héros.png"), wxS("/b/héros.png"), wxS("/b/mur.bmp")});
    Command("Ajouter une image");
    EXPECT_EQ(game.imageNames, (std::vector<std::string>{"fond", "héros.png", "héros.png", "mur.bmp"}));
    EXPECT_EQ(game.imageFiles, (std::vector<std::string>{"fond.png", "/a/héros.png", "/b/héros.png", "/b/mur.bmp"}));
    EXPECT_EQ(Tree(tree), (std::vector<std::string>{"Toutes les images", "fond", "héros.png", "héros.png", "mur.bmp"}));
    EXPECT_TRUE(game.imageFolders[0].imageNames.empty());   // all-images view: filed nowhere
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_TRUE(dialogs.fileRequests[0].style & wxFD_MULTIPLE);
    EXPECT_EQ(dialogs.fileRequests[0].message.utf8_string(), "Choisissez une ou plusieurs images à ajouter");
    EXPECT_TRUE(LoggedAt(wxLOG_Status, "Ajout de l'image mur.bmp"));
    EXPECT_TRUE(LoggedAt(wxLOG_Status, "L'image a été correctement ajoutée à la banque d'image"));

    // In a folder view the new images are filed in the shown folder too.
    ShowFolder("Décor");
    dialogs.choices.push_back({wxS("/c/ciel.png")});
    Command("Ajouter une image");
    EXPECT_EQ(game.imageFolders[0].imageNames, (std::vector<std::string>{"ciel.png"}));
    EXPECT_EQ(Tree(tree), (std::vector<std::string>{"Décor", "ciel.png"}));

    // Cancelled: nothing.
    const Game before = game;
    flags.images = false;
    Command("Ajouter une image");
    EXPECT_EQ(game.imageNames, before.imageNames);
    EXPECT_FALSE(flags.images);
}

// The first images of an empty bank show at once, under an opened root.
TEST_F(ImageBank, FirstImagesAddedShowUnderAnOpenedRoot) {
    MultiFileDialogs dialogs;
    panel->RefreshImagesTree();
    EXPECT_FALSE(tree->IsExpanded(tree->GetRootItem()));
    dialogs.choices.push_back({wxS("/a/balle.png"), wxS("/a/mur.png")});
    Command("Ajouter une image");
    EXPECT_EQ(Tree(tree), (std::vector<std::string>{"Toutes les images", "balle.png", "mur.png"}));
    EXPECT_TRUE(tree->IsExpanded(tree->GetRootItem()));
}

TEST_F(ImageBank, RenameCases) {
    Bank({"fond", "mur"}, {"a.png", "b.png"});
    Folder("Décor", {"fond", "mur", "fond"});
    Folder("Autre", {"fond"});
    panel->RefreshImagesTree();

    // Onto another image's name: refused with a warning, the tree rebuilt once the edit is over.
    EXPECT_FALSE(Rename(Child(tree, 0), "mur"));
    EXPECT_TRUE(LoggedAt(wxLOG_Warning, "Impossible de renommer l'image : une autre image porte déjà ce nom."));
    EXPECT_TRUE(Child(tree, 0).IsOk());   // still there while the tree finishes its event
    tree->SetItemText(Child(tree, 0), wxS("mur"));   // as the generic tree could leave it
    guikit::Pump();
    EXPECT_EQ(Tree(tree), (std::vector<std::string>{"Toutes les images", "fond", "mur"}));
    EXPECT_EQ(game.imageNames, (std::vector<std::string>{"fond", "mur"}));
    EXPECT_FALSE(flags.images);

    // Unchanged label: no warning, nothing changes.
    guikit::ClearLog();
    EXPECT_TRUE(Rename(Child(tree, 1), "mur"));
    EXPECT_FALSE(LoggedAt(wxLOG_Warning, "Impossible de renommer l'image : une autre image porte déjà ce nom."));

    // Carried out: the name, every folder entry, the label; the file stays.
    EXPECT_TRUE(Rename(Child(tree, 0), "sol"));
    EXPECT_EQ(game.imageNames, (std::vector<std::string>{"sol", "mur"}));
    EXPECT_EQ(game.imageFiles, (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_EQ(game.imageFolders[0].imageNames, (std::vector<std::string>{"sol", "mur", "sol"}));
    EXPECT_EQ(game.imageFolders[1].imageNames, (std::vector<std::string>{"sol"}));
    EXPECT_EQ(Tree(tree), (std::vector<std::string>{"Toutes les images", "sol", "mur"}));
    EXPECT_TRUE(flags.images);

    // The empty name is a name like any other; names are case-sensitive.
    flags.images = false;
    EXPECT_TRUE(Rename(Child(tree, 1), ""));
    EXPECT_TRUE(Rename(Child(tree, 0), "MUR"));
    EXPECT_EQ(game.imageNames, (std::vector<std::string>{"MUR", ""}));
    EXPECT_TRUE(flags.images);

    // The root cannot be edited, in either view.
    EXPECT_FALSE(Rename(tree->GetRootItem(), "x"));
    ShowFolder("Décor");
    EXPECT_FALSE(Rename(tree->GetRootItem(), "x"));
    // An entry naming no image: the game stays, the label stays until the next rebuild.
    game.imageFolders[0].imageNames.push_back("perdu");
    panel->RefreshImagesTree();
    flags.images = false;
    EXPECT_TRUE(Rename(Child(tree, 3), "trouvé"));
    EXPECT_EQ(game.imageNames, (std::vector<std::string>{"MUR", ""}));
    EXPECT_EQ(Tree(tree).back(), "trouvé");
    EXPECT_FALSE(flags.images);

    // The rename command needs an image item.
    panel->RefreshImagesTree();
    Command("Modifier le nom de l'image");
    EXPECT_TRUE(LoggedAt(wxLOG_Status, "Aucune image sélectionnée"));
}

TEST_F(ImageBank, ChangeTheFileOfAnImage) {
    FakeDialogs dialogs;
    Bank({"fond", "mur"}, {"a.png", "b.png"});
    panel->RefreshImagesTree();

    Command("Modifier le fichier de l'image");   // no current item
    EXPECT_TRUE(LoggedAt(wxLOG_Status, "L'image à modifier n'a pas été trouvée."));
    EXPECT_TRUE(dialogs.fileRequests.empty());

    tree->SelectItem(Child(tree, 1));
    Command("Modifier le fichier de l'image");   // cancelled
    EXPECT_EQ(game.imageFiles[1], "b.png");
    EXPECT_FALSE(flags.images);

    dialogs.files.push_back(wxS("/ailleurs/brique.png"));
    Command("Modifier le fichier de l'image");
    EXPECT_EQ(game.imageFiles, (std::vector<std::string>{"a.png", "/ailleurs/brique.png"}));
    EXPECT_EQ(game.imageNames, (std::vector<std::string>{"fond", "mur"}));
    EXPECT_EQ(Tree(tree), (std::vector<std::string>{"Toutes les images", "fond", "mur"}));
    EXPECT_TRUE(flags.images);
    EXPECT_EQ(dialogs.fileRequests.back().message.utf8_string(), "Choisissez le fichier de l'image");
    EXPECT_TRUE(LoggedAt(wxLOG_Status, "Changement du fichier de l'image effectué"));
}

TEST_F(ImageBank, DeleteAnImage) {
    Bank({"fond", "mur", "ciel"}, {"a.png", "b.png", "c.png"});
    Folder("Décor", {"mur", "fond", "mur", "perdu"});
    Folder("Autre", {"mur"});
    panel->RefreshImagesTree();

    tree->SelectItem(Child(tree, 1));
    Command("Supprimer l'image");
    EXPECT_EQ(game.imageNames, (std::vector<std::string>{"fond", "ciel"}));
    EXPECT_EQ(game.imageFiles, (std::vector<std::string>{"a.png", "c.png"}));
    EXPECT_EQ(game.imageFolders[0].imageNames, (std::vector<std::string>{"fond", "perdu"}));
    EXPECT_TRUE(game.imageFolders[1].imageNames.empty());
    EXPECT_EQ(Tree(tree), (std::vector<std::string>{"Toutes les images", "fond", "ciel"}));
    EXPECT_TRUE(flags.images);

    // The deleted item is no longer the current one: a second delete deletes nothing else.
    flags.images = false;
    Command("Supprimer l'image");
    EXPECT_TRUE(LoggedAt(wxLOG_Status, "Aucune image sélectionnée"));
    EXPECT_EQ(game.imageNames.size(), 2u);
    EXPECT_FALSE(flags.images);

    // In a folder view, an entry naming no image: only its item goes, the flag is still set.
    ShowFolder("Décor");
    RightClick(Child(tree, 1));
    Command("Supprimer l'image");
    EXPECT_EQ(Tree(tree), (std::vector<std::string>{"Décor", "fond"}));
    EXPECT_EQ(game.imageFolders[0].imageNames, (std::vector<std::string>{"fond", "perdu"}));
    EXPECT_TRUE(flags.images);
}

TEST_F(ImageBank, StoredItemIsForgottenByARebuild) {
    Bank({"fond", "mur"}, {"a.png", "b.png"});
    panel->RefreshImagesTree();
    tree->SelectItem(Child(tree, 0));
    panel->RefreshImagesTree();
    EXPECT_FALSE(panel->GetCurrentItem().IsOk());
    Command("Supprimer l'image");
    Command("Modifier le nom de l'image");
    EXPECT_EQ(game.imageNames, (std::vector<std::string>{"fond", "mur"}));
    EXPECT_EQ(Tree(tree), (std::vector<std::string>{"Toutes les images", "fond", "mur"}));
    EXPECT_FALSE(flags.images);
}

TEST_F(ImageBank, FileIntoAndRemoveFromTheShownFolder) {
    FakeDialogs dialogs;
    Bank({"fond", "mur"}, {"a.png", "b.png"});
    Folder("Décor", {"mur"});
    Folder("Autre", {"mur", "fond"});
    panel->RefreshImagesTree();

    // No folder shown: both commands do nothing, not even ask.
    dialogs.texts.push_back(wxS("fond"));
    Command("Ajouter une image déjà existante au dossier");
    tree->SelectItem(Child(tree, 1));
    Command("Supprimer l'image du dossier");
    EXPECT_EQ(game.imageFolders[0].imageNames, (std::vector<std::string>{"mur"}));
    EXPECT_EQ(game.imageFolders[1].imageNames, (std::vector<std::string>{"mur", "fond"}));
    EXPECT_EQ(dialogs.texts.size(), 1u);
    dialogs.texts.clear();

    ShowFolder("Décor");
    for (const char* name : {"fond", "fond", "pas une image", ""})   // "" is a cancelled prompt
        dialogs.texts.push_back(wxString::FromUTF8(name));
    for (int i = 0; i < 4; ++i)
        Command("Ajouter une image déjà existante au dossier");
    EXPECT_EQ(game.imageFolders[0].imageNames, (std::vector<std::string>{"mur", "fond", "fond", "pas une image"}));
    EXPECT_EQ(Tree(tree), (std::vector<std::string>{"Décor", "mur", "fond", "fond", "pas une image"}));

    // Removing one "fond" item removes both entries; only that item leaves the tree.
    tree->SelectItem(Child(tree, 1));
    Command("Supprimer l'image du dossier");
    EXPECT_EQ(game.imageFolders[0].imageNames, (std::vector<std::string>{"mur", "pas une image"}));
    EXPECT_EQ(game.imageFolders[1].imageNames, (std::vector<std::string>{"mur", "fond"}));
    EXPECT_EQ(Tree(tree), (std::vector<std::string>{"Décor", "mur", "fond", "pas une image"}));
    EXPECT_EQ(game.imageNames, (std::vector<std::string>{"fond", "mur"}));
    EXPECT_FALSE(flags.images);

    tree->SelectItem(tree->GetRootItem());
    Command("Supprimer l'image du dossier");
    EXPECT_TRUE(LoggedAt(wxLOG_Status, "Aucune image sélectionnée"));
}

TEST_F(ImageBank, Search) {
    FakeDialogs dialogs;
    const std::string file = Picture("mur.png", 6, 4);
    Bank({"fond", "mur", "ciel"}, {"a.png", file, "c.png"});
    Folder("Décor", {"fond"});
    panel->RefreshImagesTree();

    dialogs.texts.push_back(wxS("mur"));
    Click(panel, "ID_BITMAPBUTTON2");
    EXPECT_EQ(tree->GetSelection(), Child(tree, 1));
    EXPECT_EQ(panel->GetCurrentItem(), Child(tree, 1));
    EXPECT_EQ(panel->GetPreview()->GetBitmap().GetSize(), wxSize(6, 4));

    // Found again while already selected but after another item was right-clicked.
    RightClick(Child(tree, 2));
    dialogs.texts.push_back(wxS("mur"));
    Click(panel, "ID_BITMAPBUTTON2");
    EXPECT_EQ(panel->GetCurrentItem(), Child(tree, 1));

    for (const char* text : {"Mur", "absente"}) {   // names are case-sensitive
        guikit::ClearLog();
        dialogs.texts.push_back(wxString::FromUTF8(text));
        Click(panel, "ID_BITMAPBUTTON2");
        EXPECT_TRUE(LoggedAt(wxLOG_Message, "Aucune image de ce nom trouvée !")) << text;
        EXPECT_EQ(tree->GetSelection(), Child(tree, 1));
    }
    guikit::ClearLog();
    Click(panel, "ID_BITMAPBUTTON2");   // cancelled
    EXPECT_TRUE(guikit::Logged().empty());

    // In the bank but outside the shown folder.
    ShowFolder("Décor");
    guikit::ClearLog();
    dialogs.texts.push_back(wxS("mur"));
    Click(panel, "ID_BITMAPBUTTON2");
    EXPECT_TRUE(LoggedAt(wxLOG_Message, "Cette image n'est pas dans le dossier affiché."));
}

TEST_F(ImageBank, ImagesChangedFlagByCommand) {
    struct Case {
        const char* what;
        std::function<void(ImageBank&, MultiFileDialogs&)> run;
        bool flagged;
    };
    const Case kCases[] = {
        {"rename", [](ImageBank& t, MultiFileDialogs&) { t.Rename(Child(t.tree, 0), "sol"); }, true},
        {"refused rename", [](ImageBank& t, MultiFileDialogs&) { t.Rename(Child(t.tree, 0), "mur"); }, false},
        {"change of file",
         [](ImageBank& t, MultiFileDialogs& d) {
             d.choices.push_back({wxS("/x.png")});
             t.tree->SelectItem(Child(t.tree, 0));
             t.Command("Modifier le fichier de l'image");
         },
         true},
        {"addition",
         [](ImageBank& t, MultiFileDialogs& d) {
             d.choices.push_back({wxS("/x.png"), wxS("/y.png")});
             t.Command("Ajouter une image");
         },
         true},
        {"deletion",
         [](ImageBank& t, MultiFileDialogs&) {
             t.tree->SelectItem(Child(t.tree, 0));
             t.Command("Supprimer l'image");
         },
         true},
        {"filing in the folder",
         [](ImageBank& t, MultiFileDialogs& d) {
             t.ShowFolder("Décor");
             d.texts.push_back(wxS("fond"));
             t.Command("Ajouter une image déjà existante au dossier");
         },
         false},
        {"removal from the folder",
         [](ImageBank& t, MultiFileDialogs&) {
             t.ShowFolder("Décor");
             t.tree->SelectItem(Child(t.tree, 0));
             t.Command("Supprimer l'image du dossier");
         },
         false},
        {"choice of the folder", [](ImageBank& t, MultiFileDialogs&) { t.ShowFolder("Décor"); }, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        MultiFileDialogs dialogs;
        game = Game();
        Bank({"fond", "mur"}, {"a.png", "b.png"});
        Folder("Décor", {"mur"});
        panel->folderShown.clear();
        panel->RefreshImagesTree();
        guikit::Pump();
        flags = needReload();
        c.run(*this, dialogs);
        guikit::Pump();
        EXPECT_EQ(flags.images, c.flagged);
        EXPECT_FALSE(flags.objects);
        EXPECT_FALSE(flags.events);
    }
}

TEST(ImageBankSelfTest, DialoguesTestIsRegisteredAndRunsClean) {
    GUIKIT_REQUIRE_DISPLAY();   // the built-in test builds the panel
    ::Test* found = nullptr;
    for (::Test* test = TestList::Instance().Head(); test; test = test->GetNext())
        if (std::string(typeid(*test).name()).find("EditorImagesDialoguesTest") != std::string::npos)
            found = test;
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->GetName() == TestText("DialoguesTest"));
    struct Counting : TestResult {
        void ReportFailure(const TestFailure&) override { ++failures; }
        int failures = 0;
    } result;
    found->Run(result);
    EXPECT_EQ(result.failures, 0);
}
