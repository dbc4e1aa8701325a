// The main frame's menus, status bar, tool bars, image lists, docked panes, event bindings and the
// settings it reads when built.

#include "app/Orvella_EditorFrame.h"

#include "app/FrameIds.h"
#include "app/FrameImageList.h"
#include "editor/common/ResBitmap.h"
#include "editor/common/TextConvert.h"
#include "editor/events/EditorEvents.h"
#include "editor/objects/EditorImages.h"
#include "editor/objects/EditorObjets.h"

#include <wx/aui/dockart.h>
#include <wx/config.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

namespace {

const wxSize kMenuIcon(16, 16);
const wxSize kToolIcon(24, 24);

// A plain menu item; the picture, when given, is read from res/.
void AddItem(wxMenu* menu, int id, const char* label, const char* help = "", const char* icon = nullptr) {
    auto* item = new wxMenuItem(menu, id, TR(label), *help ? TR(help) : wxString(), wxITEM_NORMAL);
    if (icon) item->SetBitmap(LoadResBitmap(std::string("res/") + icon, kMenuIcon));
    menu->Append(item);
}

void AddTool(wxToolBar* bar, int id, const char* label, const char* icon) {
    bar->AddTool(id, wxString::FromUTF8(label), LoadResBitmap(std::string("res/") + icon, kToolIcon), wxNullBitmap,
                 wxITEM_NORMAL, wxString(), wxString());
}

}  // namespace

wxImageList* FrameImageList(std::initializer_list<const char*> files) {
    auto* list = new wxImageList(16, 16, true, 1);
    for (const char* f : files) list->Add(LoadResBitmap(std::string("res/") + f, kMenuIcon));
    return list;
}

