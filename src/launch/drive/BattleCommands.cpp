// The battle as a script sees it and sets it up.
#include "launch/drive/Command.h"

namespace launch {
namespace {

const ScreenPart battle("battle", []() -> Json { return nullptr; });

}  // namespace
}  // namespace launch
