#pragma once

#include "model/ProjectValueReader.h"
#include "model/XmlStreamCursor.h"
#include "model/XmlTreeCursor.h"

#include <string>
#include <vector>

class Animation;
class Event;
class Game;
class Scene;

// The project file's elements, each read in one place, through a cursor over the document: the
// parsed tree (XmlTreeCursor) or the one-pass scan of the text (XmlStreamCursor). Lenient: every
// missing piece gives its warning and its default, and reading goes on. Lists that must stay
// parallel grow together: a missing entry gets a stand-in (an empty text, a false flag) next to
// its warning. Each element's attributes are read before its children, and children are asked
// for in the order the writer puts them, as the one-pass cursor needs; attribute names are listed
// in the writer's order too, which lets it find each at the first try.
template <class Cursor>
class ProjectElementReader : private ProjectValueReader {
public:
    using Element = typename Cursor::Element;

    // `cursor` is not owned and outlives the reader; `queued` as for ProjectValueReader.
    ProjectElementReader(Cursor& cursor, bool windows1252, std::vector<ProjectWarning>* queued = nullptr)
        : ProjectValueReader(windows1252, queued), m_cursor(cursor) {}

    // Reads the game under `root`. `game` keeps what the file leaves unchanged (name, author,
    // window size when their elements lack a value); its image bank, folders and scenes are
    // replaced by the file's.
    void Read(Element root, Game& game);

private:
    void ReadVersion(Element version);
    void ReadInfo(Element info, Game& game);
    void ReadImages(Element images, Game& game);
    void ReadFolders(Element folders, Game& game);
    void ReadScenes(Element scenes, Game& game);
    void ReadScene(Element s, Scene& scene);
    void ReadObjects(Element objects, Scene& scene);
    void ReadAnimation(Element a, Animation& animation);
    void ReadPositions(Element positions, Scene& scene);
    void ReadEvent(Element e, Event& event);
    void ReadRow(Element e, Event& event, ProjectWarning colourMissing, ProjectWarning text1Missing,
                 ProjectWarning text2Missing);
    void ReadEntries(Element list, ProjectWarning listMissing, ProjectWarning codeMissing,
                     std::vector<std::string>& codes, std::vector<bool>& local,
                     std::vector<std::vector<std::string>>& parameters, std::vector<bool>* inverse);
    void ReadParameters(Element type, std::vector<std::string>& parameters);

    // The "value" attribute, which holds the whole content of many elements.
    std::string_view Value(Element element) { return m_cursor.Attribute(element, "value"); }

    Cursor& m_cursor;
};

extern template class ProjectElementReader<XmlTreeCursor>;
extern template class ProjectElementReader<XmlStreamCursor>;
