/*
 * Frames relay messages on a RapiStream as a type word, a length word and the payload, looping
 * over partial writes and reads until each part is complete. A reader refuses a length above its
 * limit before allocating. Any failure returns false partway through a message, which leaves the
 * stream out of step.
 */
#include "scorelib/sync/stream_message.h"

#include "common/bytes/byte_reader.h"
#include "scorelib/store/records.h"

namespace tallyo {

namespace {

bool WriteAll(RapiStream* stream, const uint8_t* bytes, uint32_t length) {
  while (length > 0) {
    uint32_t done = 0;
    // A transfer of zero bytes, or one reporting more than was asked, counts as failure, so the
    // loop can neither spin forever nor run past the buffer.
    if (stream->ops->write(stream, bytes, length, &done) != 0 || done == 0 || done > length) return false;
    bytes += done;
    length -= done;
  }
  return true;
}

bool ReadAll(RapiStream* stream, uint8_t* bytes, uint32_t length) {
  while (length > 0) {
    uint32_t done = 0;
    if (stream->ops->read(stream, bytes, length, &done) != 0 || done == 0 || done > length) return false;
    bytes += done;
    length -= done;
  }
  return true;
}

}  // namespace

bool WriteStreamMessage(RapiStream* stream, uint32_t type, const void* payload, uint32_t length) {
  if (!stream) return false;
  uint8_t word[4];
  PutU32(word, type);
  if (!WriteAll(stream, word, 4)) return false;
  PutU32(word, length);
  if (!WriteAll(stream, word, 4)) return false;
  // An empty payload skips the third write, so payload may be null in that case.
  return length == 0 || WriteAll(stream, static_cast<const uint8_t*>(payload), length);
}

bool ReadStreamMessage(RapiStream* stream, StreamMessage* message, uint32_t max_length) {
  if (!stream) return false;
  uint8_t word[4];
  if (!ReadAll(stream, word, 4)) return false;
  message->type = ByteReader(word, 4).U32();
  if (!ReadAll(stream, word, 4)) return false;
  uint32_t length = ByteReader(word, 4).U32();
  if (length > max_length) return false;
  message->payload.assign(length, 0);
  return ReadAll(stream, message->payload.data(), length);
}

}  // namespace tallyo
