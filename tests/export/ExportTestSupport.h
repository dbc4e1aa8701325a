#pragma once

// Fixtures shared by the export and archive tests: the project's temporary folder, whole-file
// reads and writes and log capture, with the names in a folder and a capture that installs itself.

#include "tests/model/ProjectFileTestSupport.h"

#include <string>
#include <vector>

// The names in a folder, sorted.
std::vector<std::string> FolderNames(const std::string& folder);

// Collects what is logged while it lives.
class LogCatcher : public CapturedLog {
public:
    LogCatcher() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~LogCatcher() override { wxLog::SetActiveTarget(m_previous); }
    LogCatcher(const LogCatcher&) = delete;
    LogCatcher& operator=(const LogCatcher&) = delete;

private:
    wxLog* m_previous;
};
