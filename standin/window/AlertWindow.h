// An alert as a real dialog: the alert resource's heading as its title, an icon (the question
// mark for a question of two buttons or more, the warning sign for an alert of one), its
// message, and one button for each label that is not empty, numbered as the alert's buttons.
// Enter presses button 1; Escape and the close box press the last button, the one that declines.
#pragma once
#include <cstdint>
#include <string>
#include "standin/base/ResourceLayouts.h"
#include "standin/window/ShownWindows.h"

namespace standin::window {

// The number of the button pressed. `scriptedButton` nullptr: a person answers.
int16_t RunAlertWindow(int16_t alertId, const AlertLayout& alert, const std::string& message,
                       ShownWindows& shown, const int16_t* scriptedButton);

}  // namespace standin::window
