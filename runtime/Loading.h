#pragma once

#include <functional>
#include <string>

namespace sf {
class Image;
}  // namespace sf
class Game;
class GameIG;
class SceneIG;
class SceneWindow;

// Reads the default picture ("Vide.png", or "vide.png") and then every picture of the game's image
// bank into the running game, replacing what it held: afterwards it holds exactly one picture per
// bank entry, in bank order. Each file is decoded once: the images that name one file (by any
// path, links included) share one picture, its pixels and its texture. A file that cannot be read
// leaves an empty (0 × 0) picture in its slot and is logged under "Chargement images", once per
// image naming it. False, with the running game unchanged but for its default picture (empty), when
// the default picture cannot be read.
bool LoadImages(const Game& game, GameIG& gameIG);

// Decodes the picture file at a path into an image; false when it does not load.
using PictureDecoder = std::function<bool(sf::Image&, const std::string&)>;
// The same with another decoder than the model's LoadPicture (tests count the decodes).
bool LoadImages(const Game& game, GameIG& gameIG, const PictureDecoder& decode);

// Fills a new or reset running scene with scene `sceneIndex` of the game: background colour (also
// the window's clear colour), pictures, object models with their sprites, one live object per
// placement, events with their routines resolved. Missing pictures and models are reported into
// the scene's error report (level 2) and loading goes on. False, with the scene and window
// unchanged, for an index that names no scene; false after the colour is set when the default
// picture cannot be read.
bool LoadScene(const Game& game, int sceneIndex, SceneIG& scene, SceneWindow& window, const GameIG& gameIG);
