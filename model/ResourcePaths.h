#pragma once

// The files a game names: its pictures, and the sound or music file that each playing action takes
// as its first parameter. Paths saved on Windows use '\' as their separator.

#include "model/Event.h"

#include <string>
#include <string_view>

// The last piece of a path, split at both separators.
std::string_view BareFileName(std::string_view path);
// The path with every '\' turned into '/', as files are opened here.
std::string WithForwardSlashes(std::string path);
// True when the path names a regular file, links followed. A folder, a named pipe or a device is
// none: a decoder would wait on it or read it for ever.
bool IsRegularFile(const std::string& path);
// The whole content of a regular file of at most `largest` bytes, or false when it is none, is
// larger or cannot be read. A named pipe is refused at once rather than waited on; a file that
// shrank meanwhile is read as it now is.
bool ReadRegularFile(const std::string& path, size_t largest, std::string& bytes);
// A portable game's file, taken by its bare name into `folder` (empty, or ending with '/'). "." and
// ".." name no file: they give the folder itself, never what lies above it.
std::string RebasedInFolder(const std::string& folder, std::string_view path);
// True for the actions whose first parameter is a sound or music file.
bool PlaysSoundFile(const std::string& actionCode);

// Calls visit(file) on the file parameter of every sound or music action of the event (an Event or
// a const Event, the file then read only).
template <class AnyEvent, class Visit>
void ForEachSoundFile(AnyEvent& event, Visit visit) {
    for (size_t i = 0; i < event.actionCodes.size() && i < event.actionParameters.size(); ++i)
        if (PlaysSoundFile(event.actionCodes[i]) && !event.actionParameters[i].empty())
            visit(event.actionParameters[i][0]);
}
