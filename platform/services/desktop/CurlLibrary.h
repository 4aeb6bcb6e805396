#pragma once
#include <string>

#include <curl/curl.h>

namespace gm {

// libcurl's functions, looked up the first time a web client is made: a run
// that downloads nothing never loads libcurl and the two dozen libraries it
// brings (TLS, Kerberos, LDAP, SSH...), which is a sixth of the game's start.
struct CurlLibrary {
  CURLcode (*easySetopt)(CURL*, CURLoption, ...);
  CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...);
  CURL* (*easyInit)();
  void (*easyCleanup)(CURL*);
  const char* (*easyStrerror)(CURLcode);
  CURLM* (*multiInit)();
  CURLMcode (*multiAddHandle)(CURLM*, CURL*);
  CURLMcode (*multiRemoveHandle)(CURLM*, CURL*);
  CURLMcode (*multiPerform)(CURLM*, int*);
  CURLMsg* (*multiInfoRead)(CURLM*, int*);
  CURLMcode (*multiPoll)(CURLM*, curl_waitfd[], unsigned int, int, int*);
  CURLMcode (*multiWakeup)(CURLM*);
  CURLMcode (*multiCleanup)(CURLM*);

  // The library, opened and initialised once for the process; null when it
  // cannot be, with why in `error`.
  static const CurlLibrary* get(std::string& error);
};

}  // namespace gm
