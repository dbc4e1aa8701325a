#include "ExportTestSupport.h"

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>

namespace fs = std::filesystem;

std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> FolderSnapshot(const std::string& folder) {
    std::vector<std::string> lines;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_symlink())
            lines.push_back(name + " -> " + fs::read_symlink(entry.path()).string());
        else if (entry.is_directory())
            lines.push_back(name + "/");
        else
            lines.push_back(name + " = " + ReadWholeFile(entry.path()));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

std::string PictureBytes(const std::string& tag) {
    // Signature, then the IHDR chunk: 1 x 1, 8 bits, RGBA.
    static const unsigned char kHeader[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D',
                                            'R',  0,   0,   0,   1,    0,    0,    0,    1, 8, 6, 0, 0,  0,  0x1F, 0x15,
                                            0xC4, 0x89};
    return std::string(reinterpret_cast<const char*>(kHeader), sizeof kHeader) + tag;
}

std::string SoundBytes(const std::string& tag) { return std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + tag; }

std::string MusicBytes(const std::string& tag) { return std::string("OggS\0\x02", 6) + tag; }

std::vector<std::string> HostilePictures(const std::string& folder) {
    WriteBytes(folder + "/x.png", "ceci est du texte, pas une image\n");
    mkfifo((folder + "/tube.png").c_str(), 0600);
    fs::create_directory(folder + "/dossier.png");
    std::error_code ignored;
    fs::create_symlink("/proc/self/status", folder + "/lien.png", ignored);
    // Relative to the current folder, and climbing far enough to reach the root from any.
    std::string climb;
    for (int i = 0; i < 30; ++i) climb += "../";
    return {climb + "etc/passwd", "/proc/self/environ", folder + "/lien.png", folder + "/x.png",
            folder + "/tube.png",  folder + "/dossier.png", "/dev/zero"};
}

std::vector<std::string> HostileSounds(const std::string& folder) {
    WriteBytes(folder + "/notes.wav", "RIFF mais pas un son\n");
    mkfifo((folder + "/tube.ogg").c_str(), 0600);
    return {folder + "/notes.wav", folder + "/tube.ogg", "/proc/self/cmdline"};
}
