#pragma once

#include <tinyxml2.h>

#include <cstddef>
#include <string_view>

// Steps through a parsed tinyxml2 document for the project reader: children and siblings that are
// elements, and raw attribute values. Every step takes a null element, which has no children and
// whose attributes are all missing, so a missing element reads as one with nothing in it.
class XmlTreeCursor {
public:
    using Element = const tinyxml2::XMLElement*;

    // Without the library's name filtering: one virtual call per node.
    static Element FirstChild(Element parent) {
        if (!parent) return nullptr;
        for (const tinyxml2::XMLNode* n = parent->FirstChild(); n; n = n->NextSibling())
            if (Element e = n->ToElement()) return e;
        return nullptr;
    }
    static Element NextSibling(Element element) {
        for (const tinyxml2::XMLNode* n = element->NextSibling(); n; n = n->NextSibling())
            if (Element e = n->ToElement()) return e;
        return nullptr;
    }
    // The first child of that name, wherever it stands among its siblings.
    static Element Child(Element parent, std::string_view name) {
        for (Element c = FirstChild(parent); c; c = NextSibling(c))
            if (SameName(c->Name(), name)) return c;
        return nullptr;
    }
    // How many elements `first` and its following siblings are, to size a list before it is filled.
    static size_t CountFrom(Element first) {
        size_t n = 0;
        for (Element e = first; e; e = NextSibling(e)) ++n;
        return n;
    }

    // An attribute's raw value, entities left as they are; a view without data when it is missing.
    static std::string_view Attribute(Element element, std::string_view name) {
        for (const tinyxml2::XMLAttribute* a = element ? element->FirstAttribute() : nullptr; a; a = a->Next())
            if (SameName(a->Name(), name)) return a->Value();
        return {};
    }
    // Several attributes found in a single pass over the element's, so that each name is read once
    // rather than once per wanted attribute.
    template <size_t N>
    static void Attributes(Element element, const std::string_view (&names)[N], std::string_view (&values)[N]) {
        const char* found[N] = {};
        for (const tinyxml2::XMLAttribute* a = element ? element->FirstAttribute() : nullptr; a; a = a->Next()) {
            const char* name = a->Name();
            for (size_t i = 0; i < N; ++i)
                if (!found[i] && SameName(name, names[i])) {
                    found[i] = a->Value();
                    break;
                }
        }
        for (size_t i = 0; i < N; ++i) values[i] = found[i] ? std::string_view(found[i]) : std::string_view();
    }

private:
    // Names are short ASCII words: an inline comparison beats a library call per candidate.
    static bool SameName(const char* a, std::string_view b) {
        for (const char c : b)
            if (*a++ != c) return false;
        return *a == '\0';
    }
};
