/*
 * Answers each question about a code from the data file if it can, then from the built-in row,
 * then with a default and a warning. Each query fetches the shared file data afresh, so an edited
 * file shows at the next call. ParamButtonText and ParamLabel share Param, while Sentence also has
 * to fill parameters in and so has a separate answer for a pattern that cannot be filled.
 */
#include "catalogue/CatalogueLookup.h"

#include "catalogue/CatalogueFiles.h"
#include "catalogue/CatalogueReporter.h"
#include "catalogue/SentenceFill.h"
#include "model/NumberText.h"

namespace {

const char* const kButtonAttributes[] = {"btParam0", "btParam1", "btParam2", "btParam3", "btParam4",
                                         "btParam5", "btParam6", "btParam7", "btParam8"};
const char* const kLabelAttributes[] = {"nomParam0", "nomParam1", "nomParam2", "nomParam3", "nomParam4",
                                        "nomParam5", "nomParam6", "nomParam7", "nomParam8"};
// Must equal the length of both name arrays, since Param uses it as the bound before indexing
// them. Parameters from 9 on can only be answered by a built-in row.
constexpr int kFileParams = 9;

}  // namespace

CatalogueLookup::CatalogueLookup(CatalogueSection section, const CatalogueTexts& texts, FindBuiltin findBuiltin,
                                 bool hasBuiltinNames)
    : m_section(section), m_texts(texts), m_findBuiltin(findBuiltin), m_hasBuiltinNames(hasBuiltinNames) {}

void CatalogueLookup::Warn(const char* text, const std::string& code, const std::string& what) const {
    const char* side = m_section == CatalogueSection::Actions ? "action " : "condition ";
    // Keyed by text and code only: one code asked by several queries still warns once per text.
    CatalogueReporter::ReportOnce(CatalogueReporter::Level::Warning, std::string(text) + '\n' + code, text,
                                  side + code + " (" + what + ")");
}

int CatalogueLookup::NbParam(const std::string& code) const {
    // Holding this pointer keeps the entry and its strings alive even if another query replaces
    // the cached file meanwhile.
    const auto data = CatalogueFiles::Reference();
    if (const CatalogueEntry* entry = data->Find(m_section, code)) {
        int count = 0;
        // A value that does not start with a number is taken as absent; a negative one as 0, so
        // that no caller loops on it.
        if (const std::string* value = entry->Get("nbParam"); value != nullptr && ParseInt(*value, count)) {
            return count < 0 ? 0 : count;
        }
    }
    if (const BuiltinEntry* builtin = m_findBuiltin(code)) {
        return builtin->count;
    }
    Warn(m_texts.unknownCount, code, "nbParam");
    return 0;
}

// An attribute missing from the file falls through to the built-in row on its own, so one
// parameter may take its label from the file and its caption from the row.
std::string CatalogueLookup::Param(const std::string& code, int index, ParamField field) const {
    const bool caption = field == ParamField::Caption;
    if (index >= 0 && index < kFileParams) {
        const auto data = CatalogueFiles::Reference();
        if (const CatalogueEntry* entry = data->Find(m_section, code)) {
            if (const std::string* value = entry->Get(caption ? kButtonAttributes[index] : kLabelAttributes[index])) {
                return *value;
            }
        }
    }
    const char* warning = caption ? m_texts.unknownButton : m_texts.unknownLabel;
    // Built from the index as asked, before it may be set to 0 below, so the log names the
    // parameter the caller wanted.
    const std::string what = std::string(caption ? "btParam" : "nomParam") + FormatInt(index);
    const BuiltinEntry* builtin = m_findBuiltin(code);
    if (builtin == nullptr) {
        Warn(warning, code, what);
        return std::string();
    }
    // With the flag set, any index, even a negative one, is answered by parameter 0. Toujours has
    // the flag but no parameters, so it gives an empty text without a warning.
    if (caption ? builtin->captionForEvery : builtin->labelForEvery) {
        index = 0;
        if (builtin->count == 0) {
            return std::string();
        }
    }
    // For the label of Visible, whose count is 1, index 0 passes and index 1 warns and gives an
    // empty text.
    if (index < 0 || index >= builtin->count) {
        Warn(warning, code, what);
        return std::string();
    }
    return caption ? builtin->params[index].caption : builtin->params[index].label;
}

