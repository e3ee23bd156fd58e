#pragma once

namespace corvane {

// The mobile analytics extension: the host only starts it (its core, then its analytics).
class MobileAnalyticsExtension {
public:
    virtual ~MobileAnalyticsExtension() = default;
    virtual void initCore() = 0;
    virtual void initAnalytics() = 0;
};

}  // namespace corvane
