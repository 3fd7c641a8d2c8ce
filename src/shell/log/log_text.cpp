/*
 * Turns a LogText into characters, reading the current culture at the append, not at construction.
 */
#include "shell/log/log_text.h"

#include "platform/base/culture.h"

namespace shell {

void LogText::AppendTo(std::string& out) const {
    if (context_)
        out += context_->LogName();
    else if (arg_)
        arg_->AppendTo(out, platform::CurrentCulture());
}

} // namespace shell
