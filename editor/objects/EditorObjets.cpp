/*
 * Runs the panel that lists a scene's objects in a tree and lets the user add, rename, delete,
 * find and edit them. Tree items hold just a label, so handlers go from item to object by name
 * through FindObject, which is why two objects must not share a name. A selection change or right
 * click stores the item in m_remembered, and the context-menu commands on an existing object work
 * on that item. The scene is looked up again in each handler, and changes to its objects raise
 * reload->objects when a reload was given.
 */
#include "editor/objects/EditorObjets.h"

#include "editor/common/SceneOfPanel.h"

#include "editor/common/DialogService.h"
#include "editor/common/LogStatus.h"
#include "editor/common/PictureControls.h"
#include "editor/objects/EditorObjet.h"
#include "editor/objects/TreeSearch.h"
#include "model/Game.h"
#include "model/MemTrace.h"
#include "model/NeedReload.h"
#include "model/StringTools.h"
#include "runtime/Picking.h"
#include "textconv/TextConvert.h"

#include <wx/bmpbuttn.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include <algorithm>

namespace {

// The untranslated text. Creating the root and recognising it both pass it through TR, so the two
// labels compare equal in any language.
const char kRootLabel[] = "Tous les objets de la scène";

}  // namespace

// The window is made in two steps, with the base built empty and Create called in the body.
// Controls can be created only after Create, and the tree is filled once the handlers are bound.
EditorObjets::EditorObjets(wxWindow* parent, Game* game_, int sceneIndex_, needReload* reload_)
    : game(game_), sceneIndex(sceneIndex_), reload(reload_) {
    // Fills the command ids that BindHandlers needs further down.
    BuildContextMenu();
    memTrace.AddObj("Editeur d'objets", this);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wxS("wxID_ANY"));

    // wxTR_EDIT_LABELS is what allows renaming in place; OnStartRename depends on it for
    // EditLabel.
    m_tree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(179, 170)),
                            wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_EDIT_LABELS, wxDefaultValidator,
                            wxS("ID_TREECTRL2"));
    // Sets the tree's least width, which the size hints of the outer sizer take into account
    // below.
    WidenTreeToRoot();
    m_refreshButton = PictureButton(this, "res/refreshicon.png", "ID_BITMAPBUTTON1");
    m_searchButton = PictureButton(this, "res/searchicon.png", "ID_BITMAPBUTTON2");
    m_helpButton = PictureButton(this, "res/helpicon.png", "ID_BITMAPBUTTON3");

    auto* buttons = new wxFlexGridSizer(1, 3, 0, 0);
    buttons->AddGrowableCol(0);
    buttons->Add(m_refreshButton, wxSizerFlags().Border(wxALL, 5).Align(wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL));
    buttons->Add(m_searchButton, wxSizerFlags().Border(wxALL, 5).Center());
    buttons->Add(m_helpButton, wxSizerFlags().Border(wxALL, 5).Center());
    auto* lower = new wxFlexGridSizer(1, 0, 0);
    lower->AddGrowableCol(0);
    lower->AddGrowableRow(0);
    lower->Add(buttons, wxSizerFlags(1).Expand());
    auto* outer = new wxFlexGridSizer(1, 0, 0);
    outer->AddGrowableCol(0);
    // The tree takes the spare height; the row of buttons keeps its own.
    outer->AddGrowableRow(0);
    outer->Add(m_tree, wxSizerFlags(1).Expand().Border(wxALL, 5));
    outer->Add(lower, wxSizerFlags(1).Expand());
    SetSizer(outer);
    outer->SetSizeHints(this);   // the panel's least size shows the root whole

    // Bound before the first fill, so that OnSelectionChanging already guards the root when the
    // tree next goes idle.
    BindHandlers();
    RefreshObjectsTree();
}

// Each entry carries the address of the member that receives its id. wxID_ANY lets the library
// choose the id, which is read back from the new item, and an entry without text becomes a
// separator.
void EditorObjets::BuildContextMenu() {
    struct Entry {
        const char* text;
        const char* picture;
        int* id;
    };
    const Entry entries[] = {
        {"Modifier le nom de l'objet", "res/editnom.png", &m_renameId},
        {"Modifier les propriétés de l'objet", "res/editicon.png", &m_propertiesId},
        {nullptr, nullptr, nullptr},
        {"Ajouter un objet", "res/addicon.png", &m_addId},
        {"Supprimer l'objet", "res/deleteicon.png", &m_deleteId},
    };
    for (const Entry& entry : entries) {
        if (!entry.text) {
            m_contextMenu.AppendSeparator();
            continue;
        }
        *entry.id = AppendPictureItem(m_contextMenu, wxID_ANY, entry.text, entry.picture)->GetId();
    }
}

