/*
 * Builds a mailto address from the settings and the device data and opens it. Subject and body are
 * escaped separately, so an "&" or "?" inside them cannot split the address.
 */
#include "rampage_menus/mMailMessenger.h"

#include "platform/services/Application.h"
#include "platform/services/UrlEncoding.h"
#include "rampage_menus/MainMenuScript.h"

namespace rampage {

void mMailMessenger::SendEmail() {
  const std::string subject = MyEscapeURL("FEEDBACK/SUGGESTION - " + MainMenuScript::EMAIL_SUBJECT);
  const std::string body =
      MyEscapeURL(feedbackBody(gm::Application::deviceModel(), gm::Application::operatingSystem()));
  gm::Application::openURL("mailto:" + MainMenuScript::EMAIL_ID + "?subject=" + subject + "&body=" + body);
}

std::string mMailMessenger::MyEscapeURL(std::string_view text) {
  const std::string form = gm::escapeFormUrl(text);
  std::string escaped;
  escaped.reserve(form.size());
  for (const char c : form) {
    // Form encoding has already turned a real plus into "%2B", so each "+" left is a space: "a
    // b+c" ends as "a%20b%2Bc".
    if (c == '+') {
      escaped += "%20";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string mMailMessenger::feedbackBody(std::string_view model, std::string_view operatingSystem) {
  std::string body = "Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: ";
  body += model;
  body += "\n\nOS: ";
  body += operatingSystem;
  body += "\n\n________";
  return body;
}

}  // namespace rampage
