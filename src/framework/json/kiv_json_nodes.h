#pragma once
// The concrete nodes: a leaf, an array, an object (members in insertion order) and the
// placeholder for a member that is not there yet.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/json/kiv_json_item.h"

namespace Kivhold::Json {

class KivJSONData : public KivJSONItem {
public:
    explicit KivJSONData(std::string aValue) : KivJSONItem(KivJSONKind::Data) { _value = std::move(aValue); }
    explicit KivJSONData(const char* aValue) : KivJSONData(std::string(aValue)) {}
    explicit KivJSONData(int aValue) : KivJSONItem(KivJSONKind::Data) { KivJSONItem::AsInt(aValue); }
    explicit KivJSONData(float aValue) : KivJSONItem(KivJSONKind::Data) { KivJSONItem::AsFloat(aValue); }
    explicit KivJSONData(double aValue) : KivJSONItem(KivJSONKind::Data) { KivJSONItem::AsDouble(aValue); }
    explicit KivJSONData(bool aValue) : KivJSONItem(KivJSONKind::Data) { KivJSONItem::AsBool(aValue); }
    explicit KivJSONData(platform::Vector2 aValue) : KivJSONItem(KivJSONKind::Data) { AsVector2(aValue); }
    explicit KivJSONData(platform::Vector3 aValue) : KivJSONItem(KivJSONKind::Data) { AsVector3(aValue); }
    explicit KivJSONData(platform::Quaternion aValue) : KivJSONItem(KivJSONKind::Data) { AsQuaternion(aValue); }
    explicit KivJSONData(platform::Color aValue) : KivJSONItem(KivJSONKind::Data) { AsColor(aValue); }

    // Leaves read from the stream form keep their number and write its text when it is first
    // asked for: most leaves of a large document are never looked at.
    static std::shared_ptr<KivJSONData> Typed(int aValue);
    static std::shared_ptr<KivJSONData> Typed(float aValue);
    static std::shared_ptr<KivJSONData> Typed(double aValue);
    static std::shared_ptr<KivJSONData> Typed(bool aValue);
    // A text leaf with its bytes copied once (the stream reader's way).
    static std::shared_ptr<KivJSONData> FromText(std::string_view aText);

    std::string ToString() const override;
    std::string Export(const std::string&) const override { return ToString(); }
    // The tag the stream form writes this leaf with.
    KivJSONBinaryTag StreamTag() const;
    const std::string& Text() const {
        Materialize();
        return _value;
    }

    using KivJSONItem::Value;
    std::string Value() override { return Text(); }
    void Value(std::string aValue) override {
        _pending = Pending::None;
        _value = std::move(aValue);
    }
    using KivJSONItem::AsInt;
    int AsInt() override { return _pending == Pending::Int ? _typed.i : KivJSONItem::AsInt(); }
    using KivJSONItem::AsBool;
    bool AsBool() override { return _pending == Pending::Bool ? _typed.b : KivJSONItem::AsBool(); }

    struct TypedTag {};
    explicit KivJSONData(TypedTag) : KivJSONItem(KivJSONKind::Data) {}

private:
    enum class Pending : unsigned char { None, Int, Float, Double, Bool };
    void Materialize() const;

    mutable Pending _pending = Pending::None;
    union {
        int i;
        float f;
        double d;
        bool b;
    } _typed{};
};

// Arrays and objects keep their nodes in one list; a deep tree is taken apart without recursion.
class KivJSONContainer : public KivJSONItem {
public:
    explicit KivJSONContainer(KivJSONKind aKind) : KivJSONItem(aKind) {}
    ~KivJSONContainer() override;
    void Reserve(std::size_t aCount) { _list.reserve(aCount); }
    const KivJSONList& Children() const override { return _list; }
    bool HasChildren() const override { return !_list.empty(); }
    int NumChildren() const override { return static_cast<int>(_list.size()); }
    std::string ToString() const override;
    std::string Export(const std::string& aPrefix) const override;

protected:
    KivJSONList _list;
};

class KivJSONArray : public KivJSONContainer {
public:
    KivJSONArray() : KivJSONContainer(KivJSONKind::Array) {}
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
    KivJSONObject() : KivJSONContainer(KivJSONKind::Object) {}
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
    // Add with the name copied straight into the member (the stream reader's way).
    void AddNamed(std::string_view aKey, KivJSONNode aItem);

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
    explicit KivJSONFactory(KivJSONNode aParent) : KivJSONItem(KivJSONKind::Factory), _parentItem(std::move(aParent)) {}
    KivJSONFactory(KivJSONNode aParent, std::string aKey)
        : KivJSONItem(KivJSONKind::Factory), _parentItem(std::move(aParent)), _hasKey(true) {
        _key = std::move(aKey);
    }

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
