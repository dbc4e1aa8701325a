#include "ErrorReport.h"

#include "Log.h"
#include "StringTools.h"

void ErrorReport::AddError(const std::string& message, const std::string& image, const std::string& object,
                           int event, int level) {
    // A refused change repeats every frame: keep and log it once.
    // The lists are public: should someone have changed them, the set is made again from them.
    if (m_known.size() != messages.size()) m_known = std::unordered_set<std::string>(messages.begin(), messages.end());
    if (!m_known.insert(message).second) return;
    messages.push_back(message);
    images.push_back(image);
    objects.push_back(object);
    events.push_back(event);
    levels.push_back(level);

    EcrireLog("Erreur reportée", message);
    EcrireLog("     concernant", "Image : " + image + ", Objet :" + object + ", Event n°" + IntToString(event));
}
