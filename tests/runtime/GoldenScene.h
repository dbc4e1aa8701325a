#pragma once

#include <filesystem>
#include <string>

// Plays one golden case: a folder holding "game.jov" (a project file), "script.txt" (pictures to
// draw, frame count, frame time, random seed, input and pushes by frame) and "expected.txt" (the
// state after the frames, as text). Runs headless in a temporary folder with a manual clock, fake
// audio and a null render target; returns the state text, or a line starting with "error:".
//
// script.txt, one command per line ('#' starts a comment):
//   picture <file> <width> <height> <r> <g> <b> <a>   drawn into the working folder before loading
//   scene <index>            scene to load (0)
//   frames <n>               frames to play (1)
//   frametime <seconds>      measured time of every frame (0.016)
//   seed <n>                 random generator seed (1)
//   window <width> <height>  scene window size (800 600)
//   images                   each frame line also lists the current image of every live object
//   template "<name>" <answer1> ... <answer8>   appends to the scene's events the shipped event
//                            template of that name (the staged "template.txt"), its blanks filled
//                            with the answers ("quoted" for an answer with blanks), before loading
//   at <frame> key <name> down|up          Space, Return, Escape, Left, Right, Up, Down, A..Z
//   at <frame> button <Left|Right|Middle> down|up
//   at <frame> mouse <x> <y>               window pixels
//   at <frame> compensation <seconds>
//   at <frame> push <object> <angle> <length> <decay>   adds a force to the first live object of that
//                                                         name (moves objects without event routines)
//   at <frame> copy <object>               appends a copy of the first live object of that name
std::string PlayGoldenCase(const std::filesystem::path& caseFolder);
