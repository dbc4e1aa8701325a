/*
 * Copies a game's pictures and sounds into one folder under distinct bare names and rewrites the
 * game to use those names. Sources are keyed by canonical path in m_entries, while m_taken holds
 * the names in use, so one file gets one name however it is spelled. WriteInto, when used, comes
 * before Plan, which fixes the names; CopyImages and CopySounds then go through Copy, and Finish
 * reports what was renamed, refused or skipped. Copy calls Assign itself, so a source Plan did not
 * see still gets an entry.
 */
#include "compiler/ResourceCopier.h"

#include "model/Game.h"
#include "model/ResourcePaths.h"
#include "textconv/TextConvert.h"

#include <wx/log.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// One spelling per file: "./a.png", "a.png" and a link to it are the same source.
std::string Canonical(const std::string& path) {
    std::error_code error;
    // weakly_canonical resolves the part of the path that exists and normalises the rest, so a
    // missing file still gets a key.
    std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    if (error) canonical = std::filesystem::absolute(path, error).lexically_normal();
    return canonical.string();
}

std::string ParentOf(const std::string& canonical) {
    return std::filesystem::path(canonical).parent_path().string();
}

bool IsFileName(const std::string& bare) { return !bare.empty() && bare != "." && bare != ".."; }

}  // namespace

// m_canonicalFolder is computed from the member m_folder, which therefore has to be declared
// before it. The reserved names start out as taken, so a resource bearing one is numbered.
ResourceCopier::ResourceCopier(std::string folder, wxString copyFailureTail, std::vector<std::string> reserved)
    : m_folder(std::move(folder)),
      m_canonicalFolder(Canonical(m_folder)),
      m_copyFailureTail(std::move(copyFailureTail)),
      m_taken(reserved.begin(), reserved.end()) {}

// "a.tar.gz" with 2 gives "a.tar_2.gz", "Start" gives "Start_2" and ".png" gives ".png_2".
std::string ResourceCopier::NumberedName(const std::string& bare, int number) {
    const size_t dot = bare.find_last_of('.');
    // A leading dot starts a hidden file's name, not an extension.
    if (dot == std::string::npos || dot == 0) return bare + "_" + std::to_string(number);
    return bare.substr(0, dot) + "_" + std::to_string(number) + bare.substr(dot);
}

const std::string& ResourceCopier::CanonicalOf(const std::string& path) {
    auto found = m_canonical.find(path);
    if (found != m_canonical.end()) return found->second;
    // Games keep their pictures in a few folders: resolve each folder once, and the file itself
    // only when it is a link.
    const std::filesystem::path written(path);
    const std::filesystem::path name = written.filename();
    std::string canonical;
    std::error_code error;
    // symlink_status looks at the link itself, not at its target. A link, or a path that ends in
    // no real file name, needs full resolution; otherwise the resolved folder plus the name is
    // enough.
    if (name.empty() || name == "." || name == ".." ||
        std::filesystem::is_symlink(std::filesystem::symlink_status(written, error))) {
        canonical = Canonical(path);
    } else {
        const std::string parent = written.parent_path().string();
        auto folder = m_canonicalFolders.find(parent);
        if (folder == m_canonicalFolders.end())
            folder = m_canonicalFolders.emplace(parent, Canonical(parent.empty() ? "." : parent)).first;
        canonical = (std::filesystem::path(folder->second) / name).string();
    }
    return m_canonical.emplace(path, std::move(canonical)).first->second;
}

bool ResourceCopier::NameIsFree(const std::string& name) const { return m_taken.count(name) == 0; }

// Has to be set before Plan: with m_staging empty, Plan checks the files and Copy writes straight
// into m_folder; once it is set, that check is left to the copy.
void ResourceCopier::WriteInto(std::string staging) { m_staging = std::move(staging); }

