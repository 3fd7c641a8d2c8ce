#include "framework/json/kiv_json_nodes.h"
#include "framework/json/kiv_json_alloc.h"

#include <algorithm>
#include <random>

#include "framework/json/kiv_json_walk.h"
#include "framework/prefs/kiv_player_prefs.h"
#include "platform/base/culture.h"
#include "platform/base/number_text.h"

namespace Kivhold::Json {

namespace {

// Member names for unnamed members: unique, and drawn from a source of their own so that a
// parse never moves the game's seeded random numbers.
std::string NewGuid() {
    thread_local std::mt19937_64 source{std::random_device{}()};
    constexpr char kHex[] = "0123456789abcdef";
    const std::uint64_t high = source();
    const std::uint64_t low = source();
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
        const std::uint64_t word = i < 16 ? high : low;
        int nibble = static_cast<int>((word >> ((15 - i % 16) * 4)) & 0xF);
        if (i == 12) nibble = 4;                    // version 4
        if (i == 16) nibble = (nibble & 0x3) | 0x8; // RFC 4122 variant
        text += kHex[nibble];
    }
    return text;
}

// The text writers share one walk; only the separators differ.
struct CompactWriter {
    std::string out;
    void Open(const KivJSONItem& aNode, std::size_t) { out += aNode.Kind() == KivJSONKind::Array ? "[ " : "{ "; }
    void Close(const KivJSONItem& aNode, std::size_t) { out += aNode.Kind() == KivJSONKind::Array ? " ]" : " }"; }
    void Member(const KivJSONItem& aParent, std::size_t aIndex, const KivJSONItem& aChild, std::size_t) {
        if (aIndex > 0) out += ", ";
        if (aParent.Kind() == KivJSONKind::Object) {
            out += '"';
            out += Escape(aChild.Key());
            out += "\": ";
        }
    }
    void Leaf(const KivJSONItem& aNode, std::size_t) { out += aNode.ToString(); }
};

// Indentation stops growing past kMaxIndentDepth levels: a very deep tree would otherwise need
// memory in the square of its depth. The text still reads back as the same tree.
constexpr std::size_t kMaxIndentDepth = 64;

struct IndentedWriter {
    std::string prefix;
    std::string out;
    std::string Indent(std::size_t aDepth) const {
        std::string text = prefix;
        text.append(std::min(aDepth, kMaxIndentDepth) * 3, ' ');
        return text;
    }
    void Open(const KivJSONItem& aNode, std::size_t) { out += aNode.Kind() == KivJSONKind::Array ? "[" : "{"; }
    void Close(const KivJSONItem& aNode, std::size_t aDepth) {
        out += '\n';
        out += Indent(aDepth);
        out += aNode.Kind() == KivJSONKind::Array ? "]" : "}";
    }
    void Member(const KivJSONItem& aParent, std::size_t aIndex, const KivJSONItem& aChild, std::size_t aDepth) {
        if (aIndex > 0) out += ", ";
        out += '\n';
        out += Indent(aDepth + 1);
        if (aParent.Kind() == KivJSONKind::Object) {
            out += '"';
            out += Escape(aChild.Key());
            out += "\": ";
        }
    }
    void Leaf(const KivJSONItem& aNode, std::size_t aDepth) { out += aNode.Export(Indent(aDepth)); }
};

bool Reproduces(const std::string& aText, const std::string& aWritten) { return aText == aWritten; }

} // namespace

std::shared_ptr<KivJSONData> KivJSONData::Typed(int aValue) {
    auto leaf = Detail::MakeNode<KivJSONData>(TypedTag{});
    leaf->_pending = Pending::Int;
    leaf->_typed.i = aValue;
    return leaf;
}
std::shared_ptr<KivJSONData> KivJSONData::Typed(float aValue) {
    auto leaf = Detail::MakeNode<KivJSONData>(TypedTag{});
    leaf->_pending = Pending::Float;
    leaf->_typed.f = aValue;
    return leaf;
}
std::shared_ptr<KivJSONData> KivJSONData::Typed(double aValue) {
    auto leaf = Detail::MakeNode<KivJSONData>(TypedTag{});
    leaf->_pending = Pending::Double;
    leaf->_typed.d = aValue;
    return leaf;
}
std::shared_ptr<KivJSONData> KivJSONData::Typed(bool aValue) {
    auto leaf = Detail::MakeNode<KivJSONData>(TypedTag{});
    leaf->_pending = Pending::Bool;
    leaf->_typed.b = aValue;
    return leaf;
}

