#pragma once

// One file copied into a folder that the user hands out (the compiled game folder, a portable
// export). A project may name any path as a picture or a sound: only regular files whose header is
// a picture or a sound the player reads are shipped, and nothing under /proc, /sys or /dev,
// whatever path leads there. A failed copy never leaves a cut file under the final name.

#include <string>

// What a game names a file as; a file named both ways is shipped when it is either.
enum ResourceKind : unsigned {
    kPictureResource = 1,
    kSoundResource = 2,
};

enum class ShipResult {
    Shipped,
    Unreadable,    // missing, or it cannot be opened or read
    Refused,       // no regular file, a system file, or no picture or sound by its header
    WriteFailed,   // the copy could not be written (full disk, file-size limit, rights)
};

// Whether `source` may be shipped as one of `kinds` (a mask of ResourceKind); reads its header.
ShipResult CheckShippedFile(const std::string& source, unsigned kinds);

enum class ShipInto {
    // A folder people use: through a temporary name, synced, then renamed over folder/name.
    ExistingFolder,
    // A fresh folder of the caller's that nobody sees until it is whole (and synced by the
    // caller): written straight under its name, which must be free.
    StagingFolder,
};

// Checks `source` as above and copies it to folder/name. On any result but Shipped nothing at
// folder/name changed (ExistingFolder) or nothing stays there (StagingFolder), and no temporary
// file is left. Into a staging folder, a file of the same name in `replaced` (the folder it will
// replace) that holds the same bytes, with the same permissions and no other link, is linked
// rather than copied: a compilation run again writes only what changed.
ShipResult ShipFile(const std::string& source, unsigned kinds, const std::string& folder, const std::string& name,
                    ShipInto into, const std::string& replaced = {});

// Copies a program file (no header check) to folder/name with the source's permissions, the run bit
// included, as ShipFile does otherwise. Unreadable when the source is missing or no regular file.
ShipResult CopyProgramFile(const std::string& source, const std::string& folder, const std::string& name,
                           ShipInto into, const std::string& replaced = {});

// Six random letters and digits, for temporary names that the caller creates exclusively (O_EXCL,
// mkdir) and draws again when the name is taken.
std::string RandomNameSuffix();