void ResourceCopier::Plan(const Game& game) {
    std::vector<std::pair<std::string, unsigned>> sources;
    for (const std::string& file : game.imageFiles) sources.emplace_back(file, kPictureResource);
    for (const Scene& scene : game.scenes)
        for (const Event& event : scene.events)
            ForEachSoundFile(event,
                             [&sources](const std::string& file) { sources.emplace_back(file, kSoundResource); });
    // First the sources that already lie in the folder: they keep their names, so that nothing is
    // copied over them.
    for (const auto& [source, kind] : sources) {
        const std::string path = WithForwardSlashes(source);
        const std::string& canonical = CanonicalOf(path);
        const std::string bare(BareFileName(path));
        if (!IsFileName(bare) || m_entries.count(canonical) || ParentOf(canonical) != m_canonicalFolder ||
            !IsRegularFile(path))
            continue;
        // The name comes from the resolved path: a link elsewhere that points to "a.png" in the
        // folder yields "a.png", not the link's name.
        const std::string own = std::filesystem::path(canonical).filename().string();
        if (!NameIsFree(own)) continue;   // a name the export writes itself: the source is copied away
        m_taken.insert(own);
        Entry entry;
        entry.name = own;
        entry.path = path;
        entry.inPlace = true;
        m_entries[canonical] = std::move(entry);
    }
    // The pass above sets no kinds; this one adds them. A file used both as picture and as sound
    // ends up with both bits, which must be in place before the check below.
    for (const auto& [source, kind] : sources) Assign(source, kind);
    // The files are looked at now only to tell which copies would replace a file of the folder; in
    // a staging folder nothing is replaced, and the copy looks at each file as it opens it.
    if (!m_staging.empty()) return;
    for (auto& [canonical, entry] : m_entries)
        if (!entry.inPlace && IsFileName(entry.name)) {
            entry.check = CheckShippedFile(entry.path, entry.kinds);
            entry.checked = true;
        }
}

