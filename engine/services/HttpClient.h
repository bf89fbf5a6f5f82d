// HTTP requests on worker threads, with answers delivered on the main thread at the start of a
// frame: `Send` never blocks. Every request has a time-out and a cap on the body it accepts;
// only http and https are spoken, redirects are not followed (an answer that redirects fails). Used by remote configuration,
// analytics uploads and other web reads.
#pragma once

#include "engine/core/FrameSystem.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET"; // "GET" or "POST"
    std::string url;
    std::string body;
    std::vector<std::string> headers; // "Name: value"
    float timeoutSeconds = 5;
    size_t maxBodyBytes = 1 << 20;
    // The answer's body is not wanted (an upload, a probe): it is read and dropped, whatever its size.
    bool discardBody = false;
};

// Only a 2xx answer is a success; a 3xx is `Redirected` (redirects are not followed), a 4xx or
// 5xx is `ProtocolError`.
enum class HttpResult { Success = 0, ConnectionError, ProtocolError, TimedOut, TooLarge, Redirected };

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    long status = 0; // the HTTP status when one arrived
    std::string body;
    std::string error; // what went wrong, for a log line (never the request's secrets)
};

class HttpClient : public FrameSystem {
public:
    static HttpClient& Get();

    void Send(HttpRequest request, std::function<void(const HttpResponse&)> done);
    // Requests sent whose answers have not been delivered yet.
    int Pending() const { return pending; }

    void BeginFrame() override;
    // Answers to requests sent before a reset are dropped.
    void Reset() override;
    ~HttpClient() override;

private:
    HttpClient();
    struct Worker;
    Worker* worker;
    uint64_t generation = 0;
    int pending = 0;
};

} // namespace engine
