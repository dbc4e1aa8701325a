/*
 * Finds an attribute by exact name, scanning in insertion order so the first match wins.
 */
#include "catalogue/CatalogueEntry.h"

const std::string* CatalogueEntry::Get(const std::string& name) const {
    for (const auto& attribute : m_attributes) {
        if (attribute.first == name) {
            return &attribute.second;
        }
    }
    return nullptr;
}
