#pragma once
// Walks a dotted path of field names through the type registry, for
// StringExtension::EvalAsProperty. Fields are reached by their authored names: a component's
// fields, then the keys of record values, following references to other components on the way.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/json.h"
#include "platform/scene/references.h"
#include "platform/scene/value_traits.h"

namespace Kivhold::Extensions {

class PropertyPath {
public:
    using StaticRead = std::function<platform::Json(const platform::ValueContext&, const std::string&)>;

    // The value at aPath as JSON, in the form ValueTraits reads with Context(). Without aObj
    // the last piece names a static member of the type named by the pieces before it. Throws
    // std::exception with the reason on any error.
    platform::Json Evaluate(std::string_view aPath, const platform::Component* aObj);
    platform::ValueContext Context() { return {&_references}; }

    // C++ has no reflection over statics: the ones a path may name are listed here.
    static void AddStaticMember(std::string aTypeName, std::string aMember, StaticRead aRead);

private:
    // References met on the way are written as {"$entity": n} and read back from that.
    class Resolver : public platform::ReferenceResolver {
    public:
        platform::SceneEntity* Resolve(const platform::Json& aReference, const std::string& aPath) override;
        platform::Json Refer(const platform::SceneEntity& aTarget, const std::string& aPath) override;

    private:
        std::vector<platform::EntityId> _met;
    };

    platform::Json Static(const std::vector<std::string>& aPieces);
    Resolver _references;
};

} // namespace Kivhold::Extensions
