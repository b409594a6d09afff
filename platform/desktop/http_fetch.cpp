#include "http_fetch.h"

#include <curl/curl.h>

namespace platform {

namespace {

struct Transfer {
  std::string body;
  const std::atomic<bool>* cancel;
};

size_t keep(char* data, size_t size, size_t count, void* closure) {
  auto* t = static_cast<Transfer*>(closure);
  const size_t n = size * count;
  // Returning less than was given aborts the transfer.
  if (t->body.size() + n > kMaxBytes) return 0;
  t->body.append(data, n);
  return n;
}

int progress(void* closure, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(closure)->cancel->load() ? 1 : 0;
}

// How long the transfer waits for the network at a time before it looks at `cancel` again.
constexpr int kCancelCheckMs = 20;

// Runs the transfer until it ends or is cancelled; never waits on the network for longer than
// kCancelCheckMs without looking at `cancel`.
CURLcode perform(CURL* curl, const std::atomic<bool>& cancel) {
  CURLM* multi = curl_multi_init();
  if (!multi) return CURLE_OUT_OF_MEMORY;
  CURLcode rc = CURLE_ABORTED_BY_CALLBACK;
  if (curl_multi_add_handle(multi, curl) == CURLM_OK) {
    for (int running = 1; running && !cancel.load();) {
      if (curl_multi_perform(multi, &running) != CURLM_OK) {
        rc = CURLE_FAILED_INIT;
        break;
      }
      if (running && curl_multi_poll(multi, nullptr, 0, kCancelCheckMs, nullptr) != CURLM_OK) {
        rc = CURLE_FAILED_INIT;
        break;
      }
    }
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi, &left))
      if (m->msg == CURLMSG_DONE && m->easy_handle == curl) rc = m->data.result;
    if (cancel.load()) rc = CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi, curl);
  }
  curl_multi_cleanup(multi);
  return rc;
}

}  // namespace

std::optional<std::string> fetchLimited(const std::string& url, const std::atomic<bool>& cancel) {
  CURL* curl = curl_easy_init();
  if (!curl) return std::nullopt;
  Transfer t{{}, &cancel};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, kTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBytes));
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // a worker thread may not take signals
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keep);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  // A cancelled transfer does not wait for a name lookup under way to finish.
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
  const CURLcode rc = perform(curl, cancel);
  curl_easy_cleanup(curl);
  if (rc != CURLE_OK) return std::nullopt;
  return std::move(t.body);
}

}  // namespace platform
