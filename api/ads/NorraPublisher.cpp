/*
 * Answers the publishing tools straight from the service settings and the resource store, keeping
 * no copy of its own, and checks the form of the sheet settings without contacting the service.
 */
#include "api/ads/NorraPublisher.h"

#include "engine/assets/Resources.h"
#include "engine/services/ServiceSettings.h"

#include <algorithm>
#include <cctype>

namespace API::Ads {
namespace {

// The length must match exactly, so an empty setting fails; `unsigned char` keeps std::isalnum
// defined for bytes above 127.
bool Shaped(const std::string& text, size_t length, bool underscores) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [underscores](unsigned char c) {
               return std::isalnum(c) || c == '-' || (underscores && c == '_');
           });
}

} // namespace

const std::string& NorraPublisher::SheetApiKey() { return engine::ServiceSettings::Get().sheetApiKey; }

const std::string& NorraPublisher::SheetId() { return engine::ServiceSettings::Get().sheetId; }

bool NorraPublisher::HasSheetSettings() { return Shaped(SheetApiKey(), 39, true) && Shaped(SheetId(), 44, false); }

const PublishConfiguration* NorraPublisher::Configuration() {
    return engine::Resources::Load<PublishConfiguration>(PublishConfiguration::Path);
}

} // namespace API::Ads
