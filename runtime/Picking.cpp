/*
 * Turns object and image names into indices. The object searches scan a plain vector, and two of
 * them have an ObjectList overload that asks the list's name index instead. The other object
 * searches accept an ObjectList through its conversion to a vector, and so scan it.
 */
#include "runtime/Picking.h"

#include "model/Log.h"
#include "model/Object.h"
#include "model/StringTools.h"
#include "runtime/ObjectList.h"

namespace {

bool Valid(const std::vector<Object>& objects, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < objects.size();
}

bool Named(const std::vector<Object>& objects, int index, const std::string& name) {
    // Validity is tested first, since reading objects at a stale index would go outside the list.
    return Valid(objects, index) && objects[index].name == name;
}

}  // namespace

int FindObject(const std::vector<Object>& objects, const std::string& name) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int FindObject(const ObjectList& objects, const std::string& name) {
    return objects.FirstOf(name);
}

int FindObjectInPicked(const std::vector<Object>& objects, const std::string& name, const std::vector<int>& picked) {
    for (int index : picked) {
        if (Named(objects, index, name)) return index;
    }
    return -1;
}

std::vector<int> PickObjects(const std::vector<Object>& objects, const std::string& name, std::vector<int>& others) {
    std::vector<int> found;
    // Objects A, B, A searched for A return {0, 2} and append 1 to others, which is not emptied
    // first.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        (objects[i].name == name ? found : others).push_back(static_cast<int>(i));
    }
    return found;
}

std::vector<int> PickObjectsFrom(const std::vector<Object>& objects, const std::string& name,
                                 const std::vector<int>& picked, std::vector<int>& others) {
    std::vector<int> found;
    // Here others must not be the same vector as picked, because appending would invalidate this
    // loop. With objects A, B, A and picked {2, 1, 2, 9}, A gives {2, 2}, others gains 1 and 9 is
    // dropped.
    for (int index : picked) {
        if (!Valid(objects, index)) continue;
        (objects[index].name == name ? found : others).push_back(index);
    }
    return found;
}

std::vector<int> FilterPicked(const std::vector<Object>& objects, const std::string& name, const std::vector<int>& picked) {
    std::vector<int> found;
    for (int index : picked) {
        if (Named(objects, index, name)) found.push_back(index);
    }
    return found;
}

std::vector<int> FindAllObjects(const std::vector<Object>& objects, const std::string& name) {
    std::vector<int> found;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].name == name) found.push_back(static_cast<int>(i));
    }
    return found;
}

std::vector<int> FindAllObjects(const ObjectList& objects, const std::string& name) {
    // The caller gets a copy, which later changes to the list do not alter.
    return objects.IndicesOf(name);
}

int FindImage(const std::vector<std::string>& imageNames, const std::string& name) {
    const int index = FindString(imageNames, name);
    if (index < 0) EcrireLog("Chercher Image", "L'image nommé \"" + name + "\" n'a pas pu être trouvée.");
    return index;
}
