#include "compiler/PlayerLibraries.h"

#include "compiler/ElfDependencies.h"
#include "compiler/LoaderReport.h"

#include <deque>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

struct LeftOut {
    std::string_view stem;   // the name before ".so"
    bool family = false;     // every name that starts with the stem
};

// What every Linux desktop provides, in versions tied to its kernel, driver and display server.
constexpr LeftOut kLeftOut[] = {
    // The C library (glibc 2.36 or later at the player's) and its loader.
    {"libc"}, {"libm"}, {"libpthread"}, {"libdl"}, {"librt"}, {"libutil"}, {"libresolv"}, {"libanl"},
    {"libmvec"}, {"ld-linux", true},
    // The C++ runtime.
    {"libstdc++"}, {"libgcc_s"},
    // OpenGL and its dispatch libraries: the graphics driver's own.
    {"libGL"}, {"libGLX"}, {"libGLdispatch"}, {"libEGL"}, {"libOpenGL"}, {"libGLESv1_CM"}, {"libGLESv2"},
    // The display server's client libraries: libX11, libXext, libXrandr, libX11-xcb, libxcb-randr...
    {"libX", true}, {"libxcb", true},
    // Sound cards and devices.
    {"libasound"}, {"libudev"},
};

std::string_view Stem(std::string_view name) {
    const std::size_t so = name.find(".so");
    return so == std::string_view::npos ? name : name.substr(0, so);
}

bool ReadNeededOf(const std::string& file, std::vector<std::string>& needed) {
    ElfDependencies dependencies;
    if (ElfDependencies::FromFile(file, dependencies) != ElfDependencies::Read::Ok) return false;
    needed = std::move(dependencies.needed);
    return true;
}

}  // namespace

bool PlayerLibraries::IsLeftOut(std::string_view name) {
    const std::string_view stem = Stem(name);
    for (const LeftOut& rule : kLeftOut)
        if (rule.family ? stem.starts_with(rule.stem) : stem == rule.stem) return true;
    return false;
}

bool PlayerLibraries::Collect(const std::vector<std::string>& needed, const Locate& locate,
                              const ReadNeeded& readNeeded, std::vector<PlayerLibrary>& libraries,
                              std::string& missing) {
    libraries.clear();
    // Breadth first, as the loader maps them; a library left out is not followed, so what only it
    // loads stays the player system's too (libXdmcp's libbsd), unless a library we ship loads it.
    std::deque<std::string> waiting(needed.begin(), needed.end());
    std::set<std::string> met;
    while (!waiting.empty()) {
        const std::string name = waiting.front();
        waiting.pop_front();
        if (!met.insert(name).second || IsLeftOut(name)) continue;
        PlayerLibrary library{name, locate(name)};
        std::vector<std::string> next;
        if (library.source.empty() || !readNeeded(library.source, next)) {
            libraries.clear();
            missing = name;
            return false;
        }
        libraries.push_back(std::move(library));
        waiting.insert(waiting.end(), next.begin(), next.end());
    }
    return true;
}

bool PlayerLibraries::Find(const std::string& program, std::vector<PlayerLibrary>& libraries, std::string& missing) {
    libraries.clear();
    std::error_code error;
    const std::string absolute = fs::absolute(program, error).string();
    ElfDependencies dependencies;
    switch (ElfDependencies::FromFile(absolute, dependencies)) {
        case ElfDependencies::Read::NotElf:
            return true;
        case ElfDependencies::Read::Damaged:
            missing = fs::path(program).filename().string();
            return false;
        case ElfDependencies::Read::Ok:
            break;
    }
    // The loader run is the one the editor itself runs with, never one a program file names: a
    // program of another system is refused rather than its loader started.
    ElfDependencies editor;
    if (!dependencies.interpreter.empty() &&
        (ElfDependencies::FromFile("/proc/self/exe", editor) != ElfDependencies::Read::Ok ||
         editor.interpreter != dependencies.interpreter)) {
        missing = fs::path(program).filename().string();
        return false;
    }
    LoaderReport::Found found;
    // Without a report every library counts as not found: the first one is named.
    if (!dependencies.interpreter.empty()) LoaderReport::Run(dependencies.interpreter, absolute, found);
    const auto locate = [&found](const std::string& name) {
        const auto at = found.find(name);
        return at == found.end() ? std::string() : at->second;
    };
    return Collect(dependencies.needed, locate, &ReadNeededOf, libraries, missing);
}

bool PlayerLibraries::CopyInto(const std::vector<PlayerLibrary>& libraries, const std::string& folder,
                               std::string& failed) {
    if (libraries.empty()) return true;
    std::error_code error;
    fs::create_directory(folder, error);
    if (error || !fs::is_directory(folder, error)) {
        failed = libraries.front().name;
        return false;
    }
    for (const PlayerLibrary& library : libraries) {
        // A name is one file name; the loader would never look for a path in "lib/".
        if (library.name.empty() || library.name.find('/') != std::string::npos || library.name.starts_with(".")) {
            failed = library.name;
            return false;
        }
        const fs::path target = fs::path(folder) / library.name;
        const fs::path temporary = fs::path(folder) / (library.name + ".part");
        fs::copy_file(library.source, temporary, fs::copy_options::overwrite_existing, error);
        if (!error) fs::rename(temporary, target, error);
        if (error) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            failed = library.name;
            return false;
        }
    }
    return true;
}
