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

#include <QDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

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

// Names in `folder` that no reader can read, each with the cause the open
// commands give, as the end of "The File ... Could Not Be Opened: ": none
// such, a folder named like a file, a named pipe, a socket, a device, a link
// to itself, two links that lead to each other, a link to a file that is
// not there, and a file its user may not read (AsAnotherUser).
class UnreadableNames {
 public:
  struct Name {
    const char* what;
    QString path;
    QString cause;
  };

  UnreadableNames(const QString& folder, const QString& extension) {
    auto at = [&](const char* name) { return folder + QLatin1Char('/') + QLatin1String(name) + extension; };
    names_.push_back({"no such file", at("missing"), QStringLiteral("There Is No File Of That Name")});
    if (::mkdir(QFile::encodeName(at("folder")).constData(), 0755) == 0)
      names_.push_back({"a folder", at("folder"), QStringLiteral("It Is A Folder, Not A File")});
    if (MakeFifo(at("pipe"))) names_.push_back({"a named pipe", at("pipe"), QStringLiteral("It Is A Named Pipe, Not A File")});
    socket_ = MakeBoundSocket(at("socket"));
    if (socket_ >= 0) names_.push_back({"a socket", at("socket"), QStringLiteral("It Is A Socket, Not A File")});
    names_.push_back({"a device", QStringLiteral("/dev/null"), QStringLiteral("It Is A Device, Not A File")});
    const QString loop = QStringLiteral("It Is A Link That Leads Back To Itself Or Round A Loop Of Links, Never To A File");
    if (::symlink(QFile::encodeName(at("self")).constData(), QFile::encodeName(at("self")).constData()) == 0)
      names_.push_back({"a link to itself", at("self"), loop});
    if (::symlink(QFile::encodeName(at("ping")).constData(), QFile::encodeName(at("pong")).constData()) == 0 &&
        ::symlink(QFile::encodeName(at("pong")).constData(), QFile::encodeName(at("ping")).constData()) == 0)
      names_.push_back({"links that lead to each other", at("ping"), loop});
    if (::symlink(QFile::encodeName(at("gone")).constData(), QFile::encodeName(at("dangling")).constData()) == 0)
      names_.push_back({"a link that leads nowhere", at("dangling"),
                        QStringLiteral("It Is A Link To ") + QDir::toNativeSeparators(at("gone")) +
                            QStringLiteral(", Which Is Not There")});
  }
  ~UnreadableNames() {
    if (socket_ >= 0) ::close(socket_);
  }
  UnreadableNames(const UnreadableNames&) = delete;
  UnreadableNames& operator=(const UnreadableNames&) = delete;

  const std::vector<Name>& names() const { return names_; }
  // Whether every name could be made.
  bool whole() const { return names_.size() == 8; }

 private:
  std::vector<Name> names_;
  int socket_ = -1;
};

// While it lives, the process reads files as a user other than their owner:
// the superuser takes another user's rights (the folder is opened to
// others for the while, so that only the file itself keeps them out);
// anyone else is that other user already to a file whose owner has taken
// away every right.
class AsAnotherUser {
 public:
  explicit AsAnotherUser(const QString& folder) : folder_(QFile::encodeName(folder)) {
    if (::geteuid() != 0) return;
    struct stat st {};
    if (::stat(folder_.constData(), &st) != 0) return;
    mode_ = st.st_mode & 07777;
    ::chmod(folder_.constData(), mode_ | 0711);
    switched_ = ::seteuid(kNobody) == 0;
  }
  ~AsAnotherUser() {
    if (switched_ && ::seteuid(0) != 0) std::abort();
    if (mode_) ::chmod(folder_.constData(), mode_);
  }
  AsAnotherUser(const AsAnotherUser&) = delete;
  AsAnotherUser& operator=(const AsAnotherUser&) = delete;

  // Whether the rights are those of another user.
  bool active() const { return ::geteuid() != 0 || switched_; }

 private:
  static constexpr uid_t kNobody = 65534;
  QByteArray folder_;
  mode_t mode_ = 0;
  bool switched_ = false;
};
