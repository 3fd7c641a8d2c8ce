/*
 * Turns each log call into at most one console message. The public log methods differ only in the
 * arguments they hand to CompileMessage, which filters first and then composes the text in one
 * shared buffer; Emit writes the result, or nothing when it was filtered out. Assert skips that
 * path: it checks only the enabled switch and builds its text itself. Each composition ends in
 * TakeBuffer, so the next one starts from an empty buffer.
 */
#include "shell/log/log.h"

#include "platform/log/debug_break.h"
#include "shell/log/strip_tags.h"

namespace {

// The console call for each way a message is written.
enum class WrittenAs { Information, Warning, Error };

// The console call follows the method that was used; the LogKind given to CompileMessage serves
// only the filter.
void Emit(const A::LogResult& result, WrittenAs as, A::Context aContext) {
    if (!result.success)
        return;
    switch (as) {
    case WrittenAs::Information: platform::console::Log(result.message, aContext); break;
    case WrittenAs::Warning: platform::console::Warning(result.message, aContext); break;
    case WrittenAs::Error: platform::console::Error(result.message, aContext); break;
    }
}

} // namespace

// Force lifts the None level and the kind checks, but never the enabled switch.
bool A::Passes(bool aIsEditor, LogKind aLogKind, bool aIsVerbose, bool aForce) {
    if (!enabled)
        return false;
    Verbosity level = aIsEditor ? editorVerbosity : verbosity;
    if (!aForce && level == Verbosity::None)
        return false;
    switch (level) {
    case Verbosity::Normal: return !aIsVerbose;
    // The verbose methods send kind Normal, so their messages are dropped here together with the
    // plain ones.
    case Verbosity::ErrorsAndWarnings: return aForce || aLogKind != LogKind::Normal;
    case Verbosity::Errors: return aForce || aLogKind == LogKind::Error;
    case Verbosity::Verbose:
    case Verbosity::None: return true;  // None only gets here when forced
    }
    return false;
}

std::string A::TakeBuffer() {
    // The text is copied, not moved out, because a move could take the buffer's memory with it.
    // Stripping also removes angle-bracketed parts of the caller's own message, while the star and
    // the arrow stay, since they are not tags.
    std::string text = stripHtmlTags ? shell::StripTags(_stringBuilder) : _stringBuilder;
    _stringBuilder.clear();  // keeps its capacity for the next message
    return text;
}

// Tags open from the outside in and must close in the reverse order. An Important::Log with a
// colour opens bold, then the colour, writes the sender in its own nested colour, then the
// message, and closes the colour before the bold.
A::LogResult A::CompileMessage(int aImportance, bool aIsEditor, LogKind aLogKind, const Text& aSender,
                               const Text& aMessage, bool aIsVerbose, std::string_view aHexColor, bool aForce) {
    // Rejected before anything is appended, so the shared buffer stays empty; the default result
    // has success false.
    if (!Passes(aIsEditor, aLogKind, aIsVerbose, aForce))
        return {};

    const bool important = aImportance >= 0;
    // The verbose colour takes precedence over a caller's colour, so at most one outer colour tag
    // is open. An empty hex colour means no tag.
    const bool colored = !aIsVerbose && !aHexColor.empty();
    std::string& b = _stringBuilder;
    if (important) {
        b += "<b><color=#f4c560><size=14>★ </size></color></b>";
        b += aImportance == 1 ? "<b>" : "<size=14><b>";
    }
    if (aIsVerbose) {
        b += _verboseColor;
    } else if (colored) {
        b += "<color=";
        // front() needs a non-empty string, which colored guarantees. Both ff0000 and #ff0000 end
        // up as the same tag.
        if (aHexColor.front() != '#')
            b += '#';
        b += aHexColor;
        b += '>';
    }
    // Placed after the outer colour opens and before the sender, so the prefix takes the message's
    // colour.
    if (aIsEditor)
        b += _editorPrefix;
    if (!aSender.IsNull()) {
        b += aIsVerbose ? _verboseSenderColor : important ? _senderColorImportant : _senderColor;
        aSender.AppendTo(b);
        b += "</color> ► ";
    }
    aMessage.AppendTo(b);
    if (aIsVerbose || colored)
        b += "</color>";
    // Mirrors the opening above: at importance 0 the size was opened before the bold, so it closes
    // last.
    if (important)
        b += aImportance == 1 ? "</b>" : "</b></size>";
    return {true, TakeBuffer()};
}

