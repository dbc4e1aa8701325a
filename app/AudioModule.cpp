#include "app/AudioModule.h"

#include "runtime/AudioBackend.h"
#include "runtime/AudioPlayer.h"
#include "runtime/SfmlAudioModuleEntry.h"
#include "textconv/TextConvert.h"

#include <wx/log.h>

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace {

// Opens the module at its first use; without it every sound and music is missing and the user
// is told once why.
class AudioModuleBackend : public AudioBackend {
public:
    std::unique_ptr<AudioPlayer> LoadSound(const std::string& file) override {
        AudioBackend* backend = Module();
        return backend ? backend->LoadSound(file) : nullptr;
    }
    std::unique_ptr<AudioPlayer> OpenMusic(const std::string& file) override {
        AudioBackend* backend = Module();
        return backend ? backend->OpenMusic(file) : nullptr;
    }

private:
    AudioBackend* Module() {
        if (m_tried) return m_backend;
        m_tried = true;
        std::string error;
        m_backend = OpenAudioModule(AudioModuleBesideProgram(), error);
        if (!m_backend) m_backend = OpenAudioModule(kAudioModuleFile, error);
        if (!m_backend)
            wxLogError(wxS("%s"), TR("Le son est indisponible : le module audio n'a pas pu être chargé.\n") +
                                      wxString::FromUTF8(error));
        return m_backend;
    }

    bool m_tried = false;
    AudioBackend* m_backend = nullptr;   // the module's, alive until the program ends
};

}  // namespace

AudioBackend* OpenAudioModule(const std::string& path, std::string& error) {
    // A path names a file to read: a folder or a named pipe under the module's name would fail
    // or block the loader's read. A bare name is the loader's own search.
    if (path.find('/') != std::string::npos) {
        std::error_code failed;
        if (!std::filesystem::is_regular_file(path, failed)) {
            error = "« " + path + " » " +
                    (std::filesystem::exists(path, failed) ? "n'est pas un fichier ordinaire." : "est introuvable.");
            return nullptr;
        }
    }
    // Local: the module's copies of SFML symbols stay out of the program's lookups.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* reason = dlerror();
        error = reason ? reason : path;
        return nullptr;
    }
    auto entry = reinterpret_cast<OrvellaAudioBackendEntry>(dlsym(module, kAudioModuleEntry));
    if (!entry) {
        const char* reason = dlerror();
        error = reason ? reason : kAudioModuleEntry;
        dlclose(module);
        return nullptr;
    }
    return entry();
}

std::string AudioModuleBesideProgram() {
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return kAudioModuleFile;
    return (program.parent_path() / kAudioModuleFile).string();
}

AudioBackend& SfmlAudioBackend() {
    static AudioModuleBackend backend;
    return backend;
}
