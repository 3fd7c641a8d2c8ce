/*
 * Checks conversion between enum values, names and numbers, on an enum whose values have gaps so
 * that a position in the member list can't pass for a value.
 */
#include "framework/utils/kiv_enum.h"

#include <gtest/gtest.h>

namespace enum_test {

enum class Mode { Idle = 0, Run = 3, Jump = 7 };

// Declared beside Mode so that lookup by argument type can find it, and constexpr so that the
// count can be checked at compile time.
constexpr auto KivEnumMembers(Mode) {
    using Kivhold::Utils::KivEnumMember;
    return std::array{KivEnumMember<Mode>{Mode::Idle, "Idle"}, KivEnumMember<Mode>{Mode::Run, "Run"},
                      KivEnumMember<Mode>{Mode::Jump, "Jump"}};
}

} // namespace enum_test

namespace {

using enum_test::Mode;
using Kivhold::Utils::KivEnum;

static_assert(KivEnum::Count<Mode>() == 3);

TEST(KivEnum, NamesAndNumbersRoundTrip) {
    EXPECT_EQ(KivEnum::ToName(Mode::Run), "Run");
    EXPECT_EQ(KivEnum::ToName(static_cast<Mode>(5)), "5");
    EXPECT_EQ(KivEnum::Values<Mode>(), (std::vector{Mode::Idle, Mode::Run, Mode::Jump}));
    EXPECT_TRUE(KivEnum::IsDefined(Mode::Jump));
    EXPECT_FALSE(KivEnum::IsDefined(static_cast<Mode>(5)));

    struct Case {
        const char* text;
        std::optional<Mode> value;
    };
    // Digits parse even where no member has that number: "5" gives a value for which IsDefined is
    // false.
    const Case cases[] = {
        {"Jump", Mode::Jump},
        {"jump", std::nullopt},  // names are case-sensitive
        {"Fly", std::nullopt},
        {"", std::nullopt},
        {"3", Mode::Run},
        {"5", static_cast<Mode>(5)},
    };
    for (const Case& c : cases) EXPECT_EQ(KivEnum::Parse<Mode>(c.text), c.value) << c.text;
}

} // namespace
