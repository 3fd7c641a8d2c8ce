/*
 * Splits an adapter into one required interface and optional abilities that a class adds by
 * inheriting more of them. StatsWrapper discovers those abilities with dynamic_cast when an
 * adapter is registered.
 */
#pragma once
// What an analytics adapter can do. Every adapter is an IAdapter; the others are optional.
#include <cstdint>
#include <string>

#include "monetisation/analytics/stats_ids.h"

namespace Corvane {

class IAdapter {
public:
    // Needed because StatsWrapper owns and deletes its adapters through IAdapter pointers.
    virtual ~IAdapter() = default;
    virtual AdapterId Id() const = 0;
    // Polled once a frame until true; a single adapter that stays false holds back the queued
    // events for all of them.
    virtual bool IsReady() const = 0;
    virtual std::int64_t SessionId() const = 0;
    virtual std::string DeviceId() const = 0;
    virtual void Initialize() = 0;
};

class ITracker {
public:
    virtual ~ITracker() = default;
    virtual void Track(const StatsEvent& aId) = 0;
    virtual void Track(const StatsEvent& aId, const std::string& aName, const std::string& aValue) = 0;
    virtual void Track(const StatsEvent& aId, const StatsProperties& aProperties) = 0;
};

class ICurrencyTracker {
public:
    virtual ~ICurrencyTracker() = default;
    virtual void Spent(const std::string& aItemName, int aCost, const std::string& aCurrency) = 0;
};

class IUserProperty {
public:
    virtual ~IUserProperty() = default;
    virtual void SetUserProperty(const std::string& aKey, const std::string& aValue) = 0;
};

} // namespace Corvane
