// Reading what a path names: only a regular file is opened for reading, what
// is read is what was looked at, and nothing opened stays open.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "framework/errors.h"
#include "framework/files.h"
#include "pipe_support.h"

namespace {

// Writes the bytes to the path, replacing what is there.
bool WriteBytes(const QString& path, const std::string& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

bool MakePipe(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

// How many descriptors the program holds open.
int OpenDescriptors() {
  int n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

// Whatever becomes of the reading, the descriptors it opened are closed
// again: those of a file read, of a device, pipe or socket refused, and of a
// folder or a file that cannot be opened.
TEST(ReadRegularFile, LeavesNoDescriptorOpen) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString text = dir.filePath("essay.txt");
  ASSERT_TRUE(WriteBytes(text, "My essay."));
  const QString empty = dir.filePath("empty.txt");
  ASSERT_TRUE(WriteBytes(empty, ""));
  const QString pipe = dir.filePath("pipe");
  ASSERT_TRUE(MakePipe(pipe));
  const QString socketPath = dir.filePath("socket");
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray native = QFile::encodeName(socketPath);
  ASSERT_LT(static_cast<size_t>(native.size()), sizeof address.sun_path);
  std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
  ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const QString locked = dir.filePath("locked.txt");
  ASSERT_TRUE(WriteBytes(locked, "Not for everyone."));
  ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);

  struct Case {
    const char* name;
    QString path;
    std::optional<std::string> want;  // none: refused
    bool raises = false;
  };
  const Case cases[] = {
      {"text file", text, "My essay."},
      {"empty file", empty, ""},
      {"device", "/dev/null", std::nullopt},
      {"named pipe", pipe, std::nullopt},
      {"socket", socketPath, std::nullopt},
      {"folder", dir.path(), std::nullopt, true},
      {"missing file", dir.filePath("missing.txt"), std::nullopt, true},
      // Looked at, but not to be read (unless the tests run with the power
      // to read anything).
      {"unreadable file", locked, ::geteuid() == 0 ? std::optional<std::string>("Not for everyone.")
                                                   : std::nullopt,
       ::geteuid() != 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandInWriter standIn(c.path);  // only a pipe can hold the reading
    const int before = OpenDescriptors();
    bool raised = false;
    std::optional<std::string> got;
    try {
      got = fw::ReadRegularFile(c.path);
    } catch (const fw::IOException&) {
      raised = true;
    }
    EXPECT_FALSE(standIn.Finish());
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_EQ(raised, c.raises);
    EXPECT_EQ(got, c.want);
  }
  ::close(sock);
}

// Another program may put something else at the path just after the reading
// found a regular file there: the file found is the one read, and nothing
// put there can hold the reading.
TEST(ReadRegularFile, ReadsTheFileItLookedAtWhateverThePathNamesNext) {
  if (::access("/proc/self/fd", F_OK) != 0) GTEST_SKIP() << "without /proc a path can only be opened again";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    const char* name;
    std::function<bool(const QString&)> swap;
  };
  const Case cases[] = {
      {"another file put in its place",
       [&dir](const QString& path) {
         const QString other = dir.filePath("other.txt");
         return WriteBytes(other, "Someone else's text.") && std::rename(QFile::encodeName(other).constData(),
                                                                          QFile::encodeName(path).constData()) == 0;
       }},
      {"a named pipe put in its place",
       [](const QString& path) { return QFile::remove(path) && MakePipe(path); }},
      {"removed", [](const QString& path) { return QFile::remove(path); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath("essay.txt");
    QFile::remove(path);
    ASSERT_TRUE(WriteBytes(path, "The essay that was looked at."));
    bool swapped = false;
    fw::testing::SetAfterFileLook([&](const QString& looked) {
      if (looked == path) swapped = c.swap(path);
    });
    // Should the reading open the pipe put there and wait for a writer, one
    // comes after a while.
    StandInWriter standIn(path);
    std::optional<std::string> got;
    try {
      got = fw::ReadRegularFile(path);
    } catch (const fw::IOException& e) {
      ADD_FAILURE() << e.what();
    }
    fw::testing::SetAfterFileLook(nullptr);
    EXPECT_FALSE(standIn.Finish()) << "the reading waited for a writer of the pipe";
    EXPECT_TRUE(swapped);
    EXPECT_EQ(got, std::optional<std::string>("The essay that was looked at."));
  }
}

// A program that has no terminal of its own, choosing a terminal's device,
// does not get it as its own terminal (whose closing would end the program).
// The check runs in a child process that starts a session of its own, with
// no terminal, and reports by its exit status.
TEST(ReadRegularFile, ATerminalChosenDoesNotBecomeTheProgramsOwn) {
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::alarm(10);
    if (::setsid() < 0) ::_exit(10);
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) ::_exit(11);
    const char* terminal = ::ptsname(master);
    if (!terminal) ::_exit(11);
    try {
      if (fw::ReadRegularFile(QString::fromLocal8Bit(terminal))) ::_exit(12);
    } catch (...) {
      ::_exit(13);
    }
    // The program's own terminal, if it has one now.
    ::_exit(::open("/dev/tty", O_RDONLY | O_NOCTTY) >= 0 ? 14 : 0);
  }
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (::waitpid(pid, &status, WNOHANG) != pid) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  switch (WEXITSTATUS(status)) {
    case 0:
      break;
    case 10:
    case 11:
      GTEST_SKIP() << "no terminal device to try";
    case 12:
      ADD_FAILURE() << "the terminal was read as a file";
      break;
    case 13:
      ADD_FAILURE() << "the terminal could not be looked at";
      break;
    case 14:
      ADD_FAILURE() << "the terminal became the program's own";
      break;
    default:
      ADD_FAILURE() << "exit status " << WEXITSTATUS(status);
  }
}

}  // namespace
