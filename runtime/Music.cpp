#include "runtime/Music.h"

#include "model/Log.h"
#include "runtime/AudioBackend.h"

Music::Music(const std::string& file, AudioBackend& audio) : AudioTrack(file, audio.OpenMusic(file)) {
    if (!HasPlayer()) EcrireLog("Musique", "N'a pas pu ouvrir la musique " + file);
}
