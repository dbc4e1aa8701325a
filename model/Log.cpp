#include "Log.h"

#include "StringTools.h"
#include "Version.h"

#include <cstdio>
#include <mutex>
#include <sys/stat.h>

namespace {

const char kLogFile[] = "log.txt";

// Lines from several threads must not interleave inside one line.
std::mutex g_logMutex;

void Write(std::FILE* file, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), file);
}

// log.txt stays open between lines: reopening it for each one made a burst of errors slow. The
// stream is reopened when the name no longer leads to the file it writes (another current folder,
// or the file removed or replaced).
class AppendStream {
public:
    ~AppendStream() { Close(); }

    std::FILE* Get() {
        struct stat st;
        const bool same = m_file && stat(kLogFile, &st) == 0 && st.st_dev == m_device && st.st_ino == m_inode;
        if (same) return m_file;
        Close();
        m_file = std::fopen(kLogFile, "a");
        if (m_file && fstat(fileno(m_file), &st) == 0) {
            m_device = st.st_dev;
            m_inode = st.st_ino;
        }
        return m_file;
    }

    void Close() {
        if (m_file) std::fclose(m_file);
        m_file = nullptr;
    }

private:
    std::FILE* m_file = nullptr;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

AppendStream g_logStream;

}  // namespace

void StartLog(const std::string& program) {
    const std::string title = program + " - " + IntToString(kVersionMajor) + "." + IntToString(kVersionMinor) +
                              "." + IntToString(kVersionBuild) + "." + IntToString(kVersionRevision) + " " +
                              kVersionStatus + "\n";
    const std::string date = std::string("Version du ") + kVersionDate;

    std::lock_guard<std::mutex> lock(g_logMutex);
    g_logStream.Close();
    if (std::FILE* file = std::fopen(kLogFile, "w")) {
        Write(file, title);
        Write(file, date + "\n-----------------------------------------\n\n\n");
        std::fclose(file);
    }
    Write(stdout, title + date + "\n\n");
    std::fflush(stdout);
}

void EcrireLog(const std::string& category, const std::string& message) {
    const std::string line = category + " : " + message + "\n";

    std::lock_guard<std::mutex> lock(g_logMutex);
    if (std::FILE* file = g_logStream.Get()) {
        Write(file, line);
        // Flushed at once, so the toolkit's own stream on the same file appends after this line.
        std::fflush(file);
    }
    Write(stdout, line);
    std::fflush(stdout);
}
