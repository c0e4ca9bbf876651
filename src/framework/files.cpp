#include "framework/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

std::function<void(const QString&)>& BeforeFileOpen() {
  static std::function<void(const QString&)> hook;
  return hook;
}

std::function<void(const QString&)>& AfterFileLook() {
  static std::function<void(const QString&)> hook;
  return hook;
}

// Closes the descriptor when the reading ends, however it ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

std::optional<std::string> ReadRegularFile(const QString& path) {
  const std::string name = path.toStdString();
  const auto notOpened = [&] { return IOException("The file \"" + name + "\" could not be opened."); };
  const auto notRead = [&] { return IOException("The file \"" + name + "\" could not be read."); };

  if (BeforeFileOpen()) BeforeFileOpen()(path);
  const QByteArray native = QFile::encodeName(path);
  // A descriptor that only names what the path leads to: getting it opens no
  // pipe (which would let a program waiting to write to it go on, into a
  // closed pipe), no device (which may make a terminal the program's own,
  // whose closing then ends the program) and waits for nothing.
  const Descriptor named(::open(native.constData(), O_PATH | O_CLOEXEC));
  if (named.get() < 0) throw notOpened();
  struct stat looked {};
  if (::fstat(named.get(), &looked) != 0 || S_ISDIR(looked.st_mode)) throw notOpened();
  if (!S_ISREG(looked.st_mode)) return std::nullopt;

  if (AfterFileLook()) AfterFileLook()(path);
  // The file looked at is opened for reading through its descriptor's entry
  // under /proc, which leads to that very file whatever the path names by
  // now. Without /proc the path is opened again; what it then names must be
  // the file looked at. Either way the opening cannot wait, nor take a
  // terminal, should something else than a regular file be met after all.
  const int readFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const std::string viaProc = "/proc/self/fd/" + std::to_string(named.get());
  int fd = ::open(viaProc.c_str(), readFlags);
  if (fd < 0 && errno == ENOENT && ::access("/proc/self/fd", F_OK) != 0)
    fd = ::open(native.constData(), readFlags);
  const Descriptor file(fd);
  if (file.get() < 0) throw notOpened();
  struct stat st {};
  if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) || !SameFile(st, looked)) throw notOpened();

  // A regular file is read the ordinary way from here on.
  const int flags = ::fcntl(file.get(), F_GETFL);
  if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) throw notRead();
  std::string bytes;
  if (st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
  std::array<char, 65536> chunk;
  for (;;) {
    const ssize_t n = ::read(file.get(), chunk.data(), chunk.size());
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;  // a signal came before any byte did
      throw notRead();
    }
    bytes.append(chunk.data(), static_cast<size_t>(n));
  }
  return bytes;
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

namespace testing {

void SetBeforeFileOpen(std::function<void(const QString&)> hook) { BeforeFileOpen() = std::move(hook); }
void SetAfterFileLook(std::function<void(const QString&)> hook) { AfterFileLook() = std::move(hook); }

}  // namespace testing

}  // namespace fw
