/*
 * Tests an address in stages, first its raw characters, then whether libcurl can parse it, then
 * its host and scheme against the intended use. The first stage that fails sets `why` and ends the
 * check; on success `why` keeps its old content.
 */
#include "engine/services/web_address.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {
struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct TextDeleter {
  void operator()(char* p) const { curl_free(p); }
};

// A missing part comes back as an empty string. Lower-casing lets the caller compare with "https"
// or "localhost" however the address was written.
std::string part(CURLU* url, CURLUPart which) {
  char* raw = nullptr;
  if (curl_url_get(url, which, &raw, 0) != CURLUE_OK || !raw) return {};
  const std::unique_ptr<char, TextDeleter> owned(raw);
  std::string out(raw);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}
}  // namespace

bool addressAllowed(std::string_view address, AddressUse use, std::string& why) {
  if (address.empty()) {
    why = "the address is empty";
    return false;
  }
  if (std::any_of(address.begin(), address.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; })) {
    why = "the address holds blanks or control characters";
    return false;
  }
  const std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
  // With flags 0 libcurl guesses no scheme, so an address without one is refused here.
  if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK) {
    why = "the address cannot be read";
    return false;
  }
  const std::string scheme = part(url.get(), CURLUPART_SCHEME);
  const std::string host = part(url.get(), CURLUPART_HOST);
  if (host.empty()) {
    why = "the address names no host";
    return false;
  }
  if (scheme == "https") return true;
  if (scheme == "http") {
    if (use == AddressUse::Link) return true;
    // The whole host must match, not just its beginning. libcurl keeps the brackets around an IPv6
    // host.
    if (host == "127.0.0.1" || host == "[::1]" || host == "localhost") return true;
    why = "plain http is only allowed to this machine";
    return false;
  }
  why = "only http and https addresses are allowed, not " + (scheme.empty() ? std::string("this one") : scheme + ":");
  return false;
}

}  // namespace engine
