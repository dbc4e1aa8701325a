#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The folder table of cmake/Layers.cmake, read the way the build reads it.
struct LayerTable {
    struct Layer {
        std::string folder{};
        std::string kind{};                  // HEADLESS, GUI or TOP
        std::vector<std::string> uses{};     // as written
        std::vector<std::string> headers{};  // header set names
    };
    std::vector<Layer> layers;                                   // in table order
    std::map<std::string, std::vector<std::string>> headerSets;  // name -> patterns ("SFML/*")
    std::vector<std::string> errors;                             // what the parser could not read
};

LayerTable ReadLayerTable(const std::filesystem::path& file);

// One message per include that breaks the table, as "<file>:<line>: <what>", files in path order.
// Every C++ source and header under root is read, except build folders and hidden ones.
std::vector<std::string> CheckLayering(const std::filesystem::path& root, const LayerTable& table);
