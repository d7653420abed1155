#include "platform/Desktop.h"

#include <fmt/format.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QScreen>
#include <QSysInfo>
#include <csignal>

namespace idle {
namespace {

constexpr QSize kPhone{540, 1080};
constexpr double kShareOfScreenHeight = 0.92;

// A signal handler may do little more than write to a descriptor.
int quitRequests = -1;

void RequestQuit(int) { eventfd_write(quitRequests, 1); }

}  // namespace

std::string DesktopHost::DeviceId() const {
  const QByteArray id = QSysInfo::machineUniqueId();
  return id.isEmpty() ? QSysInfo::machineHostName().toStdString() : id.toStdString();
}

void ConsoleLog::Write(LogLevel level, std::string_view message) {
  const char* label = level == LogLevel::Error     ? "error"
                      : level == LogLevel::Warning ? "warning"
                                                   : "info";
  // Not fmt::print, which throws when the stream is closed.
  std::fputs(fmt::format("[{}] {}\n", label, message).c_str(), stderr);
}

QuitOnSignals::QuitOnSignals() {
  quitRequests = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  notifier_ = std::make_unique<QSocketNotifier>(quitRequests, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [] { QCoreApplication::exit(); });
  std::signal(SIGINT, RequestQuit);
  std::signal(SIGTERM, RequestQuit);
}

QuitOnSignals::~QuitOnSignals() {
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  notifier_.reset();
  close(quitRequests);
}

void FitToDesktop(QWindow& window) {
  const QSize room = window.screen()->availableSize() * kShareOfScreenHeight;
  window.setMinimumSize(kPhone * 0.4);
  window.resize(kPhone.scaled(room, Qt::KeepAspectRatio));
}

void ChooseRenderer() {
  if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) return;
  if (QGuiApplication::platformName() == "offscreen" || !QOpenGLContext().create()) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }
}

}  // namespace idle
