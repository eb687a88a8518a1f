#pragma once
// The ad-revenue attribution SDK, simulated: every revenue record is written to
// revenue.jsonl in the data folder. Nothing is sent anywhere.
#include <filesystem>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/services/JsonLinesFile.h"

namespace engine {

struct AdRevenueRecord {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string placement;
    std::string adUnit;
};

class AttributionSdk final : public EngineSystem {
  public:
    explicit AttributionSdk(const std::filesystem::path& folder) : records_(folder / "revenue.jsonl") {}

    static AttributionSdk* Current();

    // False with the reason in `error` when the record could not be written.
    bool TrackAdRevenue(const AdRevenueRecord& record, std::string& error);
    const std::filesystem::path& recordsFile() const { return records_.path(); }

  private:
    JsonLinesFile records_;
};

}  // namespace engine
