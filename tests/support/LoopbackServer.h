// Web servers on 127.0.0.1 for tests, each on a port the system picks, run
// on a thread of their own and stopped when they go out of scope:
// LoopbackServer (HTTP, with hostile routes ready to add) and a TCP service
// that answers every connection with a line that is not HTTP.
#pragma once

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

class LoopbackServer {
public:
    LoopbackServer() {
        // One request per connection, so that stopping never waits on an idle one.
        m_server.set_keep_alive_max_count(1);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // A stop before the loop runs would be lost and leave it waiting for ever.
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        m_stopping = true;
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return m_port; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    // `path` answers 200 with `body` (replacing an earlier answer).
    void Serve(const std::string& path, std::string body, std::string type = "application/octet-stream") {
        {
            std::lock_guard lock(m_mutex);
            m_bodies[path] = {std::move(body), std::move(type)};
        }
        Route(path);
    }
    // `path` answers 404 from now on.
    void Remove(const std::string& path) {
        std::lock_guard lock(m_mutex);
        m_bodies.erase(path);
    }
    // `path` redirects to `to`.
    void Redirect(const std::string& path, const std::string& to) {
        m_server.Get(path, [this, path, to](const httplib::Request&, httplib::Response& res) {
            Count(path);
            res.set_redirect(to);
        });
    }
    // `path` sends `bytes` bytes of 'x', in chunks without a length, or with one.
    void Huge(const std::string& path, std::size_t bytes, bool withLength) {
        auto chunk = std::make_shared<std::string>(64 * 1024, 'x');
        if (withLength) {
            m_server.Get(path, [this, path, bytes, chunk](const httplib::Request&, httplib::Response& res) {
                Count(path);
                res.set_content_provider(bytes, "application/octet-stream",
                                         [chunk, bytes](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             std::size_t n = std::min(chunk->size(), bytes - offset);
                                             return sink.write(chunk->data(), n);
                                         });
            });
        } else {
            m_server.Get(path, [this, path, bytes, chunk](const httplib::Request&, httplib::Response& res) {
                Count(path);
                res.set_chunked_content_provider(
                    "application/octet-stream", [chunk, bytes](std::size_t offset, httplib::DataSink& sink) {
                        if (offset >= bytes) {
                            sink.done();
                            return true;
                        }
                        return sink.write(chunk->data(), std::min(chunk->size(), bytes - offset));
                    });
            });
        }
    }
    // `path` sends one byte a second, for ever.
    void Drip(const std::string& path) {
        m_server.Get(path, [this, path](const httplib::Request&, httplib::Response& res) {
            Count(path);
            res.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                for (int i = 0; i < 50 && !m_stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (m_stopping || !sink.is_writable()) return false;
                return sink.write("x", 1);
            });
        });
    }

    // How often `path` was asked for.
    int Hits(const std::string& path) {
        std::lock_guard lock(m_mutex);
        return m_hits[path];
    }
    int TotalHits() {
        std::lock_guard lock(m_mutex);
        int n = 0;
        for (const auto& [p, h] : m_hits) n += h;
        return n;
    }

private:
    void Count(const std::string& path) {
        std::lock_guard lock(m_mutex);
        ++m_hits[path];
    }
    void Route(const std::string& path) {
        m_server.Get(path, [this, path](const httplib::Request&, httplib::Response& res) {
            Count(path);
            std::lock_guard lock(m_mutex);
            auto it = m_bodies.find(path);
            if (it == m_bodies.end()) {
                res.status = 404;
                res.set_content("<html><body>not here</body></html>", "text/html");
                return;
            }
            res.set_content(it->second.first, it->second.second);
        });
    }

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::mutex m_mutex;
    std::map<std::string, std::pair<std::string, std::string>> m_bodies;
    std::map<std::string, int> m_hits;
};

// Accepts connections on 127.0.0.1 and answers each with a line of another protocol.
class NotHttpService {
public:
    NotHttpService() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_fd, 8);
        socklen_t len = sizeof addr;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] {
            while (!m_stopping) {
                int c = ::accept(m_fd, nullptr, nullptr);
                if (c < 0) break;
                const char line[] = "SSH-2.0-NotAWebServer_1.0\r\n";
                (void)!::write(c, line, sizeof line - 1);
                ::shutdown(c, SHUT_RDWR);
                ::close(c);
            }
        });
    }
    ~NotHttpService() {
        m_stopping = true;
        ::shutdown(m_fd, SHUT_RDWR);
        ::close(m_fd);
        if (m_thread.joinable()) m_thread.join();
    }
    int Port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

}  // namespace testsupport
