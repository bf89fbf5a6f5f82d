/*
 * Copies each paid impression that AdManager announces into a revenue record for the attribution
 * service, from Start until OnDestroy.
 */
#include "api/ads/AttributionLogger.h"

#include "api/ads/AdManager.h"
#include "engine/services/Attribution.h"

namespace API::Ads {

void AttributionLogger::Start() {
    // The event is static, so subscribing works even before an AdManager instance exists.
    subscriptions.Add(AdManager::OnMediationAdsRevenuePaid, [](const engine::AdInfo& info) {
        engine::AdRevenue record;
        record.source = engine::Attribution::SourceMediation;
        record.revenue = info.revenue;
        record.currency = "USD";
        record.network = info.networkName;
        record.adUnit = info.adUnitIdentifier;
        record.placement = info.placement;
        engine::Attribution::Get().TrackAdRevenue(record);
    });
}

void AttributionLogger::OnDestroy() { subscriptions.Clear(); }

} // namespace API::Ads
