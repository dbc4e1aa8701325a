// The main frame's construction and its three notebook pages.

#include "app/Orvella_EditorFrame.h"

#include "app/FrameChrome.h"
#include "app/FrameIds.h"
#include "app/FrameImageList.h"
#include "app/GameFingerprint.h"
#include "app/NaturalSizeText.h"
#include "app/SceneTreeItems.h"
#include "editor/common/ResBitmap.h"
#include "editor/scene/EditorScene.h"
#include "textconv/TextConvert.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/icon.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>
#include <wx/wupdlock.h>

#include <algorithm>
#include <utility>

namespace {

// Takes the label untranslated and applies TR to it. The pointer returned is not owned by the
// caller: the parent window deletes its children.
wxStaticText* Text(wxWindow* parent, int id, const char* label, const char* name, long style = 0) {
    return new NaturalSizeText(parent, id, TR(label), style, wxString::FromUTF8(name));
}

// Without a tool tip text the button gets none. As with Text, the parent window owns the result.
wxBitmapButton* BitmapButton(wxWindow* parent, int id, const char* image, const char* name,
                             const char* toolTip = nullptr) {
    auto* button = new wxBitmapButton(parent, id, LoadResBitmap(image), wxDefaultPosition, wxDefaultSize,
                                      wxBU_AUTODRAW, wxDefaultValidator, wxString::FromUTF8(name));
    if (toolTip) button->SetToolTip(TR(toolTip));
    return button;
}

// A flex grid of `cols` columns with no gaps; rows grow as items are added.
wxFlexGridSizer* Grid(int cols) { return new wxFlexGridSizer(0, cols, 0, 0); }

// Shared flags for a centred item with 5 pixels around it. The proportion of 1 matters in a box
// sizer; in a flex grid the growable rows and columns decide who gets the spare room.
const wxSizerFlags kCell = wxSizerFlags(1).Border(wxALL, 5).Center();

// BuildGamePage and ShowNoSceneHint must use this same text: the second compares it with the label
// on screen to decide whether anything has to change.
const char* const kNoSceneHint = "Le jeu ne contient aucune scène,\nil vous faut en ajouter une. Faites un\nclic droit sur "
                                 "\"Toutes les scènes\" et\nchoisissez \"Ajouter une scène\".";

}  // namespace

// The order of the steps matters. The chrome supplies the pages, BuildGamePage creates the tree
// that BuildImageLists and RefreshSceneTree use, and AddPanes creates the panels that
// RestoreSettings arranges. The start game is moved in only after the panels exist, and its
// fingerprint is taken right after that.
Orvella_EditorFrame::Orvella_EditorFrame(wxWindow* parent, Game startGame) {
    Create(parent, wxID_ANY, TR("Orvella - Nouveau jeu"), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_FRAME_STYLE, wxS("wxID_ANY"));
    // The chrome is the start-up benchmark's reference frame's too: both are built by this call.
    const MainFrameChrome chrome = BuildMainFrameChrome(*this, auiManager, sceneContextMenu);
    // The frame keeps plain pointers to the parts it uses later; the windows among them belong to
    // their parent windows, not to these members.
    notebook = chrome.notebook;
    notebookImages = notebook->GetImageList();
    gamePage = chrome.gamePage;
    scenePage = chrome.scenePage;
    analysisPage = chrome.analysisPage;
    recentMenu = chrome.recentMenu;
    statusBar = chrome.statusBar;
    commonToolBar = chrome.commonToolBar;
    editorsToolBar = chrome.editorsToolBar;
    sceneTestToolBar = chrome.sceneTestToolBar;
    BuildGamePage();   // the scene and analysis pages are filled when first needed

    BindHandlers();
    // The same limit bounds the id range in BindHandlers and the configuration loops, so each
    // entry of the list has an id and a key. It is set before RestoreSettings fills the list.
    recentFiles.SetMaxEntries(RecentList::kMaxEntries);
    recentFiles.AttachMenu(recentMenu);
    BuildImageLists();
    AddPanes(chrome);

    // Moved into the member whose address the panels already hold. They show nothing of it until
    // they are refreshed, which the end of this constructor does for a game with content.
    game = std::move(startGame);
    fileName.clear();
    // The start game counts as unchanged, so closing or opening another game straight away asks
    // nothing, even when it is an example without a file.
    MarkSaved();
    RefreshSceneTree();
    // The tree would choose its root at its first idle time and repaint the page: choose it now.
    sceneTree->SelectItem(sceneTree->GetRootItem());
    RestoreSettings();
    // Comes after RestoreSettings, whose Update has given the notebook its real size; the missing
    // room is measured from that size.
    GrowToShowMainPage();
    // A start game with content is an example opened from the first-start guide: it shows as a
    // game opened from the file menu would, its file name aside (it has none, so saving asks for
    // one). The panes are laid out first: the events sheet's columns take the panel's width. The
    // canvas, when it is built, loads its pictures and current scene itself.
    if (!game.scenes.empty() || !game.imageFiles.empty()) {
        // The frame may just have grown, so the panes are laid out again before the editors
        // measure themselves.
        auiManager.Update();
        RefreshEditors(false);
    }
}

