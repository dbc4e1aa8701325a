#pragma once

#include "runtime/AudioBackend.h"
#include "runtime/AudioPlayer.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kit {

// An audio backend whose players change status only when told. Files named in `failing` do not
// load. The scene frees the players it stops: their statuses outlive them, so a test still sees
// which were stopped.
class FakeAudio : public AudioBackend {
public:
    using Status = AudioPlayer::Status;
    class Player : public AudioPlayer {
    public:
        explicit Player(std::shared_ptr<Status> status) : m_status(std::move(status)) {}
        void Play() override { *m_status = Status::Playing; }
        void Pause() override { *m_status = Status::Paused; }
        void Stop() override { *m_status = Status::Stopped; }
        Status GetStatus() const override { return *m_status; }

    private:
        std::shared_ptr<Status> m_status;
    };

    std::unique_ptr<AudioPlayer> LoadSound(const std::string& file) override { return Make(file); }
    std::unique_ptr<AudioPlayer> OpenMusic(const std::string& file) override { return Make(file); }

    std::set<std::string> failing;
    std::vector<std::string> opened;
    std::vector<std::shared_ptr<Status>> statuses;   // one per player made, in order

private:
    std::unique_ptr<AudioPlayer> Make(const std::string& file) {
        opened.push_back(file);
        if (failing.count(file) != 0) return nullptr;
        statuses.push_back(std::make_shared<Status>(Status::Stopped));
        return std::make_unique<Player>(statuses.back());
    }
};

}  // namespace kit
