#pragma once

#include "catalogue/BuiltinEntry.h"
#include "catalogue/CatalogueData.h"

#include <string>
#include <vector>

// The texts that tell the action side from the condition side.
struct CatalogueTexts {
    const char* unknownCount;
    const char* unknownButton;
    const char* unknownLabel;
    const char* unknownDescription;
    const char* defaultDescription;
    const char* unknownName;
    const char* defaultName;
    const char* unknownSentence;
    const char* defaultSentence;
    const char* missingParameters;   // logged through the translation lookup
    const char* corrupted;
};

// The reading order both translators share: the code's element in "reference.dat" first, then
// the built-in row, then a warning (once per code and query) with the query's default.
class CatalogueLookup {
public:
    using FindBuiltin = const BuiltinEntry* (*)(std::string_view code);

    // `hasBuiltinNames`: whether the built-in rows answer the display-name query.
    CatalogueLookup(CatalogueSection section, const CatalogueTexts& texts, FindBuiltin findBuiltin,
                    bool hasBuiltinNames);

    int NbParam(const std::string& code) const;
    std::string ParamButtonText(const std::string& code, int index) const;
    std::string ParamLabel(const std::string& code, int index) const;
    std::string Description(const std::string& code) const;
    std::string DisplayName(const std::string& code) const;
    // `prefix`: the scope markers put before the sentence; dropped with the unrecognised and
    // corrupted answers.
    std::string Sentence(const std::string& code, const std::vector<std::string>& parameters,
                         const std::string& prefix) const;

private:
    enum class ParamField { Caption, Label };
    std::string Param(const std::string& code, int index, ParamField field) const;
    void Warn(const char* text, const std::string& code, const std::string& what) const;

    CatalogueSection m_section;
    const CatalogueTexts& m_texts;   // not owned; static tables of the translators
    FindBuiltin m_findBuiltin;
    bool m_hasBuiltinNames;
};
