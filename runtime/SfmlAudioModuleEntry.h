#pragma once

// The name under which the audio module exports its backend, and the module's file name.

class AudioBackend;

// The process-wide SFML backend of the module; it lives until the program ends.
extern "C" AudioBackend* OrvellaAudioBackend();
using OrvellaAudioBackendEntry = AudioBackend* (*)();

inline constexpr const char* kAudioModuleFile = "liborvella_audio.so";
inline constexpr const char* kAudioModuleEntry = "OrvellaAudioBackend";
