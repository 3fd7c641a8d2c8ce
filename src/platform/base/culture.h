#pragma once
// The culture that number texts are written in. The current culture comes from the locale
// (LC_ALL, then LC_NUMERIC, then LANG); readers stay culture-independent and accept ',' too.
#include <string>
#include <string_view>

namespace platform {

struct Culture {
    std::string name;                   // "de-DE"; empty for the invariant culture
    std::string decimalSeparator = ".";

    static const Culture& Invariant();
};

// The culture of a locale name such as "de_DE.UTF-8", "de-DE", "fr" or "C". The invariant
// culture for C, POSIX and names that say nothing about numbers.
Culture CultureFromLocale(std::string_view localeName);

// The locale that applies to numbers: LC_ALL, else LC_NUMERIC, else LANG; empty when none is set.
std::string NumericLocaleFromEnvironment();

// Taken from the environment on first use.
const Culture& CurrentCulture();
void SetCurrentCulture(Culture culture);

// For tests: sets the current culture and puts the previous one back when it goes.
class ScopedCulture {
public:
    explicit ScopedCulture(Culture culture);
    ~ScopedCulture();
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;

private:
    Culture previous_;
};

} // namespace platform
