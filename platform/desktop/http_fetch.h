// Fetches the body of an http or https address with libcurl, within fixed limits: at most
// kMaxRedirects redirects (to http or https only), kTimeoutMs in all and kMaxBytes of body.
#pragma once

#include <atomic>
#include <optional>
#include <string>

namespace platform {

constexpr long kMaxRedirects = 3;
constexpr long kTimeoutMs = 10000;
constexpr std::size_t kMaxBytes = 2 * 1024 * 1024;

// The body, or nothing when the transfer failed, broke a limit, gave an error status or was
// cancelled (`cancel` set from another thread stops it within a few tens of milliseconds,
// whatever the network does).
std::optional<std::string> fetchLimited(const std::string& url, const std::atomic<bool>& cancel);

}  // namespace platform
