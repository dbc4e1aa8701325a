#include "app/EditorLogChain.h"

#include <wx/log.h>

EditorLogChain::EditorLogChain(std::unique_ptr<wxLog> gui, const std::string& logPath)
    : m_stream(std::fopen(logPath.c_str(), "a")) {
    logGui = gui.get();
    logFile = new wxLogStderr(m_stream.get());   // a null stream writes to standard error
    // Building a chain makes it active, passing messages on to whatever was active before; for
    // the first one that is a target the toolkit creates on demand. Only our own targets stay.
    m_fileChain = std::make_unique<wxLogChain>(logFile);
    logFileChain = m_fileChain.get();
    std::unique_ptr<wxLog> before(logFileChain->GetOldLog());
    logFileChain->DetachOldLog();
    if (before) before->Flush();   // what it already holds is still shown
    before.reset();

    m_guiChain = std::make_unique<wxLogChain>(gui.release());
    logGuiChain = m_guiChain.get();
}

EditorLogChain::~EditorLogChain() {
    logGuiChain->Flush();
    wxLog* active = wxLog::GetActiveTarget();
    wxLog* keep = (active == logGuiChain || active == logFileChain) ? nullptr : active;
    // Each chain deletes its target and makes the one it was built over active again.
    m_guiChain.reset();
    m_fileChain.reset();
    wxLog::SetActiveTarget(keep);
    m_stream.reset();
}
