#pragma once

#include <curl/curl.h>

#include <string>

namespace qv {

// The HTTP library's functions, opened on the first transfer rather than at the start (its
// transport and security libraries are two dozen of the program's dependencies). A client that
// finds it missing fails its transfers with the reason.
class CurlLibrary {
 public:
  // Opened once, globally initialised; check loaded() before any call.
  static const CurlLibrary& instance();

  bool loaded() const { return loaded_; }
  const std::string& error() const { return error_; }

  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_multi_init) multi_init = nullptr;
  decltype(&::curl_multi_setopt) multi_setopt = nullptr;
  decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&::curl_multi_socket_action) multi_socket_action = nullptr;
  decltype(&::curl_multi_info_read) multi_info_read = nullptr;
  decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_url) url = nullptr;
  decltype(&::curl_url_set) url_set = nullptr;
  decltype(&::curl_url_get) url_get = nullptr;
  decltype(&::curl_url_cleanup) url_cleanup = nullptr;
  decltype(&::curl_free) free = nullptr;

 private:
  CurlLibrary();

  bool loaded_ = false;
  std::string error_;
};

}  // namespace qv
