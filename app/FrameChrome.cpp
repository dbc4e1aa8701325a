// The main frame's menus, status bar, tool bars and pane settings.

#include "app/FrameChrome.h"

#include "app/FrameIds.h"
#include "app/FrameImageList.h"
#include "editor/common/ResBitmap.h"
#include "textconv/TextConvert.h"

#include <wx/frame.h>
#include <wx/icon.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <string>

namespace {

const wxSize kMenuIcon(16, 16);
// Tool bars use pictures of 24 pixels; menus, the notebook tabs and the window icon share the 16
// pixel size.
const wxSize kToolIcon(24, 24);

// A plain menu item; the picture, when given, is read from res/.
void AddItem(wxMenu* menu, int id, const char* label, const char* help = "", const char* icon = nullptr) {
    auto* item = new wxMenuItem(menu, id, TR(label), *help ? TR(help) : wxString(), wxITEM_NORMAL);
    // The picture is set before Append, as wx expects an item to have its bitmap when it joins the
    // menu. The menu then owns the item.
    if (icon) item->SetBitmap(LoadResBitmap(std::string("res/") + icon, kMenuIcon));
    menu->Append(item);
}

// Tools added here appear once the bar is realized, which CreateMainToolBar does after the last
// one.
void AddTool(wxToolBar* bar, int id, const char* label, const char* icon) {
    bar->AddTool(id, wxString::FromUTF8(label), LoadResBitmap(std::string("res/") + icon, kToolIcon), wxNullBitmap,
                 wxITEM_NORMAL, wxString(), wxString());
}

}  // namespace

// In the labels, the text after the tab is the keyboard shortcut. recentMenu is an output: it
// receives an empty submenu that belongs to the File menu, so the caller may fill it but must not
// delete it.
wxMenuBar* CreateMainMenuBar(wxMenu*& recentMenu) {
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
    // The mnemonic is U because O is taken by the Options menu; the five top-level menus use F, E,
    // U, O and A.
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
    return menuBar;
}

wxStatusBar* CreateMainStatusBar(wxFrame* frame) {
    auto* statusBar = new wxStatusBar(frame, kIdStatusBar, wxST_SIZEGRIP, wxS("ID_STATUSBAR1"));
    // A width of -1 takes what is left beside the fixed field: a bar 850 pixels wide leaves about
    // 675 for the first field.
    const int widths[2] = {-1, 175};
    const int styles[2] = {wxSB_NORMAL, wxSB_FLAT};
    // The field count is set before the styles, which are given for that number of fields.
    statusBar->SetFieldsCount(2, widths);
    statusBar->SetStatusStyles(2, styles);
    frame->SetStatusBar(statusBar);
    return statusBar;
}

// Entries are appended to whatever the menu already holds, so a second call on the same menu would
// list them twice.
void FillSceneContextMenu(wxMenu& menu) {
    AddItem(&menu, kIdMenuEditScene, "Editer cette scène", "", "editicon.png");
    AddItem(&menu, kIdMenuSceneProperties, "Modifier les propriétés", "", "editpropicon.png");
    AddItem(&menu, kIdMenuRenameScene, "Modifier le nom", "", "editnom.png");
    menu.AppendSeparator();
    AddItem(&menu, kIdMenuAddScene, "Ajouter une scène", "", "addicon.png");
    AddItem(&menu, kIdMenuDeleteScene, "Supprimer la scène", "", "deleteicon.png");
    menu.AppendSeparator();
    AddItem(&menu, kIdMenuCopyScene, "Copier la scène", "", "copyicon.png");
    AddItem(&menu, kIdMenuCutScene, "Couper la scène", "", "cuticon.png");
    AddItem(&menu, kIdMenuPasteScene, "Coller la scène", "", "pasteicon.png");
}

