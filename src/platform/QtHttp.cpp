#include "platform/QtHttp.h"

#include <QNetworkReply>
#include <QTimer>
#include <memory>
#include <optional>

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
  // A compressed reply would be decoded past every limit before the game could look at it. Asking
  // for the body as it is also keeps Qt from decoding one that comes all the same.
  converted.setRawHeader("Accept-Encoding", "identity");
  return converted;
}

HttpResponse TooLong(std::size_t limitBytes) {
  return {.error = "the reply is longer than " + std::to_string(limitBytes) + " bytes"};
}

// A reply that ended in an error is no reply, whatever status it began with, and what it left to be
// read is never looked at.
HttpResponse ResponseOf(QNetworkReply& reply, std::size_t limitBytes) {
  if (reply.error() != QNetworkReply::NoError) return {.error = reply.errorString().toStdString()};
  const QByteArray body = reply.read(static_cast<qint64>(limitBytes) + 1);
  if (static_cast<std::size_t>(body.size()) > limitBytes) return TooLong(limitBytes);
  return {.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
          .body = body.toStdString()};
}

// A body in a coding that was not asked for is not the body the server meant.
bool IsEncoded(const QNetworkReply& reply) {
  const QByteArray coding = reply.rawHeader("Content-Encoding").trimmed().toLower();
  return !coding.isEmpty() && coding != "identity";
}

// Whether what has arrived, or what the server says it will send, passes the limit.
bool Outgrows(const QNetworkReply& reply, std::size_t limitBytes) {
  const auto limit = static_cast<qint64>(limitBytes);
  const QVariant promised = reply.header(QNetworkRequest::ContentLengthHeader);
  return reply.bytesAvailable() > limit || (promised.isValid() && promised.toLongLong() > limit);
}

// Why what has arrived of a reply is refused before the rest, if it is.
std::optional<HttpResponse> RefusalOf(const QNetworkReply& reply, std::size_t limitBytes) {
  if (IsEncoded(reply)) return HttpResponse{.error = "the reply is compressed"};
  if (Outgrows(reply, limitBytes)) return TooLong(limitBytes);
  return std::nullopt;
}

// Aborts the reply as soon as it is refused, so that no more of it is ever held. What is returned
// then holds the refusal.
std::shared_ptr<std::optional<HttpResponse>> CutOffPast(QNetworkReply& reply,
                                                        std::size_t limitBytes) {
  auto cutOff = std::make_shared<std::optional<HttpResponse>>();
  // Once this much waits to be read, Qt takes no more from the network.
  reply.setReadBufferSize(static_cast<qint64>(limitBytes) + 1);
  const auto check = [&reply, limitBytes, cutOff] {
    if (cutOff->has_value()) return;
    *cutOff = RefusalOf(reply, limitBytes);
    if (cutOff->has_value()) reply.abort();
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
                     done(cutOff->has_value() ? **cutOff : ResponseOf(*reply, limit));
                   });
}

}  // namespace idle
