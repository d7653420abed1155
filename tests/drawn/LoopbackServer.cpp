#include "drawn/LoopbackServer.h"

#include <fmt/format.h>
#include <openssl/x509.h>

#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <optional>

namespace idle {
namespace {

constexpr const char* kAddress = "127.0.0.1";
constexpr long kCertificateSeconds = 3600;

template <class T>
QByteArray ToDer(int (*encode)(const T*, unsigned char**), const T* object) {
  QByteArray der(encode(object, nullptr), 0);
  auto* cursor = reinterpret_cast<unsigned char*>(der.data());
  encode(object, &cursor);
  return der;
}

QSslConfiguration SelfSigned() {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(kAddress), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kCertificateSeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kCertificateSeconds);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  QSslConfiguration configuration;
  configuration.setLocalCertificate(QSslCertificate(ToDer(i2d_X509, certificate.get()), QSsl::Der));
  configuration.setPrivateKey(QSslKey(ToDer(i2d_PrivateKey, key.get()), QSsl::Ec, QSsl::Der));
  configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
  return configuration;
}

// None until the whole request has arrived.
std::optional<LoopbackServer::Request> ReadRequest(const QByteArray& bytes) {
  const QByteArray blankLine = "\r\n\r\n";
  const auto headEnd = bytes.indexOf(blankLine);
  if (headEnd < 0) return std::nullopt;
  auto lines = bytes.left(headEnd).split('\n');
  LoopbackServer::Request request{.line = lines.takeFirst().trimmed().toStdString(),
                                  .body = bytes.mid(headEnd + blankLine.size()).toStdString()};
  for (const QByteArray& line : lines) {
    const auto colon = line.indexOf(':');
    request.headers[line.left(colon).toLower().toStdString()] =
        line.mid(colon + 1).trimmed().toStdString();
  }
  if (request.body.size() < std::stoul(request.headers.at("content-length"))) return std::nullopt;
  return request;
}

LoopbackServer::Behaviour Send(int status, std::size_t promised, const std::string& body,
                               bool hangUp = true) {
  const auto bytes = fmt::format(
      "HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, promised, body);
  return [bytes, hangUp](QTcpSocket& socket) {
    socket.write(QByteArray::fromStdString(bytes));
    if (hangUp) socket.disconnectFromHost();
  };
}

}  // namespace

LoopbackServer::LoopbackServer(Scheme scheme) {
  if (scheme == Scheme::Https) {
    auto secure = std::make_unique<QSslServer>();
    secure->setSslConfiguration(SelfSigned());
    certificate_ = secure->sslConfiguration().localCertificate();
    server_ = std::move(secure);
  } else {
    server_ = std::make_unique<QTcpServer>();
  }
  QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable,
                   [this] { Serve(*server_->nextPendingConnection()); });
  if (!server_->listen(QHostAddress(kAddress))) throw std::runtime_error("cannot listen");
}

std::string LoopbackServer::Url() const {
  return fmt::format("{}://{}:{}", certificate_.isNull() ? "http" : "https", kAddress,
                     server_->serverPort());
}

void LoopbackServer::Serve(QTcpSocket& socket) {
  QObject::connect(&socket, &QTcpSocket::readyRead, [this, &socket] {
    const auto request = ReadRequest(socket.peek(socket.bytesAvailable()));
    if (!request) return;
    socket.readAll();
    Requests.push_back(*request);
    OnRequest(socket);
  });
}

LoopbackServer::Behaviour LoopbackServer::Answer(std::string body, int status) {
  return Send(status, body.size(), body);
}

LoopbackServer::Behaviour LoopbackServer::CutOff(std::string body) {
  return Send(200, body.size(), body.substr(0, body.size() / 2));
}

LoopbackServer::Behaviour LoopbackServer::Promise(std::size_t promisedBytes,
                                                  std::string beginning) {
  return Send(200, promisedBytes, beginning, false);
}

LoopbackServer::Behaviour LoopbackServer::Silence() {
  return [](QTcpSocket&) {};
}

}  // namespace idle
