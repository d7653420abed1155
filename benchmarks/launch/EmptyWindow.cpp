// The least that a Qt Quick program can be, as the yardstick for the game's launch and memory.
// It says "drew" after its first frame, and stays until it is ended.

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "An empty Qt Quick window, the yardstick for the game's launch.");
  parser.addHelpOption();
  parser.process(application);
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData("import QtQuick; Window { width: 540; height: 1080 }", {});
  const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
  if (!window) qFatal("%s", qUtf8Printable(component.errorString()));
  QObject::connect(window.get(), &QQuickWindow::frameSwapped, [] { std::fputs("drew\n", stderr); });
  window->show();
  return QGuiApplication::exec();
}
