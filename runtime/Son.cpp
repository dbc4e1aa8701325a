#include "runtime/Son.h"

#include "model/Log.h"
#include "runtime/AudioBackend.h"

Son::Son(const std::string& file, AudioBackend& audio) : fileName(file), m_player(audio.LoadSound(file)) {
    if (m_player) {
        m_player->Play();
    } else {
        EcrireLog("Son", "N'a pas pu charger le son " + file);
    }
}

// The player stops its sound when it is destroyed.
Son::~Son() = default;

void Son::Play() {
    if (m_player) m_player->Play();
}

void Son::Pause() {
    if (m_player) m_player->Pause();
}

void Son::Stop() {
    if (m_player) m_player->Stop();
}

AudioPlayer::Status Son::GetStatus() const {
    return m_player ? m_player->GetStatus() : AudioPlayer::Status::Stopped;
}
