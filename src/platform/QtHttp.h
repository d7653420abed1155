#pragma once

#include <QNetworkAccessManager>
#include <memory>

#include "engine/Services.h"

namespace idle {

// HTTP and HTTPS through Qt's event loop. Certificates are checked and redirects are not followed.
class QtHttp : public IHttp {
 public:
  void Post(HttpRequest request, std::function<void(HttpResponse)> done) override;

 private:
  // Made on first use, which most runs never reach.
  std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace idle
