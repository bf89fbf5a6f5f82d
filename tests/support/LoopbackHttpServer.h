// A tiny HTTP server for tests, on 127.0.0.1 and a free port, answering every request with the
// same scripted answer: a status and a body, or a body cut short, or no answer at all until the
// server stops. It serves on its own thread and stops (closing every connection) when it goes.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

class LoopbackHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool hang = false;     // read the request, then never answer
        bool truncate = false; // announce the whole body, send half of it, close
    };

    explicit LoopbackHttpServer(Answer scripted) : answer(std::move(scripted)) {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener, 8);
        socklen_t size = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        stopping = true;
        thread.join();
        ::close(listener);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    int Requests() const { return requests; }
    // The body of the last request (uploads).
    std::string LastBody() const {
        std::lock_guard lock(mutex);
        return lastBody;
    }

private:
    // Waits at most 50 ms for `fd`, so the thread sees `stopping` soon.
    bool Readable(int fd) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, 50) > 0;
    }

    void Serve() {
        while (!stopping) {
            if (!Readable(listener)) continue;
            const int client = ::accept(listener, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            // Headers, then as much body as Content-Length says (bounded by a few seconds).
            for (int waits = 0; waits < 100 && !stopping; ++waits) {
                if (!Readable(client)) continue;
                char buffer[4096];
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<size_t>(got));
                const size_t end = request.find("\r\n\r\n");
                if (end == std::string::npos) continue;
                size_t length = 0;
                const size_t header = request.find("Content-Length: ");
                if (header != std::string::npos && header < end) length = std::stoul(request.substr(header + 16));
                if (request.size() >= end + 4 + length) {
                    std::lock_guard lock(mutex);
                    lastBody = request.substr(end + 4, length);
                    break;
                }
            }
            ++requests;
            if (answer.hang) {
                while (!stopping) Readable(client);
            } else {
                const std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " Scripted\r\nContent-Type: application/json\r\n"
                                         "Content-Length: " + std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
                Send(client, head);
                Send(client, answer.truncate ? answer.body.substr(0, answer.body.size() / 2) : answer.body);
            }
            ::close(client);
        }
    }
    void Send(int client, const std::string& data) {
        size_t sent = 0;
        while (sent < data.size() && !stopping) {
            const ssize_t n = ::send(client, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    Answer answer;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::atomic<int> requests{0};
    mutable std::mutex mutex;
    std::string lastBody;
    std::thread thread;
};

} // namespace testsupport
