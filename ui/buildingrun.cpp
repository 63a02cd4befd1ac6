/*
 * Runs a building's design on a std::thread, one pilar at a time, while a QTimer on the window's
 * thread polls the shared state. start moves the building into a fresh state object that the
 * thread shares. poll emits progress whenever the done count changes. Once the thread raises over,
 * poll joins it and emits finished or cancelled. cancel or the destructor sets a stop flag, which
 * the thread checks before each pilar.
 */
#include "ui/buildingrun.h"

#include <atomic>
#include <utility>

#include "building/buildingdetail.h"

namespace ui {

// What the run's thread shares with the window: the thread writes the results and only
// then raises `over`; the window reads them only once it sees `over`.
struct BuildingRunState {
  building::Building building;
  building::BuildingOptions options;
  std::atomic<bool> stop = false;
  std::atomic<int> done = 0;
  std::atomic<bool> over = false;
  bool complete = false;
  std::vector<building::PilarResult> results;
  std::vector<detailing::PilarDetail> details;
};

namespace {

constexpr int kPollMs = 30;

void Run(BuildingRunState* state) {
  auto& pilares = state->building.pilares;
  state->results.reserve(pilares.size());
  for (const building::Pilar& pilar : pilares) {
    // The flag is read before each pilar, so a cancel waits for the pilar being designed to end.
    if (state->stop) break;
    state->results.push_back(building::DesignPilar(pilar, state->options));
    ++state->done;
  }
  // A stop that arrives after the last pilar still makes the run incomplete, and then no details
  // are made.
  state->complete = state->results.size() == pilares.size() && !state->stop;
  if (state->complete) state->details = building::DetailBuilding(state->building, state->results);
  state->over = true;
}

}  // namespace

BuildingRun::BuildingRun(QObject* parent) : QObject(parent) {
  poll_.setInterval(kPollMs);
  connect(&poll_, &QTimer::timeout, this, &BuildingRun::poll);
}

BuildingRun::~BuildingRun() {
  // The stop is set before the join, so the destructor waits for at most the current pilar.
  if (state_) state_->stop = true;
  join();
}

void BuildingRun::start(building::Building building, building::BuildingOptions options) {
  if (running()) return;
  state_ = std::make_shared<BuildingRunState>();
  state_->building = std::move(building);
  state_->options = options;
  // -1 makes the first poll emit progress, even with no pilar done yet.
  shownDone_ = -1;
  thread_ = std::thread([state = state_] { Run(state.get()); });
  poll_.start();
  // An immediate poll shows "0 of N" at once, without waiting one interval.
  poll();
}

void BuildingRun::cancel() {
  if (state_) state_->stop = true;
}

void BuildingRun::join() {
  if (thread_.joinable()) thread_.join();
  poll_.stop();
}

void BuildingRun::poll() {
  if (!state_) return;
  const int done = state_->done;
  if (done != shownDone_) {
    shownDone_ = done;
    emit progressed(done, static_cast<int>(state_->building.pilares.size()));
  }
  if (!state_->over) return;
  join();
  // The state is moved out before the signals, so later polls return at once and a slot may start
  // a new run.
  const std::shared_ptr<BuildingRunState> state = std::move(state_);
  if (state->complete) {
    emit finished(state->results, state->details);
  } else {
    emit cancelled();
  }
}

}  // namespace ui