std::string CatalogueLookup::ParamButtonText(const std::string& code, int index) const {
    return Param(code, index, ParamField::Caption);
}

std::string CatalogueLookup::ParamLabel(const std::string& code, int index) const {
    return Param(code, index, ParamField::Label);
}

std::string CatalogueLookup::Description(const std::string& code) const {
    const auto data = CatalogueFiles::Reference();
    if (const CatalogueEntry* entry = data->Find(m_section, code)) {
        if (const std::string* value = entry->Get("desc")) {
            return *value;
        }
    }
    if (const BuiltinEntry* builtin = m_findBuiltin(code)) {
        return builtin->description;
    }
    Warn(m_texts.unknownDescription, code, "desc");
    return m_texts.defaultDescription;
}

std::string CatalogueLookup::DisplayName(const std::string& code) const {
    const auto data = CatalogueFiles::Reference();
    if (const CatalogueEntry* entry = data->Find(m_section, code)) {
        if (const std::string* value = entry->Get("nom")) {
            return *value;
        }
    }
    // When the built-in rows do not serve names, a code missing from the file gets the default
    // name even if it has a row.
    if (m_hasBuiltinNames) {
        if (const BuiltinEntry* builtin = m_findBuiltin(code); builtin != nullptr && builtin->displayName != nullptr) {
            return builtin->displayName;
        }
    }
    Warn(m_texts.unknownName, code, "nom");
    return m_texts.defaultName;
}

std::string CatalogueLookup::Sentence(const std::string& code, const std::vector<std::string>& parameters,
                                      const std::string& prefix) const {
    // Stays unset when no form of the sentence fits the parameters; the check near the end then
    // turns that into the corrupted answer.
    std::optional<std::string> sentence;
    const auto data = CatalogueFiles::Reference();
    const CatalogueEntry* entry = data->Find(m_section, code);
    // A pattern in the file settles the matter: if it cannot be filled, the built-in sentence is
    // not tried instead.
    const std::string* pattern = entry != nullptr ? entry->Get("trad") : nullptr;
    if (pattern != nullptr) {
        sentence = FillPattern(*pattern, parameters);
    } else if (const BuiltinEntry* builtin = m_findBuiltin(code); builtin != nullptr && builtin->sentence != nullptr) {
        const char* form = builtin->sentence;
        if (builtin->operatorParam >= 0) {
            const auto op = static_cast<std::size_t>(builtin->operatorParam);
            // The size test comes first because the operator may be absent. With operatorParam 1,
            // the parameters "5" and "=" select sentence, "5" and "+" select otherSentence, and
            // "5" alone selects none.
            form = op >= parameters.size() ? nullptr : parameters[op] == "=" ? builtin->sentence : builtin->otherSentence;
        }
        if (form != nullptr) {
            sentence = FillBuiltin(form, parameters);
        }
    } else {
        Warn(m_texts.unknownSentence, code, "trad");
        return m_texts.defaultSentence;
    }

    if (!sentence) {
        // The key joins message and code, so a damaged event is reported once per code however
        // many of its sentences fail, and the detail shows the parameter count of the first one.
        CatalogueReporter::ReportOnce(CatalogueReporter::Level::Error,
                                      std::string(m_texts.missingParameters) + '\n' + code, m_texts.missingParameters,
                                      code + " : " + FormatInt(static_cast<long long>(parameters.size())) +
                                          " paramètre(s)",
                                      true);
        return m_texts.corrupted;
    }
    return prefix + *sentence;
}
