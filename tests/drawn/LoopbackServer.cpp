/*
 * Runs a small HTTP or HTTPS server inside the test and builds the replies it gives, among them
 * cut-off, silent, compressed and unreadable ones. Serve gathers a request, records it in Requests
 * and hands the socket to OnRequest, a Behaviour made by one of the static functions. Bodies of
 * great length come from Pieces, functions that keep their own position and return the next part
 * at each call. ServerThread puts such a server on a thread of its own and reaches it through
 * blocking calls, so its creation and destruction happen there.
 */
#include "drawn/LoopbackServer.h"

#include <fmt/format.h>
#include <openssl/x509.h>
#include <zlib.h>

#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <algorithm>
#include <optional>
#include <stdexcept>

namespace idle {
namespace {

constexpr const char* kAddress = "127.0.0.1";
constexpr long kCertificateSeconds = 3600;
// Zeros are compressed a mebibyte at a time; the pieces sent hold many of those.
constexpr std::size_t kZerosAtOnce = 1 << 20;
constexpr std::size_t kPieceBytes = 64 * 1024;
// A body is made only as fast as the socket sends it.
constexpr qint64 kUnsentBytes = 256 * 1024;

// The i2d functions are called twice: with a null target they return the length, then they write
// and move the pointer they are given. The separate cursor takes that movement, so the array's own
// pointer is untouched.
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
  // Issuer and subject are the same name and the certificate is signed with its own key, which
  // makes it self-signed. Signing comes last because the signature covers the fields set before
  // it.
  X509_set_issuer_name(certificate.get(), name);
  // Valid from an hour ago until an hour ahead, so a test started now falls well inside the
  // period.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kCertificateSeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kCertificateSeconds);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  QSslConfiguration configuration;
  configuration.setLocalCertificate(QSslCertificate(ToDer(i2d_X509, certificate.get()), QSsl::Der));
  configuration.setPrivateKey(QSslKey(ToDer(i2d_PrivateKey, key.get()), QSsl::Ec, QSsl::Der));
  // The server asks its clients for no certificate.
  configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
  return configuration;
}

// None until the whole request has arrived.
std::optional<LoopbackServer::Request> ReadRequest(const QByteArray& bytes) {
  const QByteArray blankLine = "\r\n\r\n";
  const auto headEnd = bytes.indexOf(blankLine);
  if (headEnd < 0) return std::nullopt;
  // Splitting at the line feed leaves a carriage return at the end of each line, which trimmed()
  // removes.
  auto lines = bytes.left(headEnd).split('\n');
  LoopbackServer::Request request{.line = lines.takeFirst().trimmed().toStdString(),
                                  .body = bytes.mid(headEnd + blankLine.size()).toStdString()};
  for (const QByteArray& line : lines) {
    const auto colon = line.indexOf(':');
    request.headers[line.left(colon).toLower().toStdString()] =
        line.mid(colon + 1).trimmed().toStdString();
  }
  // The request must carry a Content-Length. If it says 10 and 6 bytes of the body have come, the
  // result is none, and Serve tries again when more arrive.
  if (request.body.size() < std::stoul(request.headers.at("content-length"))) return std::nullopt;
  return request;
}

// The promised length is independent of the body, which lets a reply break its promise.
// disconnectFromHost first sends what is still waiting to be written, so the body is not lost by
// hanging up.
LoopbackServer::Behaviour Send(int status, std::size_t promised, const std::string& body,
                               bool hangUp = true) {
  const auto bytes = fmt::format(
      "HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, promised, body);
  return [bytes, hangUp](QTcpSocket& socket) {
    socket.write(QByteArray::fromStdString(bytes));
    if (hangUp) socket.disconnectFromHost();
  };
}

// Compressed zeros: a start, a stretch that stands for kZerosAtOnce more zeros wherever it is
// repeated after the start, and an end whose check sum covers every zero.
struct CompressedZeros {
  std::string start, stretch, end;
};

// Calls deflate a single time, so the output must have room for everything: the bound for the
// input plus 64 KiB for headers, flush markers and the trailer. What stays unused is cut off.
std::string Deflate(z_stream& stream, const std::string& input, int flush) {
  std::string output(compressBound(input.size()) + kPieceBytes, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
  stream.avail_in = static_cast<uInt>(input.size());
  stream.next_out = reinterpret_cast<Bytef*>(output.data());
  stream.avail_out = static_cast<uInt>(output.size());
  deflate(&stream, flush);
  output.erase(output.size() - stream.avail_out);
  return output;
}

// Overwrites the low `count` bytes of the value in place. With 0x01020304 and four bytes,
// big-endian order writes 01 02 03 04 and little-endian order 04 03 02 01.
void PutBytes(std::string& text, std::size_t at, uLong value, int count, bool bigEndian) {
  for (int i = 0; i < count; ++i) {
    const int shift = 8 * (bigEndian ? count - 1 - i : i);
    text[at + i] = static_cast<char>((value >> shift) & 0xff);
  }
}

// A compressor for `coding` at its best.
z_stream Compressor(LoopbackServer::Coding coding) {
  constexpr int kMemoryLevel = 9;
  // Adding 16 makes zlib write a gzip header and trailer; without it the stream gets the zlib
  // wrapper, which HTTP calls "deflate".
  const int windowBits = coding == LoopbackServer::Coding::Gzip ? MAX_WBITS + 16 : MAX_WBITS;
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, kMemoryLevel,
               Z_DEFAULT_STRATEGY);
  return stream;
}

CompressedZeros CompressZeros(LoopbackServer::Coding coding, std::size_t stretches) {
  const bool gzip = coding == LoopbackServer::Coding::Gzip;
  z_stream stream = Compressor(coding);
  const std::string zeros(kZerosAtOnce, '\0');
  // Each sync flush ends on a whole byte, so the parts can be joined as strings. The stretch
  // refers back to nothing but zeros, and that holds after any number of repetitions.
  CompressedZeros compressed{.start = Deflate(stream, zeros, Z_SYNC_FLUSH),
                             .stretch = Deflate(stream, zeros, Z_SYNC_FLUSH),
                             .end = Deflate(stream, "", Z_FINISH)};
  deflateEnd(&stream);

  const auto* data = reinterpret_cast<const Bytef*>(zeros.data());
  const uLong one = gzip ? crc32(0, data, kZerosAtOnce) : adler32(1, data, kZerosAtOnce);
  // The start stands for one mebibyte and every stretch adds another, so the sum is combined once
  // per stretch without reading the zeros again. For 3 MiB that is the first sum and two
  // combinations.
  uLong all = one;
  for (std::size_t i = 0; i < stretches; ++i) {
    all = gzip ? crc32_combine(all, one, kZerosAtOnce) : adler32_combine(all, one, kZerosAtOnce);
  }
  auto& end = compressed.end;
  // The trailer that zlib wrote counts two mebibytes, so it is replaced. Gzip ends with the CRC
  // and the length, both little-endian; PutBytes keeps the low 32 bits of the length, as the
  // format wants. The zlib wrapper ends with a big-endian Adler-32 alone.
  if (gzip) {
    constexpr int kTrailer = 8;
    PutBytes(end, end.size() - kTrailer, all, 4, false);
    PutBytes(end, end.size() - kTrailer / 2, (stretches + 1) * kZerosAtOnce, 4, false);
  } else {
    constexpr int kTrailer = 4;
    PutBytes(end, end.size() - kTrailer, all, kTrailer, true);
  }
  return compressed;
}

std::size_t StretchesIn(std::size_t bytes) {
  if (bytes < 2 * kZerosAtOnce || bytes % kZerosAtOnce != 0) {
    throw std::invalid_argument("zeros come in whole mebibytes, two or more");
  }
  // The start already holds the first mebibyte, so 10 MiB need 9 stretches.
  return bytes / kZerosAtOnce - 1;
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
  // No port is given, so the system picks a free one, and Url can name it once listening has
  // begun.
  if (!server_->listen(QHostAddress(kAddress))) throw std::runtime_error("cannot listen");
}

// A certificate is set for Https alone, so its presence tells the scheme.
std::string LoopbackServer::Url() const {
  return fmt::format("{}://{}:{}", certificate_.isNull() ? "http" : "https", kAddress,
                     server_->serverPort());
}

void LoopbackServer::Serve(QTcpSocket& socket) {
  QObject::connect(&socket, &QTcpSocket::readyRead, [this, &socket] {
    // Peeking leaves an incomplete request in the socket's buffer, so the next signal sees it from
    // its beginning; it is removed once it is whole.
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
  // For "abcdef" the reply promises 6 bytes and sends "abc".
  return Send(200, body.size(), body.substr(0, body.size() / 2));
}

LoopbackServer::Behaviour LoopbackServer::Promise(std::size_t promisedBytes,
                                                  std::string beginning) {
  return Send(200, promisedBytes, beginning, false);
}

LoopbackServer::Behaviour LoopbackServer::Silence() {
  return [](QTcpSocket&) {};
}

LoopbackServer::Behaviour LoopbackServer::Encoded(Coding coding, Pieces body, Framing framing) {
  return Stream(
      fmt::format("Content-Encoding: {}\r\n", coding == Coding::Gzip ? "gzip" : "deflate"),
      std::move(body), framing);
}

LoopbackServer::Behaviour LoopbackServer::Plain(Pieces body, Framing framing) {
  return Stream("", std::move(body), framing);
}

LoopbackServer::Behaviour LoopbackServer::Stream(std::string headers, Pieces body,
                                                 Framing framing) {
  return [headers, body, framing](QTcpSocket& socket) {
    const bool chunked = framing == Framing::Chunked;
    socket.write(QByteArray::fromStdString(
        fmt::format("HTTP/1.1 200 -\r\n{}{}Connection: close\r\n\r\n", headers,
                    chunked ? "Transfer-Encoding: chunked\r\n" : "")));
    // Each request is sent the body from its start.
    auto sendMore = [&socket, body, chunked, over = false]() mutable {
      while (!over && socket.bytesToWrite() < kUnsentBytes) {
        const std::string piece = body();
        over = piece.empty();
        // A piece of 65536 bytes is announced as "10000". The empty piece at the end is written as
        // a chunk of size 0, which closes a chunked body.
        if (chunked) socket.write(QByteArray::fromStdString(fmt::format("{:x}\r\n", piece.size())));
        socket.write(QByteArray::fromStdString(piece));
        if (chunked) socket.write("\r\n");
        if (over) socket.disconnectFromHost();
      }
    };
    QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, sendMore);
    sendMore();
  };
}

LoopbackServer::Pieces LoopbackServer::Endless(char filler) {
  return [piece = std::string(kPieceBytes, filler)] { return piece; };
}

LoopbackServer::Pieces LoopbackServer::Zeros(Coding coding, std::size_t bytes) {
  const std::size_t stretches = StretchesIn(bytes);
  const CompressedZeros zeros = CompressZeros(coding, stretches);
  // At least one stretch goes into a piece, since an empty piece would end the body early. If a
  // stretch took 1000 bytes, a piece would hold 65.
  const std::size_t stretchesAPiece = std::max<std::size_t>(1, kPieceBytes / zeros.stretch.size());
  return [zeros, stretchesAPiece, left = stretches, started = false,
          ended = false]() mutable -> std::string {
    if (!started) {
      started = true;
      return zeros.start;
    }
    if (left == 0) {
      if (ended) return "";
      ended = true;
      return zeros.end;
    }
    const std::size_t count = std::min(left, stretchesAPiece);
    left -= count;
    std::string piece;
    piece.reserve(count * zeros.stretch.size());
    for (std::size_t i = 0; i < count; ++i) piece += zeros.stretch;
    return piece;
  };
}

LoopbackServer::Pieces LoopbackServer::Broken(Coding coding, std::string start, std::size_t bytes) {
  z_stream stream = Compressor(coding);
  // The stream is flushed but not finished, so the reader expects another block where the
  // unreadable bytes begin.
  start = Deflate(stream, start, Z_SYNC_FLUSH);
  deflateEnd(&stream);
  // After a flush, 0xff begins a block of the kind that no compressor writes.
  const std::string unreadable(kPieceBytes, '\xff');
  return [start, unreadable, left = bytes]() mutable -> std::string {
    const std::string& next = start.empty() ? unreadable : start;
    // The copy is made before start is cleared, because next may refer to it. With a compressed
    // start of 20 bytes and 100000 in all, the pieces are 20, 65536 and 34444 bytes, then an empty
    // one.
    std::string piece = next.substr(0, std::min(left, next.size()));
    left -= piece.size();
    start.clear();
    return piece;
  };
}

ServerThread::ServerThread(LoopbackServer::Behaviour behaviour)
    : home_(std::make_unique<QObject>()) {
  home_->moveToThread(&thread_);
  thread_.start();
  // The server is created on its own thread, so it and its sockets belong there. Capturing by
  // reference works because OnThread waits, and the stored url_ can then be read without touching
  // the server.
  OnThread([this, &behaviour] {
    server_ = std::make_unique<LoopbackServer>();
    server_->OnRequest = std::move(behaviour);
    url_ = server_->Url();
  });
}

ServerThread::~ServerThread() {
  // The server must go while the thread still handles events; after quit() this blocking call
  // would never return.
  OnThread([this] { server_.reset(); });
  thread_.quit();
  thread_.wait();
}

void ServerThread::OnThread(const std::function<void()>& work) {
  // Must not be called from thread_ itself, which would then wait for its own event loop forever.
  QMetaObject::invokeMethod(home_.get(), work, Qt::BlockingQueuedConnection);
}

}  // namespace idle
