#pragma once

// Fixtures shared by the tests of the compile step, the portable export, the data file and the TQX
// converter: the project's temporary folder, whole-file reads and writes and log capture, with the
// names in a folder and a capture that installs itself.

#include "tests/model/ProjectFileTestSupport.h"

#include <string>
#include <vector>

// The names in a folder, sorted.
std::vector<std::string> FolderNames(const std::string& folder);
// Every file under a folder with its bytes ("name/" for a sub-folder, "name -> target" for a link),
// sorted: two snapshots are equal when nothing in the folder changed.
std::vector<std::string> FolderSnapshot(const std::string& folder);

// Files whose header is what the export ships, followed by `tag` so that tests tell copies apart:
// a PNG picture of 1 x 1, a WAVE sound, an Ogg music.
std::string PictureBytes(const std::string& tag);
std::string SoundBytes(const std::string& tag);
std::string MusicBytes(const std::string& tag);

// Paths a received project may name that must never be shipped, made in `folder` where they are
// files: a path climbing to /etc/passwd, /proc/self/environ, a link into /proc, a text file named as
// a picture, a named pipe, a folder named as a picture, a device.
std::vector<std::string> HostilePictures(const std::string& folder);
// A text file and a named pipe named as sounds, and a file of /proc.
std::vector<std::string> HostileSounds(const std::string& folder);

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