wxToolBar* CreateMainToolBar(wxWindow* parent, MainToolBar which) {
    auto* bar = new wxToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_FLAT | wxTB_NODIVIDER);
    // The size is set before tools are added, so that the bar lays out its pictures at 24 pixels
    // instead of its default size.
    bar->SetToolBitmapSize(kToolIcon);
    switch (which) {
    case MainToolBar::Common:
        // These tools reuse the menu ids. wx sends the same event type for tools and menu items,
        // so a single menu handler serves both.
        AddTool(bar, kIdMenuNew, "Nouveau", "newicon24.png");
        AddTool(bar, kIdMenuOpen, "Ouvrir", "openicon24.png");
        AddTool(bar, kIdMenuSave, "Enregistrer", "saveicon24.png");
        break;
    case MainToolBar::Editors:
        AddTool(bar, kIdMenuShowImagesEditor, "Banque d'images", "imageicon24.png");
        AddTool(bar, kIdMenuShowObjectsEditor, "Objets", "objeticon24.png");
        AddTool(bar, kIdMenuShowEventsEditor, "Evènements", "eventicon24.png");
        break;
    case MainToolBar::SceneTest:
        // These are button ids, but a tool still sends a menu event. A handler bound for button
        // clicks alone does not receive it.
        AddTool(bar, kIdRefreshButton, "Rafraichir la scène", "refreshicon24.png");
        AddTool(bar, kIdPlayButton, "Tester la scène", "starticon24.png");
        AddTool(bar, kIdPauseButton, "Mettre en pause le test de la scène", "stopicon24.png");
        break;
    }
    // Realize comes after the last tool, as it lays out the tools added so far.
    bar->Realize();
    return bar;
}

// The short names identify the panes in wxAUI's saved layouts, so changing one detaches that pane
// from layouts already stored. A name not listed here gets default settings with nothing but the
// name set. The frame is needed to scale the best sizes for its display.
wxAuiPaneInfo MainPaneInfo(const wxString& name, const wxWindow* frame) {
    // The tool bars dock above the notebook only.
    const auto toolBar = [&name](const char* caption) {
        // ToolbarPane() restores the default docking permissions, so the left and right bans have
        // to follow it in the chain.
        return wxAuiPaneInfo().Name(name).Caption(TR(caption)).ToolbarPane().Top().LeftDockable(false)
            .RightDockable(false);
    };
    // The panels ask for little room of their own: give the side panes and the events sheet a
    // width and height they can be used at (the side panes show their captions and tree roots whole).
    const auto panel = [&name](const char* caption) {
        return wxAuiPaneInfo().Name(name).Caption(TR(caption)).MaximizeButton(true).MinimizeButton(false);
    };
    if (name == wxS("TC")) return toolBar("Barre d'outils commune");
    if (name == wxS("TE")) return toolBar("Barre d'outils d'accès aux éditeurs");
    if (name == wxS("TT")) return toolBar("Barre d'outils de test de la scène");
    if (name == wxS("EBI"))
        return panel("Editeur de la banque d'image").Left().BestSize(frame->FromDIP(wxSize(200, 300)));
    if (name == wxS("EO")) return panel("Editeur des objets").Right().BestSize(frame->FromDIP(wxSize(200, 300)));
    if (name == wxS("EE"))
        return panel("Editeur des évènements").Bottom().BestSize(frame->FromDIP(wxSize(600, 200)));
    // The notebook fills the space the other panes leave. It has no close button because the
    // Editors menu has no command to show it again.
    if (name == wxS("EP")) return panel("Editeur principal").Center().CloseButton(false);
    return wxAuiPaneInfo().Name(name);
}

// ALLOW_FLOATING lets panes be dragged out into their own windows. The hint flags show where a
// dragged pane would dock, as a transparent area that fades in.
int MainAuiFlags() {
    return wxAUI_MGR_ALLOW_FLOATING | wxAUI_MGR_ALLOW_ACTIVE_PANE | wxAUI_MGR_TRANSPARENT_DRAG |
           wxAUI_MGR_TRANSPARENT_HINT | wxAUI_MGR_HINT_FADE | wxAUI_MGR_NO_VENETIAN_BLINDS_FADE;
}

// Pictures are numbered in the order of the files, starting at 0, and each is loaded at the list's
// 16 by 16 size. The caller receives ownership of the list.
wxImageList* FrameImageList(std::initializer_list<const char*> files) {
    auto* list = new wxImageList(16, 16, true, 1);
    for (const char* f : files) list->Add(LoadResBitmap(std::string("res/") + f, kMenuIcon));
    return list;
}

wxSize MainFrameClientSize() { return wxSize(850, 700); }

