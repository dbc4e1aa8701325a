#pragma once

#include <string>
#include <utility>
#include <vector>

// The attributes of one code's element in a catalogue data file, in file order.
class CatalogueEntry {
public:
    void Add(std::string name, std::string value) { m_attributes.emplace_back(std::move(name), std::move(value)); }

    // The attribute's value, or null when the element does not have it. A present but empty
    // value is a real answer: it wins over the built-in texts.
    const std::string* Get(const std::string& name) const;

    const std::vector<std::pair<std::string, std::string>>& Attributes() const { return m_attributes; }

private:
    // Elements carry a couple of dozen attributes at most; a linear scan beats hashing here.
    std::vector<std::pair<std::string, std::string>> m_attributes;
};
