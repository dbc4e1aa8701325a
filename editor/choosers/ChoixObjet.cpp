/*
 * Shows the names of a scene's objects under a single root and hands the chosen name back in
 * objectChosen. The tree reports each selection to OnTreeSelectionChanged, which only remembers
 * the item; OnChooseClick turns that item into a name and closes the dialog. RefreshObjectsTree
 * rebuilds the list from the scene and forgets the remembered item.
 */
#include "editor/choosers/ChoixObjet.h"

#include "editor/common/FitContent.h"
#include "model/Scene.h"
#include "textconv/TextConvert.h"

#include <wx/button.h>
#include <wx/gdicmn.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/treectrl.h>

#include <algorithm>

ChoixObjet::ChoixObjet(wxWindow* parent, Scene* scene_)
    : DialogBase(parent, TR("Choisir un objet"),
                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER),
      scene(scene_) {
    SetResIcon("res/objeticon.png");

    auto* column = new wxFlexGridSizer(1, 0, 0);
    column->AddGrowableCol(0);
    column->AddGrowableRow(0);
    objectsTree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(179, 170)),
                                   wxTR_DEFAULT_STYLE, wxDefaultValidator, wxS("ID_TREECTRL1"));
    column->Add(objectsTree, wxSizerFlags(1).Expand().Border(wxALL, 5));
    column->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                                 wxS("ID_STATICLINE1")),
                wxSizerFlags().Expand().Border(wxALL, 5));
    auto* buttons = new wxFlexGridSizer(2, 0, 0);
    auto* cancel = new wxButton(this, wxID_ANY, TR("Annuler"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, wxS("ID_BUTTON2"));
    auto* choose = new wxButton(this, wxID_ANY, TR("Choisir"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, wxS("ID_BUTTON1"));
    buttons->Add(cancel, wxSizerFlags().Border(wxALL, 5));
    buttons->Add(choose, wxSizerFlags().Border(wxALL, 5));
    column->Add(buttons, wxSizerFlags().Expand());
    column->SetMinSize(wxSize(TitleWidth(this), -1));
    SetSizer(column);

    // Bound before the tree is filled, so that a selection reported during the filling is not
    // missed.
    objectsTree->Bind(wxEVT_TREE_SEL_CHANGED, &ChoixObjet::OnTreeSelectionChanged, this);
    cancel->Bind(wxEVT_BUTTON, &ChoixObjet::OnCancelClick, this);
    choose->Bind(wxEVT_BUTTON, &ChoixObjet::OnChooseClick, this);

    RefreshObjectsTree();
    // Has to follow the filling, whose items it measures, and precede the fitting, which uses the
    // new least width.
    WidenTreeToItems();
    FitAndCentre();
}

void ChoixObjet::WidenTreeToItems() {
    // Only wider: a long list scrolls within its base height instead of making a tall dialog.
    wxSize least = objectsTree->GetMinSize();
    // The best size may be cached from before the items were added; dropping it forces a new
    // measure.
    objectsTree->InvalidateBestSize();
    const wxSize best = objectsTree->GetBestSize();
    int width = best.x;
    // Items taller than the tree bring a vertical scroll bar, which would otherwise cover the end
    // of the longest name.
    if (best.y > least.y)
        width += wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    // With a least width of 179 and a screen 1920 wide, items needing 317 give 317, items needing
    // 100 keep 179, and items needing 1500 stop at 1280, two thirds of the screen.
    least.x = std::max(least.x, std::min(width, wxGetClientDisplayRect().width * 2 / 3));
    objectsTree->SetMinSize(least);
}

void ChoixObjet::RefreshObjectsTree() {
    objectsTree->DeleteAllItems();
    selectedItem.Unset();   // the items it named are gone
    const wxTreeItemId root = objectsTree->AddRoot(TR("Tous les objets de la scène"));
    // A null scene leaves the root alone, and "Choisir" then has nothing to accept.
    if (scene)
        for (const Object& object : scene->objects)
            objectsTree->AppendItem(root, ToWx(object.name));
    objectsTree->ExpandAll();
}

void ChoixObjet::OnTreeSelectionChanged(wxTreeEvent& event) { selectedItem = event.GetItem(); }

// Without an object selected the click does nothing: the dialog stays open and objectChosen keeps
// its value.
void ChoixObjet::OnChooseClick(wxCommandEvent&) {
    // The root is told apart by identity: an object may bear the root's label.
    if (!selectedItem.IsOk() || selectedItem == objectsTree->GetRootItem())
        return;
    // The item's text is the object's name converted for display, so it is converted back here.
    // The result is a name only: two objects of the same name give the same answer.
    objectChosen = ToModel(objectsTree->GetItemText(selectedItem));
    Finish(1);
}

void ChoixObjet::OnCancelClick(wxCommandEvent&) { Finish(0); }
