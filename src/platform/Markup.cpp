#include "platform/Markup.h"

#include <QRegularExpression>

namespace idle {
namespace {

QString Escape(const QString& text) {
  // Styled text would fold runs of blanks and line breaks into one blank.
  return text.toHtmlEscaped().replace("  ", "&nbsp;&nbsp;").replace('\n', "<br>");
}

}  // namespace

QString ToStyledText(std::string_view text) {
  static const QRegularExpression kTag("<color=([#\\w]+)>|</color>");
  const QString source = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  QString styled;
  qsizetype done = 0;
  int depth = 0;
  for (const auto& tag : kTag.globalMatch(source)) {
    const QColor color = ToColor(tag.captured(1));
    const bool opens = tag.capturedLength(1) > 0;
    if (opens ? !color.isValid() : depth == 0) continue;
    styled += Escape(source.mid(done, tag.capturedStart() - done));
    styled += opens ? "<font color=\"" + color.name(QColor::HexArgb) + "\">" : QString("</font>");
    depth += opens ? 1 : -1;
    done = tag.capturedEnd();
  }
  return styled + Escape(source.mid(done)) + QString("</font>").repeated(depth);
}

QColor ToColor(QString code) {
  // The standard green is too dark to read on the game's ground.
  if (code == "green") code = "4FD28A";
  static const QRegularExpression kHex("^#?([[:xdigit:]]{6})([[:xdigit:]]{2})?$");
  if (const auto hex = kHex.match(code); hex.hasMatch()) {
    code = '#' + hex.captured(2) + hex.captured(1);
  }
  return QColor::fromString(code);
}

}  // namespace idle
