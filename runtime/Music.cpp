#include "runtime/Music.h"

#include "model/Log.h"
#include "runtime/AudioBackend.h"

Music::Music(const std::string& file, AudioBackend& audio) : fileName(file), m_player(audio.OpenMusic(file)) {
    if (m_player) {
        m_player->Play();
    } else {
        EcrireLog("Musique", "N'a pas pu ouvrir la musique " + file);
    }
}

// The player stops its music when it is destroyed.
Music::~Music() = default;

void Music::Play() {
    if (m_player) m_player->Play();
}

void Music::Pause() {
    if (m_player) m_player->Pause();
}

void Music::Stop() {
    if (m_player) m_player->Stop();
}

AudioPlayer::Status Music::GetStatus() const {
    return m_player ? m_player->GetStatus() : AudioPlayer::Status::Stopped;
}
