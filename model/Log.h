#pragma once

#include <string>

// log.txt in the current folder (UTF-8). Every line is also echoed on standard output.

// Rewrites log.txt with the version header naming `program`. Called once at start-up.
void StartLog(const std::string& program = "Orvella Editor");
// Appends "category : message" and flushes it at once, so the line is in the file when this
// returns. The message is written as it is (never used as a format). A file that cannot be opened
// is skipped silently; the line still goes to standard output.
void EcrireLog(const std::string& category, const std::string& message);