void Orvella_EditorFrame::BuildMenus() {
    auto* menuBar = new wxMenuBar();

    auto* file = new wxMenu();
    AddItem(file, kIdMenuNew, "Nouveau\tCtrl-N", "Créer un nouveau jeu vierge", "newicon.png");
    file->AppendSeparator();
    AddItem(file, kIdMenuOpen, "Ouvrir\tCtrl-O", "Ouvrir un jeu créé avec Orvella", "openicon.png");
    recentMenu = new wxMenu();
    file->Append(kIdMenuRecent, wxString::FromUTF8("Récemment ouvert"), recentMenu, wxString());
    file->AppendSeparator();
    AddItem(file, kIdMenuSave, "Enregistrer\tCtrl-S", "Enregistrer le jeu", "saveicon.png");
    // wx reads accelerator modifiers in English: "Maj" would be lost and the item would take Ctrl+S.
    AddItem(file, kIdMenuSaveAs, "Enregistrer sous...\tCtrl-Shift-S", "Enregistrer le jeu sous un nouveau fichier",
            "saveasicon.png");
    AddItem(file, kIdMenuPortable, "Enregistrer le jeu en version portable");
    file->AppendSeparator();
    AddItem(file, kIdMenuCompile, "Compiler en un jeu exécutable", "", "compil.png");
    file->AppendSeparator();
    AddItem(file, kIdMenuQuit, "Quitter\tAlt-F4", "Quitter Orvella", "quiticon.png");
    menuBar->Append(file, TR("&Fichier"));

    auto* editors = new wxMenu();
    AddItem(editors, kIdMenuShowImagesEditor, "Editeur de la banque d'image", "Ouvrir l'éditeur de la banque d'image",
            "imageicon.png");
    AddItem(editors, kIdMenuShowObjectsEditor, "Editeur des objets de la scène",
            "Ouvrir l'éditeur des objets de la scène", "objeticon.png");
    AddItem(editors, kIdMenuShowEventsEditor, "Editeur des évènements de la scène",
            "Ouvrir l'éditeur des évènements de la scène", "eventicon.png");
    editors->AppendSeparator();
    AddItem(editors, kIdMenuShowCommonToolBar, "Barre d'outils commune", "", "toolbaricon.png");
    AddItem(editors, kIdMenuShowEditorsToolBar, "Barre d'outils des éditeurs", "", "toolbaricon.png");
    AddItem(editors, kIdMenuShowSceneTestToolBar, "Barre d'outils : Editeur de scène", "", "toolbaricon.png");
    menuBar->Append(editors, TR("&Editeurs"));

    auto* tools = new wxMenu();
    AddItem(tools, kIdMenuConvertTQX, "Convertir un jeu TQX 3.1.60");
    menuBar->Append(tools, TR("O&utils"));

    auto* options = new wxMenu();
    AddItem(options, kIdMenuPreferences, "Préférences", "", "preficon.png");
    options->AppendSeparator();
    AddItem(options, kIdMenuSaveWorkspace, "Sauver l'espace de travail", "", "saveWSicon.png");
    auto* presets = new wxMenu();
    AddItem(presets, kIdMenuWorkspaceDefault, "Défaut");
    AddItem(presets, kIdMenuWorkspaceDetached, "Detaché");
    AddItem(presets, kIdMenuWorkspaceSimple, "Simple");
    options->Append(kIdMenuWorkspacePresets, TR("Espace de travail pré-réglé"), presets, wxString());
    menuBar->Append(options, TR("&Options"));

    auto* help = new wxMenu();
    AddItem(help, kIdMenuHelp, "Aide\tF1", "Afficher l'aide de Orvella", "helpicon.png");
    help->AppendSeparator();
    AddItem(help, kIdMenuAbout, "A propos...", "Informations sur Orvella");
    menuBar->Append(help, TR("&Aide"));
    SetMenuBar(menuBar);

    statusBar = new wxStatusBar(this, kIdStatusBar, wxST_SIZEGRIP, wxS("ID_STATUSBAR1"));
    const int widths[2] = {-1, 175};
    const int styles[2] = {wxSB_NORMAL, wxSB_FLAT};
    statusBar->SetFieldsCount(2, widths);
    statusBar->SetStatusStyles(2, styles);
    SetStatusBar(statusBar);

    AddItem(&sceneContextMenu, kIdMenuEditScene, "Editer cette scène", "", "editicon.png");
    AddItem(&sceneContextMenu, kIdMenuSceneProperties, "Modifier les propriétés", "", "editpropicon.png");
    AddItem(&sceneContextMenu, kIdMenuRenameScene, "Modifier le nom", "", "editnom.png");
    sceneContextMenu.AppendSeparator();
    AddItem(&sceneContextMenu, kIdMenuAddScene, "Ajouter une scène", "", "addicon.png");
    AddItem(&sceneContextMenu, kIdMenuDeleteScene, "Supprimer la scène", "", "deleteicon.png");
    sceneContextMenu.AppendSeparator();
    AddItem(&sceneContextMenu, kIdMenuCopyScene, "Copier la scène", "", "copyicon.png");
    AddItem(&sceneContextMenu, kIdMenuCutScene, "Couper la scène", "", "cuticon.png");
    AddItem(&sceneContextMenu, kIdMenuPasteScene, "Coller la scène", "", "pasteicon.png");
}

