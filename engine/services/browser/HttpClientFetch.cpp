// The browser build's HTTP: the page's own requests (emscripten's fetch over XMLHttpRequest), which
// never block and answer on the page's thread; answers are still handed over at the start of a
// frame, as on the desktop. The browser follows redirects itself and applies its own origin rules.
#include "engine/services/HttpClient.h"

#include "engine/core/Application.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <deque>
#include <memory>

namespace engine {

// Keeps answered jobs from the moment a request ends until the next `BeginFrame`. While a request
// is in flight its job lives on the heap, reached through the fetch's `userData`, because the
// fetch points into the job's headers and body.
struct HttpClient::Worker {
    struct Job {
        uint64_t generation;
        HttpRequest request;
        std::function<void(const HttpResponse&)> done;
        HttpResponse response;
        double sentAt = 0;
        std::vector<const char*> headerTexts; // name, value, ..., null
        std::vector<std::string> headerParts;
    };
    std::deque<Job> finished;

    static void Finish(emscripten_fetch_t* fetch, bool succeeded) {
        auto* job = static_cast<Job*>(fetch->userData);
        HttpResponse& response = job->response;
        response.status = fetch->status;
        // The whole body is already in memory here, so the limit decides whether it is handed on,
        // not how much is downloaded.
        if (succeeded && !job->request.discardBody && fetch->numBytes > job->request.maxBodyBytes) {
            response.result = HttpResult::TooLarge;
            response.error = "the answer is larger than " + std::to_string(job->request.maxBodyBytes) + " bytes";
        } else if (fetch->status == 0) {
            // Status 0 gives no reason, so the time passed tells the two failures apart. With a
            // time-out of 10 seconds, a failure after 9.5 seconds or more counts as timed out, and
            // one after 2 seconds as a connection error.
            const double elapsed = (emscripten_get_now() - job->sentAt) / 1000.0;
            const bool timedOut = elapsed >= job->request.timeoutSeconds * 0.95;
            response.result = timedOut ? HttpResult::TimedOut : HttpResult::ConnectionError;
            response.error = timedOut ? "no answer within the time-out" : "the browser could not reach the address";
        } else if (fetch->status >= 400 || fetch->status < 200) {
            response.result = HttpResult::ProtocolError;
            response.error = "HTTP " + std::to_string(fetch->status);
        } else if (fetch->status >= 300) {
            response.result = HttpResult::Redirected;
            response.error = "the server redirected the request (HTTP " + std::to_string(fetch->status) + ")";
        } else {
            response.result = HttpResult::Success;
            if (!job->request.discardBody) response.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
        }
        // Closing releases `fetch->data`, so the body has to be copied before this. The job is
        // deleted only afterwards, as the fetch still points into it.
        emscripten_fetch_close(fetch);
        Worker* worker = HttpClient::Get().worker;
        worker->finished.push_back(std::move(*job));
        delete job;
    }
};

HttpClient& HttpClient::Get() {
    // Made and registered as a system on first use; held by a plain pointer, so no destructor runs
    // for it at exit.
    static HttpClient* client = [] {
        auto* made = new HttpClient();
        Application::Instance().AddSystem(*made);
        return made;
    }();
    return *client;
}

HttpClient::HttpClient() : worker(new Worker()) {}

HttpClient::~HttpClient() { delete worker; }

void HttpClient::Send(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    ++pending;
    auto job = std::make_unique<Worker::Job>(Worker::Job{generation, std::move(request), std::move(done), {}});
    const HttpRequest& r = job->request;
    if (!(r.url.starts_with("http://") || r.url.starts_with("https://"))) {
        job->response.result = HttpResult::ConnectionError;
        job->response.error = "only http and https addresses are spoken";
        // A refused address takes the same queue as a real answer, so `done` runs from
        // `BeginFrame` and not inside `Send`, and `pending` is lowered there too.
        worker->finished.push_back(std::move(*job));
        return;
    }
    // "Accept:  text/html" becomes the parts "Accept" and "text/html". A header without a colon is
    // skipped, and one with nothing but spaces after it gets an empty value.
    for (const std::string& header : r.headers) {
        const size_t colon = header.find(':');
        if (colon == std::string::npos) continue;
        const size_t value = header.find_first_not_of(' ', colon + 1);
        job->headerParts.push_back(header.substr(0, colon));
        job->headerParts.push_back(value == std::string::npos ? std::string() : header.substr(value));
    }
    // The pointers are taken in a second pass: `headerParts` may move its strings while it grows,
    // which would leave earlier pointers dangling.
    for (const std::string& part : job->headerParts) job->headerTexts.push_back(part.c_str());
    job->headerTexts.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    // Any method other than POST goes out as GET, without its body.
    std::strncpy(attr.requestMethod, r.method == "POST" ? "POST" : "GET", sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(r.timeoutSeconds * 1000);
    attr.requestHeaders = job->headerTexts.data();
    if (r.method == "POST") {
        attr.requestData = r.body.data();
        attr.requestDataSize = r.body.size();
    }
    attr.onsuccess = [](emscripten_fetch_t* fetch) { Worker::Finish(fetch, true); };
    attr.onerror = [](emscripten_fetch_t* fetch) { Worker::Finish(fetch, false); };
    job->sentAt = emscripten_get_now();
    attr.userData = job.get();
    // The fetch owns the job from here; `Finish` hands it over and deletes it.
    Worker::Job* sent = job.release();
    emscripten_fetch(&attr, sent->request.url.c_str());
}

void HttpClient::BeginFrame() {
    std::deque<Worker::Job> ready;
    // The queue is emptied before any callback runs, so a callback may call `Send` without
    // disturbing this loop; what that queues waits for the next frame.
    ready.swap(worker->finished);
    for (Worker::Job& job : ready) {
        // Skipped without lowering `pending`, which `Reset` has already set to zero. The test is
        // made per job, so a `Reset` inside a callback also drops the rest of this batch.
        if (job.generation != generation) continue;
        --pending;
        if (job.done) job.done(job.response);
    }
}

void HttpClient::Reset() {
    // Requests in flight are not stopped: they still finish and queue their answers, but with an
    // old generation that `BeginFrame` discards.
    ++generation;
    pending = 0;
}

} // namespace engine
