#pragma once
// Finding the object or component a data file addresses (see data_format.h):
//   7 | [7, 3] | "Stage/Cup"       objects
//   "Cup" | "Cup[1]"               components on an object
// Every function throws DataError at `path` when nothing, or more than one thing, matches.
#include <string>
#include <vector>

#include "platform/data/object_ids.h"
#include "platform/scene/json.h"

namespace platform {

class Component;
class SceneObject;

// Where name paths start: the file's roots (the first name is a root's), or one object (the
// first name is one of its children's, and "" is the object itself).
struct NameScope {
    const std::vector<SceneObject*>* roots = nullptr;
    SceneObject* base = nullptr;
};

SceneObject& ResolveObjectAddress(const Json& address, const ObjectIds& ids, const NameScope& names,
                                  const std::string& path);

Component& SelectComponent(SceneObject& object, const Json& selector, const std::string& path);

// The selector that picks `component` on its object: its type name, with "[i]" when the object
// has more than one component of that type.
std::string SelectorFor(const Component& component);

} // namespace platform
