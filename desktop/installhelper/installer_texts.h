// The installer helper's texts and the ids of its dialogs' controls.
#pragma once

namespace lodestep {

extern const char16_t kConnectCaption[];
extern const char16_t kPrepareText[];
extern const char16_t kCancelText[];
extern const char16_t kErrorCaption[];
extern const char16_t kNoMemory[];
extern const char16_t kServicesNotFound[];

constexpr int kProgressId = 1001;
constexpr int kPictureId = 1100;
constexpr int kCancelId = 2;

}  // namespace lodestep
