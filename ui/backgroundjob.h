#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace ui {

// Runs a dialog's design off the window's thread, some time after the last change, so that
// typing never waits for a design. One job runs at a time; a job scheduled while another
// runs waits for it and replaces any other waiting one, and only the answer to the latest
// job reaches the window: what the user sees is always the answer to what is typed now.
class BackgroundJob : public QObject {
  Q_OBJECT

 public:
  // What to do on the window's thread with a job's answer.
  using Apply = std::function<void()>;
  // The work, on a thread of its own; it must touch no widget.
  using Work = std::function<Apply()>;

  BackgroundJob(int delayMs, QObject* parent);
  ~BackgroundJob() override;

  // The work for the inputs as they are now, started once they have rested for the delay.
  void schedule(Work work);
  // Drops the waiting work and the answer of the running one: the inputs give no job.
  void cancel();
  // A job waits or runs whose answer will be shown.
  bool busy() const { return waiting_.has_value() || (running_ && wanted_ == started_); }

 signals:
  void busyChanged(bool busy);

 private:
  struct Mailbox;

  void startWaiting();
  void finished(unsigned generation, const Apply& apply);
  void announce();

  QTimer delay_;
  std::optional<Work> waiting_;
  bool running_ = false;
  unsigned wanted_ = 0;   // the generation of the latest inputs
  unsigned started_ = 0;  // the generation of the running job
  bool shownBusy_ = false;
  std::shared_ptr<Mailbox> mailbox_;
};

}  // namespace ui
