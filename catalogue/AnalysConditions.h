#pragma once

#include "model/Event.h"

#include <string>
#include <vector>

// Tells, from "portee.dat", which parameters of a condition code name objects, and which objects
// the first `count` conditions of an event bring into play. A short-lived object of its caller.
class AnalysConditions {
public:
    // `count`: how many conditions to consider, from the first; -1 for all of them.
    AnalysConditions(const Event& event, int count);
    virtual ~AnalysConditions() = default;

    // The "ParamObjets" numbers of the code; independent of the event and the count.
    std::vector<int> GetObjectParameters(const std::string& code) const;
    // The object parameters' texts of the considered conditions, in order, repeats included.
    std::vector<std::string> GetObjectsConcerned();

private:
    Event m_event;
    int m_count;
};