// The dock manager must let go of the frame before the frame is destroyed, as it hooks into the
// frame's event handling.
Orvella_EditorFrame::~Orvella_EditorFrame() { auiManager.UnInit(); }

// Call this only once `game` holds what the file holds, or what is to count as the starting state:
// the fingerprint is taken from the game as it is at this moment.
void Orvella_EditorFrame::MarkSaved() { m_savedFingerprint = GameFingerprint(game); }

// Changes are found by comparison, so no editing command has to set a flag. The fingerprint is
// computed anew at each call, which suits a question asked on closing better than one asked on
// every repaint.
bool Orvella_EditorFrame::HasUnsavedChanges() const { return GameFingerprint(game) != m_savedFingerprint; }

// Fills the page with two boxes in one column: the game's main parameters above, the scene tree
// with its hints and buttons below. It must run before anything touches the tree or the labels,
// which are null or unset until then.
void Orvella_EditorFrame::BuildGamePage() {
    wxPanel* page = gamePage;

    auto* top = Grid(1);
    top->AddGrowableCol(0);
    // Row 1, the scenes box, takes the spare height; the parameters above keep their natural
    // height.
    top->AddGrowableRow(1);

    // The box is created before the controls it surrounds. They are children of the page and so
    // its siblings, and the order of creation keeps them stacked above it.
    auto* mainBox = new wxStaticBoxSizer(wxHORIZONTAL, page, TR("Paramètres principaux du jeu"));
    auto* mainGrid = Grid(1);
    auto* nameAuthor = new wxBoxSizer(wxHORIZONTAL);
    auto* nameGrid = Grid(2);
    nameGrid->AddGrowableCol(1);
    gameNameCaption = Text(page, kIdGameNameCaption, "Nom :", "ID_STATICTEXT1");
    nameGrid->Add(gameNameCaption, wxSizerFlags(1).Border(wxALL, 5).CenterVertical());
    // This text and the author's below are placeholders until RefreshGameLabels puts in the values
    // from the game.
    gameNameText = Text(page, kIdGameNameText, "Sans Nom", "ID_STATICTEXT16");
    nameGrid->Add(gameNameText, wxSizerFlags(1).Border(wxALL, 5).CenterVertical());
    nameAuthor->Add(nameGrid, wxSizerFlags(1).Border(wxALL, 0));
    auto* authorGrid = Grid(3);
    authorGrid->AddGrowableCol(1);
    gameAuthorCaption = Text(page, kIdGameAuthorCaption, "Auteur :", "ID_STATICTEXT2");
    authorGrid->Add(gameAuthorCaption, kCell);
    gameAuthorText = new NaturalSizeText(page, kIdGameAuthorText, wxString(), 0, wxS("ID_STATICTEXT17"));
    authorGrid->Add(gameAuthorText, wxSizerFlags(1).Border(wxALL, 5).CenterVertical());
    nameAuthor->Add(authorGrid, wxSizerFlags(1).Border(wxALL, 5));
    mainGrid->Add(nameAuthor, wxSizerFlags(1).Expand());
    auto* sizeGrid = Grid(2);
    sizeGrid->AddGrowableCol(1);
    windowSizeCaption = Text(page, kIdWindowSizeCaption, "Taille fenêtre du jeu :", "ID_STATICTEXT6");
    sizeGrid->Add(windowSizeCaption, kCell);
    // The width is fixed at 220 pixels and the height, at -1, is the button's own. FixedMinSize
    // below makes the sizer keep that as the least size instead of asking the button again.
    gamePropertiesButton = new wxButton(page, kIdGamePropertiesButton, TR("Modifier les paramètres du jeu"),
                                        wxDefaultPosition, wxSize(220, -1), 0, wxDefaultValidator, wxS("ID_BUTTON1"));
    sizeGrid->Add(gamePropertiesButton,
                  wxSizerFlags(1).Border(wxALL, 5).Align(wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL).FixedMinSize());
    mainGrid->Add(sizeGrid, wxSizerFlags(1).Expand());
    mainBox->Add(mainGrid, kCell);
    auto* topRow = new wxBoxSizer(wxHORIZONTAL);
    topRow->Add(mainBox, wxSizerFlags(1).Border(wxALL, 5));
    top->Add(topRow, wxSizerFlags(1).Border(wxALL, 5).Expand());

    auto* scenesBox = new wxStaticBoxSizer(wxHORIZONTAL, page, TR("Scènes du jeu"));
    // wxTR_EDIT_LABELS lets a scene be renamed in place; without it the two label edit events
    // bound in BindHandlers would not come from the user's clicks.
    sceneTree = new wxTreeCtrl(page, kIdSceneTree, wxDefaultPosition, wxDefaultSize,
                               wxTR_DEFAULT_STYLE | wxTR_EDIT_LABELS, wxDefaultValidator, wxS("ID_TREECTRL1"));
    sceneTree->SetToolTip(TR("Liste des scènes qui composent le jeu.\nPour commencer, créez une scène."));
    scenesBox->Add(sceneTree, wxSizerFlags(1).Border(wxALL, 5).Expand());
    auto* hints = Grid(1);
    hints->AddGrowableCol(0);
    hints->AddGrowableRow(0);
    firstSceneText = Text(page, kIdFirstSceneText, "Le jeu commençera par la première \nscène de la liste.",
                          "ID_STATICTEXT3", wxALIGN_CENTRE_HORIZONTAL);
    hints->Add(firstSceneText, wxSizerFlags(1).Border(wxALL, 5).CenterHorizontal());
    // Built with the hint RefreshSceneTree shows for a game without scenes, so the usual start
    // does not lay the text out twice.
    noSceneText = Text(page, kIdNoSceneText, kNoSceneHint, "ID_STATICTEXT4", wxALIGN_CENTRE_HORIZONTAL);
    hints->Add(noSceneText, kCell);
    // The 10 pixels are only a small least width, so the line does not widen the column; Expand
    // stretches it to the column's width.
    sceneListLine = new wxStaticLine(page, kIdSceneListLine, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                                     wxS("ID_STATICLINE1"));
    hints->Add(sceneListLine, wxSizerFlags(1).Border(wxALL, 5).Expand());
    editSceneButton = new wxButton(page, kIdEditSceneButton, TR("Editer la scène choisie"), wxDefaultPosition,
                                   wxDefaultSize, 0, wxDefaultValidator, wxS("ID_BUTTON2"));
    hints->Add(editSceneButton, wxSizerFlags(1).Border(wxALL, 5).Expand());
    scenePropertiesButton = new wxButton(page, kIdScenePropertiesButton, TR("Editer les propriétés de la scène choisie"),
                                         wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, wxS("ID_BUTTON10"));
    hints->Add(scenePropertiesButton, wxSizerFlags(1).Border(wxALL, 5).Expand());
    scenesBox->Add(hints, kCell);
    top->Add(scenesBox, wxSizerFlags(1).Border(wxALL, 5).Expand());

    // The page takes ownership of the sizer and, through it, of the nested ones. SetSizeHints then
    // makes the space the sizer needs the page's least size.
    page->SetSizer(top, true);
    top->SetSizeHints(page);
}