// Creates the parts without docking them; DockMainFrame does that later. The pointers returned are
// for access: the frame and its child windows own the objects. sceneMenu is filled here but stays
// with the caller.
MainFrameChrome BuildMainFrameChrome(wxFrame& frame, wxAuiManager& aui, wxMenu& sceneMenu) {
    MainFrameChrome chrome;
    // This must precede DockMainFrame, which asks the manager for the frame.
    aui.SetManagedWindow(&frame);
    frame.SetClientSize(MainFrameClientSize());
    wxIcon icon;
    icon.CopyFromBitmap(LoadResBitmap("res/icon16.ico", kMenuIcon));
    frame.SetIcon(icon);

    // The notebook must exist before the first call of page, whose lambda reads it through the
    // captured chrome.
    chrome.notebook = new wxNotebook(&frame, kIdNotebook, wxDefaultPosition, wxSize(776, 567), 0, wxS("ID_NOTEBOOK1"));
    // The pages join the notebook before their controls exist: the scene canvas hands its native
    // window to SFML when built, and a page outside the notebook would get a new one when added.
    const auto page = [&chrome](int id, const wxPoint& where, const char* name, const char* label) {
        auto* panel = new wxPanel(chrome.notebook, id, where, wxDefaultSize, wxTAB_TRAVERSAL, wxString::FromUTF8(name));
        chrome.notebook->AddPage(panel, TR(label), false);
        return panel;
    };
    // The order of these calls fixes the page numbers 0, 1 and 2. The picture list below must keep
    // the same order: page 1, the scene page, gets sceneeditor.png.
    chrome.gamePage = page(kIdGamePage, wxDefaultPosition, "ID_PANEL1", "Editeur du jeu");
    chrome.scenePage = page(kIdScenePage, wxDefaultPosition, "ID_PANEL2", "Editeur de scènes");
    chrome.analysisPage = page(kIdAnalysisPage, wxPoint(188, 4), "ID_PANEL4", "Analyse de la scène");
    // AssignImageList hands the list to the notebook, which deletes it; SetImageList would leave
    // that to this code. It comes before SetPageImage so that the picture numbers already refer to
    // something.
    chrome.notebook->AssignImageList(FrameImageList({"jeueditor.png", "sceneeditor.png", "info.png"}));
    for (int i = 0; i < 3; ++i) chrome.notebook->SetPageImage(i, i);

    frame.SetMenuBar(CreateMainMenuBar(chrome.recentMenu));
    chrome.statusBar = CreateMainStatusBar(&frame);
    FillSceneContextMenu(sceneMenu);
    // Centred after the client size, menu bar and status bar are set, since they determine the
    // outer size of the window.
    frame.Centre(wxBOTH);
    chrome.commonToolBar = CreateMainToolBar(&frame, MainToolBar::Common);
    chrome.editorsToolBar = CreateMainToolBar(&frame, MainToolBar::Editors);
    chrome.sceneTestToolBar = CreateMainToolBar(&frame, MainToolBar::SceneTest);
    return chrome;
}

// Needs the chrome from BuildMainFrameChrome and the three panels, already created. AddPane
// records each pane with the manager, and the arrangement reaches the screen when the caller runs
// aui.Update().
void DockMainFrame(wxAuiManager& aui, const MainFrameChrome& chrome, wxWindow* imagesPanel, wxWindow* objectsPanel,
                   wxWindow* eventsPanel) {
    // The managed window is the frame itself, used for scaling the pane sizes.
    const wxWindow* frame = aui.GetManagedWindow();
    aui.AddPane(chrome.commonToolBar, MainPaneInfo(wxS("TC"), frame));
    aui.AddPane(chrome.editorsToolBar, MainPaneInfo(wxS("TE"), frame));
    aui.AddPane(chrome.sceneTestToolBar, MainPaneInfo(wxS("TT"), frame));
    aui.AddPane(imagesPanel, MainPaneInfo(wxS("EBI"), frame));
    aui.AddPane(objectsPanel, MainPaneInfo(wxS("EO"), frame));
    aui.AddPane(chrome.notebook, MainPaneInfo(wxS("EP"), frame));
    aui.AddPane(eventsPanel, MainPaneInfo(wxS("EE"), frame));
    aui.SetFlags(MainAuiFlags());
}
