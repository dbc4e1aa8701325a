#pragma once

#include "runtime/AudioTrack.h"

#include <string>

class AudioBackend;

// A music streamed from its file that starts playing as soon as it is opened. A file that cannot
// be opened gives a silent music whose status is Stopped (logged under "Musique").
class Music : public AudioTrack {
public:
    Music(const std::string& file, AudioBackend& audio);
};
