#pragma once
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"

namespace rampage {

// Composes the feedback mail of the main menu and hands it to the mail app.
class mMailMessenger : public gm::Behaviour {
 public:
  // Opens "mailto:" + the support address with the escaped subject and body.
  void SendEmail();
  // Form encoding with every space as "%20": mail apps show a "+" literally.
  static std::string MyEscapeURL(std::string_view text);
  // The body before escaping: a blank for the message, then the device lines.
  static std::string feedbackBody(std::string_view model, std::string_view operatingSystem);
};

}  // namespace rampage