// Creates the controls of the scene page and sets the members that point to them. It is reached
// through EnsureScenePage, which keeps it from running twice; a second run would add a second set
// of controls to the page.
void Orvella_EditorFrame::BuildScenePage() {
    wxPanel* page = scenePage;
    auto* top = new wxBoxSizer(wxVERTICAL);

    // Mode and tools side by side, each on two lines, so the page fits beside the docked panes.
    auto* tools = new wxBoxSizer(wxHORIZONTAL);
    auto* modeBox = new wxStaticBoxSizer(wxHORIZONTAL, page, TR("Mode"));
    // Edition above Aperçu: the narrower box leaves the tools' hints their whole width.
    auto* modeGrid = Grid(2);
    // Each bitmap button of this page but the refresh and upward view buttons is made the default
    // as it is built, so the zoom button, built last, ends as the default.
    editModeButton = BitmapButton(page, kIdEditModeButton, "res\\editicon.png", "ID_BITMAPBUTTON5");
    editModeButton->SetDefault();
    modeGrid->Add(editModeButton, wxSizerFlags(1).Center());
    editModeText = Text(page, kIdEditModeText, "Edition", "ID_STATICTEXT9");
    modeGrid->Add(editModeText, kCell);
    previewModeButton = BitmapButton(page, kIdPreviewModeButton, "res\\viewicon.png", "ID_BITMAPBUTTON6");
    previewModeButton->SetDefault();
    modeGrid->Add(previewModeButton, wxSizerFlags(1).Center());
    previewModeText = Text(page, kIdPreviewModeText, "Aperçu", "ID_STATICTEXT10");
    modeGrid->Add(previewModeText, kCell);
    modeBox->Add(modeGrid, wxSizerFlags(1).Expand());
    // Proportion 0 keeps the mode box at its natural width, while the tools box added below with 1
    // takes the rest of the row.
    tools->Add(modeBox, wxSizerFlags(0).Expand());

    auto* toolsBox = new wxStaticBoxSizer(wxHORIZONTAL, page, TR("Outils"));
    auto* toolsRows = new wxBoxSizer(wxVERTICAL);
    auto* toolsRow = new wxBoxSizer(wxHORIZONTAL);
    auto* hintsRow = new wxBoxSizer(wxHORIZONTAL);
    // `sides` leaves no space above or below, for the bitmap buttons and their caption; `padded`
    // adds it on all four sides for the texts and the plain button. Both have proportion 0, so
    // spare width stays at the end of the row.
    const wxSizerFlags sides = wxSizerFlags(0).Border(wxLEFT | wxRIGHT, 5).CenterVertical();
    const wxSizerFlags padded = wxSizerFlags(0).Border(wxALL, 5).CenterVertical();
    refreshCaption = Text(page, kIdRefreshCaption, "Rafraîchir :", "ID_STATICTEXT7");
    toolsRow->Add(refreshCaption, sides);
    refreshButton = BitmapButton(page, kIdRefreshButton, "res/refreshicon.png", "ID_BITMAPBUTTON1",
                                 "Recharge la scène pour prendre en compte les changements que vous avez effectués "
                                 "( objet, évènements... )");
    toolsRow->Add(refreshButton, sides);
    playButton = BitmapButton(page, kIdPlayButton, "res/starticon.png", "ID_BITMAPBUTTON2",
                              "Cliquez pour tester la scène comme dans le jeu final.");
    playButton->SetDefault();
    // A hidden window takes no room in its sizer, so the row closes up over the play and pause
    // buttons. If either is shown again, the page needs a new layout to make room for it.
    playButton->Hide();
    toolsRow->Add(playButton, sides);
    pauseButton = BitmapButton(page, kIdPauseButton, "res/pauseicon.png", "ID_BITMAPBUTTON4");
    pauseButton->SetDefault();
    // Pausing has no meaning until a test is running, so the button starts disabled as well as
    // hidden.
    pauseButton->Disable();
    pauseButton->Hide();
    toolsRow->Add(pauseButton, sides);
    insertObjectCaption = Text(page, kIdInsertObjectCaption, "Choisir l'objet à insérer :", "ID_STATICTEXT11");
    toolsRow->Add(insertObjectCaption, padded);
    chooseObjectButton = new wxButton(page, kIdChooseObjectButton, TR("Choisir"), wxDefaultPosition, wxSize(55, -1),
                                      0, wxDefaultValidator, wxS("ID_BUTTON7"));
    toolsRow->Add(chooseObjectButton, padded);
    insertKeyText = Text(page, kIdInsertKeyText, "( touche Insérer )", "ID_STATICTEXT12");
    hintsRow->Add(insertKeyText, padded);
    editKeysText = Text(page, kIdEditKeysText, "Supprimer : touche \"Supprimer\", Déplacer : clic gauche",
                        "ID_STATICTEXT13");
    hintsRow->Add(editKeysText, padded);
    toolsRows->Add(toolsRow, wxSizerFlags(0));
    toolsRows->Add(hintsRow, wxSizerFlags(0));
    toolsBox->Add(toolsRows, wxSizerFlags(1).Expand());
    tools->Add(toolsBox, wxSizerFlags(1).Expand());
    top->Add(tools, wxSizerFlags(0).Expand());

    auto* work = new wxBoxSizer(wxHORIZONTAL);
    auto* canvasColumn = new wxBoxSizer(wxVERTICAL);
    canvasPanel = new wxPanel(page, kIdCanvasPanel, wxDefaultPosition, wxSize(653, 539), wxTAB_TRAVERSAL,
                              wxS("ID_PANEL3"));
    // The canvas (800 x 600, outside any sizer) is built on first use: see Canvas().
    canvasColumn->Add(canvasPanel, wxSizerFlags(1).Expand());
    // Each view button is centred in its own cell.
    const auto viewButton = [page](wxSizer* sizer, int id, const char* image, const char* name, const char* toolTip,
                                   bool makeDefault = true) {
        // Builds one button, adds it to the given sizer and returns it for the member. As the
        // grids are filled in order, the order of the calls is the order on screen.
        wxBitmapButton* button = BitmapButton(page, id, image, name, toolTip);
        if (makeDefault) button->SetDefault();
        sizer->Add(button, wxSizerFlags(1).Center());
        return button;
    };
    // Five columns for five buttons: fast left, left, reset, right, fast right. Only column 2, the
    // reset, grows, so the arrows stay at the two ends and the reset sits in the middle of the
    // space between them.
    auto* across = Grid(5);
    across->AddGrowableCol(2);
    viewLeftFastButton = viewButton(across, kIdViewLeftFastButton, "res/2leftarrow.png", "ID_BITMAPBUTTON12",
                                    "Se déplacer dans la scène vers la gauche rapidement");
    viewLeftButton = viewButton(across, kIdViewLeftButton, "res/1leftarrow.png", "ID_BITMAPBUTTON11",
                                "Se déplacer dans la scène vers la gauche");
    viewResetXButton = viewButton(across, kIdViewResetXButton, "res/backh.png", "ID_BITMAPBUTTON13",
                                  "Revenir en position 0 horizontalement");
    viewRightButton = viewButton(across, kIdViewRightButton, "res/1rightarrow.png", "ID_BITMAPBUTTON14",
                                 "Se déplacer dans la scène vers la droite");
    viewRightFastButton = viewButton(across, kIdViewRightFastButton, "res/2rightarrow.png", "ID_BITMAPBUTTON15",
                                     "Se déplacer dans la scène vers la droite rapidement");
    canvasColumn->Add(across, wxSizerFlags(0).Expand());
    work->Add(canvasColumn, wxSizerFlags(1).Expand());

    // The vertical counterpart in one column. Row 2, the reset, takes the spare height, which
    // leaves the two upward buttons at the top and the two downward ones with the zoom at the
    // bottom.
    auto* down = Grid(1);
    down->AddGrowableCol(0);
    down->AddGrowableRow(2);
    viewUpFastButton = viewButton(down, kIdViewUpFastButton, "res/2uparrow.png", "ID_BITMAPBUTTON7",
                                  "Se déplacer dans la scène vers le haut rapidement");
    viewUpButton = viewButton(down, kIdViewUpButton, "res/1downarrow.png", "ID_BITMAPBUTTON3",
                              "Se déplacer dans la scène vers la haut", false);
    viewResetYButton = viewButton(down, kIdViewResetYButton, "res/back.png", "ID_BITMAPBUTTON8",
                                  "Revenir en position 0 verticalement");
    viewDownButton = viewButton(down, kIdViewDownButton, "res/1downarrow1.png", "ID_BITMAPBUTTON9",
                                "Se déplacer dans la scène vers le bas");
    viewDownFastButton = viewButton(down, kIdViewDownFastButton, "res/3downarrow.png", "ID_BITMAPBUTTON10",
                                    "Se déplacer dans la scène vers le bas rapidement");
    zoomButton = viewButton(down, kIdZoomButton, "res/zoomminus.png", "ID_BITMAPBUTTON16",
                            "Zoomer/Dezommer sur la scène");
    // Proportion 0 gives this column just the width of its buttons; the canvas column beside it
    // has 1 and takes all the growth.
    work->Add(down, wxSizerFlags(0).Expand());
    top->Add(work, wxSizerFlags(1).Expand());

    page->SetSizer(top, true);
    top->SetSizeHints(page);
}

