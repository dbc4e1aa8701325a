#include "runtime/Son.h"

#include "model/Log.h"
#include "runtime/AudioBackend.h"

Son::Son(const std::string& file, AudioBackend& audio) : AudioTrack(file, audio.LoadSound(file)) {
    if (!HasPlayer()) EcrireLog("Son", "N'a pas pu charger le son " + file);
}
