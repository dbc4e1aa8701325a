/*
 * Uses ObjectScope to find which parameters of a condition name objects and to gather their texts.
 * GetObjectsConcerned walks the first conditions of the copied event and calls GetObjectParameters
 * for each code.
 */
#include "catalogue/AnalysConditions.h"

#include "catalogue/ObjectScope.h"

#include <algorithm>

namespace {

const char kParamObjets[] = "ParamObjets";

}  // namespace

AnalysConditions::AnalysConditions(const Event& event, int count) : m_event(event), m_count(count) {}

std::vector<int> AnalysConditions::GetObjectParameters(const std::string& code) const {
    return ObjectScope::ReadNumbers(CatalogueSection::Conditions, code, kParamObjets);
}

std::vector<std::string> AnalysConditions::GetObjectsConcerned() {
    const int size = static_cast<int>(m_event.conditionCodes.size());
    if (m_count == -1) {
        // The resolved count is stored, so -1 is replaced at the first call. Any other negative
        // count leaves the loop with nothing to do and gives an empty list.
        m_count = size;
    }
    // A damaged event may hold fewer parameter lists than codes; never read past either.
    const int last = std::min({m_count, size, static_cast<int>(m_event.conditionParameters.size())});

    std::vector<std::string> names;
    for (int i = 0; i < last; ++i) {
        const std::string& code = m_event.conditionCodes[static_cast<std::size_t>(i)];
        ObjectScope::AppendNamed(names, GetObjectParameters(code),
                                 m_event.conditionParameters[static_cast<std::size_t>(i)], code, kParamObjets);
    }
    return names;
}
