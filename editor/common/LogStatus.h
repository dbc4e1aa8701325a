#pragma once

// Logs a finished text at status level (the frame's status bar). wxLogStatus itself does not
// compile with wxNO_IMPLICIT_WXSTRING_ENCODING in wx 3.2.

#include <wx/log.h>

inline void LogStatus(const wxString& text) {
    if (wxLog::IsLevelEnabled(wxLOG_Status, wxASCII_STR(wxLOG_COMPONENT)))
        wxLogger(wxLOG_Status, __FILE__, __LINE__, __func__, wxLOG_COMPONENT).Log(wxS("%s"), text);
}
