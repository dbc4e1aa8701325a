#pragma once

#include "FakeAudio.h"

#include "model/ImageAsset.h"
#include "model/Object.h"
#include "runtime/AudioBackend.h"
#include "runtime/AudioPlayer.h"

#include <SFML/Graphics/Color.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// Shared pieces of the runtime tests.
namespace kit {

// A fresh temporary folder made current for the life of the object, holding copies of the
// installation's empty pictures, so log.txt is never shared with other test processes.
class ScopedFolder {
public:
    // `withDefaultPicture` false leaves the folder without "Vide.png"/"vide.png".
    explicit ScopedFolder(bool withDefaultPicture = true);
    ~ScopedFolder();
    ScopedFolder(const ScopedFolder&) = delete;
    ScopedFolder& operator=(const ScopedFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // log.txt of the folder, whole.
    std::string Log() const;
    // Number of lines of log.txt equal to "category : message".
    int LogCount(const std::string& category, const std::string& message) const;

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

// The bytes of a file, whole; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// A picture of one colour.
ImagePtr Picture(unsigned width, unsigned height, sf::Color colour = sf::Color::White);
// Writes a picture file (format by extension) and returns its absolute path.
std::string WritePicture(const std::filesystem::path& folder, const std::string& name, unsigned width,
                         unsigned height, sf::Color colour = sf::Color::White);

// An object with one animation whose slot 0 shows `frames` (loaded), a time and a loop flag for
// direction 0, and `extraSlots` more slots left with their placeholder.
Object MakeObject(const std::string& name, const std::vector<ImagePtr>& frames, bool typeNormal = true,
                  float frameTime = 1000.0f, bool loop = true, unsigned extraSlots = 0);


}  // namespace kit
