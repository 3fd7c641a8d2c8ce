// The compact stream form: tagged nodes, little-endian numbers, strings as a 7-bit-encoded byte
// length and UTF-8. Reading never trusts a count or a length further than the bytes left.
#include <algorithm>
#include "framework/json/kiv_json_alloc.h"
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "framework/json/kiv_json.h"
#include "framework/json/kiv_json_nodes.h"
#include "framework/json/kiv_json_utf8.h"
#include "framework/json/kiv_json_walk.h"

namespace Kivhold::Json {

namespace {

static_assert(std::endian::native == std::endian::little, "the stream form is written in the machine's byte order");

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> aBytes) : _bytes(aBytes) {}

    std::uint8_t Byte(const char* aWhat) {
        Need(1, aWhat);
        return _bytes[_at++];
    }
    template <class T>
    T Number(const char* aWhat) {
        Need(sizeof(T), aWhat);
        T value;
        std::memcpy(&value, _bytes.data() + _at, sizeof(T));
        _at += sizeof(T);
        return value;
    }
    // The string's bytes where they lie, or repaired into aRepaired when they are not UTF-8: the
    // caller copies them once, into the node that keeps them.
    std::string_view Text(const char* aWhat, std::string& aRepaired) {
        const std::size_t start = _at;
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) throw KivJSONError("KivJSON Deserialize: bad string length at byte " + std::to_string(start));
            const std::uint8_t b = Byte(aWhat);
            length |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
        }
        if (length > 0x7FFFFFFF) throw KivJSONError("KivJSON Deserialize: bad string length at byte " + std::to_string(start));
        Need(static_cast<std::size_t>(length), aWhat);
        std::string_view raw(reinterpret_cast<const char*>(_bytes.data() + _at), static_cast<std::size_t>(length));
        _at += static_cast<std::size_t>(length);
        if (Utf8::IsValid(raw)) return raw;
        aRepaired = Utf8::Repair(raw);
        return aRepaired;
    }
    std::size_t At() const { return _at; }
    std::size_t Left() const { return _bytes.size() - _at; }

private:
    void Need(std::size_t aCount, const char* aWhat) {
        if (_bytes.size() - _at < aCount)
            throw KivJSONError("KivJSON Deserialize: the stream ends at byte " + std::to_string(_bytes.size()) +
                               ", inside " + aWhat + " that starts at byte " + std::to_string(_at));
    }

    std::span<const std::uint8_t> _bytes;
    std::size_t _at = 0;
};

struct StreamWriter {
    std::string out;
    void Tag(KivJSONBinaryTag aTag) { out += static_cast<char>(aTag); }
    template <class T>
    void Number(T aValue) {
        char raw[sizeof(T)];
        std::memcpy(raw, &aValue, sizeof(T));
        out.append(raw, sizeof(T));
    }
    void String(const std::string& aText) {
        std::uint32_t length = static_cast<std::uint32_t>(aText.size());
        while (length >= 0x80) {
            out += static_cast<char>((length & 0x7F) | 0x80);
            length >>= 7;
        }
        out += static_cast<char>(length);
        out += aText;
    }

    void Open(const KivJSONItem& aNode, std::size_t) {
        Tag(aNode.Kind() == KivJSONKind::Array ? KivJSONBinaryTag::Array : KivJSONBinaryTag::Object);
        Number<std::int32_t>(aNode.NumChildren());
    }
    void Close(const KivJSONItem&, std::size_t) {}
    void Member(const KivJSONItem& aParent, std::size_t, const KivJSONItem& aChild, std::size_t) {
        if (aParent.Kind() == KivJSONKind::Object) String(aChild.Key());
    }
    void Leaf(const KivJSONItem& aNode, std::size_t) {
        // Bare base nodes and placeholders have no stream form.
        if (aNode.Kind() != KivJSONKind::Data) return;
        auto& leaf = static_cast<const KivJSONData&>(aNode);
        auto& mutableLeaf = const_cast<KivJSONData&>(leaf);  // the typed reads of a leaf change nothing
        const KivJSONBinaryTag tag = leaf.StreamTag();
        Tag(tag);
        switch (tag) {
            case KivJSONBinaryTag::IntValue: Number<std::int32_t>(mutableLeaf.AsInt()); break;
            case KivJSONBinaryTag::FloatValue: Number<float>(mutableLeaf.AsFloat()); break;
            case KivJSONBinaryTag::DoubleValue: Number<double>(mutableLeaf.AsDouble()); break;
            case KivJSONBinaryTag::BoolValue: out += static_cast<char>(mutableLeaf.AsBool() ? 1 : 0); break;
            default: String(leaf.Text());
        }
    }
};

KivJSONNode ReadLeaf(ByteReader& aReader, std::uint8_t aTag, std::size_t aAt) {
    switch (aTag) {
        case 3: {
            std::string repaired;
            return KivJSONData::FromText(aReader.Text("a text value", repaired));
        }
        case 4: return KivJSONData::Typed(static_cast<int>(aReader.Number<std::int32_t>("an int value")));
        case 5: return KivJSONData::Typed(aReader.Number<double>("a double value"));
        case 6: return KivJSONData::Typed(aReader.Byte("a bool value") != 0);
        case 7: return KivJSONData::Typed(aReader.Number<float>("a float value"));
        default:
            throw KivJSONError("KivJSON Deserialize: Unknown tag " + std::to_string(aTag) + " (byte " +
                               std::to_string(aAt) + ")");
    }
}

