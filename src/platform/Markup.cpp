#include "platform/Markup.h"

#include <QHash>
#include <QRegularExpression>

namespace idle {
namespace {

QString Escape(const QString& text) {
  // Styled text would fold runs of blanks and line breaks into one blank.
  return text.toHtmlEscaped().replace("  ", "&nbsp;&nbsp;").replace('\n', "<br>");
}

// The game's texts name pure and dark colours, which glare or sink on its ground. Each of those is
// drawn in its nearest relative in the theme.
QColor Legible(const QColor& color) {
  constexpr QRgb kRed = 0xFF5A52;
  constexpr QRgb kGreen = 0x5FDB94;
  constexpr QRgb kYellow = 0xFFDF6B;
  static const QHash<QRgb, QRgb> kInks{
      {0xFF0000, kRed},     {0xEE0000, kRed},     {0xE60000, kRed},     {0x00FF00, kGreen},
      {0x00EE00, kGreen},   {0x11FF11, kGreen},   {0x008000, kGreen},   {0x00A86B, kGreen},
      {0xFFFF00, kYellow},  {0xFEFE00, kYellow},  {0xFF6600, 0xFF8A33}, {0xA67C40, 0xC99C5A},
      {0x3232AA, 0xA99CFF}, {0x4D4D4D, 0x98A0B3}, {0x888888, 0x98A0B3}, {0x000000, 0xE9E2D0}};
  const auto ink = kInks.constFind(color.rgb() & RGB_MASK);
  if (!color.isValid() || ink == kInks.cend()) return color;
  return {qRed(*ink), qGreen(*ink), qBlue(*ink), color.alpha()};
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
  static const QRegularExpression kHex("^#?([[:xdigit:]]{6})([[:xdigit:]]{2})?$");
  if (const auto hex = kHex.match(code); hex.hasMatch()) {
    code = '#' + hex.captured(2) + hex.captured(1);
  }
  return Legible(QColor::fromString(code));
}

}  // namespace idle