void EditorObjets::BindHandlers() {
    m_tree->Bind(wxEVT_TREE_SEL_CHANGING, &EditorObjets::OnSelectionChanging, this);
    // Selection and right click are both followed because a right click need not select the item
    // it hits. It is reported before the menu event, so the menu opens with the right item
    // remembered.
    m_tree->Bind(wxEVT_TREE_SEL_CHANGED, &EditorObjets::OnItemRemembered, this);
    m_tree->Bind(wxEVT_TREE_ITEM_RIGHT_CLICK, &EditorObjets::OnItemRemembered, this);
    m_tree->Bind(wxEVT_TREE_ITEM_MENU, &EditorObjets::OnItemMenu, this);
    m_tree->Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, &EditorObjets::OnBeginLabelEdit, this);
    m_tree->Bind(wxEVT_TREE_END_LABEL_EDIT, &EditorObjets::OnEndLabelEdit, this);
    m_refreshButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RefreshObjectsTree(); });
    m_searchButton->Bind(wxEVT_BUTTON, &EditorObjets::OnSearch, this);
    // The help button has no action.
    Bind(wxEVT_MENU, &EditorObjets::OnStartRename, this, m_renameId);
    // PopupMenu is called on the panel, so the menu's commands arrive here and not at the tree.
    Bind(wxEVT_MENU, &EditorObjets::OnEditProperties, this, m_propertiesId);
    Bind(wxEVT_MENU, &EditorObjets::OnAddObject, this, m_addId);
    Bind(wxEVT_MENU, &EditorObjets::OnDeleteObject, this, m_deleteId);
}

void EditorObjets::WidenTreeToRoot() {
    // Measured on the root alone; room is kept for the scroll bar that a long list brings.
    m_tree->AddRoot(TR(kRootLabel));
    wxSize least = m_tree->GetMinSize();
    // Never narrows the tree. For example, a least width of 179, a root that needs 190 and a
    // scroll bar of 17 give 207.
    least.x = std::max(least.x, m_tree->GetBestSize().x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this));
    m_tree->SetMinSize(least);
    // The root was added just for measuring; RefreshObjectsTree makes the real one.
    m_tree->DeleteAllItems();
}

EditorObjets::~EditorObjets() { memTrace.DelObj(this); }

// The result can be null, so callers test it first. It is asked for again at each use instead of
// being stored.
Scene* EditorObjets::CurrentScene() const { return SceneOfPanel(game, sceneIndex); }

// The leading :: selects the free function; without it the name would mean this member, which
// takes no arguments.
Scene* EditorObjets::SceneToEdit() { return ::SceneToEdit(game, sceneIndex); }

// IsOk tells that an id was set, not that its item still exists. Code that removes items must
// therefore unset m_remembered first, or this would read a deleted item.
wxString EditorObjets::RememberedLabel() const {
    return m_remembered.IsOk() ? m_tree->GetItemText(m_remembered) : wxString();
}

bool EditorObjets::IsRootLabel(const wxString& label) const { return label == TR(kRootLabel); }

void EditorObjets::RefreshObjectsTree() {
    wxWindowUpdateLocker batch(m_tree);   // one layout and one repaint for the whole list
    // Dropped before the items go, because the id would point to a deleted item afterwards.
    m_remembered.Unset();
    m_tree->DeleteAllItems();
    // The root is made even without a scene; OnAddObject relies on finding one to append to.
    const wxTreeItemId root = m_tree->AddRoot(TR(kRootLabel));
    if (const Scene* scene = CurrentScene())
        for (const Object& object : scene->objects)
            m_tree->AppendItem(root, ToWx(object.name));
    m_tree->Unselect();   // the tree makes a new root its current item
}

void EditorObjets::OnSelectionChanging(wxTreeEvent& event) {
    // The tree selects its root by itself at idle time while nothing is selected; a new list starts
    // with nothing selected, so only a click may select the root first.
    if (!event.GetOldItem().IsOk() && event.GetItem() == m_tree->GetRootItem() &&
        !wxGetMouseState().ButtonIsDown(wxMOUSE_BTN_ANY))
        event.Veto();
}

// The latest of the two events wins. Menu commands read this item and not the tree's selection,
// which may be another one.
void EditorObjets::OnItemRemembered(wxTreeEvent& event) { m_remembered = event.GetItem(); }

void EditorObjets::OnItemMenu(wxTreeEvent&) { PopupMenu(&m_contextMenu); }

void EditorObjets::OnBeginLabelEdit(wxTreeEvent& event) {
    const wxString label = m_tree->GetItemText(event.GetItem());
    if (IsRootLabel(label)) {
        event.Veto();   // the root keeps its label
        return;
    }
    // Kept because the object is found by its old name when the edit ends; by then the event
    // carries the new one.
    m_nameAtEditStart = ToModel(label);
}

