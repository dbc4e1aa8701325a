/*
 * Shows the game's image bank as a tree and edits it in place. The bank is two parallel lists,
 * imageNames and imageFiles, where one index stands for one image, while folders hold names only.
 * Tree events pass through RecordItem, which sets m_current and the preview; the menu commands
 * then turn that item's label back into an index in the bank. Changes to the bank set the images
 * reload flag, whereas changes to a folder's entries alone do not. The owner has to call
 * RefreshImagesTree once after construction to fill the tree.
 */
#include "editor/objects/EditorImages.h"

#include "editor/common/DialogService.h"
#include "editor/common/LogStatus.h"
#include "editor/common/PictureControls.h"
#include "editor/common/PictureFile.h"
#include "editor/objects/ChoixDossier.h"
#include "editor/objects/TreeSearch.h"
#include "model/Game.h"
#include "model/MemTrace.h"
#include "model/NeedReload.h"
#include "model/StringTools.h"
#include "selftest/TestMacros.h"
#include "textconv/TextConvert.h"

#include <wx/bmpbuttn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/treectrl.h>
#include <wx/wupdlock.h>

namespace {

// Fixed menu ids: the commands are bound by id on the panel.
enum {
    // The six ids run from offset 1011 to 1016, and the folder chooser's own start at 1031. New
    // commands go at the end and must stay below that, so that the two sets remain distinct.
    kIdRename = wxID_HIGHEST + 1011,
    kIdChangeFile,
    kIdAdd,
    kIdDelete,
    kIdAddToFolder,
    kIdRemoveFromFolder,
};

// Descriptions and patterns alternate between the bars. The whole string is passed to TR as one
// text, so a translation has to keep the bars and the patterns.
const char* const kImageWildcard =
    "Images supportées|*.bmp;*.gif;*.jpg;*.png;*.tga;*.dds|Tous les fichiers|*.*";

}  // namespace

EditorImages::EditorImages(wxWindow* parent, Game* game_, needReload* reload_)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wxS("wxID_ANY")),
      game(game_), reload(reload_) {
    // Paired with DelObj in the destructor, under the same address.
    memTrace.AddObj("Editeur des images", this);
    // Must come before the rest of the constructor: it creates the tree and the two menu items
    // that EnableFolderCommands uses without a null check.
    BuildLayout();
    // Collapsed and unselected until the owner asks for the first rebuild.
    m_tree->AddRoot(TR("Toutes les images"));
    m_tree->Unselect();   // the generic tree selects a new root by itself, without an event
    EnableFolderCommands(false);
}

EditorImages::~EditorImages() { memTrace.DelObj(this); }

