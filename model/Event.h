#pragma once

#include <string>
#include <vector>

// One row of a scene's events sheet: an "AND"/"OR" event with parallel condition and action lists,
// or an organising row ("Commentaire", "Dossier", "DossierFin") with a colour and two texts.
class Event {
public:
    Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    virtual ~Event() = default;
    bool operator==(const Event&) const = default;

    std::string type = "AND";
    std::vector<std::string> conditionCodes;
    std::vector<bool> conditionLocal;
    std::vector<bool> conditionInverse;
    std::vector<std::vector<std::string>> conditionParameters;
    std::vector<std::string> actionCodes;
    std::vector<bool> actionLocal;
    std::vector<std::vector<std::string>> actionParameters;
    int red = 255;
    int green = 255;
    int blue = 255;
    std::string text1;
    std::string text2;
    bool collapsed = false;   // editor state only, never saved
};
