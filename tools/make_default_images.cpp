// Writes the installation's empty picture, a 32 × 32 fully transparent PNG, under both spellings
// the program looks for ("vide.png" and "Vide.png"), into the folder given as the one argument.
//   make_default_images <data folder>

#include <SFML/Graphics/Image.hpp>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_default_images <data folder>\n", stderr);
        return 2;
    }
    sf::Image empty;
    empty.create(32, 32, sf::Color(0, 0, 0, 0));
    const std::string folder = argv[1];
    for (const char* name : {"vide.png", "Vide.png"}) {
        const std::string path = folder + "/" + name;
        if (!empty.saveToFile(path)) {
            std::fputs("make_default_images: cannot write ", stderr);
            std::fputs(path.c_str(), stderr);
            std::fputs("\n", stderr);
            return 1;
        }
    }
    return 0;
}
