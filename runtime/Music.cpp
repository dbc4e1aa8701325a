/*
 * Opens a streamed music through the audio backend and hands the player, or null, to the
 * AudioTrack base; failed names go into the caller's optional list.
 */
#include "runtime/Music.h"

#include "model/Log.h"
#include "runtime/AudioBackend.h"

namespace {

std::unique_ptr<AudioPlayer> OpenMusic(const std::string& file, AudioBackend& audio,
                                       std::set<std::string>* unreadable) {
    // Without a list, each attempt is made and logged afresh.
    if (unreadable && unreadable->count(file) != 0) return nullptr;
    std::unique_ptr<AudioPlayer> player = audio.OpenMusic(file);
    if (!player) {
        EcrireLog("Musique", "N'a pas pu ouvrir la musique " + file);
        if (unreadable) unreadable->insert(file);
    }
    return player;
}

}  // namespace

Music::Music(const std::string& file, AudioBackend& audio, std::set<std::string>* unreadable)
    : AudioTrack(file, OpenMusic(file, audio, unreadable)) {}