// Runs once, from the constructor. The controls are children of the panel and are destroyed with
// it, so the raw pointers kept here need no deletion.
void EditorImages::BuildLayout() {
    auto* grid = new wxFlexGridSizer(1);
    grid->AddGrowableCol(0);
    grid->AddGrowableRow(0);
    // wxTR_EDIT_LABELS is what lets EditLabel and a click on a label start an edit; renaming
    // depends on it.
    m_tree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(207, 170)),
                            wxTR_DEFAULT_STYLE | wxTR_EDIT_LABELS, wxDefaultValidator, wxS("ID_TREECTRL1"));
    m_tree->SetToolTip(TR("Clic droit sur une image pour accéder aux options"));
    grid->Add(m_tree, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(5)));

    auto* lower = new wxFlexGridSizer(1);
    lower->AddGrowableCol(0);
    lower->AddGrowableRow(0);
    auto* buttons = new wxFlexGridSizer(4);
    buttons->AddGrowableCol(1);
    auto* refresh = PictureButton(this, "res/refreshicon.png", "ID_BITMAPBUTTON1");
    auto* folder = PictureButton(this, "res/dossier.png", "ID_BITMAPBUTTON4");
    auto* search = PictureButton(this, "res/searchicon.png", "ID_BITMAPBUTTON2");
    auto* help = PictureButton(this, "res/helpicon.png", "ID_BITMAPBUTTON3");
    const int border = FromDIP(5);
    buttons->Add(refresh, wxSizerFlags().Centre().Border(wxALL, border));
    buttons->Add(folder, wxSizerFlags().Right().CentreVertical().Border(wxALL, border));
    buttons->Add(search, wxSizerFlags().Right().CentreVertical().Border(wxALL, border));
    buttons->Add(help, wxSizerFlags().Centre().Border(wxALL, border));
    lower->Add(buttons, wxSizerFlags(1).Expand());
    m_preview = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, FromDIP(wxSize(266, 120)),
                                   wxSUNKEN_BORDER, wxS("ID_STATICBITMAP1"));
    m_preview->SetBackgroundColour(wxColour(191, 191, 191));
    m_preview->SetToolTip(TR("Aperçu de l'image sélectionnée"));
    lower->Add(m_preview, wxSizerFlags(1).Expand().Border(wxALL, border));
    grid->Add(lower, wxSizerFlags(1).Expand());
    SetSizer(grid);
    grid->SetSizeHints(this);

    AppendPictureItem(m_menu, kIdRename, "Modifier le nom de l'image", "res/editnom.png");
    AppendPictureItem(m_menu, kIdChangeFile, "Modifier le fichier de l'image", "res/openicon.png");
    m_menu.AppendSeparator();
    AppendPictureItem(m_menu, kIdAdd, "Ajouter une image", "res/openicon.png");
    AppendPictureItem(m_menu, kIdDelete, "Supprimer l'image", "res/deleteicon.png");
    m_menu.AppendSeparator();
    // These two items are kept because they make sense only while a folder is shown;
    // EnableFolderCommands greys them in the all-images view.
    m_addToFolderItem =
        AppendPictureItem(m_menu, kIdAddToFolder, "Ajouter une image déjà existante au dossier", "res/addicon.png");
    m_removeFromFolderItem =
        AppendPictureItem(m_menu, kIdRemoveFromFolder, "Supprimer l'image du dossier", "res/remove.png");

    m_tree->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent& event) { RecordItem(event.GetItem()); });
    // A right click need not select the item, so it is recorded here for the commands. The menu
    // opens on its own event, which the menu key raises as well; in that case m_current is still
    // the item recorded last.
    m_tree->Bind(wxEVT_TREE_ITEM_RIGHT_CLICK, [this](wxTreeEvent& event) { RecordItem(event.GetItem()); });
    m_tree->Bind(wxEVT_TREE_ITEM_MENU, [this](wxTreeEvent&) { PopupMenu(&m_menu); });
    m_tree->Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, &EditorImages::OnBeginLabelEdit, this);
    m_tree->Bind(wxEVT_TREE_END_LABEL_EDIT, &EditorImages::OnEndLabelEdit, this);
    refresh->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RefreshImagesTree(); });
    folder->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseShownFolder(); });
    search->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SearchImage(); });
    help->Bind(wxEVT_BUTTON, [](wxCommandEvent&) {});   // the bank has no help page of its own
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { StartRename(); }, kIdRename);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ChangeImageFile(); }, kIdChangeFile);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { AddImages(); }, kIdAdd);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { DeleteImage(); }, kIdDelete);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { AddExistingImageToFolder(); }, kIdAddToFolder);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { RemoveImageFromFolder(); }, kIdRemoveFromFolder);
}

// The loop runs to the end instead of stopping at a match: with "Décor" at 0 and 2 the result is
// 2. An empty folderShown never matches, not even a folder with an empty name, because it stands
// for the all-images view.
int EditorImages::ShownFolderIndex() const {
    int index = -1;
    if (game && !folderShown.empty())
        for (size_t i = 0; i < game->imageFolders.size(); ++i)
            if (game->imageFolders[i].name == folderShown)
                index = static_cast<int>(i);   // the last folder of that name wins
    return index;
}

void EditorImages::RefreshImagesTree() {
    wxWindowUpdateLocker batch(m_tree);   // one layout and one repaint for the whole list
    // Reset before the items go, since an id kept past DeleteAllItems would refer to a deleted
    // item.
    m_current = wxTreeItemId();
    m_tree->DeleteAllItems();
    const int index = ShownFolderIndex();
    // A folder that no longer exists (new or opened game, folder removed) shows all images again.
    if (index < 0)
        folderShown.clear();
    EnableFolderCommands(index >= 0);

    const wxTreeItemId root = m_tree->AddRoot(index >= 0 ? ToWx(folderShown) : TR("Toutes les images"));
    m_tree->Unselect();
    // The root is already in place, so the tree has one even without a game, and the code that
    // asks for it can rely on that.
    if (!game)
        return;
    // A reference into the game's own lists, valid here because nothing in the loop changes them.
    // The index is used only when it is not negative.
    const std::vector<std::string>& names = index >= 0 ? game->imageFolders[index].imageNames : game->imageNames;
    for (const std::string& name : names)
        m_tree->AppendItem(root, ToWx(name));
    // Done after the items are added, since a root without children cannot be expanded. A folder's
    // view is left collapsed.
    if (index < 0)
        m_tree->Expand(root);
}

