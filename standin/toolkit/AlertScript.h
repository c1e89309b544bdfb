// The scripted user's answers to the toolkit's alerts, and every alert shown, for tests, the
// host program and the programs that run the reader outside the host.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "addon/host/HostApi.h"

namespace standin {

// An answer for one alert id stays until cleared; alerts without one get button 1.
HOST_API void AnswerAlert(int16_t alertId, int16_t button);
HOST_API void ClearAlertAnswers();

struct ShownAlert {
  int16_t id;
  std::string text;  // the message with %s filled, code page 1251
  int16_t button;    // the button the scripted user pressed
};
HOST_API const std::vector<ShownAlert>& ShownAlerts();
HOST_API void ClearShownAlerts();

}  // namespace standin
