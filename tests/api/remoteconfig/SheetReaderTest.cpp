#include "api/remoteconfig/SheetReader.h"
#include "engine/core/Log.h"
#include "engine/services/HttpClient.h"
#include "engine/services/ServiceSettings.h"
#include "support/EngineFixture.h"
#include "support/LoopbackHttpServer.h"

#include <chrono>
#include <optional>
#include <thread>

using API::RemoteConfig::SheetData;
using API::RemoteConfig::SheetReader;
using Rows = std::vector<std::vector<std::string>>;
using Cells = std::vector<std::string>;

namespace {

// Key lookups take the trimmed first cell as the row's key.
TEST(SheetDataTest, LooksUpValuesByTheFirstCell) {
    struct Case {
        const char* name;
        Rows rows;
        std::string key;
        std::string value;
        Cells values;
    };
    const Case cases[] = {
        {"FirstMatchTrimmed", {{"version", " 1.2 "}, {"version", "1.3"}}, "version", "1.2", {}},
        {"ListOfOneRow", {{"ids", "a", "b"}}, "ids", "a", {"a", "b"}},
        {"TwoCellsAreNoList", {{"ids", "a"}}, "ids", "a", {}},
        {"ListsOfRowsJoin", {{"ids", "a", "b"}, {"ids", "c", "d"}}, "ids", "a", {"a", "b", "c", "d"}},
        {"KeyTrimmedCellsTrimmed", {{"  ids\t", " a ", "b  "}}, "ids", "a", {"a", "b"}},
        {"ShortRowsSkipped", {{"ids"}, {}, {"ids", "x"}}, "ids", "x", {}},
        {"NoMatch", {{"other", "1", "2"}}, "ids", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetData sheet;
        sheet.values = c.rows;
        EXPECT_EQ(sheet.GetValue(c.key), c.value);
        EXPECT_EQ(sheet.GetValues(c.key), c.values);
    }
}

TEST(SheetDataTest, ReadsTheServiceAnswerAndRefusesAnythingElse) {
    SheetData sheet;
    ASSERT_TRUE(SheetData::FromJson(R"({"range": "Infos!A1:C2", "majorDimension": "ROWS",
                                        "values": [["version", "1.2"], ["build", 7]]})", sheet));
    EXPECT_EQ(sheet.range, "Infos!A1:C2");
    EXPECT_EQ(sheet.majorDimension, "ROWS");
    EXPECT_EQ(sheet.values, (Rows{{"version", "1.2"}, {"build", "7"}}));
    // A sheet with no values is an empty sheet, not an error.
    EXPECT_TRUE(SheetData::FromJson(R"({"range": "Infos!A1:A1", "majorDimension": "ROWS"})", sheet));
    EXPECT_TRUE(sheet.values.empty());
    for (const char* bad : {"", "[]", "{\"values\": [[\"a\"", R"({"values": "rows"})", R"({"values": [1]})", R"({"range": 3})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(SheetData::FromJson(bad, sheet));
        EXPECT_TRUE(sheet.values.empty());
    }
}

class SheetReaderTest : public testsupport::EngineFixture {
protected:
    // A key of the service's shape, distinctive enough to grep for.
    static constexpr const char* ApiKey = "AIzaTESTkey_0123456789abcdefghijklmnopq";

    // Reads through the server and steps frames until the callback has run (at most ten seconds
    // of real time: the answer comes from another thread).
    std::optional<SheetData> Read(testsupport::LoopbackHttpServer& server, engine::LogCapture& log) {
        engine::ServiceSettings::Mutable().sheetServiceUrl = server.Url("");
        engine::ServiceSettings::Mutable().httpTimeoutSeconds = 0.5f;
        std::optional<SheetData> got;
        SheetReader::ReadFromSheet(ApiKey, "sheet-id", "Infos", [&](const SheetData& sheet) { got = sheet; });
        EXPECT_FALSE(got.has_value()) << "the answer must not arrive inside the call";
        for (int i = 0; i < 2000 && !got; ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(ApiKey), std::string::npos) << line;
        return got;
    }
};

TEST_F(SheetReaderTest, TheLinkIsTheServiceAddressWithEachPartEncoded) {
    engine::ServiceSettings::Mutable().sheetServiceUrl = "https://sheets.example";
    EXPECT_EQ(SheetReader::GetLink("key-1_A", "id-2", "Infos"), "https://sheets.example/v4/spreadsheets/id-2/values/Infos?key=key-1_A");
    // A sheet name cannot reach another path or add to the query.
    EXPECT_EQ(SheetReader::GetLink("k&x=1", "../id", "Infos/../x?y#z"),
              "https://sheets.example/v4/spreadsheets/..%2Fid/values/Infos%2F..%2Fx%3Fy%23z?key=k%26x%3D1");
}

TEST_F(SheetReaderTest, AnAnswerIsLoggedRowByRowAndHandedToTheCallback) {
    testsupport::LoopbackHttpServer server({200, R"({"range": "Infos!A1:B2", "majorDimension": "ROWS",
                                                 "values": [["version", " 1.2 "], ["ids", "a", "b"], ["lonely"]]})"});
    engine::LogCapture log;
    const std::optional<SheetData> sheet = Read(server, log);
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(sheet->GetValue("version"), "1.2");
    EXPECT_EQ(sheet->GetValues("ids"), (Cells{"a", "b"}));
    EXPECT_TRUE(log.Contains("[Sheet value] version:  1.2 "));
    EXPECT_TRUE(log.Contains("[Sheet value] ids: a"));
    EXPECT_FALSE(log.Contains("[Sheet value] lonely"));
    EXPECT_TRUE(log.Contains("Request data from: " + server.Url("/v4/spreadsheets/sheet-id/values/Infos")));
    EXPECT_TRUE(log.Contains("Requested data from: " + server.Url("/v4/spreadsheets/sheet-id/values/Infos")));
}

// Whatever goes wrong, the callback still runs, with an empty sheet, and nothing blocks a frame.
TEST_F(SheetReaderTest, AFailedReadGivesAnEmptySheet) {
    struct Case {
        const char* name;
        testsupport::LoopbackHttpServer::Answer answer;
    };
    const Case cases[] = {
        {"ServerError", {500, R"({"error": "boom"})"}},
        {"NotFound", {404, ""}},
        {"Hang", {200, "", true}},
        {"Truncated", {200, R"({"values": [["version", "1.2"]]})", false, true}},
        {"Garbage", {200, "<html>not json</html>"}},
        {"TenMegabytes", {200, "{\"values\": [[\"" + std::string(10 << 20, 'x') + "\", \"y\"]]}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LoopbackHttpServer server(c.answer);
        engine::LogCapture log;
        const std::optional<SheetData> sheet = Read(server, log);
        ASSERT_TRUE(sheet.has_value());
        EXPECT_TRUE(sheet->values.empty());
        EXPECT_TRUE(log.Contains("Sheet read from " + server.Url("/v4/spreadsheets/sheet-id/values/Infos")));
        EXPECT_FALSE(log.Contains("[Sheet value]"));
    }
}

} // namespace
