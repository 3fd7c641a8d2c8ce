#pragma once
// The mesh-shattering kit. On the message "Shatter" with a world point it splits its object
// into fragments: Voronoi cells of the object's mesh (its convex hull), gathered towards the
// point, each a copy of the object with the cell as its mesh, a convex collider and a body with
// a share of the mass (a static object's pieces get a body of their own). The object's children stay behind and go with it: the original is destroyed.
// Then every ShatterListener on the original hears PostSplit with the fragments, which are in
// the physics world by then (forces and queries reach them at once).
#include <cstdint>
#include <vector>

#include "platform/math/vector3.h"
#include "platform/scene/component.h"

namespace platform {

class SceneObject;

class ShatterListener {
public:
    virtual ~ShatterListener() = default;
    virtual void PostSplit(const std::vector<SceneObject*>& fragments) = 0;
};

class MeshShatter : public Component {
public:
    // Authored.
    int FragmentCount = 16;
    float HitBias = 0.7f;  // 0: even pieces; 1: small pieces crowd the hit

    // A point outside the object is clamped into its bounds. Once split, later calls do nothing.
    void Shatter(Vector3 worldPoint);

private:
    bool split_ = false;
};

// Registers MeshShatter and its message.
void RegisterShatterTypes();

} // namespace platform
