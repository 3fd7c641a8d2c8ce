/*
 * Funnels every logging call into WriteWithTrace, which gives the entry to the installed sink, or
 * to standard output when there is none, and then to the message hooks. Exceptions are first
 * turned into readable text.
 */
#include "platform/log/console.h"

#include "platform/log/message_hooks.h"
#include "platform/log/sink.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>

namespace platform::console {
namespace {

Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it. If it fails, the
    // mangled name is used as it is.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return (status == 0 && name) ? std::string(name.get()) : std::string(mangled);
}

} // namespace

Sink SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void WriteWithTrace(LogKind kind, std::string_view message, std::string_view stackTrace, const LogContext* context) {
    // Owns the text that entry.context views, so it must live until the sink returns.
    std::string contextName = context ? context->LogName() : std::string();
    Entry entry{kind, message, contextName};
    if (const Sink& sink = CurrentSink())
        sink(entry);
    else
        WriteToStdout(entry);
    RaiseMessageHooks(message, stackTrace, kind);
}

void Write(LogKind kind, std::string_view message, const LogContext* context) {
    WriteWithTrace(kind, message, {}, context);
}

std::string ExceptionText(const std::exception& error) {
    // typeid on a polymorphic reference gives the dynamic type: a std::runtime_error passed as
    // std::exception still reads "std::runtime_error: ...".
    return Demangle(typeid(error).name()) + ": " + error.what();
}

void Exception(const std::exception& error, const LogContext* context) {
    Write(LogKind::Exception, ExceptionText(error), context);
}

void CurrentException(const LogContext* context) {
    std::exception_ptr current = std::current_exception();
    if (!current) {
        Write(LogKind::Exception, "no exception in flight", context);
        return;
    }
    // An exception_ptr cannot be inspected directly; rethrowing it lets the handlers below sort it
    // by type.
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& error) {
        Exception(error, context);
    } catch (...) {
        // Reached for types outside std::exception: throw 42 is logged as "exception of type int".
        // The pointer can be null for exceptions from another language.
        const std::type_info* type = abi::__cxa_current_exception_type();
        Write(LogKind::Exception, "exception of type " + (type ? Demangle(type->name()) : std::string("unknown")),
              context);
    }
}

} // namespace platform::console
