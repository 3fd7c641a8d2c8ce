#pragma once
// The data files under assets/: scenes, prefabs (object templates), assets (presets) and the
// build list. All are JSON objects with a "format" version; what else is at the top level tells
// which kind a file is. Keys written in fixed order, fields equal to their default left out, so
// a level reads like a layout and diffs stay small.
//
// Scene (assets/scenes/*.json, assets/levels/*.json):
//   {"format": 1, "objects": [<object or prefab instance>, ...]}          roots in order
//
// Prefab, loaded by resource path ("prefabs/Zombie" is assets/prefabs/Zombie.json):
//   {"format": 1, "prefab": <object or prefab instance>}                  the template's root
//
// Asset (a preset), loaded by resource path; its name is the file name without ".json":
//   {"format": 1, "type": "KivPoolPreset", <field>: <value>, ...}
//
// Build list (assets/scenes/build.json); the build index is the place in the list:
//   {"format": 1, "scenes": [{"name": "Boot", "file": "scenes/Boot.json"}, ...]}
//
// Object:
//   {"id": 4,                     required; an integer >= 1, unique in the file, stable
//    "name": "Cup",               required
//    "tag": "Finish",             default: untagged ("Untagged" itself is reserved)
//    "layer": 8,                  0..31, default 0
//    "active": false,             its own active flag, default true
//    "position": [0, 1.5, 0],     local, default [0, 0, 0]
//    "rotation": [0, 90, 0],      local Euler degrees (z, then x, then y), default [0, 0, 0]
//    "scale": [1, 1, 1],          local, default [1, 1, 1]
//    "components": [{"type": "Cup", "enabled": false, "WinDelay": 2.5}, ...],
//    "children": [<object or prefab instance>, ...]}
// A component names its registered type; "enabled" defaults to true; every other key is an
// authored field of the type (or of a base type) in the form its value kind has (see
// platform/scene/value_traits.h: enums by member name, vectors as arrays, records as objects).
//
// Prefab instance: an object made from a prefab, plus changes.
//   {"id": 7, "prefab": "prefabs/Zombie",
//    "name", "tag", "layer", "active", "position", "rotation", "scale"    change the root
//    "components": [...], "children": [...]                              added to the root
//    "overrides": [
//      {"object": "Body/Head", "active": false, "components": [...], "children": [...]},
//      {"object": 3, "component": "Cup", "enabled": false, "WinDelay": 1}]}
// An override entry picks an object of the instance by address (root when "object" is left
// out). Without "component" it changes that object (the object keys above; "components" and
// "children" are added). With "component" it changes that component's "enabled" and fields.
//
// Addresses of objects:
//   7              the object with that id in this file
//   [7, 3]         inside prefab instance 7, the object its prefab file gives id 3 (and so on
//                  through prefab instances within prefabs)
//   "Stage/Cup"    by names, from the file's roots (in an override, from the instance root's
//                  children; "" is the instance root); more than one match is an error
// Component selectors: a registered type name, the component or a base of it ("Cup"), or
// "Cup[1]" for the second match on the object; several matches without an index are an error.
//
// References in field values:
//   null or "None"                         nothing
//   {"object": <address>}                  a scene object of this file
//   {"object": <address>, "component": "Cup"}   a component (its field may be an interface
//                                          or a base type; the component must be one)
//   "prefabs/Zombie"                       in an object field: the root of that prefab
// Asset fields (AssetRef<T>) take a resource path ("Pools/sounds_pool") or null/"None".
//
// Callback lists (CallbackList fields): entries run in order; a missing target is skipped.
//   [{"target": {"object": 4}, "component": "Cup", "method": "Fill",
//     "argument": "int", "value": 3}, ...]
// "argument" is void (the default; no "value"), int, float, string, bool or object (the value
// is a reference as above); the method must be registered for that type and argument kind.
//
// Every load checks everything: unknown keys, types, fields and enum members, values of the
// wrong kind, duplicate ids, dangling references, missing assets and format versions. Errors
// read "<file>: <JSON path>: <message>", several per file where the rest of the file can still
// be read; nothing of a file with errors is kept.
#include <cstdint>
#include <string_view>

namespace platform::data_format {

inline constexpr std::int64_t kVersion = 1;

// JSON nesting beyond this is refused before anything is built, so hostile files cannot
// exhaust the stack of the recursive readers.
inline constexpr int kMaxNesting = 256;

inline constexpr std::string_view kBuildListFile = "scenes/build.json";

} // namespace platform::data_format
