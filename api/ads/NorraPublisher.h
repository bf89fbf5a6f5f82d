// The publishing tools' entry: their menu path, and the spreadsheet key and identifier they read
// release information with (through `SheetReader`). The key and identifier are settings supplied
// with the build (engine::ServiceSettings), never part of the source or the content.
#pragma once

#include "api/ads/PublishConfiguration.h"
#include "engine/assets/TypeRegistry.h"
#include "extension/Singleton.h"

#include <string>

namespace API::Ads {

class NorraPublisher : public KeloExtension::Singleton<NorraPublisher> {
public:
    static constexpr const char* MenuPath = "Publisher/SetUpInfors";

    static const std::string& SheetApiKey();
    static const std::string& SheetId();
    // Whether the settings hold a key and identifier of the service's shapes (39 characters of
    // letters, digits, "-" and "_"; 44 characters of letters, digits and "-").
    static bool HasSheetSettings();
    // The shipped publishing settings (application identifiers, consent addresses); empty when
    // the record does not load.
    static const PublishConfiguration* Configuration();

    static void Describe(engine::FieldList&) {}
};
ENGINE_SERIALIZABLE(NorraPublisher);

} // namespace API::Ads
