/*
 * Gives runtime tests a private working folder, a reader for the log written there, and ready-made
 * pictures and objects. A ScopedFolder moves the whole process into its folder and back on
 * destruction, so it must still be alive when the log is checked, and nested ones must end in
 * reverse order.
 */
#include "RuntimeTestKit.h"

#include "model/Animation.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace kit {

ScopedFolder::ScopedFolder(bool withDefaultPicture) : m_previous(std::filesystem::current_path()) {
    // mkdtemp overwrites the six X in place, so the pattern must be a writable string ending in
    // them. On failure m_path stays empty, the current folder is unchanged and the destructor
    // deletes nothing.
    std::string pattern = (std::filesystem::temp_directory_path() / "orvella-runtime-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "mkdtemp failed";
        return;
    }
    m_path = pattern;
    std::error_code ignored;
    if (withDefaultPicture) {
        for (const char* name : {"Vide.png", "vide.png"}) {
            std::filesystem::copy_file(std::filesystem::path(ORVELLA_STAGE_DIR) / name, m_path / name, ignored);
        }
    }
    std::filesystem::create_directories(m_path / "res", ignored);
    std::filesystem::copy_file(std::filesystem::path(ORVELLA_STAGE_DIR) / "res" / "DejaVuSans.ttf",
                               m_path / "res" / "DejaVuSans.ttf", ignored);
    std::filesystem::current_path(m_path);
    // Comes after the move, so nothing cached under the former folder is reused here; the
    // destructor does the same on the way back.
    ResetEmptyPictureCache();
}

ScopedFolder::~ScopedFolder() {
    std::error_code ignored;
    // Leaves the folder before deleting it. Both calls take an error code because an exception
    // escaping a destructor would end the process.
    std::filesystem::current_path(m_previous, ignored);
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    ResetEmptyPictureCache();
}

std::string ScopedFolder::Log() const {
    return ReadFile(m_path / "log.txt");
}

int ScopedFolder::LogCount(const std::string& category, const std::string& message) const {
    std::istringstream lines(Log());
    const std::string wanted = category + " : " + message;
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        // ReadFile opens in binary, so a CRLF ending leaves a '\r' that would defeat the
        // whole-line comparison.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == wanted) ++count;
    }
    return count;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ImagePtr Picture(unsigned width, unsigned height, sf::Color colour) {
    auto picture = std::make_shared<ImageAsset>();
    picture->pixels.create(width, height, colour);
    return picture;
}

std::string WritePicture(const std::filesystem::path& folder, const std::string& name, unsigned width,
                         unsigned height, sf::Color colour) {
    sf::Image image;
    image.create(width, height, colour);
    const std::filesystem::path path = std::filesystem::absolute(folder / name);
    EXPECT_TRUE(image.saveToFile(path.string())) << path;
    return path.string();
}

Object MakeObject(const std::string& name, const std::vector<ImagePtr>& frames, bool typeNormal, float frameTime,
                  bool loop, unsigned extraSlots) {
    Object object;
    object.name = name;
    // frameTimes, loop and imageNames each get one entry, for direction 0. push_back stores a
    // copy, so the animation is filled in before it, and the sprites are added after it, once
    // animation 0 exists.
    Animation animation(extraSlots);
    animation.typeNormal = typeNormal;
    animation.frameTimes.push_back(frameTime);
    animation.loop.push_back(loop);
    animation.imageNames.push_back("");
    object.animations.push_back(animation);
    for (const ImagePtr& frame : frames) object.AddSprite(Sprite(frame), 0, 0);
    return object;
}

}  // namespace kit