void Orvella_EditorFrame::BindHandlers() {
    using F = Orvella_EditorFrame;
    Bind(wxEVT_BUTTON, &F::OnGamePropertiesClicked, this, kIdGamePropertiesButton);
    Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, &F::OnSceneTreeBeginLabelEdit, this, kIdSceneTree);
    Bind(wxEVT_TREE_END_LABEL_EDIT, &F::OnSceneTreeEndLabelEdit, this, kIdSceneTree);
    Bind(wxEVT_TREE_ITEM_ACTIVATED, &F::OnSceneTreeItemChosen, this, kIdSceneTree);
    Bind(wxEVT_TREE_ITEM_RIGHT_CLICK, &F::OnSceneTreeItemChosen, this, kIdSceneTree);
    Bind(wxEVT_TREE_SEL_CHANGED, &F::OnSceneTreeItemChosen, this, kIdSceneTree);
    Bind(wxEVT_TREE_ITEM_MENU, &F::OnSceneTreeItemMenu, this, kIdSceneTree);
    Bind(wxEVT_BUTTON, &F::OnEditSceneSelected, this, kIdEditSceneButton);
    Bind(wxEVT_BUTTON, &F::OnScenePropertiesSelected, this, kIdScenePropertiesButton);
    Bind(wxEVT_BUTTON, &F::OnEditModeClicked, this, kIdEditModeButton);
    Bind(wxEVT_BUTTON, &F::OnPreviewModeClicked, this, kIdPreviewModeButton);
    Bind(wxEVT_BUTTON, &F::OnRefreshClicked, this, kIdRefreshButton);
    Bind(wxEVT_BUTTON, &F::OnPlayClicked, this, kIdPlayButton);
    Bind(wxEVT_BUTTON, &F::OnPauseClicked, this, kIdPauseButton);
    Bind(wxEVT_BUTTON, &F::OnChooseObjectClicked, this, kIdChooseObjectButton);
    Bind(wxEVT_BUTTON, &F::OnViewLeftFastClicked, this, kIdViewLeftFastButton);
    Bind(wxEVT_BUTTON, &F::OnViewLeftClicked, this, kIdViewLeftButton);
    Bind(wxEVT_BUTTON, &F::OnViewHomeXClicked, this, kIdViewResetXButton);
    Bind(wxEVT_BUTTON, &F::OnViewRightClicked, this, kIdViewRightButton);
    Bind(wxEVT_BUTTON, &F::OnViewRightFastClicked, this, kIdViewRightFastButton);
    Bind(wxEVT_BUTTON, &F::OnViewUpFastClicked, this, kIdViewUpFastButton);
    Bind(wxEVT_BUTTON, &F::OnViewUpClicked, this, kIdViewUpButton);
    Bind(wxEVT_BUTTON, &F::OnViewHomeYClicked, this, kIdViewResetYButton);
    Bind(wxEVT_BUTTON, &F::OnViewDownClicked, this, kIdViewDownButton);
    Bind(wxEVT_BUTTON, &F::OnViewDownFastClicked, this, kIdViewDownFastButton);
    Bind(wxEVT_BUTTON, &F::OnZoomClicked, this, kIdZoomButton);
    Bind(wxEVT_BUTTON, &F::OnRefreshErrorListClicked, this, kIdErrorRefreshButton);

    Bind(wxEVT_MENU, &F::OnNewSelected, this, kIdMenuNew);
    Bind(wxEVT_MENU, &F::OnOpenSelected, this, kIdMenuOpen);
    Bind(wxEVT_MENU, &F::OnSaveSelected, this, kIdMenuSave);
    Bind(wxEVT_MENU, &F::OnSaveAsSelected, this, kIdMenuSaveAs);
    Bind(wxEVT_MENU, &F::OnPortableSelected, this, kIdMenuPortable);
    Bind(wxEVT_MENU, &F::OnCompileSelected, this, kIdMenuCompile);
    Bind(wxEVT_MENU, &F::OnQuitSelected, this, kIdMenuQuit);
    Bind(wxEVT_MENU, &F::OnShowImagesEditorSelected, this, kIdMenuShowImagesEditor);
    Bind(wxEVT_MENU, &F::OnShowObjectsEditorSelected, this, kIdMenuShowObjectsEditor);
    Bind(wxEVT_MENU, &F::OnShowEventsEditorSelected, this, kIdMenuShowEventsEditor);
    Bind(wxEVT_MENU, &F::OnShowCommonToolBarSelected, this, kIdMenuShowCommonToolBar);
    Bind(wxEVT_MENU, &F::OnShowEditorsToolBarSelected, this, kIdMenuShowEditorsToolBar);
    Bind(wxEVT_MENU, &F::OnShowSceneTestToolBarSelected, this, kIdMenuShowSceneTestToolBar);
    Bind(wxEVT_MENU, &F::OnConvertTQXSelected, this, kIdMenuConvertTQX);
    Bind(wxEVT_MENU, &F::OnPreferencesSelected, this, kIdMenuPreferences);
    Bind(wxEVT_MENU, &F::OnSaveWorkspaceSelected, this, kIdMenuSaveWorkspace);
    Bind(wxEVT_MENU, &F::OnHelpSelected, this, kIdMenuHelp);
    Bind(wxEVT_MENU, &F::OnAboutSelected, this, kIdMenuAbout);
    Bind(wxEVT_MENU, &F::OnEditSceneSelected, this, kIdMenuEditScene);
    Bind(wxEVT_MENU, &F::OnScenePropertiesSelected, this, kIdMenuSceneProperties);
    Bind(wxEVT_MENU, &F::OnRenameSceneSelected, this, kIdMenuRenameScene);
    Bind(wxEVT_MENU, &F::OnAddSceneSelected, this, kIdMenuAddScene);
    Bind(wxEVT_MENU, &F::OnDeleteSceneSelected, this, kIdMenuDeleteScene);
    Bind(wxEVT_MENU, &F::OnCopySceneSelected, this, kIdMenuCopyScene);
    Bind(wxEVT_MENU, &F::OnCutSceneSelected, this, kIdMenuCutScene);
    Bind(wxEVT_MENU, &F::OnPasteSceneSelected, this, kIdMenuPasteScene);

    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &F::OnNotebookPageChanged, this, kIdNotebook);
    Bind(wxEVT_CLOSE_WINDOW, &F::OnClose, this);
    Bind(wxEVT_MENU, &F::OnRecentFileSelected, this, RecentList::kFirstId,
         RecentList::kFirstId + RecentList::kMaxEntries - 1);
}

