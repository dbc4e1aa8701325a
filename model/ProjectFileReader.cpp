#include "ProjectFileReader.h"

#include "model/AttributeCounter.h"
#include "model/Game.h"
#include "model/ProjectElementReader.h"
#include "model/XmlText.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char kTooLargeText[] = "le fichier dépasse 1 Go, ce n'est pas un projet.";
const char kTooManyAttributesText[] = "un élément porte bien plus d'attributs qu'un projet n'en a.";

// Finishes a load: a document must parse and hold an element to be a project.
bool ReadDocument(tinyxml2::XMLDocument& doc, tinyxml2::XMLError error, Game& game, std::string& errorText) {
    // A document with a declaration and nothing else parses without error, but is no project.
    if (error == tinyxml2::XML_SUCCESS && !doc.RootElement()) error = tinyxml2::XML_ERROR_EMPTY_DOCUMENT;
    if (error != tinyxml2::XML_SUCCESS) {
        errorText = XmlErrorText(error);
        return false;
    }
    XmlTreeCursor cursor;
    ProjectElementReader<XmlTreeCursor>(cursor, !DocumentIsUtf8(doc)).Read(doc.RootElement(), game);
    return true;
}

// The one-pass read of `text`, which holds a NUL at text[size]. On success `game` takes the file
// and its warnings are logged; otherwise both are left alone.
bool ReadInOnePass(const char* text, size_t size, Game& game) {
    const char* start = text;
    bool utf8 = false;
    if (!XmlStreamCursor::Prologue(start, text + size, utf8)) return false;
    std::vector<ProjectWarning> warnings;
    Game read;
    read.name = game.name;
    read.author = game.author;
    read.windowWidth = game.windowWidth;
    read.windowHeight = game.windowHeight;
    XmlStreamCursor cursor(start, text + size);
    ProjectElementReader<XmlStreamCursor>(cursor, !utf8, &warnings).Read(cursor.Root(), read);
    if (!cursor.Finished()) return false;
    // The reader sets every field of the game.
    game = std::move(read);
    for (const ProjectWarning warning : warnings) LogProjectWarning(warning);
    return true;
}

}  // namespace

// Both ways refuse a file past the largest size; the tree's says why.
bool ProjectFileReader::Read(std::string_view bytes, Game& game, std::string& errorText) {
    return ReadStreamed(bytes, game) || ReadThroughTree(bytes, game, errorText);
}

bool ProjectFileReader::ReadStreamed(std::string_view bytes, Game& game) {
    if (bytes.size() > kLargestProjectFile) return false;
    const std::string text(bytes);
    return ReadInOnePass(text.c_str(), text.size(), game);
}

// Entities stay raw in the tree: the walk decodes them together with the file's 8-bit bytes.
bool ProjectFileReader::ReadThroughTree(std::string_view bytes, Game& game, std::string& errorText) {
    if (bytes.size() > kLargestProjectFile) {
        errorText = kTooLargeText;
        return false;
    }
    // The parser looks for an earlier attribute of the same name at each attribute, so one element
    // with a great many of them would take minutes.
    if (AttributeCounter::MostOnOneElement(bytes) > AttributeCounter::kMostAttributes) {
        errorText = kTooManyAttributesText;
        return false;
    }
    tinyxml2::XMLDocument doc(false);
    const tinyxml2::XMLError error = doc.Parse(bytes.data(), bytes.size());
    return ReadDocument(doc, error, game, errorText);
}

bool ProjectFileReader::ReadFile(const std::string& path, Game& game, std::string& errorText) {
    errorText = XmlErrorText(tinyxml2::XML_ERROR_FILE_COULD_NOT_BE_OPENED);
    // Opened without waiting, so a named pipe is refused rather than read for ever.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return false;
    }
    if (st.st_size > static_cast<off_t>(kLargestProjectFile)) {
        close(fd);
        errorText = kTooLargeText;
        return false;
    }
    // A saved file is read once, straight into the game. Its bytes are the only copy held, which
    // the tree parser would need beside its tree.
    {
        const size_t size = static_cast<size_t>(st.st_size);
        const std::unique_ptr<char[]> text(new char[size + 1]);
        size_t got = 0;
        while (got <= size) {
            // One byte more than the size, to see a file that grew meanwhile.
            const ssize_t n = ::read(fd, text.get() + got, size + 1 - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        if (got == size) {
            text[size] = '\0';
            if (ReadInOnePass(text.get(), size, game)) {
                close(fd);
                return true;
            }
        }
    }
    if (lseek(fd, 0, SEEK_SET) != 0) {
        close(fd);
        return false;
    }
    // A first pass in small pieces, then the parser loads the file into its own buffer: no copy of
    // ours beside it.
    if (!AttributeCounter::FileWithinLimit(fd)) {
        close(fd);
        errorText = kTooManyAttributesText;
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> file(lseek(fd, 0, SEEK_SET) == 0 ? fdopen(fd, "rb") : nullptr, &std::fclose);
    if (!file) {
        close(fd);
        return false;
    }
    tinyxml2::XMLDocument doc(false);
    const tinyxml2::XMLError error = doc.LoadFile(file.get());
    return ReadDocument(doc, error, game, errorText);
}
