#include "platform/QtHttp.h"

#include <QNetworkReply>
#include <QTimer>

namespace idle {
namespace {

QNetworkRequest ToQt(const HttpRequest& request) {
  QNetworkRequest converted(QUrl(QString::fromStdString(request.url)));
  converted.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
  converted.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
  for (const auto& [name, value] : request.headers) {
    converted.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
  }
  return converted;
}

HttpResponse ResponseOf(QNetworkReply& reply) {
  const auto error = reply.error();
  // Codes from here on describe an error status of a whole reply, lower ones a broken exchange.
  if (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) {
    return {.error = reply.errorString().toStdString()};
  }
  return {.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
          .body = reply.readAll().toStdString(),
          .error = error == QNetworkReply::NoError ? "" : reply.errorString().toStdString()};
}

}  // namespace

void QtHttp::Post(HttpRequest request, std::function<void(HttpResponse)> done) {
  if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
  QNetworkReply* reply = network_->post(ToQt(request), QByteArray::fromStdString(request.body));
  QTimer::singleShot(static_cast<int>(request.timeoutSeconds * 1000), reply, &QNetworkReply::abort);
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
    reply->deleteLater();
    done(ResponseOf(*reply));
  });
}

}  // namespace idle