void EditorImages::EnableFolderCommands(bool enable) {
    m_addToFolderItem->Enable(enable);
    m_removeFromFolderItem->Enable(enable);
}

// Only ever raises the flag. A null record is accepted, and the panel then works without reporting
// its changes.
void EditorImages::SetImagesChanged() {
    if (reload)
        reload->images = true;
}

// The item is stored before the early return, even when it is invalid, so that the commands see
// that nothing is selected. An item with children is the root and has no picture. The preview also
// stays as it was when the name is not in the bank or has no file entry: with three names and two
// files, index 2 passes the first test and fails the second.
void EditorImages::RecordItem(const wxTreeItemId& item) {
    m_current = item;
    if (!game || !item.IsOk() || m_tree->ItemHasChildren(item))
        return;
    const int index = FindString(game->imageNames, ToModel(m_tree->GetItemText(item)));
    if (index >= 0 && static_cast<size_t>(index) < game->imageFiles.size())
        ShowPreview(game->imageFiles[index]);
}

// A file that cannot be loaded empties the preview, so the picture of another image does not stay
// on view, and the reason goes to the status line.
void EditorImages::ShowPreview(const std::string& file) {
    m_preview->Hide();
    wxImage image;
    wxString why;
    const bool loaded = LoadPictureFile(file, image, PictureFormats::Game, &why);
    m_preview->SetBitmap(loaded ? wxBitmap(image) : wxNullBitmap);
    m_preview->Show();
    Layout();   // the control sizes itself to the picture; the pane keeps its place for it
    if (!loaded)
        LogStatus(why);
}

// The root is refused because its label is a title or a folder's name, not an image. A true result
// does not promise that the name is in the bank, so callers that need an index still look it up.
bool EditorImages::HasImageItem() const {
    if (m_current.IsOk() && m_current != m_tree->GetRootItem())
        return true;
    LogStatus(TR("Aucune image sélectionnée"));
    return false;
}

// Only opens the editor. The renaming itself happens in OnBeginLabelEdit and OnEndLabelEdit, the
// same path as an edit started in the tree.
void EditorImages::StartRename() {
    if (HasImageItem())
        m_tree->EditLabel(m_current);
}

void EditorImages::OnBeginLabelEdit(wxTreeEvent& event) {
    if (event.GetItem() == m_tree->GetRootItem()) {
        event.Veto();
        return;
    }
    // The bank is searched by name when the edit ends, so the old name has to be kept until then.
    m_nameAtEditStart = ToModel(m_tree->GetItemText(event.GetItem()));
}

// A cancelled edit changes nothing. Otherwise the new name is checked first, then the bank, the
// folders and the label are brought into line.
void EditorImages::OnEndLabelEdit(wxTreeEvent& event) {
    if (event.IsEditCancelled() || !game)
        return;
    const std::string newName = ToModel(event.GetLabel());
    // Images are looked up by name, so a second one with the same name could not be reached. The
    // first test lets an unchanged name through, which would otherwise find itself: with "fond"
    // and "mur" in the bank, "fond" to "mur" is refused, "fond" to "fond" is not.
    if (newName != m_nameAtEditStart && FindString(game->imageNames, newName) >= 0) {
        wxLogWarning(wxS("%s"), TR("Impossible de renommer l'image : une autre image porte déjà ce nom."));
        // The tree must not lose its items inside its own edit event: rebuild once it is over.
        event.Veto();
        CallAfter([this] { RefreshImagesTree(); });
        return;
    }
    const int index = FindString(game->imageNames, m_nameAtEditStart);
    if (index >= 0) {
        // The index stays the same, so the image keeps its file. Folders hold their own copies of
        // the name and have to be renamed with it, or their entries would no longer lead to the
        // image.
        game->imageNames[index] = newName;
        RenameImageInFolders(game->imageFolders, m_nameAtEditStart, newName);
        SetImagesChanged();
    }
    // The tree takes the new label itself after the event; setting it here too keeps the item
    // right when the edit ends another way.
    if (event.GetItem().IsOk())
        m_tree->SetItemText(event.GetItem(), event.GetLabel());
}