void Orvella_EditorFrame::BuildImageLists() {
    notebookImages = FrameImageList({"jeueditor.png", "sceneeditor.png", "info.png"});
    notebook->AssignImageList(notebookImages);
    for (int i = 0; i < 3; ++i) notebook->SetPageImage(i, i);
    sceneTreeImages = FrameImageList({"jeueditor.png", "sceneeditor.png"});
    sceneTree->AssignImageList(sceneTreeImages);
}

void Orvella_EditorFrame::CreateToolBars() {
    commonToolBar->SetToolBitmapSize(kToolIcon);
    AddTool(commonToolBar, kIdMenuNew, "Nouveau", "newicon24.png");
    AddTool(commonToolBar, kIdMenuOpen, "Ouvrir", "openicon24.png");
    AddTool(commonToolBar, kIdMenuSave, "Enregistrer", "saveicon24.png");
    commonToolBar->Realize();

    editorsToolBar->SetToolBitmapSize(kToolIcon);
    AddTool(editorsToolBar, kIdMenuShowImagesEditor, "Banque d'images", "imageicon24.png");
    AddTool(editorsToolBar, kIdMenuShowObjectsEditor, "Objets", "objeticon24.png");
    AddTool(editorsToolBar, kIdMenuShowEventsEditor, "Evènements", "eventicon24.png");
    editorsToolBar->Realize();

    sceneTestToolBar->SetToolBitmapSize(kToolIcon);
    // These tools carry the scene page buttons' ids: they work whether the buttons show or not.
    Bind(wxEVT_TOOL, &Orvella_EditorFrame::OnRefreshClicked, this, kIdRefreshButton);
    Bind(wxEVT_TOOL, &Orvella_EditorFrame::OnPlayClicked, this, kIdPlayButton);
    Bind(wxEVT_TOOL, &Orvella_EditorFrame::OnPauseClicked, this, kIdPauseButton);
    AddTool(sceneTestToolBar, kIdRefreshButton, "Rafraichir la scène", "refreshicon24.png");
    AddTool(sceneTestToolBar, kIdPlayButton, "Tester la scène", "starticon24.png");
    AddTool(sceneTestToolBar, kIdPauseButton, "Mettre en pause le test de la scène", "stopicon24.png");
    sceneTestToolBar->Realize();
    auiManager.Update();
}

