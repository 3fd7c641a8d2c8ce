#pragma once
// The node tree. Every node is a KivJSONItem held by KivJSONNode; a leaf keeps its value as text
// and converts it when asked. A lookup that finds nothing gives a placeholder (KivJSONFactory)
// that creates the member when it is written, and that IsNothing() counts as "nothing".
//
//   auto root = KivJSON::Parse(text);
//   for (const KivJSONNode& name : root->Get("content")->Get("names")->Children()) ...
//   root->Get("settings")->Get("volume")->AsInt(3);   // creates "settings" and "volume"
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/json/kiv_json_alloc.h"

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Kivhold::Json {

class KivJSONItem;
class KivJSONArray;
class KivJSONObject;
using KivJSONNode = std::shared_ptr<KivJSONItem>;
// A container's nodes; the lists of small containers come from the node free lists too.
using KivJSONList = std::vector<KivJSONNode, Detail::NodeAllocator<KivJSONNode>>;

// The one-byte tags of the stream form.
enum class KivJSONBinaryTag : unsigned char {
    Array = 1,
    Object = 2,
    Value = 3,
    IntValue = 4,
    DoubleValue = 5,
    BoolValue = 6,
    FloatValue = 7,
};

enum class KivJSONKind { Item, Data, Array, Object, Factory };

class KivJSONItem : public std::enable_shared_from_this<KivJSONItem> {
public:
    KivJSONItem() = default;
    KivJSONItem(const KivJSONItem&) = delete;
    KivJSONItem& operator=(const KivJSONItem&) = delete;
    virtual ~KivJSONItem() = default;

    KivJSONKind Kind() const { return _kind; }
    bool IsContainer() const { return _kind == KivJSONKind::Array || _kind == KivJSONKind::Object; }
    // A placeholder stands for a member that is not there.
    virtual bool IsNothing() const { return false; }

    virtual void Add(KivJSONNode aItem);
    virtual void Add(const std::string& aKey, const std::string& aValue);
    virtual void Add(const std::string& aKey, KivJSONNode aItem);
    virtual KivJSONNode Remove(const std::string& aKey);
    virtual KivJSONNode Remove(int aIndex);
    virtual KivJSONNode Remove(const KivJSONNode& aItem);

    // The indexers: reads give null on a leaf, a placeholder for a missing member of a container.
    virtual KivJSONNode Get(const std::string& aKey);
    virtual void Set(const std::string& aKey, KivJSONNode aItem);
    virtual KivJSONNode Get(int aIndex);
    virtual void Set(int aIndex, KivJSONNode aItem);
    KivJSONNode operator[](const std::string& aKey) { return Get(aKey); }
    KivJSONNode operator[](int aIndex) { return Get(aIndex); }

    // Elements, or member values, in order.
    virtual const KivJSONList& Children() const;
    virtual bool HasChildren() const { return false; }
    virtual int NumChildren() const { return 0; }

    // "a.0.b": a piece that reads as an int picks by index, any other by key. Null as soon as a
    // step finds nothing.
    KivJSONNode Query(const std::string& aQuery);
    bool QueryCheck(const std::string& aQuery) { return Query(aQuery) != nullptr; }

    // The compact text form, and the indented one (each level three spaces deeper than aPrefix).
    virtual std::string ToString() const;
    virtual std::string Export(const std::string& aPrefix) const;

    const std::string& Key() const { return _key; }
    void Key(std::string aKey) { _key = std::move(aKey); }

    virtual std::string Value();
    virtual void Value(std::string aValue);

    // Typed views of Value; reads never fail (0, false, zero vector, identity).
    virtual int AsInt();
    virtual void AsInt(int aValue);
    virtual float AsFloat();
    virtual void AsFloat(float aValue);
    virtual double AsDouble();
    virtual void AsDouble(double aValue);
    virtual bool AsBool();
    virtual void AsBool(bool aValue);
    platform::Vector2 AsVector2();
    void AsVector2(platform::Vector2 aValue);
    platform::Vector3 AsVector3();
    void AsVector3(platform::Vector3 aValue);
    platform::Quaternion AsQuaternion();
    void AsQuaternion(platform::Quaternion aValue);
    platform::Color AsColor();
    void AsColor(platform::Color aValue);

    virtual std::shared_ptr<KivJSONObject> AsObject();
    virtual std::shared_ptr<KivJSONArray> AsArray();

    // The stream form of this node and everything below it.
    void Serialize(std::ostream& aWriter) const;
    void SaveToStream(std::ostream& aStream) const { Serialize(aStream); }
    std::string SaveToBytes() const;
    std::string SaveToBase64() const;
    // Both create the file's folder first; a failure throws KivJSONError naming the file.
    void SaveToFileAsStream(const std::string& aPath) const;
    void SaveToFileAsText(const std::string& aPath) const;

protected:
    friend class KivJSONObject;  // names a member it adds without a temporary string
    explicit KivJSONItem(KivJSONKind aKind) : _kind(aKind) {}

    std::string _key;
    std::string _value;

private:
    KivJSONKind _kind = KivJSONKind::Item;
};

// True for null and for a placeholder.
inline bool IsNothing(const KivJSONNode& aNode) { return !aNode || aNode->IsNothing(); }

// Whether the text is an int's own decimal text ("7", "-3"; not "007", "+1", " 7").
bool IsIntText(const std::string& aText);
// Backslash, quotation mark, line feed, carriage return, tab, backspace and form feed escaped.
std::string Escape(const std::string& aText);

} // namespace Kivhold::Json
