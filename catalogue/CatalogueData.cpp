/*
 * Turns an XML catalogue, from a file or from memory, into two maps from code to attributes. Load
 * and Parse differ in their source and in the wording of a failure; both then go through Adopt,
 * where ReadDocument picks the two sections and ReadSection fills them. Find answers from the maps
 * alone, because names and values are copied into strings and the XML document is gone by then.
 */
#include "catalogue/CatalogueData.h"

#include <tinyxml2.h>

#include <unordered_set>

namespace {

using Section = std::unordered_map<std::string, CatalogueEntry>;

// Only the first node of a name counts, even when it is not an element (a comment or text that
// happens to read like a code hides a later element of that name).
void ReadSection(const tinyxml2::XMLElement& sectionElement, Section& section) {
    std::unordered_set<std::string> seen;
    for (const tinyxml2::XMLNode* node = sectionElement.FirstChild(); node != nullptr; node = node->NextSibling()) {
        const char* name = node->Value();
        // The insertion both tests and records the name, so a second element for the same code is
        // skipped whole; its attributes are not merged into the first.
        if (name == nullptr || !seen.insert(name).second) {
            continue;
        }
        const tinyxml2::XMLElement* element = node->ToElement();
        if (element == nullptr) {
            continue;
        }
        CatalogueEntry entry;
        for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
            entry.Add(a->Name(), a->Value());
        }
        section.emplace(name, std::move(entry));
    }
}

void ReadDocument(const tinyxml2::XMLDocument& document, Section& actions, Section& conditions) {
    bool haveActions = false;
    bool haveConditions = false;
    for (const tinyxml2::XMLNode* node = document.FirstChild(); node != nullptr; node = node->NextSibling()) {
        const char* name = node->Value();
        if (name == nullptr) {
            continue;
        }
        const std::string value = name;
        // The first-node rule holds for sections too. The flag is set before the element test, so
        // a top-level comment reading exactly "Actions" uses up that name and leaves the section
        // empty.
        bool* seen = value == "Actions" ? &haveActions : value == "Conditions" ? &haveConditions : nullptr;
        if (seen == nullptr || *seen) {
            continue;
        }
        *seen = true;
        if (const tinyxml2::XMLElement* element = node->ToElement()) {
            ReadSection(*element, value == "Actions" ? actions : conditions);
        }
    }
}

// Reads the whole document before swapping it in, so the target is never left half filled.
void Adopt(const tinyxml2::XMLDocument& document, Section& actions, Section& conditions) {
    Section freshActions;
    Section freshConditions;
    ReadDocument(document, freshActions, freshConditions);
    // A section that the new document lacks becomes empty here and does not keep its old codes.
    // The old maps are destroyed with the locals, which ends the life of pointers that Find
    // returned earlier.
    actions.swap(freshActions);
    conditions.swap(freshConditions);
}

std::string Reason(const tinyxml2::XMLDocument& document) {
    const char* detail = document.ErrorStr();
    return detail != nullptr ? detail : document.ErrorName();
}

}  // namespace

bool CatalogueData::Load(const std::string& path, std::string& why) {
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) {
        why = path + " : " + Reason(document);
        return false;
    }
    Adopt(document, m_actions, m_conditions);
    return true;
}

bool CatalogueData::Parse(const std::string& text, std::string& why) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        why = Reason(document);
        return false;
    }
    Adopt(document, m_actions, m_conditions);
    return true;
}

const CatalogueEntry* CatalogueData::Find(CatalogueSection section, const std::string& code) const {
    const Section& codes = Codes(section);
    const auto found = codes.find(code);
    return found == codes.end() ? nullptr : &found->second;
}
