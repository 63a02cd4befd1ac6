#include "ui/backgroundjob.h"

#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <mutex>
#include <utility>

namespace ui {

// Where a finished job leaves its answer: the job outlives a dialog closed while it runs,
// and then finds no one to tell.
struct BackgroundJob::Mailbox {
  std::mutex mutex;
  BackgroundJob* owner = nullptr;
};

BackgroundJob::BackgroundJob(int delayMs, QObject* parent)
    : QObject(parent), mailbox_(std::make_shared<Mailbox>()) {
  mailbox_->owner = this;
  delay_.setSingleShot(true);
  delay_.setInterval(delayMs);
  connect(&delay_, &QTimer::timeout, this, &BackgroundJob::startWaiting);
}

BackgroundJob::~BackgroundJob() {
  // Held while a job posts its answer, so the answer is either posted to a living object
  // (and dropped with it) or not posted at all.
  const std::lock_guard lock(mailbox_->mutex);
  mailbox_->owner = nullptr;
}

void BackgroundJob::schedule(Work work) {
  ++wanted_;
  waiting_ = std::move(work);
  delay_.start();
  announce();
}

void BackgroundJob::cancel() {
  ++wanted_;
  waiting_.reset();
  delay_.stop();
  announce();
}

void BackgroundJob::startWaiting() {
  if (running_ || !waiting_) return;  // the running job starts the waiting one when it ends
  Work work = std::move(*waiting_);
  waiting_.reset();
  running_ = true;
  started_ = wanted_;
  const unsigned generation = started_;
  QThreadPool::globalInstance()->start([work = std::move(work), generation, mailbox = mailbox_] {
    Apply apply = work();
    const std::lock_guard lock(mailbox->mutex);
    if (BackgroundJob* owner = mailbox->owner) {
      QMetaObject::invokeMethod(
          owner,
          [owner, generation, apply = std::move(apply)] { owner->finished(generation, apply); },
          Qt::QueuedConnection);
    }
  });
  announce();
}

void BackgroundJob::finished(unsigned generation, const Apply& apply) {
  running_ = false;
  if (generation == wanted_ && apply) apply();
  // Inputs that changed while it ran wait no longer than their own delay.
  if (waiting_ && !delay_.isActive()) startWaiting();
  announce();
}

void BackgroundJob::announce() {
  const bool now = busy();
  if (now == shownBusy_) return;
  shownBusy_ = now;
  emit busyChanged(now);
}

}  // namespace ui
