#pragma once

#include "runtime/AudioTrack.h"

#include <set>
#include <string>

class AudioBackend;

// A music streamed from its file that starts playing as soon as it is opened. A file that cannot
// be opened gives a silent music whose status is Stopped (logged under "Musique").
class Music : public AudioTrack {
public:
    // `unreadable`, when given, holds the files that already failed (the running scene's list): one
    // of them is not opened again and not logged again, and a file that fails now joins it.
    Music(const std::string& file, AudioBackend& audio, std::set<std::string>* unreadable = nullptr);
};