std::string ReadWholeFile(const std::string& aPath, const char* aWhat) {
    std::ifstream file(aPath, std::ios::binary);
    if (!file) throw KivJSONError(std::string(aWhat) + ": File `" + aPath + "` not found.");
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

void WriteWholeFile(const std::string& aPath, const std::string& aContents) {
    const std::filesystem::path path(aPath);
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file || !file.write(aContents.data(), static_cast<std::streamsize>(aContents.size())) || !file.flush())
        throw KivJSONError("KivJSON: can't write `" + aPath + "`");
}

// Errors from reading a file name the file first.
template <class Read>
KivJSONNode InFile(const std::string& aPath, Read&& aRead) {
    try {
        return aRead();
    } catch (const KivJSONError& error) {
        throw KivJSONError(aPath + ": " + error.what());
    }
}

} // namespace

// --- reading ---

KivJSONNode KivJSON::LoadFromStream(std::span<const std::uint8_t> aBytes) {
    ByteReader reader(aBytes);
    struct Open {
        KivJSONNode node;
        std::int64_t left;
        bool isObject;
    };
    std::vector<Open> stack;
    KivJSONNode root;
    do {
        std::string repairedName;
        std::string_view name;
        if (!stack.empty() && stack.back().isObject) name = reader.Text("a member name", repairedName);
        const std::size_t at = reader.At();
        const std::uint8_t tag = reader.Byte("a node");
        KivJSONNode node;
        std::int64_t count = 0;
        if (tag == 1 || tag == 2) {
            count = reader.Number<std::int32_t>("a count");
            if (count < 0)
                throw KivJSONError("KivJSON Deserialize: negative count " + std::to_string(count) + " at byte " +
                                   std::to_string(at + 1));
            std::shared_ptr<KivJSONContainer> container;
            if (tag == 1)
                container = Detail::MakeNode<KivJSONArray>();
            else
                container = Detail::MakeNode<KivJSONObject>();
            // Every element takes at least two bytes: room for no more than the stream can hold.
            container->Reserve(static_cast<std::size_t>(std::min<std::int64_t>(count, static_cast<std::int64_t>(reader.Left() / 2))));
            node = std::move(container);
        } else {
            node = ReadLeaf(reader, tag, at);
        }
        // Handed on, not copied: every copy of a node pointer is an atomic count.
        KivJSONItem* parent = stack.empty() ? nullptr : stack.back().node.get();
        const bool parentIsObject = !stack.empty() && stack.back().isObject;
        if (!stack.empty()) --stack.back().left;
        if (count > 0) stack.push_back({node, count, tag == 2});
        if (!parent)
            root = std::move(node);
        else if (parentIsObject)
            static_cast<KivJSONObject*>(parent)->AddNamed(name, std::move(node));
        else
            static_cast<KivJSONArray*>(parent)->Add("", std::move(node));
        while (!stack.empty() && stack.back().left == 0) stack.pop_back();
    } while (!stack.empty());
    return root;
}

KivJSONNode KivJSON::LoadFromStream(const std::string& aBytes) {
    return LoadFromStream(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(aBytes.data()), aBytes.size()));
}

KivJSONNode KivJSON::LoadFromFileAsStream(const std::string& aPath) {
    const std::string bytes = ReadWholeFile(aPath, "KivJSONItem LoadFromStreamFile");
    return InFile(aPath, [&] { return LoadFromStream(bytes); });
}

KivJSONNode KivJSON::LoadFromFileAsText(const std::string& aPath) {
    std::string text = ReadWholeFile(aPath, "KivJSONItem LoadFromTextFile");
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return InFile(aPath, [&] { return Parse(text); });
}

// --- writing ---

void KivJSONItem::Serialize(std::ostream& aWriter) const {
    const std::string bytes = SaveToBytes();
    aWriter.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string KivJSONItem::SaveToBytes() const {
    StreamWriter writer;
    Detail::Walk(*this, writer);
    return std::move(writer.out);
}

void KivJSONItem::SaveToFileAsStream(const std::string& aPath) const { WriteWholeFile(aPath, SaveToBytes()); }
void KivJSONItem::SaveToFileAsText(const std::string& aPath) const { WriteWholeFile(aPath, Export("")); }

// --- Base64 ---

namespace {
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string KivJSONItem::SaveToBase64() const {
    const std::string bytes = SaveToBytes();
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t chunk = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= static_cast<std::uint8_t>(bytes[i + 2]);
        out += kBase64[(chunk >> 18) & 63];
        out += kBase64[(chunk >> 12) & 63];
        out += i + 1 < bytes.size() ? kBase64[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kBase64[chunk & 63] : '=';
    }
    return out;
}

KivJSONNode KivJSON::LoadFromBase64(const std::string& aBase64) {
    std::string bytes;
    std::uint32_t chunk = 0;
    int bits = 0;
    std::size_t padding = 0;
    for (std::size_t i = 0; i < aBase64.size(); ++i) {
        const char c = aBase64[i];
        if (c == '=') {
            ++padding;
            continue;
        }
        const char* at = std::strchr(kBase64, c);
        if (c == '\0' || !at || padding > 0)
            throw KivJSONError("KivJSON LoadFromBase64: not Base64 at character " + std::to_string(i + 1));
        chunk = (chunk << 6) | static_cast<std::uint32_t>(at - kBase64);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((chunk >> bits) & 0xFF);
        }
    }
    return LoadFromStream(bytes);
}

} // namespace Kivhold::Json
