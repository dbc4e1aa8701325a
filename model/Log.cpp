#include "Log.h"

#include "StringTools.h"
#include "Version.h"

#include <cstdio>
#include <mutex>

namespace {

const char kLogFile[] = "log.txt";

// Lines from several threads must not interleave inside one line.
std::mutex g_logMutex;

void Write(std::FILE* file, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), file);
}

}  // namespace

void StartLog() {
    const std::string title = "Orvella Editor - " + IntToString(kVersionMajor) + "." + IntToString(kVersionMinor) +
                              "." + IntToString(kVersionBuild) + "." + IntToString(kVersionRevision) + " " +
                              kVersionStatus + "\n";
    const std::string date = std::string("Version du ") + kVersionDate;

    std::lock_guard<std::mutex> lock(g_logMutex);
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
    if (std::FILE* file = std::fopen(kLogFile, "a")) {
        Write(file, line);
        std::fclose(file);
    }
    Write(stdout, line);
    std::fflush(stdout);
}
