#include "editor/objects/ChoixImage.h"

#include "editor/common/FitContent.h"
#include "editor/objects/EditorImages.h"
#include "textconv/TextConvert.h"

#include <wx/sizer.h>

#include <algorithm>

ChoixImage::ChoixImage(wxWindow* parent, Game* game_, needReload* reload)
    : DialogBase(parent, TR("Banque d'images"),
                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER),
      imagesPanel(nullptr), game(game_) {
    SetResIcon("res/imageicon.png");

    auto* grid = new wxFlexGridSizer(1, 0, 0);
    grid->AddGrowableCol(0);
    grid->AddGrowableRow(0);
    imagesPanel = new EditorImages(this, game, reload);
    grid->Add(imagesPanel, wxSizerFlags(1).Expand().Border(wxALL, 5));
    // The panel's own least size is a bare tree's: the base client size stays the least, so
    // the list and the title are not cut.
    grid->SetMinSize(wxSize(std::max(FromDIP(454), TitleWidth(this)), FromDIP(347)));
    SetSizer(grid);
    FitAndCentre();

    // Whatever folder the main window's pane shows, this one opens on all images.
    RefreshImagesTree();
}

void ChoixImage::RefreshImagesTree() { imagesPanel->RefreshImagesTree(); }
