#pragma once
// The game's analytics events and the analytics services an adapter can stand for.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "framework/utils/kiv_enum.h"

namespace Corvane {

enum class TrackId { game_start = 0, level_start = 1, level_complete = 2, level_fail = 3 };

constexpr auto KivEnumMembers(TrackId) {
    using M = Kivhold::Utils::KivEnumMember<TrackId>;
    return std::array{M{TrackId::game_start, "game_start"}, M{TrackId::level_start, "level_start"},
                      M{TrackId::level_complete, "level_complete"}, M{TrackId::level_fail, "level_fail"}};
}

// 1 to 6 name services this game has no adapter for.
enum class AdapterId { Undefined = 0, Service1 = 1, Service2 = 2, Service3 = 3, Service4 = 4, Service5 = 5,
                       Service6 = 6, Attribution = 7, Stellox = 8 };

// An event id of any enumeration, as the adapters receive it: its value and member name.
struct StatsEvent {
    long long value = 0;
    std::string name;

    template <Kivhold::Utils::NamedEnum T>
    static StatsEvent Of(T aId) {
        return {static_cast<long long>(aId), Kivhold::Utils::KivEnum::ToName(aId)};
    }
};

using StatsProperties = std::vector<std::pair<std::string, std::string>>;

} // namespace Corvane
