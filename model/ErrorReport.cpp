#include "ErrorReport.h"

#include "Log.h"
#include "StringTools.h"

#include <algorithm>

void ErrorReport::AddError(const std::string& message, const std::string& image, const std::string& object,
                           int event, int level) {
    // A refused change repeats every frame: keep and log it once.
    if (std::find(messages.begin(), messages.end(), message) != messages.end()) {
        return;
    }
    messages.push_back(message);
    images.push_back(image);
    objects.push_back(object);
    events.push_back(event);
    levels.push_back(level);

    EcrireLog("Erreur reportée", message);
    EcrireLog("     concernant", "Image : " + image + ", Objet :" + object + ", Event n°" + IntToString(event));
}
