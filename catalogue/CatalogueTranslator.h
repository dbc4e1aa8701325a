#pragma once

#include <string>
#include <vector>

class CatalogueLookup;

// What the action and condition translators answer alike about one code: its parameter count,
// button captions and labels, description and display name, and its sentence with the side's
// scope markers put before it. A short-lived object of its caller.
class CatalogueTranslator {
public:
    virtual ~CatalogueTranslator();
    CatalogueTranslator(const CatalogueTranslator&) = delete;
    CatalogueTranslator& operator=(const CatalogueTranslator&) = delete;

    int GetNbParam() const;
    std::string GetParamButtonText(int index) const;
    std::string GetParamLabel(int index) const;
    std::string GetDescription() const;
    std::string GetDisplayName() const;

protected:
    // `lookup` is not owned; it is a static of the side's translator.
    CatalogueTranslator(const CatalogueLookup& lookup, std::string code, std::vector<std::string> parameters);

    // The filled sentence after `prefix`; the side's fixed texts instead when the code is unknown
    // or its parameters fall short.
    std::string Sentence(const std::string& prefix) const;

private:
    const CatalogueLookup& m_lookup;
    const std::string m_code;
    const std::vector<std::string> m_parameters;
};
