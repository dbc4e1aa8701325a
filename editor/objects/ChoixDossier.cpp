/*
 * Lets the user pick, add or remove a folder in a list that belongs to the caller. Selecting or
 * right-clicking a tree item goes through RecordItem, which keeps the item for the menu commands
 * and its name for the caller. AddFolder and RemoveFolder change the caller's vector at once, then
 * rebuild the tree from it, so the edits stay whichever way the dialog ends. The two buttons only
 * end it, with 2 for all images and 1 for the chosen name.
 */
#include "editor/objects/ChoixDossier.h"

#include "editor/common/DialogService.h"
#include "editor/common/FitContent.h"
#include "editor/common/PictureControls.h"
#include "model/Dossier.h"
#include "textconv/TextConvert.h"

#include <wx/button.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

#include <algorithm>

namespace {

// Fixed menu ids: windows give auto-allocated ids back when destroyed, menu items are bound by id.
enum { kIdAdd = wxID_HIGHEST + 1031, kIdRemove };

}  // namespace

ChoixDossier::ChoixDossier(wxWindow* parent, std::vector<Dossier>* folders)
    : DialogBase(parent, TR("Choisissez un dossier à afficher")), m_folders(folders) {
    auto* grid = new wxFlexGridSizer(1);
    m_tree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(157, 175)), wxTR_DEFAULT_STYLE,
                            wxDefaultValidator, wxS("ID_TREECTRL1"));
    grid->Add(m_tree, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(5)));
    auto* buttons = new wxFlexGridSizer(3);
    auto* all = new wxButton(this, wxID_ANY, TR("Toutes les images"), wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, wxS("ID_BUTTON1"));
    auto* choose = new wxButton(this, wxID_ANY, TR("Choisir"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, wxS("ID_BUTTON2"));
    buttons->Add(all, wxSizerFlags().Centre().Border(wxALL, FromDIP(5)));
    buttons->Add(choose, wxSizerFlags().Centre().Border(wxALL, FromDIP(5)));
    grid->Add(buttons, wxSizerFlags().Centre().Border(wxALL, FromDIP(5)));
    grid->AddGrowableCol(0);
    grid->SetMinSize(wxSize(TitleWidth(this), -1));   // the title is longer than the tree is wide
    SetSizer(grid);

    AppendPictureItem(m_menu, kIdAdd, "Ajouter un dossier", "res/addicon.png");
    AppendPictureItem(m_menu, kIdRemove, "Supprimer le dossier", "res/remove.png");
    FitAndCentre();

    m_tree->Bind(wxEVT_TREE_ITEM_RIGHT_CLICK, &ChoixDossier::OnItemRightClick, this);
    m_tree->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent& event) { RecordItem(event.GetItem()); });
    all->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(2); });
    choose->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(1); });
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { AddFolder(); }, kIdAdd);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { RemoveFolder(); }, kIdRemove);

    // Comes last because it uses m_tree, and so that the tree opens with the folders already in
    // it.
    RefreshFoldersTree();
}

// Works from the vector alone, so it must run after each change to it. A null list still gives the
// root, without children.
void ChoixDossier::RefreshFoldersTree() {
    m_current = wxTreeItemId();
    m_tree->DeleteAllItems();
    const wxTreeItemId root = m_tree->AddRoot(TR("Tous les dossiers"));
    if (m_folders)
        for (const Dossier& folder : *m_folders)
            m_tree->AppendItem(root, ToWx(folder.name));
    m_tree->ExpandAll();
    m_tree->Unselect();   // the generic tree selects a new root by itself, without an event
}

void ChoixDossier::RecordItem(const wxTreeItemId& item) {
    m_current = item;
    // A folder item names the folder; the root keeps the name chosen before (while it has children).
    if (!item.IsOk())
        chosenFolder.clear();
    else if (!m_tree->ItemHasChildren(item))
        chosenFolder = ToModel(m_tree->GetItemText(item));
}

// A right click need not move the selection, so the clicked item is recorded before the menu
// opens; otherwise the commands would act on the item selected earlier.
void ChoixDossier::OnItemRightClick(wxTreeEvent& event) {
    RecordItem(event.GetItem());
    PopupMenu(&m_menu);
}

void ChoixDossier::AddFolder() {
    if (!m_folders)
        return;
    const std::string name =
        ToModel(Dialogs().AskText(nullptr, TR("Nom du nouveau dossier"), TR("Ajout de dossier"), wxString()));
    if (name.empty())   // also a cancelled prompt
        return;
    // Folders are found again by name, here and in the image panel, so two of the same name could
    // not be told apart. The comparison is exact: "Décor" and "décor" count as two names.
    if (std::any_of(m_folders->begin(), m_folders->end(), [&](const Dossier& folder) { return folder.name == name; })) {
        wxLogWarning(wxS("%s"), TR("Un dossier porte déjà ce nom !"));
        return;
    }
    Dossier folder;
    folder.name = name;
    m_folders->push_back(folder);
    RefreshFoldersTree();
}

// The item carries only its label, so the folder is searched by that text. The warning at the end
// serves both failures: no current item, and a label that no folder bears, as is normally the case
// for the root.
void ChoixDossier::RemoveFolder() {
    if (!m_folders)
        return;
    if (m_current.IsOk()) {
        const std::string name = ToModel(m_tree->GetItemText(m_current));
        const auto named = [&](const Dossier& folder) { return folder.name == name; };
        if (const auto it = std::find_if(m_folders->begin(), m_folders->end(), named); it != m_folders->end()) {
            m_folders->erase(it);
            RefreshFoldersTree();
            return;
        }
    }
    wxLogWarning(wxS("%s"), TR("Impossible de trouver le dossier à supprimer."));
}