std::vector<std::string> ResourceCopier::NamesToReplace() const {
    std::vector<std::string> names;
    if (!m_staging.empty()) return names;
    for (const auto& [canonical, entry] : m_entries) {
        if (entry.inPlace || !entry.checked || entry.check != ShipResult::Shipped) continue;
        std::error_code error;
        // symlink_status makes a dangling link count as an existing file. A status that cannot be
        // read counts too, so in doubt the name is listed.
        if (std::filesystem::symlink_status(m_folder + "/" + entry.name, error).type() !=
            std::filesystem::file_type::not_found)
            names.push_back(entry.name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

ResourceCopier::Entry& ResourceCopier::Assign(const std::string& source, unsigned kind) {
    const std::string path = WithForwardSlashes(source);
    const std::string& canonical = CanonicalOf(path);
    auto found = m_entries.find(canonical);
    if (found != m_entries.end()) {
        found->second.kinds |= kind;
        return found->second;
    }
    const std::string bare(BareFileName(path));
    Entry entry;
    entry.name = bare;
    entry.path = path;
    entry.kinds = kind;
    if (IsFileName(bare) && !NameIsFree(bare)) {
        // With "a.png" taken, the next file becomes "a_2.png"; if that is taken as well,
        // "a_3.png".
        int number = 2;
        while (!NameIsFree(NumberedName(bare, number))) ++number;
        entry.name = NumberedName(bare, number);
        m_renamed.push_back(source + " → " + entry.name);
    }
    if (IsFileName(entry.name)) m_taken.insert(entry.name);
    return m_entries.emplace(canonical, std::move(entry)).first->second;
}

std::string ResourceCopier::Copy(const std::string& source, ResourceKind kind) {
    Entry& entry = Assign(source, kind);
    if (entry.copied || !NeedsCopy(entry)) return entry.name;
    // With a staging folder the whole compile is given up after a failed write: no more copies.
    if (m_writeFailed && !m_staging.empty()) return entry.name;
    entry.copied = true;   // a failure is reported once, however many entries name the file
    ShipResult result = ShipResult::Unreadable;
    // An entry whose name is no file name keeps Unreadable and is logged below. Without an earlier
    // check, Shipped merely lets ShipFile run, and its answer replaces it.
    if (IsFileName(entry.name)) {
        result = entry.checked ? entry.check : ShipResult::Shipped;
        if (result == ShipResult::Shipped)
            result = m_staging.empty()
                         ? ShipFile(entry.path, entry.kinds, m_folder, entry.name, ShipInto::ExistingFolder)
                         : ShipFile(entry.path, entry.kinds, m_staging, entry.name, ShipInto::StagingFolder, m_folder);
    }
    switch (result) {
    case ShipResult::Shipped:
        break;
    case ShipResult::Refused:
        m_refused.push_back(source);
        break;
    case ShipResult::WriteFailed:
        m_writeFailed = true;
        [[fallthrough]];
    case ShipResult::Unreadable:
        // The text is passed as an argument of "%s", so a percent sign in a file name is not read
        // as a format.
        wxLogError(wxS("%s"), TR("Erreur lors de la copie de") + ToWx(source) + m_copyFailureTail);
        break;
    }
    return entry.name;
}

void ResourceCopier::CopyEventSounds(Event& event, const Announce& announce) {
    const size_t actions = event.actionCodes.size();
    // Mismatched array lengths count once for the event, and each sound action with an empty
    // parameter counts once more; the loop stops at the shorter of the two arrays it reads.
    if (event.actionParameters.size() != actions || event.actionLocal.size() != actions) ++m_skippedActions;
    for (size_t i = 0; i < actions && i < event.actionParameters.size(); ++i)
        if (PlaysSoundFile(event.actionCodes[i]) && event.actionParameters[i].empty()) ++m_skippedActions;
    ForEachSoundFile(event, [this, &announce](std::string& file) {
        if (announce) announce(file);
        // Copy returns the bare name, which replaces the path in the event. A second run over the
        // same game would take bare names for source paths.
        file = Copy(file, kSoundResource);
    });
}

void ResourceCopier::CopyImages(Game& game, const Announce& announce, const std::function<void(int)>& gauge) {
    const size_t n = game.imageFiles.size();
    for (size_t i = 0; i < n; ++i) {
        if (announce) announce(game.imageFiles[i]);
        game.imageFiles[i] = Copy(game.imageFiles[i], kPictureResource);
        // Pictures fill the first third: with n = 4 the values are 0, 8, 16, 25. An empty list
        // skips the loop, so the division by 3 * n never meets zero.
        gauge(static_cast<int>(i * 100 / (3 * n)));
    }
}

void ResourceCopier::CopySounds(Game& game, const Announce& announce, const std::function<void(int)>& gauge) {
    const size_t m = game.scenes.size();
    for (size_t s = 0; s < m; ++s) {
        for (Event& event : game.scenes[s].events) CopyEventSounds(event, announce);
        // Scenes go on from 33: with m = 4 the values are 33, 41, 49, 58, and the result stays at
        // 66 or below.
        gauge(static_cast<int>(33 + s * 100 / (3 * m)));
    }
}

void ResourceCopier::Finish() {
    if (!m_renamed.empty()) {
        wxString lines;
        for (const std::string& line : m_renamed) lines += wxS("\n") + ToWx(line);
        wxLogWarning(wxS("%s"), TR("Des ressources différentes portent le même nom de fichier :\nelles ont été copiées "
                                   "sous des noms distincts.") +
                                    lines);
    }
    if (!m_refused.empty()) {
        wxString lines;
        for (const std::string& line : m_refused) lines += wxS("\n") + ToWx(line);
        wxLogWarning(wxS("%s"), TR("Ces fichiers ne sont ni des images ni des sons lisibles,\nou ne sont pas des "
                                   "fichiers ordinaires : ils n'ont pas été copiés.") +
                                    lines);
    }
    if (m_skippedActions > 0)
        wxLogWarning(wxS("%s"), TR("Des actions de son ou de musique sans fichier,\nou des évènements endommagés, ont "
                                   "été ignorés\nlors de la copie des ressources.") +
                                    wxString::Format(wxS(" (%d)"), m_skippedActions));
    // Emptied so that a later Finish does not repeat these warnings. The entries and taken names
    // stay, so further copies still avoid the names in use.
    m_renamed.clear();
    m_refused.clear();
    m_skippedActions = 0;
}
