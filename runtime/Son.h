#pragma once

#include "runtime/AudioTrack.h"

#include <set>
#include <string>

class AudioBackend;

// A sound read whole into memory that starts playing as soon as it is made. A file that cannot be
// read gives a silent sound whose status is Stopped (logged under "Son").
class Son : public AudioTrack {
public:
    // `unreadable`, when given, holds the files that already failed (the running scene's list): one
    // of them is not read again and not logged again, and a file that fails now joins it.
    Son(const std::string& file, AudioBackend& audio, std::set<std::string>* unreadable = nullptr);
};
