/*
 * Fills an image list from an icon table: each row's small picture is loaded, brought to the
 * list's own size and appended. LoadExact signals failure with an invalid bitmap, which the loop
 * reports and replaces with the result of Blank.
 */
#include "catalogue/images/ImagesIconList.h"

#include "catalogue/CatalogueReporter.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/log.h>

namespace {

wxBitmap Blank(const wxSize& size) {
    wxImage image(size.x, size.y, true);
    // InitAlpha makes an image without a mask fully opaque, so the loop below must set each alpha
    // byte to 0 to get a transparent picture.
    image.InitAlpha();
    unsigned char* alpha = image.GetAlpha();
    for (int i = 0; i < size.x * size.y; ++i) {
        alpha[i] = 0;
    }
    return wxBitmap(image);
}

// The picture at path, exactly of the given size; invalid when it does not load.
wxBitmap LoadExact(const std::string& path, const wxSize& size) {
    wxImage image;
    {
        wxLogNull quiet;   // the caller reports the failure once
        if (!image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_ANY) || !image.IsOk()) {
            return wxBitmap();
        }
    }
    if (image.GetSize() != size) {
        image.Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
    }
    return wxBitmap(image);
}

}  // namespace

void AppendEventIcons(wxImageList& list, IconFamily family) {
    const wxSize size = list.GetSize();
    const int rows = EventIconTable::RowCount(family);
    for (int i = 0; i < rows; ++i) {
        const std::string path = EventIconTable::StemPath(family, EventIconTable::Row(family, i).stem, true);
        wxBitmap picture = LoadExact(path, size);
        if (!picture.IsOk()) {
            // The key is the path, so rows that share a stem, such as the two "position" actions,
            // give one report between them.
            CatalogueReporter::ReportOnce(CatalogueReporter::Level::Warning, "icon:" + path,
                                          "Orvella n'a pas pu charger l'image " + path, path);
            picture = Blank(size);
        }
        list.Add(picture);
    }
}
