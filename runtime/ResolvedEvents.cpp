/*
 * Turns the type and codes of each event into a row of looked-up routines, and tells whether rows
 * made earlier still match. Rows stand at the same index as their events, and entries at the same
 * position as their codes. The registry's address and generation are remembered with the rows, so
 * a later change of the registry makes FitsEvents refuse them until Resolve runs again.
 */
#include "runtime/ResolvedEvents.h"

#include "model/ErrorReport.h"
#include "model/Event.h"
#include "model/StringTools.h"
#include "runtime/RoutineRegistry.h"

namespace {

ResolvedEvents::Kind KindOf(const std::string& type, int index, ErrorReport& report) {
    if (type == "Commentaire" || type == "Dossier" || type == "DossierFin") return ResolvedEvents::Kind::Skip;
    if (type == "OR") return ResolvedEvents::Kind::Or;
    if (type != "AND") {
        // A misspelt type in a hand-edited file would otherwise hold whatever its conditions say.
        report.AddError("Le type \"" + type + "\" de l'évènement n°" + IntToString(index) +
                            " est inconnu : l'évènement est traité comme \"AND\".",
                        "", "", index, 1);
    }
    return ResolvedEvents::Kind::And;
}

}  // namespace

void ResolvedEvents::Resolve(const std::vector<Event>& events, const RoutineRegistry& registry, ErrorReport& report) {
    // Emptying first makes resize build fresh rows; kept ones would gain their entries a second
    // time.
    m_rows.clear();
    m_rows.resize(events.size());
    for (std::size_t e = 0; e < events.size(); ++e) {
        const Event& event = events[e];
        Row& row = m_rows[e];
        const int index = static_cast<int>(e);
        row.kind = KindOf(event.type, index, report);
        if (row.kind == Kind::Skip) continue;
        for (const std::string& code : event.conditionCodes) {
            // An unknown code still gets its entry: two codes, one of them unknown, give two
            // entries, as FitsEvents expects.
            row.conditions.push_back(registry.FindCondition(code));
            if (row.conditions.back().form == ConditionForm::Unknown) {
                report.AddError("La condition \"" + code + "\" n'existe pas : elle est toujours fausse.", "", "",
                                index, 1);
            }
        }
        for (const std::string& code : event.actionCodes) {
            row.actions.push_back(registry.FindAction(code));
            if (row.actions.back().form == ActionForm::Unknown) {
                report.AddError("L'action \"" + code + "\" n'existe pas : elle est ignorée.", "", "", index, 1);
            }
        }
    }
    m_registry = &registry;
    m_registryGeneration = registry.Generation();
}

bool ResolvedEvents::FitsEvents(const std::vector<Event>& events, const RoutineRegistry& registry) const {
    if (m_registry != &registry || m_registryGeneration != registry.Generation()) return false;
    if (m_rows.size() != events.size()) return false;
    for (std::size_t e = 0; e < events.size(); ++e) {
        const Row& row = m_rows[e];
        // Skipped rows hold no entries, whatever codes their events carry, so their counts are not
        // compared.
        if (row.kind == Kind::Skip) continue;
        // Matching counts keep positions aligned with the codes; the code texts are not compared.
        if (row.conditions.size() != events[e].conditionCodes.size() ||
            row.actions.size() != events[e].actionCodes.size())
            return false;
    }
    return true;
}
