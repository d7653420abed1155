#include "platform/Desktop.h"

#include <fmt/format.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>
#include <QQuickWindow>
#include <QScreen>
#include <QSysInfo>
#include <algorithm>
#include <array>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace idle {
namespace {

constexpr QSize kPhone{540, 1080};
constexpr double kShareOfScreenHeight = 0.92;

// A signal handler may do little more than write to a descriptor.
int quitRequests = -1;

void RequestQuit(int) { eventfd_write(quitRequests, 1); }

// Mesa's, Windows' (also under WSL), Google's and Apple's rasterisers, by what their names hold.
constexpr std::array kSoftwareRasterisers{"llvmpipe",
                                          "softpipe",
                                          "swrast",
                                          "lavapipe",
                                          "swiftshader",
                                          "gdi generic",
                                          "basic render driver",
                                          "software rasterizer",
                                          "software renderer"};

// Qt Quick's own variables, by which a user names the backend.
constexpr std::array kBackendVariables{"QT_QUICK_BACKEND", "QSG_RHI_BACKEND"};

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char letter) { return std::tolower(letter); });
  return lower;
}

// Set for the process that only tells the renderer's name.
constexpr char kProbeVariable[] = "IDLE_TOWER_OPENGL_PROBE";
constexpr int kProbeMilliseconds = 10'000;

// The GL_RENDERER of a throwaway context, or none when OpenGL cannot be had. It is read in a
// process of its own: a driver that drew on the processor would otherwise stay loaded, with its
// threads, for as long as the game runs, and one that crashes would take the game with it.
std::optional<std::string> OpenGlRenderer() {
  QProcess probe;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(kProbeVariable, "1");
  probe.setProcessEnvironment(environment);
  probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  probe.start(QCoreApplication::applicationFilePath(), {});
  if (!probe.waitForFinished(kProbeMilliseconds) || probe.exitStatus() != QProcess::NormalExit ||
      probe.exitCode() != EXIT_SUCCESS) {
    probe.kill();
    return std::nullopt;
  }
  return probe.readAllStandardOutput().trimmed().toStdString();
}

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

bool IsSoftwareRasteriser(std::string_view glRenderer) {
  const std::string name = Lowercase(glRenderer);
  return std::ranges::any_of(kSoftwareRasterisers, [&](std::string_view known) {
    return name.find(known) != std::string::npos;
  });
}

bool IsOpenGlProbe() { return !qEnvironmentVariableIsEmpty(kProbeVariable); }

int PrintOpenGlRenderer(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QOpenGLContext context;
  QOffscreenSurface surface;
  if (!context.create()) return EXIT_FAILURE;
  surface.setFormat(context.format());
  surface.create();
  if (!context.makeCurrent(&surface)) return EXIT_FAILURE;
  const auto* name = context.functions()->glGetString(GL_RENDERER);
  if (!name) return EXIT_FAILURE;
  std::fputs(reinterpret_cast<const char*>(name), stdout);
  context.doneCurrent();
  return EXIT_SUCCESS;
}

std::string ChooseRenderer() {
  for (const char* variable : kBackendVariables) {
    if (!qEnvironmentVariableIsEmpty(variable)) {
      return fmt::format("as {}={} asks", variable, qEnvironmentVariable(variable).toStdString());
    }
  }
  if (QGuiApplication::platformName() == "offscreen") {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return "software, for the offscreen platform";
  }
  const std::optional<std::string> renderer = OpenGlRenderer();
  if (!renderer) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return "software, since no OpenGL context can be made";
  }
  if (IsSoftwareRasteriser(*renderer)) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return fmt::format("software, since OpenGL draws on the processor here ({})", *renderer);
  }
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
  return fmt::format("OpenGL on {}", *renderer);
}

}  // namespace idle
