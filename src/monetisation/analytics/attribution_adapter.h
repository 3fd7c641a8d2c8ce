#pragma once
// Starts the attribution SDK; it tracks nothing itself.
#include "monetisation/analytics/stats_adapter.h"

namespace Corvane {

class AttributionAdapter : public IAdapter {
public:
    // Issued by the attribution service for this app.
    static constexpr const char* kAppToken = "c4v8n2q7x1kd";

    AdapterId Id() const override { return AdapterId::Attribution; }
    bool IsReady() const override { return _isReady; }
    std::int64_t SessionId() const override { return 0; }
    std::string DeviceId() const override;
    void Initialize() override;

private:
    bool _isReady = false;
};

} // namespace Corvane
