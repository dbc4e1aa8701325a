// The entry of the audio module (liborvella_audio.so), the one symbol it exports: the editor opens
// the module at its first sound and takes the SFML backend through it.

#include "runtime/AudioBackend.h"
#include "runtime/SfmlAudioModuleEntry.h"

extern "C" __attribute__((visibility("default"))) AudioBackend* OrvellaAudioBackend() { return &SfmlAudioBackend(); }