void EditorObjets::OnEndLabelEdit(wxTreeEvent& event) {
    if (event.IsEditCancelled())
        return;
    const std::string newName = ToModel(event.GetLabel());
    Scene* scene = CurrentScene();
    if (!scene)
        return;
    // An unchanged name is let through first: the search would find the edited object itself and
    // report it as a duplicate.
    if (newName != m_nameAtEditStart && FindObject(scene->objects, newName) >= 0) {
        wxLogWarning(wxS("%s"), TR("Impossible de renommer l'objet : un autre objet porte déjà ce nom."));
        // The tree writes into the edited item after this handler: it must not be deleted here, so
        // the edit is refused and the list rebuilt once the event is over.
        event.Veto();
        CallAfter(&EditorObjets::RefreshObjectsTree);
        return;
    }
    // The model still has the old name at this point, so that is the one to look for.
    const int index = FindObject(scene->objects, m_nameAtEditStart);
    if (index < 0)
        return;
    scene->objects[index].name = newName;
    if (reload)
        reload->objects = true;
    // The tree itself gives the item the accepted label once this handler returns.
}

void EditorObjets::OnStartRename(wxCommandEvent&) {
    if (!m_remembered.IsOk() || IsRootLabel(RememberedLabel())) {
        LogStatus(TR("Aucun objet sélectionné"));
        return;
    }
    // The item is scrolled into view first because the edit box opens in its place. The renaming
    // itself is done by OnBeginLabelEdit and OnEndLabelEdit, which EditLabel sets off.
    m_tree->EnsureVisible(m_remembered);
    m_tree->EditLabel(m_remembered);
}

void EditorObjets::OnAddObject(wxCommandEvent&) {
    Scene* scene = SceneToEdit();
    if (!scene)
        return;
    Object object;
    std::string name = "Nouvel objet ";
    // Tries the bare name, then adds 1, 2 and so on until one is free. If "Nouvel objet " and
    // "Nouvel objet 1" exist, the new object becomes "Nouvel objet 2".
    for (int k = 1; FindObject(scene->objects, name) >= 0; ++k)
        name = "Nouvel objet " + ToString(k);
    object.name = name;
    // May move the objects in memory, so references and indexes are looked up again by each
    // handler and not kept.
    scene->objects.push_back(object);

    const wxTreeItemId root = m_tree->GetRootItem();
    // Appended at the end, as in the scene, so the tree keeps the scene's order without being
    // rebuilt.
    m_tree->AppendItem(root, ToWx(name));
    // A root without children cannot be opened: the first object would stay hidden under it.
    if (m_tree->GetChildrenCount(root, false) == 1)
        m_tree->Expand(root);
    if (reload)
        reload->objects = true;
    LogStatus(TR("L'objet a été correctement ajouté"));
}

void EditorObjets::OnDeleteObject(wxCommandEvent&) {
    Scene* scene = SceneToEdit();
    if (!scene)
        return;
    if (!m_remembered.IsOk() || IsRootLabel(RememberedLabel())) {
        LogStatus(TR("Aucun objet sélectionnée"));
        return;
    }
    // The label is the only link from the item to its object. When no object has that name, just
    // the tree item is removed.
    const int index = FindObject(scene->objects, ToModel(RememberedLabel()));
    if (index >= 0)
        scene->objects.erase(scene->objects.begin() + index);
    if (reload)
        reload->objects = true;
    // A copy, since m_remembered is cleared before the item is deleted.
    const wxTreeItemId item = m_remembered;
    m_remembered.Unset();   // before the tree reports a new selection, if it makes one
    m_tree->Delete(item);
}

void EditorObjets::OnEditProperties(wxCommandEvent&) {
    Scene* scene = SceneToEdit();
    if (!scene)
        return;
    // The root and the case of nothing remembered have no test of their own here: their label goes
    // through the same search, and a miss ends in the warning.
    const int index = FindObject(scene->objects, ToModel(RememberedLabel()));
    if (index < 0) {
        wxLogWarning(wxS("%s"), TR("L'objet à éditer n'a pas été trouvé."));
        return;
    }
    OpenObjectEditor(scene->objects[index]);
    // The scene editor reloads its preview whether or not the user changed anything.
    if (reload)
        reload->objects = true;
}

// The dialog keeps a pointer to an element of the scene's list, so the list must not change while
// it is open. Being modal, it keeps the user from adding or deleting through this panel meanwhile.
void EditorObjets::OpenObjectEditor(Object& object) {
    EditorObjet dialog(this, game, &object, reload);
    dialog.ShowModal();
}

void EditorObjets::OnSearch(wxCommandEvent&) {
    const Scene* scene = SceneToEdit();
    if (!scene)
        return;
    const wxString text = Dialogs().AskText(nullptr, TR("Entrez l'objet à rechercher"), TR("Chercher un objet"), wxString());
    // An empty answer ends the search without a message.
    if (text.empty())
        return;
    // The scene decides whether the object exists; the tree is then searched for its item. If the
    // list has not been refreshed since the object appeared, there is no item and nothing is
    // selected.
    if (FindObject(scene->objects, ToModel(text)) < 0) {
        wxLogMessage(wxS("%s"), TR("Aucun objet de ce nom trouvé !"));
        return;
    }
    if (const wxTreeItemId item = FirstRootChildLabelled(m_tree, text); item.IsOk()) {
        m_tree->EnsureVisible(item);
        // Selecting sends the selection events, so OnItemRemembered also makes the found object
        // the target of the menu commands.
        m_tree->SelectItem(item);
    }
}
