// Alerts: a heading, a message and up to three buttons from an alert resource of the
// active resource module.
#pragma once
#include <cstdint>
#include "addon/host/HostApi.h"

// Shows the alert and returns the number of the pressed button, 1 for the first.
HOST_API int16_t HostAlert(int16_t alertId);
// The same, with `text` put literally in place of the message's %s.
HOST_API int16_t HostAlertWithText(int16_t alertId, const char* text,
                                   const char* text2 = nullptr, const char* text3 = nullptr,
                                   const char* text4 = nullptr);
