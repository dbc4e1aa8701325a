#pragma once

// Copies the files a game names (its pictures, and the sound and music files of its actions) into
// one folder, for the compile step and the portable export. Each distinct source file is copied
// once, under its bare file name when it is free, else under a numbered one ("x_2.png"); a source
// already in the folder stays where it is, and no copy ever lands on a file that is a source of the
// same export or on a name the export writes itself. Only pictures and sounds are copied (see
// ShippedFile.h); the others are named in one warning and their entries still take a name.

#include "compiler/ShippedFile.h"

#include <wx/string.h>

#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <string>
#include <vector>

class Event;
class Game;

class ResourceCopier {
public:
    // Called with each file before its copy.
    using Announce = std::function<void(const std::string&)>;

    // `copyFailureTail` follows the source path in the error of a failed copy; `reserved` are the
    // names the caller writes into the folder itself.
    ResourceCopier(std::string folder, wxString copyFailureTail, std::vector<std::string> reserved);

    // Copies go to `staging` instead of the folder: a folder that takes the folder's place as a
    // whole afterwards. The sources lying in the folder are then copied too, under their own names,
    // and the copies are not synced one by one (the staging folder is, before it takes its place).
    void WriteInto(std::string staging);

    // Gives every resource of `game` its name in the folder and checks what each file is, before
    // anything is copied: the names do not depend on the order of the copies, and the sources in
    // the folder are all known.
    void Plan(const Game& game);
    // The planned names that a copy would replace in the folder (files of the user's, or of an
    // earlier export), sorted. Sources lying in the folder are not replaced and are not listed.
    std::vector<std::string> NamesToReplace() const;
    // Copies `source`, named by the game as `kind`, into the folder the first time it is asked for
    // and returns its name there, also after a failed copy, which is logged as an error naming the
    // source's full path, and for a file that is no picture or sound, which is only noted for the
    // warning of Finish. A source the plan did not hold gets its name now.
    std::string Copy(const std::string& source, ResourceKind kind);
    // Replaces the file of every sound or music action of the event by its name in the folder. An
    // action without a file, or beyond the shortest of the event's action lists, is skipped and
    // counted for the warning of Finish.
    void CopyEventSounds(Event& event, const Announce& announce = {});
    // The game's pictures, then the sounds of its scenes, copied and renamed in place: the first
    // third of the export's progress, then the second (`gauge` after each picture or scene).
    void CopyImages(Game& game, const Announce& announce, const std::function<void(int)>& gauge);
    void CopySounds(Game& game, const Announce& announce, const std::function<void(int)>& gauge);
    // Logs, once each, the warning about renamed resources, the one about files left out and the
    // one about skipped actions.
    void Finish();
    // True once a copy could not be written (a full disk, a file-size limit): with a staging
    // folder, no copy is tried after it.
    bool WriteFailed() const { return m_writeFailed; }

    // The numbered form of a bare name: "x.png", 2 gives "x_2.png".
    static std::string NumberedName(const std::string& bare, int number);

private:
    struct Entry {
        std::string name;
        std::string path;       // the source as written, with forward slashes
        unsigned kinds = 0;     // ResourceKind mask: what the game names it as
        bool inPlace = false;   // the source already is this file of the folder
        bool checked = false;
        ShipResult check = ShipResult::Shipped;
        bool copied = false;
    };
    Entry& Assign(const std::string& source, unsigned kind);
    bool NeedsCopy(const Entry& entry) const { return !entry.inPlace || !m_staging.empty(); }
    const std::string& CanonicalOf(const std::string& path);
    bool NameIsFree(const std::string& name) const;

    std::string m_folder;
    std::string m_staging;   // empty: the copies go straight into the folder
    std::string m_canonicalFolder;
    wxString m_copyFailureTail;
    std::set<std::string> m_taken;              // names given, reserved, or held by a source in the folder
    std::map<std::string, Entry> m_entries;     // by the source's canonical path
    std::unordered_map<std::string, std::string> m_canonical;          // each path as written, resolved once
    std::unordered_map<std::string, std::string> m_canonicalFolders;   // each folder as written, resolved once
    std::vector<std::string> m_renamed;         // "source → name" lines for the warning
    std::vector<std::string> m_refused;         // sources left out, for the warning
    int m_skippedActions = 0;
    bool m_writeFailed = false;
};
