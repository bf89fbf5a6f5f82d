/*
 * Builds the web address of one sheet, sends the read as an HTTP request and turns the answer into
 * a SheetData for the caller. One helper makes the address without the key; the request and the
 * browser add the key to it, while log lines use it bare. The reply handler ends in the callback
 * whether or not the read succeeded, so a caller sees failure only as an empty sheet.
 */
#include "api/remoteconfig/SheetReader.h"

#include "engine/core/Log.h"
#include "engine/services/HttpClient.h"
#include "engine/services/ServiceSettings.h"
#include "extension/GameExtensions.h"
#include "extension/KeloLogger.h"

#include <cstdio>

namespace API::RemoteConfig {
namespace {

const engine::Color SheetValueColor{1, 0.92156863f, 0.015686275f, 1};

std::string PercentEncoded(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Bytes are taken unsigned: a negative char would widen to something like FFFFFFC3 in the hex
    // format and be cut short by the buffer.
    for (const unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                                c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the closing zero. A space becomes
            // "%20", and a two-byte UTF-8 letter C3 A9 becomes "%C3%A9".
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

std::string SheetAddress(const std::string& sheetID, const std::string& sheetName) {
    return engine::ServiceSettings::Get().sheetServiceUrl + "/v4/spreadsheets/" + PercentEncoded(sheetID) + "/values/" +
           PercentEncoded(sheetName);
}

} // namespace

std::string SheetReader::GetLink(const std::string& apiKey, const std::string& sheetID, const std::string& sheetName) {
    return SheetAddress(sheetID, sheetName) + "?key=" + PercentEncoded(apiKey);
}

std::string SheetReader::LinkForLog(const std::string& sheetID, const std::string& sheetName) {
    return SheetAddress(sheetID, sheetName);
}

void SheetReader::ReadFromSheet(const std::string& apiKey, const std::string& sheetID, const std::string& sheetName,
                                Callback callback) {
    const std::string logged = LinkForLog(sheetID, sheetName);
    engine::Log::Debug("Request data from: " + logged);
    engine::HttpRequest request;
    request.url = GetLink(apiKey, sheetID, sheetName);
    request.timeoutSeconds = engine::ServiceSettings::Get().httpTimeoutSeconds;
    // The handler can run after this function has returned, so it owns its copies of the log
    // address and the callback.
    engine::HttpClient::Get().Send(std::move(request), [logged, callback = std::move(callback)](const engine::HttpResponse& response) {
        SheetData sheet;
        if (response.result != engine::HttpResult::Success || response.status < 200 || response.status >= 300) {
            // Without an error text the status stands in, such as "HTTP 404".
            engine::Log::Warning("Sheet read from " + logged + " failed: " +
                                 (response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error));
        } else if (!SheetData::FromJson(response.body, sheet)) {
            engine::Log::Warning("Sheet read from " + logged + " gave an answer that is not a sheet");
        } else {
            // A row holding just a key has no second cell to print.
            for (const auto& row : sheet.values)
                if (row.size() >= 2) KeloExtension::KeloLogger::Log("[Sheet value] " + row[0] + ": " + row[1], SheetValueColor);
        }
        engine::Log::Debug("Requested data from: " + logged);
        // Calling an empty std::function would throw.
        if (callback) callback(sheet);
    });
}

void SheetReader::OpenLink(const std::string& apiKey, const std::string& sheetID, const std::string& sheetName) {
    // The address carries the key, so it is handed to the browser and never logged.
    if (KeloExtension::GameExtensions::openUrl) KeloExtension::GameExtensions::openUrl(GetLink(apiKey, sheetID, sheetName));
    else engine::Log::Warning("No browser to open the sheet " + LinkForLog(sheetID, sheetName));
}

} // namespace API::RemoteConfig
