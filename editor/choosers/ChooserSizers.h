/*
 * Each helper returns new flags with the border on all four sides, in pixels as given, so callers
 * scale it first; only Button refuses a share of spare space.
 */
#pragma once

// Sizer flags the choosers lay out with.

#include <wx/sizer.h>

namespace ChooserSizers {

inline wxSizerFlags Centred(int border) {
    return wxSizerFlags(1).Align(wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL).Border(wxALL, border);
}
inline wxSizerFlags VCentred(int border) {
    return wxSizerFlags(1).Align(wxALIGN_CENTER_VERTICAL).Border(wxALL, border);
}
inline wxSizerFlags Fill(int border) { return wxSizerFlags(1).Expand().Border(wxALL, border); }
inline wxSizerFlags Button(int border) {
    return wxSizerFlags(0).Align(wxALIGN_CENTER_VERTICAL).Border(wxALL, border);
}

}  // namespace ChooserSizers
