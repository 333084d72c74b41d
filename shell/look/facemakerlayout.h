// The face maker's lower groups and its voice row, as plain numbers: the program places the row
// by them and the menu-art tool draws the groups and the row's caption to them.
#pragma once

#include <cstdint>

namespace facemakerlayout {

// The features and preview groups end above the voice row; the command group starts right of it.
constexpr int32_t kGroupsBottom = 494;
constexpr int32_t kCommandsLeft = 496;
// The voice row: its caption, the speaker button and the list.
constexpr int32_t kVoiceY = 500;
constexpr int32_t kVoiceLabelX = 282;
constexpr int32_t kVoiceHearX = 326;
constexpr int32_t kVoiceListX = 364;

}  // namespace facemakerlayout
