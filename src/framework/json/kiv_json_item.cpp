#include "framework/json/kiv_json_item.h"
#include "framework/json/kiv_json_alloc.h"

#include <charconv>
#include <string_view>

#include "framework/extensions/color_extension.h"
#include "framework/json/kiv_json_nodes.h"
#include "framework/prefs/kiv_player_prefs.h"
#include "platform/base/culture.h"
#include "platform/base/number_text.h"
#include "platform/base/strings.h"

namespace Kivhold::Json {

using Kivhold::Prefs::KivPlayerPrefs;

namespace {

const KivJSONList& NoChildren() {
    static const KivJSONList none;
    return none;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

} // namespace

bool IsIntText(const std::string& aText) {
    // Same answer as "parse as int, write back, compare", without building the text.
    if (aText.empty() || aText.size() > 11) return false;
    int value = 0;
    const char* end = aText.data() + aText.size();
    auto [ptr, ec] = std::from_chars(aText.data(), end, value);
    if (ec != std::errc() || ptr != end) return false;
    char buffer[16];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer)) == aText;
}

std::string Escape(const std::string& aText) {
    std::string result;
    result.reserve(aText.size() + 2);
    for (char c : aText) {
        switch (c) {
            case '\\': result += "\\\\"; break;
            case '"': result += "\\\""; break;
            case '\n': result += "\\n"; break;
            case '\r': result += "\\r"; break;
            case '\t': result += "\\t"; break;
            case '\b': result += "\\b"; break;
            case '\f': result += "\\f"; break;
            default: result += c;
        }
    }
    return result;
}

void KivJSONItem::Add(KivJSONNode aItem) { Add("", std::move(aItem)); }
void KivJSONItem::Add(const std::string& aKey, const std::string& aValue) { Add(aKey, Detail::MakeNode<KivJSONData>(aValue)); }
void KivJSONItem::Add(const std::string&, KivJSONNode) {}
KivJSONNode KivJSONItem::Remove(const std::string&) { return nullptr; }
KivJSONNode KivJSONItem::Remove(int) { return nullptr; }
KivJSONNode KivJSONItem::Remove(const KivJSONNode&) { return nullptr; }
KivJSONNode KivJSONItem::Get(const std::string&) { return nullptr; }
void KivJSONItem::Set(const std::string&, KivJSONNode) {}
KivJSONNode KivJSONItem::Get(int) { return nullptr; }
void KivJSONItem::Set(int, KivJSONNode) {}
const KivJSONList& KivJSONItem::Children() const { return NoChildren(); }

KivJSONNode KivJSONItem::Query(const std::string& aQuery) {
    KivJSONNode node = shared_from_this();
    for (const std::string& piece : platform::Split(aQuery, '.')) {
        const std::optional<int> index = platform::ParseInt(piece);
        node = index ? node->Get(*index) : node->Get(piece);
        if (Kivhold::Json::IsNothing(node)) return nullptr;
    }
    return node;
}

std::string KivJSONItem::ToString() const { return "KivJSONItem"; }
std::string KivJSONItem::Export(const std::string&) const { return "KivJSONItem"; }

std::string KivJSONItem::Value() { return _value; }
void KivJSONItem::Value(std::string aValue) { _value = std::move(aValue); }

int KivJSONItem::AsInt() { return platform::ParseInt(Value()).value_or(0); }
void KivJSONItem::AsInt(int aValue) { Value(std::to_string(aValue)); }
float KivJSONItem::AsFloat() { return KivPlayerPrefs::ParseFloat(Value()); }
void KivJSONItem::AsFloat(float aValue) { Value(platform::FormatGeneral(aValue, platform::CurrentCulture())); }
double KivJSONItem::AsDouble() { return KivPlayerPrefs::ParseDouble(Value()); }
void KivJSONItem::AsDouble(double aValue) { Value(platform::FormatGeneral(aValue, platform::CurrentCulture())); }
bool KivJSONItem::AsBool() { return platform::ParseBool(Value()).value_or(false); }
void KivJSONItem::AsBool(bool aValue) { Value(platform::BoolText(aValue)); }

platform::Vector2 KivJSONItem::AsVector2() { return KivPlayerPrefs::StrToVec2(Value()); }
void KivJSONItem::AsVector2(platform::Vector2 aValue) { Value(KivPlayerPrefs::Vec2ToStr(aValue)); }
platform::Vector3 KivJSONItem::AsVector3() { return KivPlayerPrefs::StrToVec3(Value()); }
void KivJSONItem::AsVector3(platform::Vector3 aValue) { Value(KivPlayerPrefs::Vec3ToStr(aValue)); }
platform::Quaternion KivJSONItem::AsQuaternion() { return KivPlayerPrefs::StrToQuat(Value()); }
void KivJSONItem::AsQuaternion(platform::Quaternion aValue) { Value(KivPlayerPrefs::QuatToStr(aValue)); }

platform::Color KivJSONItem::AsColor() {
    std::string text = Value();
    // The writer leaves out the '#' that the colour reader looks for: bare hex reads as hex.
    bool bareHex = (text.size() == 6 || text.size() == 8);
    for (char c : text) bareHex = bareHex && IsHexDigit(c);
    if (bareHex) text = "#" + text;
    const auto c = Kivhold::Extensions::ColorExtension::ToColor(text);
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}
void KivJSONItem::AsColor(platform::Color aValue) {
    Value(Kivhold::Extensions::ColorExtension::ToHex(aValue, true));
}

std::shared_ptr<KivJSONObject> KivJSONItem::AsObject() { return nullptr; }
std::shared_ptr<KivJSONArray> KivJSONItem::AsArray() { return nullptr; }

} // namespace Kivhold::Json