void Orvella_EditorFrame::AddPanes() {
    auiManager.AddPane(commonToolBar, wxAuiPaneInfo().Name(wxS("TC")).Caption(TR("Barre d'outils commune"))
                                          .ToolbarPane().Top().LeftDockable(false).RightDockable(false));
    auiManager.AddPane(editorsToolBar, wxAuiPaneInfo().Name(wxS("TE")).Caption(TR("Barre d'outils d'accès aux éditeurs"))
                                           .ToolbarPane().Top().LeftDockable(false).RightDockable(false));
    auiManager.AddPane(sceneTestToolBar, wxAuiPaneInfo().Name(wxS("TT")).Caption(TR("Barre d'outils de test de la scène"))
                                             .ToolbarPane().Top().LeftDockable(false).RightDockable(false));

    // The panels start on the default game; LoadGameIntoEditors hands them the real one.
    imagesEditor = new EditorImages(this, &game, &reloadFlags);
    objectsEditor = new EditorObjets(this, &game, 0, &reloadFlags);
    eventsEditor = new EditorEvents(this, &game, 0, &reloadFlags);

    // The panels ask for little room of their own: give the side panes and the events sheet a
    // width and height they can be used at.
    auiManager.AddPane(imagesEditor, wxAuiPaneInfo().Name(wxS("EBI")).Caption(TR("Editeur de la banque d'image"))
                                         .Left().BestSize(FromDIP(wxSize(120, 300)))
                                         .MaximizeButton(true).MinimizeButton(false));
    auiManager.AddPane(objectsEditor, wxAuiPaneInfo().Name(wxS("EO")).Caption(TR("Editeur des objets"))
                                          .Right().BestSize(FromDIP(wxSize(120, 300)))
                                          .MaximizeButton(true).MinimizeButton(false));
    auiManager.AddPane(notebook, wxAuiPaneInfo().Name(wxS("EP")).Caption(TR("Editeur principal"))
                                     .Center().CloseButton(false).MaximizeButton(true).MinimizeButton(false));
    auiManager.AddPane(eventsEditor, wxAuiPaneInfo().Name(wxS("EE")).Caption(TR("Editeur des évènements"))
                                         .Bottom().BestSize(FromDIP(wxSize(600, 200)))
                                         .MaximizeButton(true).MinimizeButton(false));
}

void Orvella_EditorFrame::RestoreSettings() {
    wxConfigBase* config = wxConfigBase::Get();
    wxString perspective;
    config->Read(wxS("/Workspace/Actuel"), &perspective);
    if (!perspective.empty()) auiManager.LoadPerspective(perspective, true);

    if (config->Exists(wxS("/Couleurs"))) ApplyCaptionColours();

    for (int i = 0; i < RecentList::kMaxEntries; ++i) {
        wxString path;
        config->Read(wxString::Format(wxS("/Recent/%d"), i), &path);
        recentFiles.AppendEntry(path);
    }
    auiManager.SetFlags(wxAUI_MGR_ALLOW_FLOATING | wxAUI_MGR_ALLOW_ACTIVE_PANE | wxAUI_MGR_TRANSPARENT_DRAG |
                        wxAUI_MGR_TRANSPARENT_HINT | wxAUI_MGR_HINT_FADE | wxAUI_MGR_NO_VENETIAN_BLINDS_FADE);
    auiManager.Update();
}

void Orvella_EditorFrame::ApplyCaptionColours() {
    wxConfigBase* config = wxConfigBase::Get();
    auto* art = new wxAuiDefaultDockArt();
    // A missing component keeps the value read before it (120 before the first).
    long r = 120, g = 120, b = 120;
    const struct {
        const char* key;
        int setting;
    } kColours[] = {
        {"A1", wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR},
        {"A2", wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR},
        {"I1", wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR},
        {"I2", wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR},
    };
    for (const auto& c : kColours) {
        const wxString base = wxS("/Couleurs/") + wxString::FromAscii(c.key);
        config->Read(base + wxS("R"), &r);
        config->Read(base + wxS("V"), &g);
        config->Read(base + wxS("B"), &b);
        art->SetColour(c.setting, wxColour(static_cast<unsigned char>(r & 0xFF), static_cast<unsigned char>(g & 0xFF),
                                           static_cast<unsigned char>(b & 0xFF)));
    }
    auiManager.SetArtProvider(art);
}
