/*
 * Appends the text form of one tagged value to a string, picking the union member that matches the
 * stored kind; only float and double consult the culture.
 */
#include "platform/base/text_arg.h"

#include "platform/base/number_text.h"

namespace platform {

void TextArg::AppendTo(std::string& out, const Culture& culture) const {
    switch (kind_) {
    case Kind::Text: out += text_; break;
    case Kind::Char: out += char_; break;
    case Kind::Bool: out += BoolText(bool_); break;
    case Kind::Signed: out += std::to_string(signed_); break;
    case Kind::Unsigned: out += std::to_string(unsigned_); break;
    case Kind::Float: out += FormatGeneral(float_, culture); break;
    case Kind::Double: out += FormatGeneral(double_, culture); break;
    // The stored function restores the erased type, so the referenced value must still be alive
    // here.
    case Kind::Object: object_.append(object_.value, out); break;
    }
}

std::string TextArg::ToText(const Culture& culture) const {
    std::string out;
    AppendTo(out, culture);
    return out;
}

} // namespace platform