std::shared_ptr<KivJSONData> KivJSONData::FromText(std::string_view aText) {
    auto leaf = Detail::MakeNode<KivJSONData>(TypedTag{});
    leaf->_value.assign(aText.data(), aText.size());
    return leaf;
}

void KivJSONData::Materialize() const {
    if (_pending == Pending::None) return;
    // The text the typed setter would have written.
    auto& text = const_cast<KivJSONData*>(this)->_value;
    const platform::Culture& culture = platform::CurrentCulture();
    switch (_pending) {
        case Pending::Int: text = std::to_string(_typed.i); break;
        case Pending::Float: text = platform::FormatGeneral(_typed.f, culture); break;
        case Pending::Double: text = platform::FormatGeneral(_typed.d, culture); break;
        case Pending::Bool: text = platform::BoolText(_typed.b); break;
        case Pending::None: break;
    }
    _pending = Pending::None;
}

std::string KivJSONData::ToString() const {
    const std::string& text = Text();
    if (IsIntText(text)) return text;
    return "\"" + Escape(text) + "\"";
}

KivJSONBinaryTag KivJSONData::StreamTag() const {
    using Kivhold::Prefs::KivPlayerPrefs;
    // An int's text is always an int's own; "True"/"False" read back as nothing but a bool.
    if (_pending == Pending::Int) return KivJSONBinaryTag::IntValue;
    if (_pending == Pending::Bool) return KivJSONBinaryTag::BoolValue;
    Materialize();
    if (IsIntText(_value)) return KivJSONBinaryTag::IntValue;
    // Only a text that reads as a number can be written back the same; skip the formatting
    // for every other text.
    const bool numberLike = !_value.empty() && _value.size() < 64 &&
                            _value.find_first_of("0123456789") != std::string::npos;
    if (numberLike) {
        const platform::Culture& culture = platform::CurrentCulture();
        if (Reproduces(_value, platform::FormatGeneral(KivPlayerPrefs::ParseFloat(_value), culture)))
            return KivJSONBinaryTag::FloatValue;
        if (Reproduces(_value, platform::FormatGeneral(KivPlayerPrefs::ParseDouble(_value), culture)))
            return KivJSONBinaryTag::DoubleValue;
    }
    const auto parsed = platform::ParseBool(_value);
    if (Reproduces(_value, platform::BoolText(parsed.value_or(false)))) return KivJSONBinaryTag::BoolValue;
    return KivJSONBinaryTag::Value;
}

KivJSONContainer::~KivJSONContainer() {
    // Containers that only this tree holds are emptied into one list before they go, so that the
    // destructors never nest; leaves (and shared nodes, which only lose a count) go in place.
    std::vector<KivJSONNode> pending;
    const auto takeContainers = [&pending](KivJSONList& aList) {
        for (auto& child : aList)
            if (child && child->IsContainer() && child.use_count() == 1) pending.push_back(std::move(child));
        aList.clear();
    };
    takeContainers(_list);
    while (!pending.empty()) {
        KivJSONNode node = std::move(pending.back());
        pending.pop_back();
        takeContainers(static_cast<KivJSONContainer&>(*node)._list);
    }
}

std::string KivJSONContainer::ToString() const {
    CompactWriter writer;
    Detail::Walk(*this, writer);
    return std::move(writer.out);
}

std::string KivJSONContainer::Export(const std::string& aPrefix) const {
    IndentedWriter writer;
    writer.prefix = aPrefix;
    Detail::Walk(*this, writer);
    return std::move(writer.out);
}

// --- arrays ---

void KivJSONArray::Add(const std::string&, KivJSONNode aItem) {
    if (aItem) _list.push_back(std::move(aItem));
}

KivJSONNode KivJSONArray::Remove(const std::string& aKey) {
    for (auto it = _list.begin(); it != _list.end(); ++it) {
        if ((*it)->Key() != aKey) continue;
        KivJSONNode item = *it;
        _list.erase(it);
        return item;
    }
    return nullptr;
}

