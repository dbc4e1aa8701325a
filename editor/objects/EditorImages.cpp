#include "editor/objects/EditorImages.h"

#include "editor/common/TextConvert.h"
#include "model/Game.h"
#include "model/MemTrace.h"

#include <wx/sizer.h>
#include <wx/treectrl.h>
#include <wx/wupdlock.h>

EditorImages::EditorImages(wxWindow* parent, Game* game_, needReload* reload_)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wxS("EditorImages")),
      game(game_), reload(reload_) {
    m_tree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxTR_DEFAULT_STYLE, wxDefaultValidator, wxS("ID_TREECTRL1"));
    {
        // Laid out and its root chosen now rather than at the tree's first idle time, which would
        // paint the panel a second time as the frame opens.
        wxWindowUpdateLocker batch(m_tree);
        m_tree->SelectItem(m_tree->AddRoot(TR("Toutes les images")));
    }
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_tree, wxSizerFlags(1).Expand());
    SetSizer(sizer);
    memTrace.AddObj("Editeur des images", this);
}

EditorImages::~EditorImages() { memTrace.DelObj(this); }

void EditorImages::RefreshImagesTree() {
    wxWindowUpdateLocker batch(m_tree);   // one layout and one repaint for the whole list
    m_tree->DeleteAllItems();
    const Dossier* folder = nullptr;
    if (game && !folderShown.empty())
        for (const Dossier& candidate : game->imageFolders)
            if (candidate.name == folderShown) {
                folder = &candidate;
                break;
            }
    // A folder that no longer exists (new or opened game) shows all images again.
    if (!folder)
        folderShown.clear();

    const wxTreeItemId root = m_tree->AddRoot(folder ? ToWx(folder->name) : TR("Toutes les images"));
    if (game) {
        const std::vector<std::string>& names = folder ? folder->imageNames : game->imageNames;
        for (const std::string& name : names)
            m_tree->AppendItem(root, ToWx(name));
    }
    m_tree->Expand(root);
    m_tree->SelectItem(root);   // as the tree itself would at idle time, without a second repaint
}
