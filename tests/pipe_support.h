// Named pipes and the programs at their other end, for the tests of reading
// what a path names. Every helper that waits is bounded, so that a faulty
// reader fails a test instead of hanging it.
#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Watches a named pipe that no program writes to. Should a reader still wait
// in opening it after a long while, as it would for a writer that never
// comes, it opens the pipe for writing once, which ends the wait: a faulty
// reader then fails the test instead of hanging it.
class StandInWriter {
 public:
  explicit StandInWriter(const QString& path) : path_(QFile::encodeName(path).toStdString()) {
    thread_ = std::thread([this] {
      std::unique_lock<std::mutex> lock(mutex_);
      if (done_.wait_for(lock, std::chrono::seconds(5), [this] { return finished_; })) return;
      // Succeeds only while a reader holds the pipe open, or waits in opening it.
      while (!finished_) {
        const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
          ::close(fd);
          steppedIn_ = true;
          return;
        }
        done_.wait_for(lock, std::chrono::milliseconds(100));
      }
    });
  }
  ~StandInWriter() { Finish(); }
  // Ends the watch; whether the reader had to be let go.
  bool Finish() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      finished_ = true;
    }
    done_.notify_all();
    if (thread_.joinable()) thread_.join();
    return steppedIn_;
  }

 private:
  std::string path_;
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  bool steppedIn_ = false;
  std::thread thread_;
};

// Another program writing bytes to a named pipe: it opens the pipe for
// writing, which waits until some reader opens the pipe, writes the bytes
// and ends. A reader that opens the pipe and closes it unread lets it go on
// into a pipe nobody reads, where it dies of the broken pipe. The program
// ends itself after 20 seconds whatever happens.
class PipeWriterProgram {
 public:
  PipeWriterProgram(const QString& path, const std::string& bytes)
      : path_(QFile::encodeName(path).toStdString()) {
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only calls that are safe in the child of a program with threads.
      ::alarm(20);
      const int fd = ::open(path_.c_str(), O_WRONLY);  // waits for a reader
      if (fd < 0) ::_exit(2);
      const ssize_t written = ::write(fd, bytes.data(), bytes.size());
      ::_exit(written == static_cast<ssize_t>(bytes.size()) ? 0 : 3);
    }
  }
  PipeWriterProgram(const PipeWriterProgram&) = delete;
  PipeWriterProgram& operator=(const PipeWriterProgram&) = delete;
  ~PipeWriterProgram() {
    if (pid_ <= 0 || ended_) return;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);  // lets it go on
    if (!Reap(std::chrono::seconds(5))) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status_, 0);
    }
    if (fd >= 0) ::close(fd);
  }

  bool Started() const { return pid_ > 0; }

  // Whether the program still waits for a reader. One that some reader let
  // go ends at once; it is given a moment to.
  bool StillWaiting() { return !Reap(std::chrono::milliseconds(300)); }

  // Reads the pipe as the reader the program waits for: what it wrote before
  // it ended. Nothing when it had already ended.
  std::string ReadAll() {
    std::string got;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return got;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 100) < 0) break;
      char chunk[4096];
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n == 0) break;  // no writer any more
      if (n > 0) got.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    return got;
  }

  // Whether the program ended by itself, having written every byte; waits
  // for its end at most ten seconds.
  bool EndedWell() {
    if (!Reap(std::chrono::seconds(10))) return false;
    return WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
  }

 private:
  // Whether the program has ended, waiting at most so long for it.
  bool Reap(std::chrono::milliseconds within) {
    if (ended_) return true;
    const auto deadline = std::chrono::steady_clock::now() + within;
    for (;;) {
      if (::waitpid(pid_, &status_, WNOHANG) == pid_) return ended_ = true;
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  std::string path_;
  pid_t pid_ = -1;
  int status_ = 0;
  bool ended_ = false;
};
