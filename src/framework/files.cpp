#include "framework/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <array>
#include <cstring>

#include <iconv.h>

#include "framework/errors.h"

namespace fw {

QString ExecutableFolder() {
  if (!QCoreApplication::instance()) throw NilObjectException();
  return QCoreApplication::applicationDirPath();
}

QString ResourcesFolder() {
  QDir dir(ExecutableFolder());
  if (!dir.cdUp()) throw NilObjectException();
  return dir.filePath(QStringLiteral("Resources"));
}

std::string ReadAllBytes(const QString& path) {
  const std::string name = path.toStdString();
  QFile f(path);
  if (QFileInfo(path).isDir() || !f.open(QIODevice::ReadOnly))
    throw IOException("The file \"" + name + "\" could not be opened.");
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) throw IOException("The file \"" + name + "\" could not be read.");
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

namespace {

// The code page's 256 characters, worked out once through iconv.
std::array<char32_t, 256> Windows1256Table() {
  std::array<char32_t, 256> table{};
  iconv_t cd = iconv_open("UTF-32LE", "CP1256");
  for (int b = 0; b < 256; ++b) {
    table[b] = 0xFFFD;
    if (cd == reinterpret_cast<iconv_t>(-1)) continue;
    char in[1] = {static_cast<char>(b)};
    unsigned char out[8] = {};
    char* ip = in;
    char* op = reinterpret_cast<char*>(out);
    size_t il = 1, ol = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // reset the state
    if (iconv(cd, &ip, &il, &op, &ol) != static_cast<size_t>(-1) && ol == 4) {
      table[b] = char32_t(out[0]) | char32_t(out[1]) << 8 | char32_t(out[2]) << 16 | char32_t(out[3]) << 24;
    }
  }
  if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  return table;
}

}  // namespace

Text DecodeWindows1256(std::string_view bytes) {
  static const std::array<char32_t, 256> table = Windows1256Table();
  Text out;
  out.reserve(bytes.size());
  for (unsigned char b : bytes) out += table[b];
  return out;
}

std::optional<Text> DecodeTextFile(std::string_view bytes) {
  const std::string_view mark = bytes.substr(0, 2);
  if (mark == "\xFF\xFE" || mark == "\xFE\xFF") {
    // Stateless: a lone surrogate and a last odd byte become U+FFFD.
    QStringDecoder utf16(mark == "\xFE\xFF" ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
                         QStringConverter::Flag::Stateless);
    const QByteArrayView body(bytes.data() + 2, static_cast<qsizetype>(bytes.size() - 2));
    Text text = FromQ(utf16.decode(body));
    if (text.find(U'\0') != Text::npos) return std::nullopt;
    return text;
  }
  // A PDF and a rich-text document may hold no NUL at all.
  if (bytes.starts_with("%PDF-") || bytes.starts_with("{\\rtf")) return std::nullopt;
  // The whole file is searched: a PDF's first NUL may lie far from its start.
  if (bytes.find('\0') != std::string_view::npos) return std::nullopt;
  std::string_view body = bytes;
  if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
  Text text;
  if (TryFromUtf8(body, text)) return text;
  return DecodeWindows1256(bytes);
}

}  // namespace fw
