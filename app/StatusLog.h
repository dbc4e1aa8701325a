#pragma once

// wxLogStatus does not compile with wxNO_IMPLICIT_WXSTRING_ENCODING in wx 3.2 (it stores a key
// given as a narrow literal); this logs a finished text at status level the same way.

#include <wx/log.h>

inline void LogStatusText(const wxString& text) {
    if (wxLog::IsLevelEnabled(wxLOG_Status, wxASCII_STR(wxLOG_COMPONENT)))
        wxLogger(wxLOG_Status, __FILE__, __LINE__, __func__, wxLOG_COMPONENT).Log(wxS("%s"), text);
}
