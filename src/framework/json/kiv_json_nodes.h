#pragma once
// The concrete nodes: a leaf, an array, an object (members in insertion order) and the
// placeholder for a member that is not there yet.
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/json/kiv_json_item.h"

namespace Kivhold::Json {

class KivJSONData : public KivJSONItem {
public:
    explicit KivJSONData(std::string aValue) { _value = std::move(aValue); }
    explicit KivJSONData(const char* aValue) : KivJSONData(std::string(aValue)) {}
    explicit KivJSONData(int aValue) { KivJSONItem::AsInt(aValue); }
    explicit KivJSONData(float aValue) { KivJSONItem::AsFloat(aValue); }
    explicit KivJSONData(double aValue) { KivJSONItem::AsDouble(aValue); }
    explicit KivJSONData(bool aValue) { KivJSONItem::AsBool(aValue); }
    explicit KivJSONData(platform::Vector2 aValue) { AsVector2(aValue); }
    explicit KivJSONData(platform::Vector3 aValue) { AsVector3(aValue); }
    explicit KivJSONData(platform::Quaternion aValue) { AsQuaternion(aValue); }
    explicit KivJSONData(platform::Color aValue) { AsColor(aValue); }

    KivJSONKind Kind() const override { return KivJSONKind::Data; }
    std::string ToString() const override;
    std::string Export(const std::string&) const override { return ToString(); }
    // The tag the stream form writes this leaf with.
    KivJSONBinaryTag StreamTag() const;
    const std::string& Text() const { return _value; }
};

// Arrays and objects keep their nodes in one list; a deep tree is taken apart without recursion.
class KivJSONContainer : public KivJSONItem {
public:
    ~KivJSONContainer() override;
    const std::vector<KivJSONNode>& Children() const override { return _list; }
    bool HasChildren() const override { return !_list.empty(); }
    int NumChildren() const override { return static_cast<int>(_list.size()); }
    std::string ToString() const override;
    std::string Export(const std::string& aPrefix) const override;

protected:
    std::vector<KivJSONNode> _list;
};

class KivJSONArray : public KivJSONContainer {
public:
    KivJSONKind Kind() const override { return KivJSONKind::Array; }
    using KivJSONItem::Add;
    void Add(const std::string& aKey, KivJSONNode aItem) override;
    KivJSONNode Remove(const std::string& aKey) override;
    KivJSONNode Remove(int aIndex) override;
    KivJSONNode Remove(const KivJSONNode& aItem) override;
    KivJSONNode Get(const std::string& aKey) override;
    void Set(const std::string& aKey, KivJSONNode aItem) override;
    KivJSONNode Get(int aIndex) override;
    void Set(int aIndex, KivJSONNode aItem) override;
    std::shared_ptr<KivJSONArray> AsArray() override;
};

class KivJSONObject : public KivJSONContainer {
public:
    KivJSONKind Kind() const override { return KivJSONKind::Object; }
    using KivJSONItem::Add;
    // An empty key becomes a new unique identifier; a key already there is replaced in place.
    void Add(const std::string& aKey, KivJSONNode aItem) override;
    KivJSONNode Remove(const std::string& aKey) override;
    KivJSONNode Remove(int aIndex) override;
    KivJSONNode Remove(const KivJSONNode& aItem) override;
    KivJSONNode Get(const std::string& aKey) override;
    void Set(const std::string& aKey, KivJSONNode aItem) override;
    KivJSONNode Get(int aIndex) override;
    void Set(int aIndex, KivJSONNode aItem) override;
    std::shared_ptr<KivJSONObject> AsObject() override;
    bool ContainsKey(const std::string& aKey) const { return Find(aKey) >= 0; }

private:
    // Small objects are searched; larger ones keep an index so that many members stay linear.
    static constexpr std::size_t kIndexFrom = 8;
    long Find(const std::string& aKey) const;
    void Reindex();

    std::unordered_map<std::string, std::size_t> _index;
};

// Serves one write for a missing member or element, then forgets its parent.
class KivJSONFactory : public KivJSONItem {
public:
    explicit KivJSONFactory(KivJSONNode aParent) : _parentItem(std::move(aParent)) {}
    KivJSONFactory(KivJSONNode aParent, std::string aKey) : _parentItem(std::move(aParent)), _hasKey(true) {
        _key = std::move(aKey);
    }

    KivJSONKind Kind() const override { return KivJSONKind::Factory; }
    bool IsNothing() const override { return true; }

    void Add(KivJSONNode aItem) override;
    void Add(const std::string& aKey, KivJSONNode aItem) override;
    KivJSONNode Get(const std::string& aKey) override;
    void Set(const std::string& aKey, KivJSONNode aItem) override;
    KivJSONNode Get(int aIndex) override;
    void Set(int aIndex, KivJSONNode aItem) override;

    std::string ToString() const override { return "KivJSONFactory"; }
    std::string Export(const std::string&) const override { return ""; }

    using KivJSONItem::Value;
    std::string Value() override;
    void Value(std::string aValue) override;
    using KivJSONItem::AsInt;
    int AsInt() override;
    void AsInt(int aValue) override;
    using KivJSONItem::AsFloat;
    float AsFloat() override;
    void AsFloat(float aValue) override;
    using KivJSONItem::AsDouble;
    double AsDouble() override;
    void AsDouble(double aValue) override;
    using KivJSONItem::AsBool;
    bool AsBool() override;
    void AsBool(bool aValue) override;
    std::shared_ptr<KivJSONObject> AsObject() override;
    std::shared_ptr<KivJSONArray> AsArray() override;

private:
    void Put(KivJSONNode aItem);

    KivJSONNode _parentItem;
    bool _hasKey = false;
};

} // namespace Kivhold::Json
