/*
 * Runs web requests through libcurl on background threads and hands the answers back on the thread
 * that runs the frame. Send queues a job, a worker thread performs it and puts it in finished, and
 * BeginFrame takes the finished jobs and calls their callbacks. One mutex guards both queues and
 * the stop flag; it does not protect pending and generation, so Send, BeginFrame and Reset belong
 * on one thread.
 */
#include "engine/services/HttpClient.h"

#include "engine/core/Application.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

struct HttpClient::Worker {
    struct Job {
        uint64_t generation;
        HttpRequest request;
        std::function<void(const HttpResponse&)> done;
        HttpResponse response;
    };

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::deque<Job> finished;
    bool stopping = false;
    // A few threads, so that one slow server (a probe waiting out its time-out) does not hold
    // every other request back.
    static constexpr int ThreadCount = 3;
    std::vector<std::thread> threads;

    Worker() {
        for (int i = 0; i < ThreadCount; ++i) threads.emplace_back([this] { Run(); });
    }
    // Jobs still queued are abandoned, but a transfer under way is waited for, so this can block
    // for as long as its time-out.
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    void Run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Performed with the mutex released, so a transfer holds up neither the other threads
            // nor Send.
            job.response = Perform(job.request);
            std::lock_guard lock(mutex);
            finished.push_back(std::move(job));
        }
    }

    struct Sink {
        std::string* body;
        size_t limit;
        bool discard;
        bool overflow = false;
    };
    // libcurl calls this for each piece of the body. Returning fewer bytes than it offered makes
    // it abort: with a limit of 1000 and 900 stored, a piece of 200 is refused whole, while one of
    // 100 still fits.
    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* sink = static_cast<Sink*>(user);
        const size_t bytes = size * count;
        if (sink->discard) return bytes;
        if (sink->body->size() + bytes > sink->limit) {
            sink->overflow = true;
            return 0; // stops the transfer
        }
        sink->body->append(data, bytes);
        return bytes;
    }

    static HttpResponse Perform(const HttpRequest& request) {
        HttpResponse response;
        CURL* curl = curl_easy_init();
        if (!curl) {
            response.error = "the HTTP library did not start";
            return response;
        }
        Sink sink{&response.body, request.maxBodyBytes, request.discardBody};
        curl_slist* headers = nullptr;
        for (const std::string& header : request.headers) headers = curl_slist_append(headers, header.c_str());
        curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        // Keeps libcurl from using signals for time-outs, which do not mix with several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Write);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
        if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        if (request.method == "POST") {
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            // libcurl does not copy the body, so the request must outlive the transfer; the
            // explicit size lets the body contain zero bytes.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        }
        const CURLcode code = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        // Tested first because the stopped transfer also returns an error code, which would
        // otherwise be taken for a connection error. An answer of 400 or more keeps its body for
        // the caller; a redirect does not.
        if (sink.overflow) {
            response.result = HttpResult::TooLarge;
            response.error = "the answer is larger than " + std::to_string(request.maxBodyBytes) + " bytes";
            response.body.clear();
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            response.result = HttpResult::TimedOut;
            response.error = "no answer within the time-out";
        } else if (code != CURLE_OK) {
            response.result = HttpResult::ConnectionError;
            response.error = curl_easy_strerror(code);
        } else if (response.status >= 400 || response.status < 200) {
            response.result = HttpResult::ProtocolError;
            response.error = "HTTP " + std::to_string(response.status);
        } else if (response.status >= 300) {
            response.result = HttpResult::Redirected;
            response.error = "the server redirected the request (HTTP " + std::to_string(response.status) +
                             "), and redirects are not followed";
            response.body.clear();
        } else {
            response.result = HttpResult::Success;
        }
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
        return response;
    }
};

HttpClient& HttpClient::Get() {
    static HttpClient* client = [] {
        // Must come before the client is made, since its constructor starts the threads that use
        // libcurl.
        curl_global_init(CURL_GLOBAL_DEFAULT);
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
    {
        std::lock_guard lock(worker->mutex);
        worker->jobs.push_back(Worker::Job{generation, std::move(request), std::move(done), {}});
    }
    worker->wake.notify_one();
}

void HttpClient::BeginFrame() {
    std::deque<Worker::Job> ready;
    {
        std::lock_guard lock(worker->mutex);
        // The swap keeps the lock short and lets a callback call Send, which takes the same mutex.
        ready.swap(worker->finished);
    }
    for (Worker::Job& job : ready) {
        // An answer from before a Reset is dropped without touching pending, which Reset has
        // already set to 0.
        if (job.generation != generation) continue;
        --pending;
        if (job.done) job.done(job.response);
    }
}

void HttpClient::Reset() {
    // A transfer under way cannot be recalled: sent in generation 0, it finishes with 0 while the
    // client is at 1, and BeginFrame skips it. Queued jobs are removed before they start.
    ++generation;
    pending = 0;
    std::lock_guard lock(worker->mutex);
    worker->jobs.clear();
}

} // namespace engine
