#include "monetisation/publisher/stellox_localization_text.h"

#include "monetisation/publisher/stellox_localization.h"
#include "platform/render/font.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "platform/ui/rich_label.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {

std::uint32_t ToUpper(std::uint32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    if (c >= 0x100 && c <= 0x17F && (c & 1) && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) return c - 1;
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

std::uint32_t ToLower(std::uint32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    if (c >= 0x100 && c <= 0x17F && !(c & 1) && c != 0x130 && c != 0x138) return c + 1;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string TransformText(const std::string& aText, TextTransformation aTransformation) {
    if (aTransformation == TextTransformation::AsIs) return aText;
    std::string out;
    for (std::uint32_t c : platform::DecodeUtf8(aText))
        AppendUtf8(out, aTransformation == TextTransformation::ToUpper ? ToUpper(c) : ToLower(c));
    return out;
}

void StelloxLocalizationText::OnFirstFrame() {
    Refresh();
    if (!_subscribed) {
        _subscribed = true;
        StelloxLocalization::EventTextsChanged().Add(Life(), this, &StelloxLocalizationText::Refresh);
    }
}

void StelloxLocalizationText::Refresh() {
    const std::string text = TransformText(StelloxLocalization::GetLocalizedText(key), textTransformation);
    // No text for the key yet (no document in force): what was authored stays.
    if (platform::RichLabel* rich = Object().Get<platform::RichLabel>()) {
        if (!text.empty()) rich->SetText(text);
    } else if (platform::Label* label = Object().Get<platform::Label>()) {
        if (!text.empty()) label->SetText(text);
    } else {
        A::Error("No Text component attached!!", "[Stellox]", this);
    }
}

} // namespace Corvane
