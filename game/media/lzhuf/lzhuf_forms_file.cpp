// The file, handle and resource forms of LZHUF unpacking; they need the
// platform's file and resource calls through the stream forms.

#include "game/media/lzhuf/lzhuf.h"

uint8_t* LzhufUnpackFile(const char16_t* path, uint32_t* length) {
  return LzhufUnpackAndClose(OpenStreamFile(path, "rb"), length);
}

uint8_t* LzhufUnpackHandle(void* file, uint32_t packedSize, uint32_t* length) {
  return LzhufUnpackAndClose(OpenStreamHandle(file, packedSize), length);
}

uint8_t* LzhufUnpackResource(void* module, const char16_t* name, const char16_t* type, uint32_t* length) {
  return LzhufUnpackAndClose(OpenStreamResource(module, name, type), length);
}
