/*
 * Forwards each question about one code to the shared CatalogueLookup together with the stored
 * code; the stored parameters go along only when a sentence is asked for.
 */
#include "catalogue/CatalogueTranslator.h"

#include "catalogue/CatalogueLookup.h"

#include <utility>

// Only a reference to the lookup is kept, so it must outlive this object. The code and parameters
// are const members, fixed from here on.
CatalogueTranslator::CatalogueTranslator(const CatalogueLookup& lookup, std::string code,
                                         std::vector<std::string> parameters)
    : m_lookup(lookup), m_code(std::move(code)), m_parameters(std::move(parameters)) {}

CatalogueTranslator::~CatalogueTranslator() = default;

int CatalogueTranslator::GetNbParam() const { return m_lookup.NbParam(m_code); }

std::string CatalogueTranslator::GetParamButtonText(int index) const {
    return m_lookup.ParamButtonText(m_code, index);
}

std::string CatalogueTranslator::GetParamLabel(int index) const { return m_lookup.ParamLabel(m_code, index); }

std::string CatalogueTranslator::GetDescription() const { return m_lookup.Description(m_code); }

std::string CatalogueTranslator::GetDisplayName() const { return m_lookup.DisplayName(m_code); }

std::string CatalogueTranslator::Sentence(const std::string& prefix) const {
    return m_lookup.Sentence(m_code, m_parameters, prefix);
}
