#pragma once

#include "runtime/AudioTrack.h"

#include <string>

class AudioBackend;

// A sound read whole into memory that starts playing as soon as it is made. A file that cannot be
// read gives a silent sound whose status is Stopped (logged under "Son").
class Son : public AudioTrack {
public:
    Son(const std::string& file, AudioBackend& audio);
};
