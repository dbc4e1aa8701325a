// Actions that play sounds (read whole into memory) and musics (streamed), freely or on the running
// scene's 16 sound and 16 music channels.
#include "runtime/AudioBackend.h"
#include "runtime/ExpressionEvaluation.h"
#include "runtime/SceneIG.h"
#include "runtime/TimeSource.h"
#include "runtime/events/ActionCall.h"
#include "runtime/events/Modification.h"
#include "runtime/events/ObjectActionPattern.h"
#include "runtime/events/RoutineTables.h"

#include <array>
#include <memory>
#include <set>
#include <string>

namespace {

const char* const kSoundChannelRefused = "Canal invalide pour jouer le son";
const char* const kMusicChannelRefused = "Canal invalide pour jouer la musique";

// The channel named by an expression, truncated toward zero; -1, after a report, when it is not
// one of 0 to 15 (a value that did not parse included).
int Channel(SceneIG& scene, const PickedList& picked, const ActionCall& call, std::size_t parameter,
            const char* refusal) {
    const int channel =
        TruncateToInt(EvaluateExpression(call.Parameter(parameter), scene, ExpressionContext(call, picked)));
    if (channel < 0 || channel >= SceneIG::kChannelCount) {
        scene.data.errorReport.AddError(refusal, "", "", call.event, 1);
        return -1;
    }
    return channel;
}

// The seconds spent loading the sound replace the compensation: the caller takes them off the
// next frame time.
void ActionPlaySound(SceneIG& scene, PickedList&, int event, int position, float& compensation) {
    const double start = scene.timeSource->Now();
    ActionCall call;
    if (!ActionCall::Find(scene, event, position, 1, call)) return;
    scene.sounds.push_back(std::make_unique<Son>(call.Parameter(0), *scene.audio, &scene.unreadableSounds));
    compensation = static_cast<float>(scene.timeSource->Now() - start);
}

void ActionPlayMusic(SceneIG& scene, PickedList&, int event, int position) {
    ActionCall call;
    if (!ActionCall::Find(scene, event, position, 1, call)) return;
    scene.musics.push_back(std::make_unique<Music>(call.Parameter(0), *scene.audio, &scene.unreadableMusics));
}

// The old sound is stopped and freed before the new file loads, so the channel is silent meanwhile
// and nothing it held is left behind.
template <class Player, std::size_t N>
void PlayOnChannel(SceneIG& scene, PickedList& picked, int event, int position,
                   std::array<std::unique_ptr<Player>, N>& channels, std::set<std::string>& unreadable,
                   const char* refusal) {
    ActionCall call;
    if (!ActionCall::Find(scene, event, position, 2, call)) return;
    const int channel = Channel(scene, picked, call, 1, refusal);
    if (channel < 0) return;
    std::unique_ptr<Player>& slot = channels[channel];
    if (slot) slot->Stop();
    slot.reset();
    slot = std::make_unique<Player>(call.Parameter(0), *scene.audio, &unreadable);
}

void ActionPlaySoundCanal(SceneIG& scene, PickedList& picked, int event, int position) {
    PlayOnChannel(scene, picked, event, position, scene.soundChannels, scene.unreadableSounds, kSoundChannelRefused);
}

void ActionPlayMusicCanal(SceneIG& scene, PickedList& picked, int event, int position) {
    PlayOnChannel(scene, picked, event, position, scene.musicChannels, scene.unreadableMusics, kMusicChannelRefused);
}

enum class Operation { Stop, Pause, Play };

// Stop, pause or play again what a channel holds; an empty channel is left alone. Play resumes a
// paused one and starts a stopped one from its beginning.
template <typename Player, std::size_t N>
void OnChannel(SceneIG& scene, PickedList& picked, int event, int position,
               std::array<std::unique_ptr<Player>, N>& channels, const char* refusal, Operation operation) {
    ActionCall call;
    if (!ActionCall::Find(scene, event, position, 1, call)) return;
    const int channel = Channel(scene, picked, call, 0, refusal);
    if (channel < 0 || !channels[channel]) return;
    Player& player = *channels[channel];
    switch (operation) {
        case Operation::Stop: player.Stop(); break;
        case Operation::Pause: player.Pause(); break;
        case Operation::Play: player.Play(); break;
    }
}

void ActionStopSoundCanal(SceneIG& scene, PickedList& picked, int event, int position) {
    OnChannel(scene, picked, event, position, scene.soundChannels, kSoundChannelRefused, Operation::Stop);
}

void ActionPauseSoundCanal(SceneIG& scene, PickedList& picked, int event, int position) {
    OnChannel(scene, picked, event, position, scene.soundChannels, kSoundChannelRefused, Operation::Pause);
}

void ActionRePlaySoundCanal(SceneIG& scene, PickedList& picked, int event, int position) {
    OnChannel(scene, picked, event, position, scene.soundChannels, kSoundChannelRefused, Operation::Play);
}

void ActionStopMusicCanal(SceneIG& scene, PickedList& picked, int event, int position) {
    OnChannel(scene, picked, event, position, scene.musicChannels, kMusicChannelRefused, Operation::Stop);
}

void ActionPauseMusicCanal(SceneIG& scene, PickedList& picked, int event, int position) {
    OnChannel(scene, picked, event, position, scene.musicChannels, kMusicChannelRefused, Operation::Pause);
}

void ActionRePlayMusicCanal(SceneIG& scene, PickedList& picked, int event, int position) {
    OnChannel(scene, picked, event, position, scene.musicChannels, kMusicChannelRefused, Operation::Play);
}

}  // namespace

extern const ActionEntry kSoundActions[10] = {
    {"PlaySound", &ActionPlaySound},
    {"PlaySoundCanal", &ActionPlaySoundCanal},
    {"StopSoundCanal", &ActionStopSoundCanal},
    {"PauseSoundCanal", &ActionPauseSoundCanal},
    {"RePlaySoundCanal", &ActionRePlaySoundCanal},
    {"PlayMusic", &ActionPlayMusic},
    {"PlayMusicCanal", &ActionPlayMusicCanal},
    {"StopMusicCanal", &ActionStopMusicCanal},
    {"PauseMusicCanal", &ActionPauseMusicCanal},
    {"RePlayMusicCanal", &ActionRePlayMusicCanal},
};
