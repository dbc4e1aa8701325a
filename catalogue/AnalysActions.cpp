/*
 * Collects the objects an event brings into play by starting from the names AnalysConditions finds
 * in its conditions, then letting ObjectScope::AppendNamed extend that same list action by action.
 */
#include "catalogue/AnalysActions.h"

#include "catalogue/AnalysConditions.h"
#include "catalogue/ObjectScope.h"

#include <algorithm>

namespace {

const char kAddObjConcern[] = "AddObjConcern";

}  // namespace

AnalysActions::AnalysActions(const Event& event, int count) : m_event(event), m_count(count) {}

std::vector<int> AnalysActions::GetObjectParameters(const std::string& code) const {
    return ObjectScope::ReadNumbers(CatalogueSection::Actions, code, "ParamObjets");
}

std::vector<int> AnalysActions::GetAddObjConcern(const std::string& code) const {
    return ObjectScope::ReadNumbers(CatalogueSection::Actions, code, kAddObjConcern);
}

std::vector<std::string> AnalysActions::GetObjectsConcerned() {
    const int size = static_cast<int>(m_event.actionCodes.size());
    // The -1 is replaced in the member itself, so later calls start from the resolved count.
    if (m_count == -1) {
        m_count = size;
    }
    // Both lists are indexed by i below, so the shortest bound wins: count 5 with 3 codes and 2
    // parameter lists gives 2. A negative count other than -1 considers no action.
    const int last = std::min({m_count, size, static_cast<int>(m_event.actionParameters.size())});

    AnalysConditions conditions(m_event, static_cast<int>(m_event.conditionCodes.size()));
    std::vector<std::string> names = conditions.GetObjectsConcerned();
    for (int i = 0; i < last; ++i) {
        const std::string& code = m_event.actionCodes[static_cast<std::size_t>(i)];
        ObjectScope::AppendNamed(names, GetAddObjConcern(code), m_event.actionParameters[static_cast<std::size_t>(i)],
                                 code, kAddObjConcern);
    }
    return names;
}
