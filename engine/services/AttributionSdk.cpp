/*
 * Appends each ad-revenue record to a JSON lines file with its fields in a fixed order, and hands
 * that file's result and error text back to the caller.
 */
#include "engine/services/AttributionSdk.h"

#include "engine/core/Engine.h"

namespace engine {

AttributionSdk* AttributionSdk::Current() {
    // Null when no engine exists.
    return Engine::HasInstance() ? Engine::Instance().GetSystem<AttributionSdk>() : nullptr;
}

bool AttributionSdk::TrackAdRevenue(const AdRevenueRecord& r, std::string& error) {
    return records_.Append({{"source", r.source},
                            {"revenue", r.revenue},
                            {"currency", r.currency},
                            {"network", r.network},
                            {"placement", r.placement},
                            {"adUnit", r.adUnit}},
                           error);
}

}  // namespace engine
