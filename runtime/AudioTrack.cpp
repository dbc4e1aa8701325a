/*
 * Forwards each call to an owned player that may be null, so callers need no test of their own.
 */
#include "runtime/AudioTrack.h"

AudioTrack::AudioTrack(const std::string& file, std::unique_ptr<AudioPlayer> player)
    : fileName(file), m_player(std::move(player)) {
    // Tests the member and not `player`, which the move has already emptied.
    if (m_player) m_player->Play();
}

// The player stops its sound or music when it is destroyed.
AudioTrack::~AudioTrack() = default;

void AudioTrack::Play() {
    if (m_player) m_player->Play();
}

void AudioTrack::Pause() {
    if (m_player) m_player->Pause();
}

void AudioTrack::Stop() {
    if (m_player) m_player->Stop();
}

AudioPlayer::Status AudioTrack::GetStatus() const {
    return m_player ? m_player->GetStatus() : AudioPlayer::Status::Stopped;
}
