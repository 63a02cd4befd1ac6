#include "report/temporaryfiles.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>

namespace modPrint {
namespace {

// A fixed table, so that the signal handler reads plain memory and calls only unlink():
// no allocation, no lock. A place's path is written while it is Filling and read by the
// handler only when it is Held.
enum State : int { kFree, kFilling, kHeld };

struct Place {
  std::atomic<int> state{kFree};
  std::array<char, PATH_MAX> path{};
};

std::array<Place, 16> places;

static_assert(std::atomic<int>::is_always_lock_free);

void RemoveAndEnd(int signal) {
  const int saved = errno;
  for (Place& place : places) {
    if (place.state.load() == kHeld) ::unlink(place.path.data());
  }
  errno = saved;
  // The handler was reset on entry (SA_RESETHAND) and the signal is not blocked within it
  // (SA_NODEFER): raised again, it ends the program with its usual status.
  ::raise(signal);
}

}  // namespace

int HoldTemporary(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  for (std::size_t i = 0; i < places.size(); ++i) {
    int expected = kFree;
    if (!places[i].state.compare_exchange_strong(expected, kFilling)) continue;
    std::memcpy(places[i].path.data(), path.c_str(), path.size() + 1);
    places[i].state.store(kHeld);
    return static_cast<int>(i);
  }
  return -1;
}

void LetGoTemporary(int held) {
  if (held < 0 || held >= static_cast<int>(places.size())) return;
  places[static_cast<std::size_t>(held)].state.store(kFree);
}

void RemoveTemporariesOnSignals() {
  for (const int signal : {SIGINT, SIGTERM}) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    ::sigaction(signal, &action, nullptr);
  }
}

}  // namespace modPrint
