#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <thread>
#include <vector>

#include "building/buildingdesign.h"
#include "detailing/pilardetail.h"

namespace ui {

struct BuildingRunState;

// A building's design off the window's thread, pilar by pilar, so that the window shows
// its progress and a cancel stops it between two pilares. One run at a time.
class BuildingRun : public QObject {
  Q_OBJECT

 public:
  explicit BuildingRun(QObject* parent);
  // Stops a run (after its current pilar) and waits for it; no signal follows.
  ~BuildingRun() override;

  void start(building::Building building, building::BuildingOptions options);
  // Asks the run to stop after its current pilar; `cancelled` follows.
  void cancel();
  bool running() const { return thread_.joinable(); }

 signals:
  void progressed(int pilaresDone, int pilares);
  void finished(const std::vector<building::PilarResult>& results,
                const std::vector<detailing::PilarDetail>& details);
  void cancelled();

 private:
  void poll();
  void join();

  std::shared_ptr<BuildingRunState> state_;
  std::thread thread_;
  QTimer poll_;
  int shownDone_ = -1;
};

}  // namespace ui
