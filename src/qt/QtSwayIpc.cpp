/*
 * Talks to sway over the Unix socket named by SWAYSOCK. Request opens a fresh connection for each
 * call, sends one framed message and reads one framed reply. FrameOf searches the tree reply for
 * the window's node and derives its frame, WorkArea takes the focused workspace's rect, and Move
 * sends a command whose reply is ignored. A failure at any step gives nothing.
 */
#include "qt/QtSwayIpc.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr std::uint32_t RunCommand = 0;
constexpr std::uint32_t GetWorkspaces = 1;
constexpr std::uint32_t GetTree = 4;
constexpr char Magic[] = {'i', '3', '-', 'i', 'p', 'c'};
// Each wait for reply data gives up after this many milliseconds.
constexpr int TimeoutMs = 1000;

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    // A failed or zero-byte write ends the request.
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, char* data, std::size_t size) {
  while (size > 0) {
    pollfd ready{fd, POLLIN, 0};
    // A timeout or a poll error ends the read, and a reply split over several reads is still
    // gathered whole.
    if (poll(&ready, 1, TimeoutMs) <= 0) return false;
    ssize_t n = read(fd, data, size);
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// The tree's node of the X11 window, or an empty object.
QJsonObject FindWindow(const QJsonObject& node, qint64 window) {
  // Nodes without a window id read as -1 and so match no window. The search goes depth first,
  // tiled children before floating ones.
  if (node.value(QStringLiteral("window")).toInteger(-1) == window) return node;
  for (const char* key : {"nodes", "floating_nodes"})
    for (const QJsonValue& child : node.value(QLatin1String(key)).toArray()) {
      QJsonObject found = FindWindow(child.toObject(), window);
      if (!found.isEmpty()) return found;
    }
  return {};
}

int Field(const QJsonObject& node, const char* rect, const char* name) {
  // A missing rect or field reads as 0.
  return node.value(QLatin1String(rect)).toObject().value(QLatin1String(name)).toInt();
}

} // namespace

bool QtSwayIpc::Active() {
  // Asked on every wake-up; neither the environment nor the platform changes during a run.
  static const bool active = [] {
    const char* socket = std::getenv("SWAYSOCK");
    return socket && *socket && QGuiApplication::platformName() == QLatin1String("xcb");
  }();
  return active;
}

std::optional<QByteArray> QtSwayIpc::Request(std::uint32_t type, const QByteArray& payload) {
  const char* path = std::getenv("SWAYSOCK");
  // sun_path must keep room for the terminating null that strcpy writes.
  if (!path || std::strlen(path) >= sizeof(sockaddr_un::sun_path)) return std::nullopt;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::nullopt;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, path);
  std::optional<QByteArray> reply;
  // Header: the magic, then payload length and type in the machine's byte order.
  char header[sizeof Magic + 8];
  std::memcpy(header, Magic, sizeof Magic);
  auto length = static_cast<std::uint32_t>(payload.size());
  std::memcpy(header + sizeof Magic, &length, 4);
  std::memcpy(header + sizeof Magic + 4, &type, 4);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      WriteAll(fd, header, sizeof header) &&
      WriteAll(fd, payload.constData(), static_cast<std::size_t>(payload.size())) &&
      ReadAll(fd, header, sizeof header) && std::memcmp(header, Magic, sizeof Magic) == 0) {
    // The reply's header overwrites the request's header in the same buffer, and its length field
    // gives the size of the body.
    std::memcpy(&length, header + sizeof Magic, 4);
    QByteArray body(static_cast<qsizetype>(length), '\0');
    if (ReadAll(fd, body.data(), length)) reply = body;
  }
  // The socket is closed on every path once it has been opened.
  close(fd);
  return reply;
}

std::optional<FrameExtents> QtSwayIpc::FrameOf(WId window) {
  std::optional<QByteArray> tree = Request(GetTree, {});
  if (!tree) return std::nullopt;
  QJsonObject node =
      FindWindow(QJsonDocument::fromJson(*tree).object(), static_cast<qint64>(window));
  if (node.isEmpty()) return std::nullopt;
  // "rect" is the window with its side and bottom borders, "window_rect" the window within it;
  // the title bar ("deco_rect") sits above "rect".
  int left = Field(node, "window_rect", "x");
  // Example: a rect 800 by 600 and a window_rect at 2, 0 sized 796 by 598, with a title 20 high,
  // give left 2, top 20, right 2 and bottom 2.
  int top = Field(node, "window_rect", "y");
  FrameExtents frame;
  frame.left = left;
  frame.top = top + Field(node, "deco_rect", "height");
  frame.right = Field(node, "rect", "width") - left - Field(node, "window_rect", "width");
  frame.bottom = Field(node, "rect", "height") - top - Field(node, "window_rect", "height");
  return frame;
}

std::optional<QRect> QtSwayIpc::WorkArea() {
  std::optional<QByteArray> reply = Request(GetWorkspaces, {});
  if (!reply) return std::nullopt;
  for (const QJsonValue& value : QJsonDocument::fromJson(*reply).array()) {
    const QJsonObject workspace = value.toObject();
    // Only the focused workspace counts, and one with an empty rect is passed over.
    if (!workspace.value(QStringLiteral("focused")).toBool()) continue;
    const QRect area(Field(workspace, "rect", "x"), Field(workspace, "rect", "y"),
                     Field(workspace, "rect", "width"), Field(workspace, "rect", "height"));
    if (area.isValid()) return area;
  }
  return std::nullopt;
}

void QtSwayIpc::Move(WId window, int left, int top) {
  // The reply is not read, so a failed request leaves the window where it is.
  Request(RunCommand, QStringLiteral("[id=%1] move absolute position %2 %3")
                          .arg(window)
                          .arg(left)
                          .arg(top)
                          .toUtf8());
}
