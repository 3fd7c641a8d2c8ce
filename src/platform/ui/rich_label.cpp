#include "platform/ui/rich_label.h"

#include "platform/log/rich_text.h"

namespace platform {

void RichLabel::SetText(std::string text) {
    Label::SetText(console::RenderRichText(text, false));
    rich_ = std::move(text);
}

} // namespace platform
