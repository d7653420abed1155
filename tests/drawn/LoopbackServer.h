#pragma once

#include <QSslCertificate>
#include <QTcpServer>
#include <QThread>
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
  // A body made a piece at a time as it is sent, so that it may be far larger than the test's
  // memory. An empty piece ends it.
  using Pieces = std::function<std::string()>;
  enum class Coding { Gzip, Deflate };
  enum class Framing { UntilHangUp, Chunked };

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
  // Says the body is compressed with `coding`, sends it as it is made and hangs up. It gives no
  // length: the body ends with the connection, or with its last chunk.
  static Behaviour Encoded(Coding coding, Pieces body, Framing framing = Framing::UntilHangUp);
  // The same, uncompressed.
  static Behaviour Plain(Pieces body, Framing framing = Framing::UntilHangUp);

  // This many zero bytes compressed, which a few bytes a megabyte hold.
  static Pieces Zeros(Coding coding, std::size_t bytes);
  // The start compressed, then bytes that no decompression reads, `bytes` of them in all.
  static Pieces Broken(Coding coding, std::string start, std::size_t bytes);
  // Pieces of 64 KiB of `filler` that never end.
  static Pieces Endless(char filler);

  Behaviour OnRequest = Silence();
  std::vector<Request> Requests;

 private:
  void Serve(QTcpSocket& socket);
  // Sends a reply of status 200 with these header lines, its body as it is made.
  static Behaviour Stream(std::string headers, Pieces body, Framing framing);

  QSslCertificate certificate_;
  std::unique_ptr<QTcpServer> server_;
};

// A loopback server on a thread of its own, which answers every request the same way. It sends as
// fast as the connection takes the reply, whatever the game's thread is doing meanwhile.
class ServerThread {
 public:
  explicit ServerThread(LoopbackServer::Behaviour behaviour);
  ~ServerThread();
  ServerThread(const ServerThread&) = delete;
  ServerThread& operator=(const ServerThread&) = delete;

  std::string Url() const { return url_; }

 private:
  // Runs `work` on the server's thread and waits for it.
  void OnThread(const std::function<void()>& work);

  QThread thread_;
  // Lives on thread_, so that the server's sockets do.
  std::unique_ptr<QObject> home_;
  std::unique_ptr<LoopbackServer> server_;
  std::string url_;
};

}  // namespace idle
