#pragma once

// Every picture the editor decodes from a file goes through here. Only a regular file is read (a
// named pipe would block the editor for ever), whole and within a bound, and its size is read from
// its header before any decoding, so a small file declaring a huge picture takes no gigabytes.

#include <wx/string.h>

#include <string>

class wxImage;

// Which formats a picture file may have.
enum class PictureFormats {
    Game,   // the formats a game shows: any other header is refused, as the game refuses it
    Any,    // the editor's own pictures under res/ (an icon among them): whatever the toolkit decodes
};

// Decodes the picture file at `path` ('\\' counts as '/') into `image`. Refused before decoding:
// anything but a regular file, a file larger than any picture we take, a picture whose header
// declares more than kLargestPictureSide pixels on a side and, for PictureFormats::Game, a header of
// no format a game reads. False on refusal or a failed decode, with `image` unchanged and, when
// `why` is given, the French sentence to show in it (naming `path` as given).
bool LoadPictureFile(const std::string& path, wxImage& image, PictureFormats formats, wxString* why = nullptr);
