/*
 * Turns picture paths into bitmaps and keeps each result in a map, so a repeated request needs
 * neither disk nor decoder. A second set remembers which paths have already been reported as
 * failing. Both last until ClearResBitmapCache(), which a wxModule also calls at toolkit shutdown.
 */
#include "editor/common/ResBitmap.h"

#include "editor/common/PictureFile.h"
#include "model/ResourcePaths.h"
#include "textconv/TextConvert.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/module.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace {

using Key = std::pair<std::string, std::pair<int, int>>;

std::map<Key, wxBitmap>& Cache() {
    static std::map<Key, wxBitmap> cache;
    return cache;
}

std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}

bool LoadImage(const std::string& path, wxImage& image) {
    return LoadPictureFile(path, image, PictureFormats::Any);   // the caller reports once
}

wxBitmap Placeholder(const wxSize& size) {
    wxImage image(std::max(1, size.x), std::max(1, size.y), true);
    image.InitAlpha();
    // InitAlpha() makes the image opaque; zero alpha then makes every pixel transparent.
    std::fill_n(image.GetAlpha(), image.GetWidth() * image.GetHeight(), static_cast<unsigned char>(0));
    return wxBitmap(image);
}

// Bitmaps hold toolkit resources: drop them while the toolkit still runs.
class ResBitmapModule : public wxModule {
public:
    bool OnInit() override { return true; }
    void OnExit() override { ClearResBitmapCache(); }

private:
    wxDECLARE_DYNAMIC_CLASS(ResBitmapModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(ResBitmapModule, wxModule);

}  // namespace

wxBitmap LoadResBitmap(const std::string& rawPath, const wxSize& size) {
    const std::string path = WithForwardSlashes(rawPath);
    // The requested size is part of the key: one file asked for at 16 x 16 and 32 x 32 takes two
    // entries.
    const Key key{path, {size.x, size.y}};
    auto found = Cache().find(key);
    if (found != Cache().end())
        return found->second;

    wxImage image;
    wxBitmap bitmap;
    if (LoadImage(path, image)) {
        // Rescaling needs both sides: a request of (16, -1) keeps the picture's own size.
        if (size.x > 0 && size.y > 0 && (image.GetWidth() != size.x || image.GetHeight() != size.y))
            image.Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
        bitmap = wxBitmap(image);
    } else {
        // insert() reports true only for a new path, so a broken file requested at three sizes
        // warns once.
        if (Reported().insert(path).second)
            wxLogWarning(wxS("%s"), TR("Impossible de charger l'image ") + ToWx(path));
        bitmap = Placeholder(size.x > 0 && size.y > 0 ? size : wxSize(16, 16));
    }
    // Placeholders are cached too: a file repaired later stays blank until the cache is cleared.
    Cache().emplace(key, bitmap);
    return bitmap;
}

bool ResBitmapExists(const std::string& path) {
    wxImage image;
    return LoadImage(WithForwardSlashes(path), image);
}

// Forgetting the reported paths as well lets a file that still fails warn again.
void ClearResBitmapCache() {
    Cache().clear();
    Reported().clear();
}
