#pragma once

// A new folder built beside a folder that it then replaces in one rename: whoever looks at the
// folder finds either the whole old one or the whole new one, never a mix. Entries of the old folder
// that the new one does not hold (the user's own files, the player's log) are then moved into the
// new one. Texts of failures are French, for the user.

#include <string>
#include <vector>

class StagingFolder {
public:
    StagingFolder() = default;
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;
    // Removes what was built unless it was switched into place; never removes the old folder.
    ~StagingFolder();

    // Creates an empty staging folder beside `target` (beside the folder a link named `target`
    // points to), which takes the old folder's permissions when it takes its place, or keeps the
    // usual ones when there is none yet.
    // Refuses a target that is no folder, a folder the user may not write, a mount point, or a
    // folder holding one of `mustStay` (the editor's own folders): moving it would move them too.
    bool Open(const std::string& target, const std::vector<std::string>& mustStay, std::string& error);
    // Where the new folder is built.
    const std::string& Path() const { return m_staging; }

    // Syncs the staging folder and puts it in place of the target in one step. On failure the
    // target is as it was and the staging folder stays (the destructor removes it).
    bool Switch(std::string& error);
    // After Switch: moves each entry of the previous folder that the new one lacks into it, then
    // removes the previous folder. False when an entry could not be moved: the previous folder is
    // then kept at `kept`, which the caller names to the user.
    bool KeepOldEntries(std::string& kept);
    // After Switch: where the previous folder lies until KeepOldEntries removes it; empty when there
    // was none.
    const std::string& Previous() const { return m_previous; }

private:
    std::string m_target;     // the folder replaced, links resolved
    std::string m_staging;
    std::string m_previous;   // after Switch: where the old folder now lies, if there was one
    bool m_existed = false;
    unsigned m_mode = 0;      // the old folder's permissions
    bool m_switched = false;
};
