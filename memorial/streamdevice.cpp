/*
 * Forwards every write to the wrapped std::ostream; reads always return -1.
 */
#include "memorial/streamdevice.h"

namespace memorial {

StreamDevice::StreamDevice(std::ostream& stream) : stream_(stream) {
  QIODevice::open(QIODevice::WriteOnly);
}

qint64 StreamDevice::readData(char*, qint64) { return -1; }

qint64 StreamDevice::writeData(const char* data, qint64 size) {
  stream_.write(data, static_cast<std::streamsize>(size));
  // A stream left in a bad state makes this write report -1.
  return stream_ ? size : -1;
}

}  // namespace memorial
