#pragma once

#include <string>
#include <vector>

// A folder of the image bank: the names of the bank images filed in it.
class Dossier {
public:
    Dossier() = default;
    Dossier(const Dossier&) = default;
    Dossier& operator=(const Dossier&) = default;
    Dossier(Dossier&&) noexcept = default;
    Dossier& operator=(Dossier&&) noexcept = default;
    virtual ~Dossier() = default;

    std::string name = "Dossier sans nom";
    std::vector<std::string> imageNames;
};

void RenameImageInFolders(std::vector<Dossier>& folders, const std::string& oldName,
                          const std::string& newName);
// folderIndex -1 treats every folder; any other index outside the list does nothing.
void RemoveImageFromFolders(std::vector<Dossier>& folders, const std::string& name, int folderIndex);
void AddImageToFolder(std::vector<Dossier>& folders, const std::string& name, int folderIndex);
