#pragma once

// The editor's log chain: every toolkit message reaches one screen target (message boxes, status
// bar) and one file target (log.txt), once each. The application owns it from start-up to exit.

#include <cstdio>
#include <memory>
#include <string>

class wxLog;
class wxLogChain;
class wxLogStderr;

class EditorLogChain {
public:
    // Makes the chain the active target, over `gui` (the screen target, owned from here on) and a
    // file target appending to `logPath`. A target that was active before (the one the toolkit
    // makes on demand) is flushed and deleted: left behind the chain it would show every box a
    // second time. A file that cannot be opened leaves the file target on standard error.
    EditorLogChain(std::unique_ptr<wxLog> gui, const std::string& logPath);
    // Flushes, takes the chain out (no target is active afterwards unless another one had
    // replaced it) and closes the log file.
    ~EditorLogChain();
    EditorLogChain(const EditorLogChain&) = delete;
    EditorLogChain& operator=(const EditorLogChain&) = delete;

    // Observers; each chain owns the target it wraps.
    wxLog* logGui = nullptr;
    wxLogStderr* logFile = nullptr;
    wxLogChain* logFileChain = nullptr;
    wxLogChain* logGuiChain = nullptr;

private:
    struct CloseFile {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, CloseFile> m_stream;
    std::unique_ptr<wxLogChain> m_fileChain;
    std::unique_ptr<wxLogChain> m_guiChain;
};
