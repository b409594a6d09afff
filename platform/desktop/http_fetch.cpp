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
  const CURLcode rc = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  if (rc != CURLE_OK) return std::nullopt;
  return std::move(t.body);
}

}  // namespace platform
