#include "platform/CurlHttp.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <QSocketNotifier>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace idle {
namespace {

constexpr double kMillisecondsPerSecond = 1000;

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto start = text.find_first_not_of(kSpace);
  if (start == text.npos) return {};
  return text.substr(start, text.find_last_not_of(kSpace) - start + 1);
}

HttpResponse TooLong(std::size_t limitBytes) {
  return {.error = "the reply is longer than " + std::to_string(limitBytes) + " bytes"};
}

// A body in a coding that was not asked for is not the body the server meant.
bool NamesACoding(std::string_view headerLine) {
  constexpr std::string_view kName = "content-encoding:";
  if (Lower(headerLine.substr(0, kName.size())) != kName) return false;
  const std::string coding = Lower(Trimmed(headerLine.substr(kName.size())));
  return !coding.empty() && coding != "identity";
}

bool HasHeader(const HttpRequest& request, std::string_view lowerName) {
  return std::ranges::any_of(request.headers,
                             [&](const auto& header) { return Lower(header.first) == lowerName; });
}

// curl drops a header written with nothing after its colon; one written with a semicolon is sent
// empty.
std::string HeaderLine(const std::string& name, const std::string& value) {
  return value.empty() ? name + ";" : name + ": " + value;
}

std::vector<std::string> HeaderLines(const HttpRequest& request) {
  std::vector<std::string> lines;
  if (!HasHeader(request, "content-type")) {
    lines.emplace_back("Content-Type: application/octet-stream");
  }
  for (const auto& [name, value] : request.headers) {
    if (Lower(name) != "accept-encoding") lines.push_back(HeaderLine(name, value));
  }
  // A compressed reply would be decoded past every limit before the game could look at it.
  lines.emplace_back("Accept-Encoding: identity");
  // curl would otherwise hold back a long body until the server says it wants it, or a second has
  // passed.
  lines.emplace_back("Expect:");
  return lines;
}

// Adds the certificates of a PEM text to those that a connection trusts.
CURLcode TrustAlso(CURL* /*easy*/, void* sslContext, void* pem) {
  const auto& text = *static_cast<const std::string*>(pem);
  X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
  const std::unique_ptr<BIO, decltype(&BIO_free)> source(
      BIO_new_mem_buf(text.data(), static_cast<int>(text.size())), BIO_free);
  while (X509* certificate = PEM_read_bio_X509(source.get(), nullptr, nullptr, nullptr)) {
    X509_STORE_add_cert(store, certificate);
    X509_free(certificate);
  }
  // Reading past the last certificate leaves its complaint behind, which no one is to see.
  ERR_clear_error();
  return CURLE_OK;
}

}  // namespace

struct CurlHttp::Transfer {
  Transfer(HttpRequest request, std::function<void(HttpResponse)> done)
      : request(std::move(request)), done(std::move(done)) {
    // Room for the whole limit costs only what is written into it, and spares the copies that
    // growing the body would take, with the memory of each.
    body.reserve(this->request.replyLimitBytes);
  }

  HttpRequest request;
  std::function<void(HttpResponse)> done;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
  std::string body;
  // Why the reply was cut off, if it was.
  std::optional<HttpResponse> refusal;
  std::array<char, CURL_ERROR_SIZE> error{};

  // Never more than the limit is kept: the piece that would pass it ends the transfer.
  static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t bytes = size * count;
    const std::size_t limit = transfer.request.replyLimitBytes;
    if (bytes > limit - transfer.body.size()) {
      transfer.refusal = TooLong(limit);
      return CURL_WRITEFUNC_ERROR;
    }
    transfer.body.append(data, bytes);
    return bytes;
  }

  // A compressed reply is cut off at its headers, before one byte of its body is read.
  static std::size_t ReceiveHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (NamesACoding({data, size * count})) {
      transfer.refusal = HttpResponse{.error = "the reply is compressed"};
      return CURL_WRITEFUNC_ERROR;
    }
    return size * count;
  }

  // A reply that ended in an error is no reply, whatever status it began with.
  HttpResponse Outcome(CURLcode result) {
    if (refusal) return *refusal;
    if (result == CURLE_FILESIZE_EXCEEDED) return TooLong(request.replyLimitBytes);
    if (result != CURLE_OK) {
      return {.error = error.front() != '\0' ? error.data() : curl_easy_strerror(result)};
    }
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = std::move(body)};
  }

  // False when curl refuses one of the settings.
  bool SetUp(const std::string& alsoTrusted) {
    for (const std::string& line : HeaderLines(request)) {
      // The list keeps its head as it grows.
      curl_slist* list = curl_slist_append(headers.get(), line.c_str());
      if (list == nullptr) return false;
      if (!headers) headers.reset(list);
    }
    CURL* handle = easy.get();
    const long timeoutMilliseconds =
        std::max(1L, std::lround(request.timeoutSeconds * kMillisecondsPerSecond));
    const std::array settings{
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str()),
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https"),
        // Where a password goes is the game's setting of the server alone, not a proxy that the
        // system names.
        curl_easy_setopt(handle, CURLOPT_PROXY, ""),
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L),
        // A name lookup may take minutes where the network never answers. Without this, a
        // transfer that ends or is taken away while its lookup is under way waits for the lookup
        // on this thread, the window's; with it, the lookup ends on its own thread, unheard.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L),
        curl_easy_setopt(handle, CURLOPT_POST, 1L),
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data()),
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size())),
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get()),
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMilliseconds),
        // A reply that says at its headers that it is too long is refused there.
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(request.replyLimitBytes)),
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive),
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this),
        curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &ReceiveHeader),
        curl_easy_setopt(handle, CURLOPT_HEADERDATA, this),
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error.data()),
        alsoTrusted.empty() ? CURLE_OK
                            : curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, &TrustAlso),
        alsoTrusted.empty() ? CURLE_OK
                            : curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, &alsoTrusted),
    };
    return std::ranges::all_of(settings, [](CURLcode code) { return code == CURLE_OK; });
  }
};

