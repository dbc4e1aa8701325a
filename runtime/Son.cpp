/*
 * Loads the sound before the base track is built, so a failed load hands that track a null player.
 */
#include "runtime/Son.h"

#include "model/Log.h"
#include "runtime/AudioBackend.h"

namespace {

std::unique_ptr<AudioPlayer> LoadSound(const std::string& file, AudioBackend& audio,
                                       std::set<std::string>* unreadable) {
    // Without a list, a failing file is tried and logged again on each construction.
    if (unreadable && unreadable->count(file) != 0) return nullptr;
    std::unique_ptr<AudioPlayer> player = audio.LoadSound(file);
    if (!player) {
        EcrireLog("Son", "N'a pas pu charger le son " + file);
        if (unreadable) unreadable->insert(file);
    }
    return player;
}

}  // namespace

Son::Son(const std::string& file, AudioBackend& audio, std::set<std::string>* unreadable)
    : AudioTrack(file, LoadSound(file, audio, unreadable)) {}
