#pragma once
// Files that are not regular files, for the tests of the file readers: a named
// pipe and a socket. A reader that waits for a pipe's writer would hang the
// test run; PipeRelease gives such a reader an end of file after a while, so
// that the test fails instead.
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

inline bool MakeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }

// A socket bound at path: its descriptor (close it when done) or -1.
inline int MakeBoundSocket(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un addr{};
  if (size_t(name.size()) >= sizeof addr.sun_path) return -1;
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, name.constData(), size_t(name.size()));
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (s < 0) return -1;
  if (::bind(s, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

// While it lives, a reader still waiting on the pipe after `limit` is given a
// writer that goes away at once, which ends its wait with an end of file.
// released() tells whether that was needed.
class PipeRelease {
 public:
  PipeRelease(const QString& fifo, std::chrono::milliseconds limit) : name_(QFile::encodeName(fifo)) {
    watcher_ = std::thread([this, limit] {
      std::unique_lock lock(mutex_);
      if (wake_.wait_for(lock, limit, [this] { return stop_; })) return;
      released_ = true;
      // A writer can open without waiting only once a reader has the pipe.
      while (!stop_) {
        const int w = ::open(name_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (w >= 0) ::close(w);
        wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stop_; });
      }
    });
  }
  ~PipeRelease() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    watcher_.join();
  }
  PipeRelease(const PipeRelease&) = delete;
  PipeRelease& operator=(const PipeRelease&) = delete;

  bool released() const { return released_; }

 private:
  QByteArray name_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::atomic<bool> released_{false};
  std::thread watcher_;
};
