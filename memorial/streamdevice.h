#pragma once

#include <QIODevice>
#include <ostream>

namespace memorial {

// A write-only, sequential QIODevice that hands what is written to a std::ostream, so
// that QPdfWriter writes straight into a file being saved (modPrint::SaveFile) instead
// of into memory. A write the stream refuses fails the device's write too.
class StreamDevice : public QIODevice {
 public:
  explicit StreamDevice(std::ostream& stream);

  bool isSequential() const override { return true; }
  // The stream took a write badly: what follows cannot make the file whole.
  bool failed() const { return !stream_; }

 protected:
  qint64 readData(char* data, qint64 size) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  std::ostream& stream_;
};

}  // namespace memorial
