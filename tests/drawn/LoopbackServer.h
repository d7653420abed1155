#pragma once

#include <QSslCertificate>
#include <QTcpServer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QTcpSocket;

namespace idle {

// A web server on this machine that keeps the requests it gets and answers as the test says.
class LoopbackServer {
 public:
  struct Request {
    std::string line;
    std::map<std::string, std::string> headers;  // By lower-case name.
    std::string body;
  };
  using Behaviour = std::function<void(QTcpSocket&)>;
  enum class Scheme { Http, Https };

  // With Https it signs its own certificate, which nobody trusts.
  explicit LoopbackServer(Scheme scheme = Scheme::Http);

  std::string Url() const;
  const QSslCertificate& Certificate() const { return certificate_; }

  static Behaviour Answer(std::string body, int status = 200);
  // Sends the first half of the answer and hangs up.
  static Behaviour CutOff(std::string body);
  // Says the answer will be this long, sends the beginning and waits.
  static Behaviour Promise(std::size_t promisedBytes, std::string beginning);
  static Behaviour Silence();

  Behaviour OnRequest = Silence();
  std::vector<Request> Requests;

 private:
  void Serve(QTcpSocket& socket);

  QSslCertificate certificate_;
  std::unique_ptr<QTcpServer> server_;
};

}  // namespace idle