// Needs no separate check for the root: its label goes through the same lookup and normally ends
// in the status message.
void EditorImages::ChangeImageFile() {
    if (!game)
        return;
    const std::string label = m_current.IsOk() ? ToModel(m_tree->GetItemText(m_current)) : std::string();
    const int index = FindString(game->imageNames, label);
    // Both lists are checked, because a name may have no file entry when the lists differ in
    // length.
    if (index < 0 || static_cast<size_t>(index) >= game->imageFiles.size()) {
        LogStatus(TR("L'image à modifier n'a pas été trouvée."));
        return;
    }
    FileDialogRequest request;
    request.message = TR("Choisissez le fichier de l'image");
    request.wildcard = TR(kImageWildcard);
    request.style = wxFD_OPEN;
    wxString path;
    if (!Dialogs().ChooseFile(this, request, path))
        return;
    LogStatus(TR("Changement du fichier de l'image..."));
    // Only the path is replaced. The name stays, so folder entries still refer to this image.
    game->imageFiles[index] = ToModel(path);
    SetImagesChanged();
    LogStatus(TR("Changement du fichier de l'image effectué"));
}

// Adds each chosen file to the bank, to the shown folder if there is one, and to the tree without
// rebuilding it. The root is expanded only when its children are exactly those just added: three
// files under an empty root give 3 and 3, while two earlier items give 5 and 3 and leave the root
// as the user had it.
void EditorImages::AddImages() {
    if (!game)
        return;
    const wxTreeItemId root = m_tree->GetRootItem();
    FileDialogRequest request;
    request.message = TR("Choisissez une ou plusieurs images à ajouter");
    request.wildcard = TR(kImageWildcard);
    request.style = wxFD_OPEN | wxFD_MULTIPLE;
    wxArrayString paths;
    if (!Dialogs().ChooseFiles(this, request, paths))
        return;
    LogStatus(TR("Ajout des images"));
    // Looked up once for the whole batch. In the all-images view it is -1 and is passed on as
    // such.
    const int folder = ShownFolderIndex();
    for (const wxString& path : paths) {
        // The name keeps the extension: for "images/mur.png" the image is called "mur.png", while
        // the file list gets the path as chosen.
        const wxString bare = wxFileName(path).GetFullName();
        LogStatus(TR("Ajout de l'image ") + bare);
        // File and name are appended in the same pass, which keeps one index for both lists.
        game->imageFiles.push_back(ToModel(path));
        game->imageNames.push_back(ToModel(bare));
        AddImageToFolder(game->imageFolders, ToModel(bare), folder);
        if (root.IsOk())
            m_tree->AppendItem(root, bare);
    }
    // A root without children cannot be opened: the first images would stay hidden under it.
    if (root.IsOk() && m_tree->GetChildrenCount(root, false) == paths.size())
        m_tree->Expand(root);
    SetImagesChanged();
    LogStatus(TR("L'image a été correctement ajoutée à la banque d'image"));
}

// Removes the image from the bank, from every folder that lists it, and from the tree.
void EditorImages::DeleteImage() {
    if (!game || !HasImageItem())
        return;
    const std::string label = ToModel(m_tree->GetItemText(m_current));
    const int index = FindString(game->imageNames, label);
    if (index >= 0) {
        // Both lists lose the same index, so the later entries stay paired: once "fond" is deleted
        // at 0, "mur" and its file both move from 1 to 0. The size test covers a name without a
        // file entry.
        game->imageNames.erase(game->imageNames.begin() + index);
        if (static_cast<size_t>(index) < game->imageFiles.size())
            game->imageFiles.erase(game->imageFiles.begin() + index);
        RemoveImageFromFolders(game->imageFolders, label, -1);
    }
    SetImagesChanged();
    // Cleared before the deletion, not after: deleting a selected item can select another one, and
    // the event then records that item in m_current. Clearing afterwards would lose it.
    const wxTreeItemId gone = m_current;
    m_current = wxTreeItemId();
    m_tree->Delete(gone);
}

void EditorImages::AddExistingImageToFolder() {
    const int folder = ShownFolderIndex();
    // The menu item is greyed without a folder, but the method is public, so the condition is
    // tested again here.
    if (!game || folder < 0)
        return;
    const wxString name = Dialogs().AskText(nullptr, TR("Entrez le nom de l'image à ajouter"),
                                            TR("Ajouter une image au dossier"), wxString());
    if (name.empty())
        return;
    AddImageToFolder(game->imageFolders, ToModel(name), folder);
    // A single item is appended in place of a rebuild, which leaves the root open or closed as it
    // was.
    m_tree->AppendItem(m_tree->GetRootItem(), name);
}

