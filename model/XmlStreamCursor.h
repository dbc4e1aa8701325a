#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// Steps through XML text in one pass, without a tree, offering the project reader the same steps
// as XmlTreeCursor. It takes only markup that the tree parser reads the same way (plain start and
// end tags, quoted attributes, blanks between tags, one leading declaration) and only a walk that
// visits each element once, in document order: children are taken by name in the order they
// stand, and every child is visited. On anything else (a comment, text, an unknown or repeated
// element, elements out of the order asked for, a NUL or a carriage return in a value, broken
// markup) it gives up: every step then finds nothing, and `Finished` is false, so the caller
// leaves the text to the tree parser, whose reading is then what counts.
class XmlStreamCursor {
public:
    // An element met in the walk; what it holds is known only while the walk is at it.
    struct Element {
        unsigned level = 0;    // 1 for the root, 0 for no element
        unsigned serial = 0;   // tells the elements met apart
        explicit operator bool() const { return level != 0; }
    };

    // Reads from `start`, just after the prologue, to `end`, where a NUL stops the scan.
    XmlStreamCursor(const char* start, const char* end) : m_p(start), m_end(end) {}

    // Skips a byte-order mark and the declaration, if any; false on anything unusual before the
    // root. `utf8` tells how the document names its encoding.
    static bool Prologue(const char*& p, const char* end, bool& utf8);

    // The root element; call once, first.
    Element Root() {
        if (m_failed || !Pending(1)) return {};
        return TakePending(1);
    }

    // The first child of an element whose attributes and children have not been read yet.
    Element FirstChild(Element parent) {
        if (m_failed || !parent) return {};
        // Children already read cannot be read again.
        if (parent.serial != m_tagSerial) return GiveUpElement();
        if (m_depth < parent.level) return {};   // an empty element tag
        const unsigned level = parent.level + 1;
        if (!Pending(level)) return {};
        m_takenFirst[level] = m_name;
        return TakePending(level);
    }

    // The element after `element`, once `element` and all of its children have been visited.
    Element NextSibling(Element element) {
        if (m_failed || !element || m_depth + 1 < element.level) return {};
        if (!CloseTo(element.level - 1) || !Pending(element.level)) return {};
        return TakePending(element.level);
    }

    // The next child of `parent` after those already visited, when it bears `name`; otherwise no
    // element, and that child waits for the next step.
    Element Child(Element parent, std::string_view name) {
        if (m_failed || !parent) return {};
        const unsigned level = parent.level + 1;
        // The tree would give again the child taken by its position, even once the parent is closed.
        if (Same(m_takenFirst[level], name)) return GiveUpElement();
        // A parent below the walk's depth has had all its children read.
        if (m_depth < parent.level || !CloseTo(parent.level)) return {};
        if (!Pending(level) || !Same(m_name, name)) return {};
        return TakePending(level);
    }

    // Nothing to size lists by in one pass.
    static size_t CountFrom(Element) { return 0; }

    // An attribute of the element the walk has just reached, raw; a view without data when it is
    // missing. The views stay valid as long as the text.
    std::string_view Attribute(Element element, std::string_view name) {
        if (!Reached(element)) return {};
        for (size_t i = 0; i < m_count; ++i)
            if (Same(m_attributes[i].name, name)) return m_attributes[i].value;
        return {};
    }
    // Several attributes in one pass over the element's. Names given in the order the writer puts
    // them are each found at the first try.
    template <size_t N>
    void Attributes(Element element, const std::string_view (&names)[N], std::string_view (&values)[N]) {
        for (size_t i = 0; i < N; ++i) values[i] = {};
        if (!Reached(element)) return;
        for (size_t a = 0; a < m_count; ++a) {
            if (a < N && Same(m_attributes[a].name, names[a])) {
                values[a] = m_attributes[a].value;
                continue;
            }
            for (size_t i = 0; i < N; ++i)
                if (Same(m_attributes[a].name, names[i])) {
                    values[i] = m_attributes[a].value;
                    break;
                }
        }
    }

    // After the walk: true when it went through the whole text as asked and nothing but blanks
    // follows the root.
    bool Finished();

private:
    struct TagAttribute {
        std::string_view name;
        std::string_view value;
    };
    // More than any element of the format carries.
    static constexpr size_t kAttributesHeld = 8;
    // Deeper than the format goes.
    static constexpr unsigned kDeepest = 16;

    // Sizes first: most names that differ differ in length.
    static bool Same(std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), b.size()) == 0;
    }

    // Whether the walk is at `element`, whose attributes are then at hand. The attributes of an
    // element are read before its children: once the walk has gone past, it gives up.
    bool Reached(Element element) {
        if (m_failed || !element) return false;
        return element.serial == m_tagSerial || GiveUp();
    }

    // Closes the elements entered below `depth`, each of which must have no child left unread.
    bool CloseTo(unsigned depth) { return m_depth <= depth || CloseEach(depth); }

    // Reads the next element at `level`, inside the element entered last, unless it waits already.
    // False when that element ends there instead, which closes it.
    bool Pending(unsigned level) {
        if (m_pending) return true;
        if (ReadStartTag()) {
            m_pending = true;
            m_tagSerial = 0;
            return true;
        }
        return EndOfParent(level);
    }

    Element TakePending(unsigned level) {
        if (level >= kDeepest) return GiveUpElement();
        m_pending = false;
        m_tagSerial = ++m_serials;
        m_takenFirst[level + 1] = {};
        if (!m_selfClosing) m_open[m_depth++] = m_name;
        return {level, m_tagSerial};
    }

    bool ReadStartTag();
    bool ReadEndTag(std::string_view name);
    bool CloseEach(unsigned depth);
    bool EndOfParent(unsigned level);
    bool GiveUp();
    Element GiveUpElement() {
        GiveUp();
        return {};
    }

    const char* m_p;
    const char* const m_end;
    bool m_failed = false;

    // The elements entered and not yet closed, outermost first.
    std::string_view m_open[kDeepest];
    unsigned m_depth = 0;
    // By level, the child taken by its position rather than by its name.
    std::string_view m_takenFirst[kDeepest + 1];

    // The last start tag read, and whether the walk has taken it yet.
    std::string_view m_name;
    bool m_selfClosing = false;
    bool m_pending = false;
    TagAttribute m_attributes[kAttributesHeld];
    size_t m_count = 0;
    unsigned m_tagSerial = 0;   // the element the tag is, once taken
    unsigned m_serials = 0;
};
