// Alerts: the message of an alert resource of the active module, with the caller's text in
// place of its first %s, answered by the scripted user (through the real alert when there
// is a screen) and recorded as shown.
#include "addon/host/HostAlerts.h"

#include <map>
#include <string>
#include "addon/host/HostResourceTable.h"
#include "addon/host/HostResources.h"
#include "standin/base/ResourceLayouts.h"
#include "standin/base/StandinControl.h"
#include "standin/toolkit/AlertScript.h"
#include "standin/toolkit/Screen.h"

namespace standin {
namespace {
constexpr int16_t kDefaultButton = 1;
// An alert that cannot be found or read is recorded with an empty text and no button
// pressed, and the call answers 0: no button number of a real alert.
constexpr int16_t kNoButton = 0;

std::map<int16_t, int16_t>& Answers() {
  // Never destroyed: modules unloaded at process exit still call in after static destruction.
  static auto* const answers = new std::map<int16_t, int16_t>;
  return *answers;
}

std::vector<ShownAlert>& Shown() {
  // Never destroyed: modules unloaded at process exit still call in after static destruction.
  static auto* const shown = new std::vector<ShownAlert>;
  return *shown;
}

bool LoadAlert(int16_t alertId, AlertLayout* alert) {
  const uint8_t* data = nullptr;
  uint32_t size = 0;
  std::string_view payload;
  return FindModuleResource(kResourceKindAlert, alertId, kActiveResourceModule, &data, &size) &&
         ResourcePayload(data, size, &payload) && ParseAlert(payload, alert);
}

// The text goes in as it stands: nothing in it is read as a format.
std::string FillPlaceholder(std::string_view message, const char* text) {
  std::string filled(message);
  const size_t placeholder = filled.find("%s");
  if (text != nullptr && placeholder != std::string::npos) filled.replace(placeholder, 2, text);
  return filled;
}

int16_t Show(int16_t alertId, const char* text) {
  AlertLayout alert{};
  if (!LoadAlert(alertId, &alert)) {
    Shown().push_back({alertId, std::string(), kNoButton});
    return kNoButton;
  }
  const auto answer = Answers().find(alertId);
  const int16_t scripted = answer == Answers().end() ? kDefaultButton : answer->second;
  const std::string message = FillPlaceholder(alert.message, text);
  toolkit::Screen* screen = toolkit::ActiveScreen();
  const int16_t button = screen == nullptr ? scripted : screen->ShowAlert(alertId, alert, message, scripted);
  Shown().push_back({alertId, message, button});
  return button;
}
}  // namespace

void AnswerAlert(int16_t alertId, int16_t button) { Answers()[alertId] = button; }
void ClearAlertAnswers() { Answers().clear(); }
const std::vector<ShownAlert>& ShownAlerts() { return Shown(); }
void ClearShownAlerts() { Shown().clear(); }

}  // namespace standin

int16_t HostAlert(int16_t alertId) { return standin::Show(alertId, nullptr); }

int16_t HostAlertWithText(int16_t alertId, const char* text, const char*, const char*,
                          const char*) {
  return standin::Show(alertId, text);
}
