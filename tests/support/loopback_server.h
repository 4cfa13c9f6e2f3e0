#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/interface.h"
#include "stage/scheduler.h"

namespace dovrel {

/// An HTTP server on a free port of this machine, running from the start. It has no thread: it
/// serves as the scheduler's clock moves.
class LoopbackServer : public Interface {
 public:
  explicit LoopbackServer(Scheduler& scheduler) : scheduler_(scheduler) {
    setenv("no_proxy", "127.0.0.1", 1);
    start();
  }
  ~LoopbackServer() override { stop(); }

  std::string address() const { return "http://127.0.0.1:" + std::to_string(ntohs(port_)) + "/"; }

  /// Listens again, on the same port.
  void start() {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    const int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in place{
        .sin_family = AF_INET, .sin_port = port_, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&place);
    socklen_t size = sizeof place;
    if (bind(listener_, name, size) != 0 || listen(listener_, SOMAXCONN) != 0) {
      throw std::runtime_error("cannot listen at " + address());
    }
    getsockname(listener_, name, &size);
    port_ = place.sin_port;
    serve();
  }

  void stop() {
    scheduler_.drop(this);
    for (const auto& client : clients_) close(client.first);
    clients_.clear();
    close(listener_);
    listener_ = -1;
  }

  /// Sent to every request. While it is empty, requests are left waiting.
  std::string response = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
  /// The first line of each request that was answered.
  std::vector<std::string> requests;

 private:
  void serve() {
    for (int client = 0; (client = accept(listener_, nullptr, nullptr)) >= 0;) clients_[client];
    for (auto& [client, received] : clients_) {
      for (char next = 0; recv(client, &next, 1, MSG_DONTWAIT) == 1;) received += next;
    }
    std::erase_if(clients_, [this](const auto& entry) {
      const auto& [client, received] = entry;
      if (response.empty() || !received.ends_with("\r\n\r\n")) return false;
      requests.push_back(received.substr(0, received.find('\r')));
      send(client, response.data(), response.size(), MSG_NOSIGNAL);
      close(client);
      return true;
    });
    scheduler_.afterDelay(
        20ms, [this] { serve(); }, this);
  }

  Scheduler& scheduler_;
  in_port_t port_ = 0;
  int listener_ = -1;
  std::map<int, std::string> clients_;  ///< What each has sent so far.
};

}  // namespace dovrel