// Call this before using any control of the scene page, since their members are not set until it
// has run. Later calls return at once, so callers need not check first.
void Orvella_EditorFrame::EnsureScenePage() {
    if (m_scenePageBuilt) return;
    // Set before the building starts, so a call that arrives while the page is being built returns
    // instead of building it again.
    m_scenePageBuilt = true;
    BuildScenePage();
    // Bound on the panel itself and only now. Mouse events do not climb to the parent window as
    // button events do, so a binding on the frame would not see them, and the panel did not exist
    // when BindHandlers ran.
    canvasPanel->Bind(wxEVT_RIGHT_UP, &Orvella_EditorFrame::OnCanvasPanelRightUp, this);
    // The notebook may have sized the page long before it had any controls. With no resize to
    // come, the new controls have to be placed by hand.
    scenePage->Layout();
}

// Works like EnsureScenePage: the error list and the filter controls exist only after the first
// call.
void Orvella_EditorFrame::EnsureAnalysisPage() {
    if (m_analysisPageBuilt) return;
    m_analysisPageBuilt = true;
    BuildAnalysisPage();
    analysisPage->Layout();
}

// Puts the error list on the left and the filter box on the right. Their proportions are 4 and 2,
// so a page 600 pixels wide is shared as 400 and 200, as long as both fit their least widths.
void Orvella_EditorFrame::BuildAnalysisPage() {
    wxPanel* page = analysisPage;
    auto* top = new wxBoxSizer(wxHORIZONTAL);

    auto* left = Grid(1);
    left->AddGrowableCol(0);
    // Row 1 is the list, which takes the spare height under the heading.
    left->AddGrowableRow(1);
    auto* head = Grid(3);
    head->AddGrowableCol(1);
    errorRefreshButton = BitmapButton(page, kIdErrorRefreshButton, "res/refreshicon.png", "ID_BITMAPBUTTON17");
    head->Add(errorRefreshButton, kCell);
    errorListCaption = Text(page, kIdErrorListCaption, "Messages d'erreurs/avertissements de la scène :",
                            "ID_STATICTEXT14");
    head->Add(errorListCaption, wxSizerFlags(1).Border(wxALL, 5).CenterVertical());
    left->Add(head, wxSizerFlags(1).Expand());
    errorList = new wxListCtrl(page, kIdErrorList, wxDefaultPosition, wxDefaultSize, wxLC_LIST, wxDefaultValidator,
                               wxS("ID_LISTCTRL1"));
    // The order fixes the indexes used for the list's items: 0 for a message, 1 for a warning, 2
    // for an error. The small image list is the one a wxLC_LIST control draws from, and
    // AssignImageList makes the control its owner.
    errorListImages = FrameImageList({"message.png", "warning.png", "error.png"});
    errorList->AssignImageList(errorListImages, wxIMAGE_LIST_SMALL);
    left->Add(errorList, wxSizerFlags(1).Border(wxALL, 5).Expand());
    top->Add(left, wxSizerFlags(4).Expand());

    auto* precision = new wxStaticBoxSizer(wxHORIZONTAL, page, TR("Précision"));
    auto* column = Grid(1);
    eventFilterCaption = Text(page, kIdEventFilterCaption, "N'afficher que les messages \nconcernant l'évènement n°",
                              "ID_STATICTEXT15");
    column->Add(eventFilterCaption, kCell);
    auto* filterRow = Grid(2);
    filterRow->AddGrowableRow(0);
    // The filter starts at 0 and has a set width of 59 pixels, enough for a short number; the
    // height follows the font.
    eventFilterText = new wxTextCtrl(page, kIdEventFilterText, TR("0"), wxDefaultPosition, wxSize(59, -1), 0,
                                     wxDefaultValidator, wxS("ID_TEXTCTRL1"));
    filterRow->Add(eventFilterText, kCell);
    eventFilterOkButton = new wxButton(page, kIdEventFilterOkButton, TR("Ok"), wxDefaultPosition, wxDefaultSize, 0,
                                       wxDefaultValidator, wxS("ID_BUTTON8"));
    filterRow->Add(eventFilterOkButton, wxSizerFlags(1).Border(wxALL, 5).Expand());
    column->Add(filterRow, wxSizerFlags(1).Expand());
    eventFilterAllButton = new wxButton(page, kIdEventFilterAllButton, TR("Tous"), wxDefaultPosition, wxDefaultSize,
                                        0, wxDefaultValidator, wxS("ID_BUTTON9"));
    column->Add(eventFilterAllButton, wxSizerFlags(1).Border(wxALL, 5).Align(wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL));
    precision->Add(column, wxSizerFlags(1).Expand());
    top->Add(precision, wxSizerFlags(2).Border(wxALL, 5).Expand());

    page->SetSizer(top, true);
    top->SetSizeHints(page);
}

