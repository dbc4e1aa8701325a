#pragma once

#include "catalogue/CatalogueEntry.h"

#include <string>
#include <unordered_map>

enum class CatalogueSection { Actions, Conditions };

// The parsed content of one catalogue data file ("reference.dat" or "portee.dat"): two top-level
// sections, Actions and Conditions, each holding one element per code.
class CatalogueData {
public:
    // Parses the file at path. On failure returns false, puts the reason in `why` and leaves this
    // object unchanged.
    bool Load(const std::string& path, std::string& why);
    // The same from text already in memory (tests, fuzzing).
    bool Parse(const std::string& text, std::string& why);

    // The element named after the code in the section, or null.
    const CatalogueEntry* Find(CatalogueSection section, const std::string& code) const;

    // Every code of a section, in no particular order.
    const std::unordered_map<std::string, CatalogueEntry>& Codes(CatalogueSection section) const {
        return section == CatalogueSection::Actions ? m_actions : m_conditions;
    }

private:
    std::unordered_map<std::string, CatalogueEntry> m_actions;
    std::unordered_map<std::string, CatalogueEntry> m_conditions;
};
