#pragma once

// The editor's SFML audio backend, SfmlAudioBackend(), is a module opened at the first sound or
// music a scene loads (liborvella_audio.so beside the program): the editor starts without SFML
// audio, OpenAL and the codecs.

#include <string>

class AudioBackend;

// Opens the module from `path` and returns its backend; null when the module cannot be opened or
// lacks its entry, with the reason in `error`. The module stays open until the program ends.
AudioBackend* OpenAudioModule(const std::string& path, std::string& error);

// Where the editor looks for the module: beside the running program, then by its bare name
// (the program's run path).
std::string AudioModuleBesideProgram();
