/*
 * Resolves a dotted path to a JSON value, either from a component or from a table of listed static
 * members. The path is first split into names. With a component, each name is looked up in the
 * current component's fields or in the current JSON record; a reference met on the way is turned
 * back into an entity and the walk goes on from there. Without one, the last name is read from the
 * static table, which must have been filled through AddStaticMember beforehand. Errors are thrown
 * as std::invalid_argument.
 */
#include "framework/extensions/property_path.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "platform/scene/entity.h"
#include "platform/scene/type_info.h"
#include "platform/scene/type_registry.h"

namespace Kivhold::Extensions {

namespace {

constexpr const char* kEntityKey = "$entity";

// Type name, then member name. The map lives inside the function so it exists at the first call,
// even one made while other globals are still being initialised.
std::map<std::string, std::map<std::string, PropertyPath::StaticRead>, std::less<>>& Statics() {
    static std::map<std::string, std::map<std::string, PropertyPath::StaticRead>, std::less<>> statics;
    return statics;
}

// "a.b" gives "a" and "b". An empty path, "a..b" and "a." throw, so callers get at least one piece
// and no empty ones.
std::vector<std::string> Split(std::string_view aPath) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = aPath.find('.', start);
        pieces.emplace_back(aPath.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (pieces.back().empty()) throw std::invalid_argument("empty name in path `" + std::string(aPath) + "`");
        if (dot == std::string_view::npos) return pieces;
        start = dot + 1;
    }
}

// The size test keeps a record that has this key among others from being taken for a reference.
bool IsReference(const platform::Json& aValue) {
    return aValue.is_object() && aValue.size() == 1 && aValue.contains(kEntityKey);
}

} // namespace

// The number must be one that Refer of this same resolver handed out. The entity is looked up
// again by its id, and Evaluate handles a null result.
platform::SceneEntity* PropertyPath::Resolver::Resolve(const platform::Json& aReference, const std::string& aPath) {
    if (!IsReference(aReference) || !aReference[kEntityKey].is_number_unsigned() ||
        aReference[kEntityKey].get<std::size_t>() >= _met.size())
        throw std::invalid_argument("`" + aPath + "` is not a reference");
    return platform::FindEntity(_met[aReference[kEntityKey].get<std::size_t>()]);
}

// The number is the id's place in _met: the first reference is 0, the next 1. An entity met twice
// gets two numbers, both valid.
platform::Json PropertyPath::Resolver::Refer(const platform::SceneEntity& aTarget, const std::string&) {
    _met.push_back(aTarget.Id());
    return platform::Json{{kEntityKey, _met.size() - 1}};
}

void PropertyPath::AddStaticMember(std::string aTypeName, std::string aMember, StaticRead aRead) {
    Statics()[std::move(aTypeName)][std::move(aMember)] = std::move(aRead);
}

platform::Json PropertyPath::Static(const std::vector<std::string>& aPieces) {
    if (aPieces.size() < 2) throw std::invalid_argument("a static member needs a type name before it");
    std::string type = aPieces[0];
    // Stops before the last piece: "Game.Config.speed" gives type "Game.Config" and member
    // "speed".
    for (std::size_t i = 1; i + 1 < aPieces.size(); ++i) type += "." + aPieces[i];
    const auto found = Statics().find(type);
    if (found == Statics().end()) {
        // Tells an unknown type from a registered one that merely has no listed statics.
        if (!platform::TypeRegistry::Global().Find(std::string_view(type)))
            throw std::invalid_argument("Type " + type + " could not be found in any of the domain assemblies");
        throw std::invalid_argument("`" + type + "` has no static member `" + aPieces.back() + "`");
    }
    const auto member = found->second.find(aPieces.back());
    if (member == found->second.end())
        throw std::invalid_argument("`" + type + "` has no static member `" + aPieces.back() + "`");
    return member->second(Context(), type + "." + aPieces.back());
}

platform::Json PropertyPath::Evaluate(std::string_view aPath, const platform::Component* aObj) {
    const std::vector<std::string> pieces = Split(aPath);
    if (!aObj) return Static(pieces);

    const platform::SceneEntity* entity = aObj;
    platform::Json value;
    std::string walked;
    for (const std::string& piece : pieces) {
        // Reached when the previous name gave null or a reference whose entity was not found.
        if (!walked.empty() && entity == nullptr && value.is_null()) throw std::invalid_argument("`" + walked + "` is null");
        const std::string where = walked.empty() ? piece : walked + "." + piece;
        if (entity) {
            const auto* component = dynamic_cast<const platform::Component*>(entity);
            if (!component) throw std::invalid_argument("`" + walked + "` is a scene object, which has no fields");
            const platform::TypeInfo& type = component->Type();
            const platform::FieldInfo* field = type.FindField(piece);
            if (!field) throw std::invalid_argument(type.Name() + " has no field `" + piece + "`");
            value = field->Write(component, Context(), where);
        } else if (value.is_object() && value.contains(piece)) {
            // Copies the member out first, since it lives inside the value being overwritten.
            value = platform::Json(value[piece]);
        } else {
            throw std::invalid_argument("`" + walked + "` has no member `" + piece + "`");
        }
        entity = nullptr;
        walked = where;
        // A reference in last place stays JSON, so the caller can read it through Context().
        // Pieces are compared by address because names may repeat, as in "next.next".
        if (IsReference(value) && &piece != &pieces.back()) {
            entity = _references.Resolve(value, walked);
            if (!entity) value = nullptr;
        }
    }
    return value;
}

} // namespace Kivhold::Extensions
