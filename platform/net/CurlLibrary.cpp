/*
 * Fills a table of libcurl function pointers from a shared library opened at run time. The first
 * call to instance() runs the constructor, which looks up each function, records the failure text
 * and, when that is empty, initialises libcurl globally. Clients then share that one constant
 * table.
 */
#include "platform/net/CurlLibrary.h"

#include "platform/native/SharedLibrary.h"

namespace qv {

const CurlLibrary& CurlLibrary::instance() {
  static const CurlLibrary library;
  return library;
}

CurlLibrary::CurlLibrary() {
  // Static, so the library stays open for as long as the pointers taken from it may be called.
  static SharedLibrary shared({"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"});
  global_init = shared.function<decltype(global_init)>("curl_global_init");
  multi_init = shared.function<decltype(multi_init)>("curl_multi_init");
  multi_setopt = shared.function<decltype(multi_setopt)>("curl_multi_setopt");
  multi_add_handle = shared.function<decltype(multi_add_handle)>("curl_multi_add_handle");
  multi_remove_handle = shared.function<decltype(multi_remove_handle)>("curl_multi_remove_handle");
  multi_socket_action = shared.function<decltype(multi_socket_action)>("curl_multi_socket_action");
  multi_info_read = shared.function<decltype(multi_info_read)>("curl_multi_info_read");
  multi_cleanup = shared.function<decltype(multi_cleanup)>("curl_multi_cleanup");
  easy_init = shared.function<decltype(easy_init)>("curl_easy_init");
  easy_setopt = shared.function<decltype(easy_setopt)>("curl_easy_setopt");
  easy_getinfo = shared.function<decltype(easy_getinfo)>("curl_easy_getinfo");
  easy_strerror = shared.function<decltype(easy_strerror)>("curl_easy_strerror");
  easy_cleanup = shared.function<decltype(easy_cleanup)>("curl_easy_cleanup");
  url = shared.function<decltype(url)>("curl_url");
  url_set = shared.function<decltype(url_set)>("curl_url_set");
  url_get = shared.function<decltype(url_get)>("curl_url_get");
  url_cleanup = shared.function<decltype(url_cleanup)>("curl_url_cleanup");
  free = shared.function<decltype(free)>("curl_free");
  error_ = shared.failure("the HTTP library");
  loaded_ = error_.empty();
  // After a failed load global_init itself may be null, so it must not be called.
  if (!loaded_) return;
  global_init(CURL_GLOBAL_DEFAULT);
}

}  // namespace qv