KivJSONNode KivJSONArray::Remove(int aIndex) {
    if (aIndex < 0 || aIndex >= NumChildren()) return nullptr;
    KivJSONNode item = _list[static_cast<std::size_t>(aIndex)];
    _list.erase(_list.begin() + aIndex);
    return item;
}

KivJSONNode KivJSONArray::Remove(const KivJSONNode& aItem) {
    auto it = std::find(_list.begin(), _list.end(), aItem);
    if (it == _list.end()) return nullptr;
    KivJSONNode item = *it;
    _list.erase(it);
    return item;
}

KivJSONNode KivJSONArray::Get(const std::string& aKey) { return Detail::MakeNode<KivJSONFactory>(shared_from_this(), aKey); }
void KivJSONArray::Set(const std::string&, KivJSONNode aItem) { Add("", std::move(aItem)); }

KivJSONNode KivJSONArray::Get(int aIndex) {
    if (aIndex < 0 || aIndex >= NumChildren()) return Detail::MakeNode<KivJSONFactory>(shared_from_this());
    return _list[static_cast<std::size_t>(aIndex)];
}

void KivJSONArray::Set(int aIndex, KivJSONNode aItem) {
    if (!aItem) return;
    if (aIndex < 0 || aIndex >= NumChildren())
        _list.push_back(std::move(aItem));
    else
        _list[static_cast<std::size_t>(aIndex)] = std::move(aItem);
}

std::shared_ptr<KivJSONArray> KivJSONArray::AsArray() { return std::static_pointer_cast<KivJSONArray>(shared_from_this()); }

// --- objects ---

long KivJSONObject::Find(const std::string& aKey) const {
    if (_list.size() >= kIndexFrom) {
        auto it = _index.find(aKey);
        return it == _index.end() ? -1 : static_cast<long>(it->second);
    }
    for (std::size_t i = 0; i < _list.size(); ++i)
        if (_list[i]->Key() == aKey) return static_cast<long>(i);
    return -1;
}

void KivJSONObject::Reindex() {
    _index.clear();
    if (_list.size() < kIndexFrom) return;
    for (std::size_t i = 0; i < _list.size(); ++i) _index[_list[i]->Key()] = i;
}

void KivJSONObject::Add(const std::string& aKey, KivJSONNode aItem) {
    if (!aItem) return;
    aItem->Key(aKey.empty() ? NewGuid() : aKey);
    const long at = Find(aItem->Key());
    if (at >= 0) {
        _list[static_cast<std::size_t>(at)] = std::move(aItem);
        return;
    }
    _list.push_back(std::move(aItem));
    if (_list.size() == kIndexFrom)
        Reindex();
    else if (_list.size() > kIndexFrom)
        _index.emplace(_list.back()->Key(), _list.size() - 1);
}

void KivJSONObject::AddNamed(std::string_view aKey, KivJSONNode aItem) {
    if (!aItem) return;
    if (aKey.empty()) return Add(std::string(), std::move(aItem));
    aItem->_key.assign(aKey.data(), aKey.size());
    const long at = Find(aItem->_key);
    if (at >= 0) {
        _list[static_cast<std::size_t>(at)] = std::move(aItem);
        return;
    }
    _list.push_back(std::move(aItem));
    if (_list.size() == kIndexFrom)
        Reindex();
    else if (_list.size() > kIndexFrom)
        _index.emplace(_list.back()->Key(), _list.size() - 1);
}

KivJSONNode KivJSONObject::Remove(const std::string& aKey) {
    const long at = Find(aKey);
    if (at < 0) return nullptr;
    return Remove(static_cast<int>(at));
}

KivJSONNode KivJSONObject::Remove(int aIndex) {
    if (aIndex < 0 || aIndex >= NumChildren()) return nullptr;
    KivJSONNode item = _list[static_cast<std::size_t>(aIndex)];
    _list.erase(_list.begin() + aIndex);
    Reindex();
    return item;
}

KivJSONNode KivJSONObject::Remove(const KivJSONNode& aItem) {
    auto it = std::find(_list.begin(), _list.end(), aItem);
    if (it == _list.end()) return nullptr;
    return Remove(static_cast<int>(it - _list.begin()));
}