void EditorImages::RemoveImageFromFolder() {
    // With no folder shown this would take the name out of every folder.
    const int folder = ShownFolderIndex();
    // HasImageItem comes last because it writes to the status line, which should happen only when
    // a folder is shown.
    if (!game || folder < 0 || !HasImageItem())
        return;
    // The folder index limits the removal to this folder; the bank keeps the name and its file, so
    // no reload is flagged.
    RemoveImageFromFolders(game->imageFolders, ToModel(m_tree->GetItemText(m_current)), folder);
    const wxTreeItemId gone = m_current;
    m_current = wxTreeItemId();
    m_tree->Delete(gone);
}

// The chooser works directly on the game's folder list, so folders added or removed in it stay so
// even when it is closed without a choice.
void EditorImages::ChooseShownFolder() {
    if (!game)
        return;
    ChoixDossier chooser(this, &game->imageFolders);
    const int answer = chooser.ShowModal();
    if (answer == 1) {
        folderShown = chooser.chosenFolder;
        // Reached for instance when "Choisir" is pressed with no folder recorded, as the name is
        // then empty. The rebuild that follows clears folderShown and shows all images.
        if (ShownFolderIndex() < 0)
            wxLogWarning(wxS("%s"), TR("N'a pas pu localiser le dossier"));
        RefreshImagesTree();
    } else if (answer == 2) {
        folderShown.clear();
        RefreshImagesTree();
    } else {
        // The view stays; the chooser may have removed the shown folder meanwhile.
        EnableFolderCommands(ShownFolderIndex() >= 0);
    }
}

// Searches the bank first and the tree second, so that the two messages can differ: with a folder
// shown that holds only "mur", a search for "fond" finds it in the bank but not in the tree and
// ends in the last message.
void EditorImages::SearchImage() {
    if (!game)
        return;
    const wxString text = Dialogs().AskText(nullptr, TR("Entrez le nom de l'image à rechercher"),
                                            TR("Chercher une image"), wxString());
    if (text.empty())
        return;
    if (FindString(game->imageNames, ToModel(text)) < 0) {
        wxLogMessage(wxS("%s"), TR("Aucune image de ce nom trouvée !"));
        return;
    }
    if (const wxTreeItemId item = FirstRootChildLabelled(m_tree, text); item.IsOk()) {
        m_tree->EnsureVisible(item);
        // The selection event this raises leads to RecordItem, which also updates the preview.
        m_tree->SelectItem(item);
        if (m_current != item)   // it was selected already: no selection event came
            RecordItem(item);
        return;
    }
    wxLogMessage(wxS("%s"), TR("Cette image n'est pas dans le dossier affiché."));
}

// Built as every built-in test is, in a frame of its own: a bank of two images, one of them filed in
// a folder, listed whole and then as the folder shows it.
SELFTEST(EditorImages, Dialogues) {
    Game game;
    game.imageNames = {"fond", "mur"};
    game.imageFiles = {"fond.png", "mur.png"};
    Dossier folder;
    folder.name = "Décor";
    folder.imageNames = {"mur"};
    game.imageFolders.push_back(folder);
    needReload reload;
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxEmptyString);
    auto* panel = new EditorImages(frame, &game, &reload);
    wxTreeCtrl* tree = panel->GetTree();
    auto rootText = [&] { return TestText(tree->GetItemText(tree->GetRootItem()).utf8_str().data()); };
    auto children = [&] { return static_cast<unsigned>(tree->GetChildrenCount(tree->GetRootItem(), false)); };

    panel->RefreshImagesTree();
    ExpectEqual(TestText("Toutes les images"), rootText());
    ExpectEqual(2u, children());
    ExpectEqual(-1, panel->ShownFolderIndex());

    // Set directly, without the chooser; the view changes only at the next rebuild.
    panel->folderShown = "Décor";
    panel->RefreshImagesTree();
    ExpectEqual(TestText("Décor"), rootText());
    ExpectEqual(1u, children());
    ExpectEqual(0, panel->ShownFolderIndex());
    // Rebuilding the tree only reads the bank, so the flag must still be down after both views.
    ExpectEqual(false, reload.images);
    frame->Destroy();
}