// What is listened for on one socket. A notifier is let go only on a later turn of the event loop,
// as curl may give a socket up while its notifier is signalling.
struct CurlHttp::Watch {
  std::unique_ptr<QSocketNotifier> reading, writing;

  Watch() = default;
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;
  ~Watch() {
    for (auto* notifier : {&reading, &writing}) {
      if (!*notifier) continue;
      (*notifier)->setEnabled(false);
      notifier->release()->deleteLater();
    }
  }
};

CurlHttp::CurlHttp(std::string alsoTrusted) : alsoTrusted_(std::move(alsoTrusted)) {
  // Once for the program, before its first handle.
  static const CURLcode kReady = curl_global_init(CURL_GLOBAL_DEFAULT);
  static_cast<void>(kReady);
  multi_.reset(curl_multi_init());
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, &context_, [this] { Act(CURL_SOCKET_TIMEOUT, 0); });
  if (!multi_) return;
  curl_multi_setopt(multi_.get(), CURLMOPT_SOCKETFUNCTION, &OnSocket);
  curl_multi_setopt(multi_.get(), CURLMOPT_SOCKETDATA, this);
  curl_multi_setopt(multi_.get(), CURLMOPT_TIMERFUNCTION, &OnTimer);
  curl_multi_setopt(multi_.get(), CURLMOPT_TIMERDATA, this);
}

CurlHttp::~CurlHttp() {
  for (const auto& [easy, transfer] : transfers_) curl_multi_remove_handle(multi_.get(), easy);
  transfers_.clear();
  multi_.reset();
}

void CurlHttp::Post(HttpRequest request, std::function<void(HttpResponse)> done) {
  auto transfer = std::make_unique<Transfer>(std::move(request), std::move(done));
  if (!multi_ || !transfer->easy || !transfer->SetUp(alsoTrusted_)) {
    FailLater(std::move(transfer->done), "the request cannot be set up");
    return;
  }
  CURL* easy = transfer->easy.get();
  transfers_.emplace(easy, std::move(transfer));
  // curl starts the transfer from its timer, on a later turn of the event loop.
  if (curl_multi_add_handle(multi_.get(), easy) != CURLM_OK) {
    FailLater(std::move(transfers_.at(easy)->done), "the request cannot be sent");
    transfers_.erase(easy);
  }
}

int CurlHttp::OnSocket(CURL* /*easy*/, curl_socket_t socket, int what, void* self,
                       void* /*watch*/) {
  static_cast<CurlHttp*>(self)->Listen(socket, what);
  return 0;
}

int CurlHttp::OnTimer(CURLM* /*multi*/, long milliseconds, void* self) {
  QTimer& timer = static_cast<CurlHttp*>(self)->timer_;
  if (milliseconds < 0) {
    timer.stop();
  } else {
    timer.start(static_cast<int>(std::min<long>(milliseconds, std::numeric_limits<int>::max())));
  }
  return 0;
}

void CurlHttp::Listen(curl_socket_t socket, int what) {
  if (what == CURL_POLL_REMOVE) {
    watches_.erase(socket);
    return;
  }
  auto& watch = watches_[socket];
  if (!watch) watch = std::make_unique<Watch>();
  const auto listen = [this, socket](std::unique_ptr<QSocketNotifier>& notifier,
                                     QSocketNotifier::Type type, int event, bool wanted) {
    if (!notifier && wanted) {
      notifier = std::make_unique<QSocketNotifier>(socket, type);
      QObject::connect(notifier.get(), &QSocketNotifier::activated, &context_,
                       [this, socket, event] { Act(socket, event); });
    }
    if (notifier) notifier->setEnabled(wanted);
  };
  listen(watch->reading, QSocketNotifier::Read, CURL_CSELECT_IN, (what & CURL_POLL_IN) != 0);
  listen(watch->writing, QSocketNotifier::Write, CURL_CSELECT_OUT, (what & CURL_POLL_OUT) != 0);
}

void CurlHttp::Act(curl_socket_t socket, int events) {
  int running = 0;
  curl_multi_socket_action(multi_.get(), socket, events, &running);
  HandBackEnded();
}

void CurlHttp::HandBackEnded() {
  std::vector<std::pair<std::function<void(HttpResponse)>, HttpResponse>> ended;
  int waiting = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_.get(), &waiting)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    const CURLcode result = message->data.result;
    const auto found = transfers_.find(easy);
    if (found == transfers_.end()) continue;
    ended.emplace_back(std::move(found->second->done), found->second->Outcome(result));
    curl_multi_remove_handle(multi_.get(), easy);
    transfers_.erase(found);
  }
  // Only now, as a caller may post again, or let this go.
  for (auto& [done, response] : ended) done(std::move(response));
}

void CurlHttp::FailLater(std::function<void(HttpResponse)> done, std::string error) {
  QTimer::singleShot(
      0, &context_, [done = std::move(done), error = std::move(error)] { done({.error = error}); });
}

}  // namespace idle
