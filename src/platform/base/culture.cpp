/*
 * Finds out how numbers are written for a locale and keeps the process-wide current culture. A
 * locale name is split into language and territory; the decimal separator then comes from the
 * system's locale data or, failing that, from a built-in table. The current culture is created
 * from the environment on first use and can be replaced, for a limited scope through
 * ScopedCulture.
 */
#include "platform/base/culture.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace platform {
namespace {

struct LocaleParts {
    std::string language;   // lower case, "de"
    std::string territory;  // upper case, "DE"; may be empty
};

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "de_DE.UTF-8@euro", "de-DE", "de" → {de, DE}; nullopt for C/POSIX and anything unreadable.
std::optional<LocaleParts> SplitLocaleName(std::string_view name) {
    // When neither mark is present both finds give npos, and the whole name is kept.
    name = name.substr(0, std::min(name.find('.'), name.find('@')));
    if (name.empty() || name == "C" || name == "POSIX")
        return std::nullopt;
    std::size_t split = name.find_first_of("_-");
    std::string_view language = name.substr(0, split);
    // Without the npos case, npos + 1 would wrap to 0 and the language would be taken as the
    // territory too.
    std::string_view territory = split == std::string_view::npos ? std::string_view{} : name.substr(split + 1);
    if (language.size() < 2 || language.size() > 3 || !std::all_of(language.begin(), language.end(), IsAsciiLetter))
        return std::nullopt;
    LocaleParts parts;
    std::transform(language.begin(), language.end(), std::back_inserter(parts.language), AsciiLower);
    // Only a plain territory code counts ("DE", "419"); script subtags such as "Hans" are skipped.
    if (territory.size() == 2 || territory.size() == 3)
        std::transform(territory.begin(), territory.end(), std::back_inserter(parts.territory), AsciiUpper);
    return parts;
}

// Used when the system has no data for the locale (devices and containers often ship only C).
// Languages whose usual decimal separator is a comma, and the territories that differ.
std::string TableDecimalSeparator(const LocaleParts& parts) {
    static constexpr std::string_view commaLanguages[] = {
        "af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fo", "fr",
        "gl", "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "ky", "lb", "lt", "lv", "mk", "mn", "nb",
        "nl", "nn", "no", "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tr", "uk", "uz", "vi",
    };
    static constexpr std::string_view pointTerritories[] = {
        "de_CH", "de_LI", "it_CH", "es_MX", "es_US", "es_PR", "es_DO", "es_GT", "es_HN", "es_NI", "es_PA", "es_SV",
    };
    // Territories are checked before languages, so "de_CH" gets a point although "de" is in the
    // comma list. With no territory this is "de_", which matches no entry, and the language
    // decides.
    std::string full = parts.language + "_" + parts.territory;
    if (std::find(std::begin(pointTerritories), std::end(pointTerritories), full) != std::end(pointTerritories))
        return ".";
    bool comma = std::find(std::begin(commaLanguages), std::end(commaLanguages), parts.language) !=
                 std::end(commaLanguages);
    return comma ? "," : ".";
}

std::optional<std::string> SystemDecimalSeparator(std::string_view localeName) {
    std::string name(localeName);
    // Builds a separate locale object, so the global locale of the process is left alone. It is
    // null when the system does not know the name.
    locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return std::nullopt;
    // Copied into a string before freelocale, since the returned text may belong to the locale.
    std::string separator = nl_langinfo_l(RADIXCHAR, locale);
    freelocale(locale);
    if (separator.empty())
        return std::nullopt;
    return separator;
}

// The single stored culture. SetCurrentCulture assigns to this object, so references from
// CurrentCulture stay valid but show the new value.
Culture& Current() {
    static Culture culture = CultureFromLocale(NumericLocaleFromEnvironment());
    return culture;
}

} // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

Culture CultureFromLocale(std::string_view localeName) {
    std::optional<LocaleParts> parts = SplitLocaleName(localeName);
    if (!parts)
        return Culture::Invariant();
    Culture culture;
    culture.name = parts->language;
    if (!parts->territory.empty())
        culture.name += "-" + parts->territory;
    // The system's own data wins when it has the locale; the table covers the rest.
    culture.decimalSeparator = SystemDecimalSeparator(localeName).value_or(TableDecimalSeparator(*parts));
    return culture;
}

std::string NumericLocaleFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (value && *value)
            return value;
    }
    return {};
}

const Culture& CurrentCulture() { return Current(); }

void SetCurrentCulture(Culture culture) { Current() = std::move(culture); }

// previous_ is copied before the new culture is set. Nested scopes must end in reverse order, or
// an outer culture is restored too early.
ScopedCulture::ScopedCulture(Culture culture) : previous_(CurrentCulture()) { SetCurrentCulture(std::move(culture)); }

ScopedCulture::~ScopedCulture() { SetCurrentCulture(std::move(previous_)); }

} // namespace platform
