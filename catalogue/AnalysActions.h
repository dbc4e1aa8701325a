#pragma once

#include "model/Event.h"

#include <string>
#include <vector>

// Tells, from "portee.dat", which parameters of an action code name objects or bring new objects
// into play, and which objects an event's conditions and its first `count` actions bring into
// play. A short-lived object of its caller.
class AnalysActions {
public:
    // `count`: how many actions to consider, from the first; -1 for all of them.
    AnalysActions(const Event& event, int count);
    virtual ~AnalysActions() = default;

    // The "ParamObjets" numbers of the code; independent of the event and the count.
    std::vector<int> GetObjectParameters(const std::string& code) const;
    // The "AddObjConcern" numbers of the code: parameters naming objects the action creates.
    std::vector<int> GetAddObjConcern(const std::string& code) const;
    // The objects of all the event's conditions, then those the considered actions add.
    std::vector<std::string> GetObjectsConcerned();

private:
    Event m_event;
    int m_count;
};
