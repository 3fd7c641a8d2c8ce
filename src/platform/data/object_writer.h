#pragma once
// Writing objects and assets in the data file form (see data_format.h), for tools and tests.
// Objects get ids 1, 2, ... in pre-order; fields equal to their type's defaults are left out;
// references name objects of the written trees by id, and prefab roots of the store by path.
// Prefab instances are written out in full: the writer does not know where objects came from.
// Anything else a reference names is a DataError at that field.
#include <string>
#include <vector>

#include "platform/scene/json.h"

namespace platform {

class Asset;
class Resources;
class SceneObject;

Json WriteSceneDocument(const std::vector<const SceneObject*>& roots, const Resources* resources = nullptr);
Json WritePrefabDocument(const SceneObject& root, const Resources* resources = nullptr);
Json WriteAssetDocument(const Asset& asset, const Resources* resources = nullptr);

// The file's text: two-space indents, with arrays and objects of plain values on one line when
// they fit, so positions and small components read as one line each.
std::string DataFileText(const Json& document);

} // namespace platform
