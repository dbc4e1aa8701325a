#pragma once

#include "Event.h"

#include <string>
#include <vector>

// An event template: events holding "_PARAM1_".."_PARAM8_" and the prompts for those parameters.
class TemplateEvents {
public:
    TemplateEvents() = default;
    TemplateEvents(const TemplateEvents&) = default;
    TemplateEvents& operator=(const TemplateEvents&) = default;
    TemplateEvents(TemplateEvents&&) noexcept = default;
    TemplateEvents& operator=(TemplateEvents&&) noexcept = default;
    virtual ~TemplateEvents() = default;

    std::vector<Event> events;
    std::string name;
    std::string description;
    std::string param1, param2, param3, param4, param5, param6, param7, param8;
};
