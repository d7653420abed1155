#include "platform/QtHttp.h"

#include <QNetworkReply>
#include <QTimer>
#include <memory>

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

HttpResponse TooLong(std::size_t limitBytes) {
  return {.error = "the reply is longer than " + std::to_string(limitBytes) + " bytes"};
}

// Whether what has arrived, or what the server says it will send, passes the limit.
bool Outgrows(const QNetworkReply& reply, std::size_t limitBytes) {
  const auto limit = static_cast<qint64>(limitBytes);
  const QVariant promised = reply.header(QNetworkRequest::ContentLengthHeader);
  return reply.bytesAvailable() > limit || (promised.isValid() && promised.toLongLong() > limit);
}

// Aborts the reply as soon as it passes the limit, so that no more of it is ever held. The flag
// returned is set when that has happened.
std::shared_ptr<bool> CutOffPast(QNetworkReply& reply, std::size_t limitBytes) {
  auto cutOff = std::make_shared<bool>(false);
  // Once this much waits to be read, Qt takes no more from the network.
  reply.setReadBufferSize(static_cast<qint64>(limitBytes) + 1);
  const auto check = [&reply, limitBytes, cutOff] {
    if (*cutOff || !Outgrows(reply, limitBytes)) return;
    *cutOff = true;
    reply.abort();
  };
  QObject::connect(&reply, &QNetworkReply::metaDataChanged, &reply, check);
  QObject::connect(&reply, &QNetworkReply::readyRead, &reply, check);
  return cutOff;
}

}  // namespace

void QtHttp::Post(HttpRequest request, std::function<void(HttpResponse)> done) {
  if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
  QNetworkReply* reply = network_->post(ToQt(request), QByteArray::fromStdString(request.body));
  QTimer::singleShot(static_cast<int>(request.timeoutSeconds * 1000), reply, &QNetworkReply::abort);
  const auto cutOff = CutOffPast(*reply, request.replyLimitBytes);
  QObject::connect(reply, &QNetworkReply::finished, reply,
                   [reply, cutOff, limit = request.replyLimitBytes, done = std::move(done)] {
                     reply->deleteLater();
                     done(*cutOff ? TooLong(limit) : ResponseOf(*reply));
                   });
}

}  // namespace idle
