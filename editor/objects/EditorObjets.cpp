#include "editor/objects/EditorObjets.h"

#include "editor/common/TextConvert.h"
#include "model/Game.h"
#include "model/MemTrace.h"

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>
#include <wx/wupdlock.h>

#include <algorithm>

namespace {

const char kRootLabel[] = "Tous les objets de la scène";

}  // namespace

EditorObjets::EditorObjets(wxWindow* parent, Game* game_, int sceneIndex_, needReload* reload_)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wxS("EditorObjets")),
      game(game_), sceneIndex(sceneIndex_), reload(reload_) {
    m_tree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(179, 170)),
                            wxTR_DEFAULT_STYLE, wxDefaultValidator, wxS("ID_TREECTRL1"));
    WidenTreeToRoot();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_tree, wxSizerFlags(1).Expand());
    SetSizer(sizer);
    sizer->SetSizeHints(this);   // the panel's least size shows the root whole
    memTrace.AddObj("Editeur d'objets", this);
    RefreshObjectsTree();
}

void EditorObjets::WidenTreeToRoot() {
    // Measured on the root alone; room is kept for the scroll bar that a long list brings.
    m_tree->AddRoot(TR(kRootLabel));
    wxSize least = m_tree->GetMinSize();
    least.x = std::max(least.x, m_tree->GetBestSize().x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this));
    m_tree->SetMinSize(least);
    m_tree->DeleteAllItems();
}

EditorObjets::~EditorObjets() { memTrace.DelObj(this); }

void EditorObjets::RefreshObjectsTree() {
    wxWindowUpdateLocker batch(m_tree);   // one layout and one repaint for the whole list
    m_tree->DeleteAllItems();
    const wxTreeItemId root = m_tree->AddRoot(TR(kRootLabel));
    if (game && sceneIndex >= 0 && static_cast<size_t>(sceneIndex) < game->scenes.size())
        for (const Object& object : game->scenes[sceneIndex].objects)
            m_tree->AppendItem(root, ToWx(object.name));
    m_tree->Expand(root);
    m_tree->SelectItem(root);   // as the tree itself would at idle time, without a second repaint
}