// Widens or heightens the frame until the notebook reaches its best size, within the limits of the
// screen. It relies on the panes having been laid out already.
void Orvella_EditorFrame::GrowToShowMainPage() {
    // The client size was chosen for controls smaller than this toolkit's: at that size the page
    // cut off its last button. The docked panes keep their sizes, so the main pane gets all the
    // growth.
    const wxSize lack = notebook->GetBestSize() - notebook->GetSize();
    // Growing is needed as soon as one direction lacks room. If the notebook is 600 x 400 and
    // wants 640 x 380, the lack is 40 and -20: the width grows by 40 and the height, its lack cut
    // to 0 below, stays.
    if (lack.x <= 0 && lack.y <= 0) return;
    const wxRect screen = wxGetClientDisplayRect();
    // Title bar and borders lie outside the client area, so they are taken off the screen's size
    // before it is used as a limit.
    const wxSize decorations = GetSize() - GetClientSize();
    wxSize client = GetClientSize();
    // On a screen 1280 wide with 10 pixels of borders the client width stops at 1270, even if the
    // page asks for 1300. The limit also applies to a direction that lacks nothing, so a frame
    // larger than the screen is brought back to it.
    client.x = std::min(client.x + std::max(lack.x, 0), screen.width - decorations.x);
    client.y = std::min(client.y + std::max(lack.y, 0), screen.height - decorations.y);
    // When the screen leaves no room to grow, the frame is neither resized nor moved.
    if (client == GetClientSize()) return;
    SetClientSize(client);
    // Growing extends the frame to the right and downwards from its place, which could push it off
    // the screen.
    Centre(wxBOTH);
}

