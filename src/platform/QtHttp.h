#pragma once

#include <QNetworkAccessManager>
#include <memory>

#include "engine/Services.h"

namespace idle {

// HTTP and HTTPS through Qt's event loop. Certificates are checked, redirects are not followed,
// replies are asked for uncompressed and refused compressed, and no reply is read past the
// request's limit.
class QtHttp : public IHttp {
 public:
  void Post(HttpRequest request, std::function<void(HttpResponse)> done) override;

 private:
  // Made on first use, which most runs never reach.
  std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace idle
