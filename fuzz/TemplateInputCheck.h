#pragma once

// What the template reader must do with any bytes, shared by its fuzz target and the replay of its
// corpus: read without crashing, keep each event's lists in step, and fill the blanks in one pass.

#include "fuzz/GameListsInStep.h"
#include "model/TemplateFile.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Empty when the reader behaved, else what went wrong.
inline std::string CheckTemplateInput(std::string_view bytes) {
    std::vector<TemplateEvents> templates = ReadTemplateText(bytes);
    for (TemplateEvents& templ : templates) {
        for (const Event& event : templ.events)
            if (!ListsInStep(event)) return "an event's lists are out of step";
        // Empty answers: a filled text can only be shorter, never read again for blanks.
        std::vector<size_t> lengths;
        for (const Event& event : templ.events)
            for (const auto* calls : {&event.conditionParameters, &event.actionParameters})
                for (const std::vector<std::string>& params : *calls)
                    for (const std::string& p : params) lengths.push_back(p.size());
        FillTemplateBlanks(templ, std::array<std::string, 8>{});
        size_t i = 0;
        for (const Event& event : templ.events)
            for (const auto* calls : {&event.conditionParameters, &event.actionParameters})
                for (const std::vector<std::string>& params : *calls)
                    for (const std::string& p : params)
                        if (i >= lengths.size() || p.size() > lengths[i++]) return "filling a blank made a text longer";
        if (i != lengths.size()) return "filling the blanks changed the parameters";
    }
    return std::string();
}
