#pragma once

// Pictures of the editor under res/, loaded once and cached by path.

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include <string>

// Loads a resource picture. '\\' in the path counts as '/'. When the file is missing or unreadable
// the failure is logged once per path (as a warning) and a transparent placeholder is returned:
// of `size` when given, else 16 x 16. A loaded picture of another size than a given `size` is
// rescaled, so image lists always get exactly sized bitmaps.
wxBitmap LoadResBitmap(const std::string& path, const wxSize& size = wxDefaultSize);

// True when the picture loads (no log, no cache entry).
bool ResBitmapExists(const std::string& path);

// Empties the cache (tests that rewrite res/ files).
void ClearResBitmapCache();
