// Reads one sheet of an online spreadsheet through the spreadsheet service's web API (a "values"
// read authorised by an API key) without blocking a frame: the request runs on the HTTP worker
// and the answer arrives on the main thread. The publishing tools pull release information this
// way with the key and spreadsheet identifier of `NorraPublisher`.
#pragma once

#include "api/remoteconfig/SheetData.h"

#include <functional>
#include <string>

namespace API::RemoteConfig {

class SheetReader {
public:
    using Callback = std::function<void(const SheetData&)>;

    // The service's base address (a setting) + "/v4/spreadsheets/" + id + "/values/" + sheet +
    // "?key=" + key. Each part is percent-encoded, so a sheet name cannot change the path or the
    // query; identifiers, keys and names of letters, digits, "-", "_", "." and "~" come out as
    // they are.
    static std::string GetLink(const std::string& apiKey, const std::string& sheetID, const std::string& sheetName);
    // Sends the read; `callback` (may be empty) gets the sheet once the answer has come. A failed
    // request or an answer that does not read gives an empty sheet and one warning line. The API
    // key never reaches the log.
    static void ReadFromSheet(const std::string& apiKey, const std::string& sheetID, const std::string& sheetName,
                              Callback callback);
    // Opens the sheet's address in the system's browser.
    static void OpenLink(const std::string& apiKey, const std::string& sheetID, const std::string& sheetName);

private:
    // The address without its key, for log lines.
    static std::string LinkForLog(const std::string& sheetID, const std::string& sheetName);
};

} // namespace API::RemoteConfig
