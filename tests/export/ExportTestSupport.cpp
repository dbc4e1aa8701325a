#include "ExportTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

LogCatcher::LogCatcher() { m_previous = wxLog::SetActiveTarget(this); }

LogCatcher::~LogCatcher() { wxLog::SetActiveTarget(m_previous); }

void LogCatcher::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) {
    records.emplace_back(level, msg.utf8_string());
    if (level == wxLOG_Error) errors.push_back(msg.utf8_string());
    if (level == wxLOG_Warning) warnings.push_back(msg.utf8_string());
}