KivJSONNode KivJSONObject::Get(const std::string& aKey) {
    const long at = Find(aKey);
    if (at >= 0) return _list[static_cast<std::size_t>(at)];
    return Detail::MakeNode<KivJSONFactory>(shared_from_this(), aKey);
}

void KivJSONObject::Set(const std::string& aKey, KivJSONNode aItem) { Add(aKey, std::move(aItem)); }

KivJSONNode KivJSONObject::Get(int aIndex) {
    if (aIndex < 0 || aIndex >= NumChildren()) return Detail::MakeNode<KivJSONFactory>(shared_from_this());
    return _list[static_cast<std::size_t>(aIndex)];
}

void KivJSONObject::Set(int aIndex, KivJSONNode aItem) {
    if (!aItem || aIndex < 0 || aIndex >= NumChildren()) return;
    aItem->Key(_list[static_cast<std::size_t>(aIndex)]->Key());
    _list[static_cast<std::size_t>(aIndex)] = std::move(aItem);
}

std::shared_ptr<KivJSONObject> KivJSONObject::AsObject() { return std::static_pointer_cast<KivJSONObject>(shared_from_this()); }

// --- placeholders ---

void KivJSONFactory::Put(KivJSONNode aItem) {
    if (!_parentItem) return;
    KivJSONNode parent = std::move(_parentItem);
    _parentItem = nullptr;
    if (_hasKey)
        parent->Add(_key, std::move(aItem));
    else
        parent->Add(std::move(aItem));
}

void KivJSONFactory::Add(KivJSONNode aItem) {
    auto array = Detail::MakeNode<KivJSONArray>();
    array->Add(std::move(aItem));
    Put(array);
}

void KivJSONFactory::Add(const std::string& aKey, KivJSONNode aItem) {
    auto object = Detail::MakeNode<KivJSONObject>();
    object->Add(aKey, std::move(aItem));
    Put(object);
}

KivJSONNode KivJSONFactory::Get(const std::string& aKey) { return Detail::MakeNode<KivJSONFactory>(shared_from_this(), aKey); }
void KivJSONFactory::Set(const std::string& aKey, KivJSONNode aItem) { Add(aKey, std::move(aItem)); }
KivJSONNode KivJSONFactory::Get(int) { return Detail::MakeNode<KivJSONFactory>(shared_from_this()); }
void KivJSONFactory::Set(int, KivJSONNode aItem) {
    auto array = Detail::MakeNode<KivJSONArray>();
    array->Add(std::move(aItem));
    Put(array);
}

std::string KivJSONFactory::Value() {
    Put(Detail::MakeNode<KivJSONData>(std::string()));
    return "";
}
void KivJSONFactory::Value(std::string aValue) { Put(Detail::MakeNode<KivJSONData>(std::move(aValue))); }
int KivJSONFactory::AsInt() {
    Put(Detail::MakeNode<KivJSONData>(0));
    return 0;
}
void KivJSONFactory::AsInt(int aValue) { Put(Detail::MakeNode<KivJSONData>(aValue)); }
float KivJSONFactory::AsFloat() {
    Put(Detail::MakeNode<KivJSONData>(0.0f));
    return 0.0f;
}
void KivJSONFactory::AsFloat(float aValue) { Put(Detail::MakeNode<KivJSONData>(aValue)); }
double KivJSONFactory::AsDouble() {
    Put(Detail::MakeNode<KivJSONData>(0.0));
    return 0.0;
}
void KivJSONFactory::AsDouble(double aValue) { Put(Detail::MakeNode<KivJSONData>(aValue)); }
bool KivJSONFactory::AsBool() {
    Put(Detail::MakeNode<KivJSONData>(false));
    return false;
}
void KivJSONFactory::AsBool(bool aValue) { Put(Detail::MakeNode<KivJSONData>(aValue)); }

std::shared_ptr<KivJSONObject> KivJSONFactory::AsObject() {
    auto object = Detail::MakeNode<KivJSONObject>();
    Put(object);
    return object;
}

std::shared_ptr<KivJSONArray> KivJSONFactory::AsArray() {
    auto array = Detail::MakeNode<KivJSONArray>();
    Put(array);
    return array;
}

} // namespace Kivhold::Json