// Copies the game's name and author into the page. The new texts may be longer or shorter than the
// old ones, hence the layout afterwards.
void Orvella_EditorFrame::RefreshGameLabels() {
    gameNameText->SetLabelText(ToWx(game.name));
    gameAuthorText->SetLabelText(ToWx(game.author));
    gamePage->Layout();
}

// Rebuilds the whole tree from the game, so it must run after any change to the list of scenes. It
// clears the selection and may change the hint beside the tree.
void Orvella_EditorFrame::RefreshSceneTree() {
    // The items about to go may be the chosen one: forget it so no command acts on a dead item.
    selectedItem = wxTreeItemId();
    wxWindowUpdateLocker batch(sceneTree);   // one layout and one repaint for the whole list
    sceneTree->DeleteAllItems();
    // Image 0 is the first of the list made in BuildImageLists; -1 means the root has no separate
    // image when selected.
    const wxTreeItemId root = sceneTree->AddRoot(TR("Toutes les scènes du jeu"), 0, -1, nullptr);
    ShowNoSceneHint(game.scenes.empty());
    // Each item is given its scene's position in game.scenes. Adding, removing or moving a scene
    // shifts those positions, which is why the items are made anew and not patched.
    for (size_t i = 0; i < game.scenes.size(); ++i)
        AppendSceneItem(*sceneTree, ToWx(game.scenes[i].name), static_cast<int>(i));
    // Done after the scenes are added, because a root without children has nothing to expand. The
    // update lock lasts to the end of the method and so covers this step too.
    sceneTree->Expand(root);
}

// Switches the hint on or off by changing its text, not by hiding the control, which keeps its
// cell in the grid.
void Orvella_EditorFrame::ShowNoSceneHint(bool shown) {
    const wxString label = shown ? TR(kNoSceneHint) : wxString();
    // At a usual start the page was built with the hint already in it, so an empty game returns
    // here without a second layout. The same goes for a refresh that leaves the game with scenes
    // as before.
    if (noSceneText->GetLabel() == label) return;
    noSceneText->SetLabel(label);
    // The label takes its new size but keeps its place: without a layout it runs over the line
    // and the buttons under it until the window is resized.
    gamePage->Layout();
}
