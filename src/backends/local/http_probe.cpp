#include "backends/local/http_probe.h"

#include <curl/curl.h>

#include <optional>
#include <utility>

namespace dovrel {
namespace {

constexpr Millis kPollInterval = 50ms;
constexpr Millis kTimeOut = 2500ms;

}  // namespace

/// One HEAD request, on a connection of its own. Destroying it gives up at once.
class HttpProbe::Request {
 public:
  explicit Request(const std::string& address) {
    curl_easy_setopt(easy_, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
    // Otherwise giving up would wait for a name lookup that is stuck.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    // From a folder, only the certificate that is needed is read; a whole bundle takes frames.
    if (curl_version_info(CURLVERSION_NOW)->capath)
      curl_easy_setopt(easy_, CURLOPT_CAINFO, nullptr);
    curl_multi_add_handle(multi_, easy_);
  }
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  ~Request() {
    curl_multi_remove_handle(multi_, easy_);
    curl_multi_cleanup(multi_);
    curl_easy_cleanup(easy_);
  }

  /// Does what can be done without waiting. Gives the outcome once there is one.
  std::optional<CURLcode> advance() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    if (status != 0) return CURLE_OK;
    const CURLMsg* done = curl_multi_info_read(multi_, &count);
    return done ? std::optional(done->data.result) : std::nullopt;
  }

 private:
  CURL* easy_ = curl_easy_init();  // First, since it sets the library up.
  CURLM* multi_ = curl_multi_init();
};

HttpProbe::HttpProbe(std::string address, Scheduler& scheduler, Log log)
    : address_(std::move(address)), scheduler_(scheduler), log_(std::move(log)) {}

HttpProbe::~HttpProbe() { scheduler_.drop(this); }

void HttpProbe::probe(std::function<void(bool reachable)> answer) {
  if (address_.empty()) {
    return scheduler_.afterDelay(0ms, std::bind_front(std::move(answer), true), this);
  }
  answer_ = std::move(answer);
  request_ = std::make_unique<Request>(address_);
  const Millis deadline = scheduler_.now() + kTimeOut;
  scheduler_.afterDelay(0ms, std::bind_front(&HttpProbe::poll, this, deadline), this);
}

void HttpProbe::poll(Millis deadline) {
  const std::optional<CURLcode> outcome = request_->advance();
  if (!outcome && scheduler_.now() < deadline) {
    scheduler_.afterDelay(kPollInterval, std::bind_front(&HttpProbe::poll, this, deadline), this);
    return;
  }
  request_.reset();
  const CURLcode code = outcome.value_or(CURLE_OPERATION_TIMEDOUT);
  if (std::exchange(lastOutcome_, code) != code && code != CURLE_OK) {
    log_("cannot reach " + address_ + ": " + curl_easy_strerror(code));
  }
  std::exchange(answer_, nullptr)(code == CURLE_OK);
}

}  // namespace dovrel
