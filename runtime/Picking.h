#pragma once

#include <string>
#include <vector>

class Object;
class ObjectList;

// Turning object names into indices, over a list of objects or over a picked list (indices into
// that list, which may repeat). Names compare byte for byte. Picked entries that are not valid
// indices of the list are passed over.

// Index of the first object named `name`, or -1.
int FindObject(const std::vector<Object>& objects, const std::string& name);
// The same through the list's index of names.
int FindObject(const ObjectList& objects, const std::string& name);
// The first entry of `picked`, in picked order, whose object is named `name`, or -1.
int FindObjectInPicked(const std::vector<Object>& objects, const std::string& name, const std::vector<int>& picked);
// Indices of all objects named `name`, ascending; every other index is appended to `others`.
std::vector<int> PickObjects(const std::vector<Object>& objects, const std::string& name, std::vector<int>& others);
// Entries of `picked` whose object is named `name`, in picked order; the others are appended to
// `others` in picked order.
std::vector<int> PickObjectsFrom(const std::vector<Object>& objects, const std::string& name,
                                 const std::vector<int>& picked, std::vector<int>& others);
// Entries of `picked` whose object is named `name`, in picked order, repeats kept.
std::vector<int> FilterPicked(const std::vector<Object>& objects, const std::string& name, const std::vector<int>& picked);
// Indices of all objects named `name`, ascending.
std::vector<int> FindAllObjects(const std::vector<Object>& objects, const std::string& name);
// The same through the list's index of names.
std::vector<int> FindAllObjects(const ObjectList& objects, const std::string& name);
// Index of the first image name equal to `name`, or -1 (logged under "Chercher Image").
int FindImage(const std::vector<std::string>& imageNames, const std::string& name);
