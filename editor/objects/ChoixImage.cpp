#include "editor/objects/ChoixImage.h"

#include "editor/common/ResBitmap.h"
#include "editor/common/TextConvert.h"
#include "editor/objects/EditorImages.h"

#include <wx/icon.h>
#include <wx/sizer.h>

ChoixImage::ChoixImage(wxWindow* parent, Game* game_, needReload* reload)
    : DialogBase(parent, TR("Banque d'images"),
                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER),
      imagesPanel(nullptr), game(game_) {
    SetClientSize(FromDIP(wxSize(454, 347)));
    if (ResBitmapExists("res/imageicon.png")) {
        wxIcon icon;
        icon.CopyFromBitmap(LoadResBitmap("res/imageicon.png"));
        SetIcon(icon);
    }

    auto* grid = new wxFlexGridSizer(1, 0, 0);
    grid->AddGrowableCol(0);
    grid->AddGrowableRow(0);
    imagesPanel = new EditorImages(this, game, reload);
    grid->Add(imagesPanel, wxSizerFlags(1).Expand().Border(wxALL, 5));
    SetSizer(grid);
    FitAndCentre();

    // Whatever folder the main window's pane shows, this one opens on all images.
    RefreshImagesTree();
}

void ChoixImage::RefreshImagesTree() { imagesPanel->RefreshImagesTree(); }