void A::Log(const Text& aMessage, const Text& aSender, Context aContext, std::string_view aHexColor) {
    Emit(CompileMessage(-1, false, LogKind::Normal, aSender, aMessage, false, aHexColor, false), WrittenAs::Information,
         aContext);
}

// Differs from Log only in the filter: at verbosity Errors, Log is dropped while this is still
// written, as information.
void A::LogForce(const Text& aMessage, const Text& aSender, Context aContext, std::string_view aHexColor) {
    Emit(CompileMessage(-1, false, LogKind::Normal, aSender, aMessage, false, aHexColor, true), WrittenAs::Information,
         aContext);
}

void A::Verbose(const Text& aMessage, const Text& aSender, Context aContext) {
    Emit(CompileMessage(-1, false, LogKind::Normal, aSender, aMessage, true, {}, false), WrittenAs::Information,
         aContext);
}

void A::Warning(const Text& aMessage, const Text& aSender, Context aContext) {
    Emit(CompileMessage(-1, false, LogKind::Warning, aSender, aMessage, false, {}, false), WrittenAs::Warning,
         aContext);
}

void A::Error(const Text& aMessage, const Text& aSender, Context aContext) {
    Emit(CompileMessage(-1, false, LogKind::Error, aSender, aMessage, false, {}, false), WrittenAs::Error, aContext);
}

void A::Important::Log(const Text& aMessage, const Text& aSender, Context aContext, std::string_view aHexColor) {
    Emit(CompileMessage(1, false, LogKind::Normal, aSender, aMessage, false, aHexColor, false), WrittenAs::Information,
         aContext);
}

void A::Important::LogForce(const Text& aMessage, const Text& aSender, Context aContext, std::string_view aHexColor) {
    Emit(CompileMessage(1, false, LogKind::Normal, aSender, aMessage, false, aHexColor, true), WrittenAs::Information,
         aContext);
}

// Importance 0, not a higher number, selects the stronger highlight.
void A::Important::High(const Text& aMessage, const Text& aSender, Context aContext, std::string_view aHexColor) {
    Emit(CompileMessage(0, false, LogKind::Normal, aSender, aMessage, false, aHexColor, false), WrittenAs::Information,
         aContext);
}

void A::Important::HighForce(const Text& aMessage, const Text& aSender, Context aContext, std::string_view aHexColor) {
    Emit(CompileMessage(0, false, LogKind::Normal, aSender, aMessage, false, aHexColor, true), WrittenAs::Information,
         aContext);
}

void A::Editor::Log(const Text& aMessage, const Text& aSender, Context aContext, std::string_view aHexColor) {
    Emit(CompileMessage(-1, true, LogKind::Normal, aSender, aMessage, false, aHexColor, false), WrittenAs::Information,
         aContext);
}

void A::Editor::LogForce(const Text& aMessage, const Text& aSender, Context aContext, std::string_view aHexColor) {
    Emit(CompileMessage(-1, true, LogKind::Normal, aSender, aMessage, false, aHexColor, true), WrittenAs::Information,
         aContext);
}

void A::Editor::Verbose(const Text& aMessage, const Text& aSender, Context aContext, std::string_view aHexColor) {
    Emit(CompileMessage(-1, true, LogKind::Normal, aSender, aMessage, true, aHexColor, false), WrittenAs::Information,
         aContext);
}

void A::Editor::Warning(const Text& aMessage, const Text& aSender, Context aContext) {
    Emit(CompileMessage(-1, true, LogKind::Warning, aSender, aMessage, false, {}, false), WrittenAs::Warning, aContext);
}

void A::Editor::Error(const Text& aMessage, const Text& aSender, Context aContext) {
    Emit(CompileMessage(-1, true, LogKind::Error, aSender, aMessage, false, {}, false), WrittenAs::Error, aContext);
}

// With enabled off, a failed assertion makes no debug-break request either. Otherwise the message
// is written before the request is made.
void A::Assert(bool aCondition, const Text& aMessage, const Text& aSender, Context aContext, bool aBreak) {
    if (!aCondition || !enabled)
        return;
    if (!aSender.IsNull()) {
        _stringBuilder += "<b>";
        aSender.AppendTo(_stringBuilder);
        _stringBuilder += "</b> ► ";
    }
    aMessage.AppendTo(_stringBuilder);
    platform::console::Assert(TakeBuffer(), aContext);
    if (aBreak)
        platform::console::RequestDebugBreak();
}
