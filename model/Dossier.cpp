/*
 * Edits the lists of image names held by folders. Folders know images by exact name only, so a
 * rename has to reach every list, while removal can target one folder or all and adding targets
 * one.
 */
#include "Dossier.h"

#include <algorithm>

void RenameImageInFolders(std::vector<Dossier>& folders, const std::string& oldName,
                          const std::string& newName) {
    for (Dossier& folder : folders)
        std::replace(folder.imageNames.begin(), folder.imageNames.end(), oldName, newName);
}

void RemoveImageFromFolders(std::vector<Dossier>& folders, const std::string& name, int folderIndex) {
    auto strip = [&name](Dossier& folder) {
        auto& names = folder.imageNames;
        // remove moves the kept names forward in order, then erase cuts the leftover tail, so
        // duplicates go too.
        names.erase(std::remove(names.begin(), names.end(), name), names.end());
    };
    if (folderIndex == -1) {
        for (Dossier& folder : folders) strip(folder);
    } else if (folderIndex >= 0 && static_cast<size_t>(folderIndex) < folders.size()) {
        strip(folders[folderIndex]);
    }
}

void AddImageToFolder(std::vector<Dossier>& folders, const std::string& name, int folderIndex) {
    if (folderIndex >= 0 && static_cast<size_t>(folderIndex) < folders.size())
        folders[folderIndex].imageNames.push_back(name);
}
