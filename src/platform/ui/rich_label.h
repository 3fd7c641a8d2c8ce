#pragma once
// A label whose text carries rich-text tags (<b>, <i>, <color=#rrggbb>, <size=n>). The one font
// has no bold or italic face, so the tags are taken out and the text drawn plain.
#include <string>

#include "platform/ui/label.h"

namespace platform {

class RichLabel : public Label {
public:
    const std::string& RichText() const { return rich_; }
    void SetText(std::string text);

private:
    std::string rich_;
};

} // namespace platform
