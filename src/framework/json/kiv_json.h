#pragma once
// Loading and saving trees, and the mapping of a record's marked fields to an object.
//
// Every reader throws KivJSONError with one line saying what is wrong and where; the file
// variants start it with the file. Input of any size or depth is read without recursion and
// with memory in proportion to the input.
#include <cstdint>
#include "framework/json/kiv_json_alloc.h"
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "framework/json/json_field_attribute.h"
#include "framework/json/kiv_json_error.h"
#include "framework/json/kiv_json_item.h"
#include "framework/json/kiv_json_nodes.h"
#include "framework/utils/kiv_enum.h"
#include "platform/scene/layer_mask.h"

namespace platform {
class TextAsset;
}

namespace Kivhold::Json {

class KivJSON {
public:
    // Null for a text without brackets.
    static KivJSONNode Parse(const std::string& aJSON);

    static KivJSONNode LoadFromStream(std::span<const std::uint8_t> aBytes);
    static KivJSONNode LoadFromStream(const std::string& aBytes);
    static KivJSONNode LoadFromBase64(const std::string& aBase64);
    static KivJSONNode LoadFromAsStream(const platform::TextAsset& aTextAsset);
    static KivJSONNode LoadFromAsText(const platform::TextAsset& aTextAsset);
    // A text asset by resource path ("Corvane/Names/names"); a missing one is an error.
    static KivJSONNode LoadFromResourcesAsStream(const std::string& aName);
    static KivJSONNode LoadFromResourcesAsText(const std::string& aName);
    // The text variant joins the file's lines without separators before parsing.
    static KivJSONNode LoadFromFileAsStream(const std::string& aPath);
    static KivJSONNode LoadFromFileAsText(const std::string& aPath);

    // The marked fields of T (see json_field_attribute.h) as an object; fields of other types
    // are left out.
    template <class T>
    static std::shared_ptr<KivJSONObject> Serialize(const T& aObject);
    // Each marked field read from aData's member of its key; a missing member is created with
    // the field type's default, which the field then takes.
    template <class T>
    static T& Deserialize(const std::shared_ptr<KivJSONObject>& aData, T& aObject);

private:
    template <class Field>
    static void WriteField(const KivJSONNode& aSlot, const Field& aValue);
    template <class Field>
    static void ReadField(const KivJSONNode& aSlot, Field& aValue);
};

namespace Detail {
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
} // namespace Detail

template <class Field>
void KivJSON::WriteField(const KivJSONNode& aSlot, const Field& aValue) {
    if constexpr (std::is_same_v<Field, std::string>) aSlot->Value(aValue);
    else if constexpr (std::is_same_v<Field, bool>) aSlot->AsBool(aValue);
    else if constexpr (std::is_same_v<Field, int>) aSlot->AsInt(aValue);
    else if constexpr (std::is_same_v<Field, float>) aSlot->AsFloat(aValue);
    else if constexpr (std::is_same_v<Field, platform::Vector2>) aSlot->AsVector2(aValue);
    else if constexpr (std::is_same_v<Field, platform::Vector3>) aSlot->AsVector3(aValue);
    else if constexpr (std::is_same_v<Field, platform::Quaternion>) aSlot->AsQuaternion(aValue);
    else if constexpr (std::is_same_v<Field, platform::Color>) aSlot->AsColor(aValue);
    else if constexpr (Kivhold::Utils::NamedEnum<Field>) aSlot->Value(Kivhold::Utils::KivEnum::ToName(aValue));
    else if constexpr (std::is_same_v<Field, platform::LayerMask>) {
        // Layers have no names of their own here: a layer is named by its number.
        auto array = aSlot->AsArray();
        if (!array) return;
        for (int layer = 0; layer < 32; ++layer)
            if (aValue.Contains(layer)) array->Add("", std::to_string(layer));
    } else if constexpr (std::is_same_v<Field, std::vector<float>> || std::is_same_v<Field, std::vector<int>>) {
        auto array = aSlot->AsArray();
        if (!array) return;
        for (const auto& element : aValue) array->Add(Detail::MakeNode<KivJSONData>(element));
    }
}

template <class Field>
void KivJSON::ReadField(const KivJSONNode& aSlot, Field& aValue) {
    if constexpr (std::is_same_v<Field, std::string>) aValue = aSlot->Value();
    else if constexpr (std::is_same_v<Field, bool>) aValue = aSlot->AsBool();
    else if constexpr (std::is_same_v<Field, int>) aValue = aSlot->AsInt();
    else if constexpr (std::is_same_v<Field, float>) aValue = aSlot->AsFloat();
    else if constexpr (std::is_same_v<Field, platform::Vector2>) aValue = aSlot->AsVector2();
    else if constexpr (std::is_same_v<Field, platform::Vector3>) aValue = aSlot->AsVector3();
    else if constexpr (std::is_same_v<Field, platform::Quaternion>) aValue = aSlot->AsQuaternion();
    else if constexpr (std::is_same_v<Field, platform::Color>) aValue = aSlot->AsColor();
    else if constexpr (Kivhold::Utils::NamedEnum<Field>) {
        aValue = Kivhold::Utils::KivEnum::Parse<Field>(aSlot->Value()).value_or(Field{});
    } else if constexpr (std::is_same_v<Field, platform::LayerMask>) {
        aValue = platform::LayerMask{};
        if (auto array = aSlot->AsArray()) {
            for (const KivJSONNode& name : array->Children()) {
                const int layer = name->AsInt();
                if (layer >= 0 && layer < 32) aValue.bits |= 1u << layer;
            }
        }
    } else if constexpr (std::is_same_v<Field, std::vector<float>> || std::is_same_v<Field, std::vector<int>>) {
        auto array = aSlot->AsArray();
        aValue.assign(static_cast<std::size_t>(array ? array->NumChildren() : 0), {});
        for (std::size_t i = 0; i < aValue.size(); ++i) {
            const KivJSONNode& element = array->Children()[i];
            if constexpr (std::is_same_v<typename Field::value_type, float>)
                aValue[i] = element->AsFloat();
            else
                aValue[i] = element->AsInt();
        }
    }
}

template <class T>
std::shared_ptr<KivJSONObject> KivJSON::Serialize(const T& aObject) {
    auto data = Detail::MakeNode<KivJSONObject>();
    if constexpr (HasJsonFields<T>) {
        std::apply(
            [&](const auto&... aFields) {
                (WriteField(data->Get(std::string(aFields.attribute.Key())), aObject.*(aFields.member)), ...);
            },
            T::JsonFields());
    }
    return data;
}

template <class T>
T& KivJSON::Deserialize(const std::shared_ptr<KivJSONObject>& aData, T& aObject) {
    if constexpr (HasJsonFields<T>) {
        if (!aData) return aObject;
        std::apply(
            [&](const auto&... aFields) {
                (ReadField(aData->Get(std::string(aFields.attribute.Key())), aObject.*(aFields.member)), ...);
            },
            T::JsonFields());
    }
    return aObject;
}

} // namespace Kivhold::Json
