#pragma once

#include <curl/curl.h>

#include <QObject>
#include <QTimer>
#include <map>
#include <memory>
#include <string>

#include "engine/Services.h"

namespace idle {

// HTTP and HTTPS, driven by Qt's event loop on the thread that posts, which is the only one that
// ever reads a reply. Certificates are checked, redirects are not followed, replies are asked for
// uncompressed and refused compressed, and a reply is counted as it arrives and cut off as soon as
// it passes the request's limit, so that no more of it is ever held. Nothing here waits on the
// network: a request fails at its time even while its server's name is still being looked up, and
// letting the client go with requests under way is done at once.
class CurlHttp : public IHttp {
 public:
  // `alsoTrusted` holds certificates, in PEM, that are trusted besides the system's: those of a
  // server of one's own.
  explicit CurlHttp(std::string alsoTrusted = {});
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  void Post(HttpRequest request, std::function<void(HttpResponse)> done) override;

 private:
  struct Transfer;
  struct Watch;
  struct EndMulti {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
  };

  static int OnSocket(CURL* easy, curl_socket_t socket, int what, void* self, void* watch);
  static int OnTimer(CURLM* multi, long milliseconds, void* self);
  // Tells the transfers that a socket is ready, or, for CURL_SOCKET_TIMEOUT, that time has passed.
  void Act(curl_socket_t socket, int events);
  // Listens on a socket for what the transfers wait for, or no longer, as curl says.
  void Listen(curl_socket_t socket, int what);
  // Hands every transfer that has ended to its caller.
  void HandBackEnded();
  // Fails the request on the next turn of the event loop, as `done` may not be called at once.
  void FailLater(std::function<void(HttpResponse)> done, std::string error);

  std::string alsoTrusted_;
  // Receives what is deferred, and so never calls back once this is gone.
  QObject context_;
  QTimer timer_;
  std::map<curl_socket_t, std::unique_ptr<Watch>> watches_;
  std::unique_ptr<CURLM, EndMulti> multi_;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace idle
