#pragma once

#include <string>

namespace Quorvane::MailMessageSender {

/// Opens the player's mail program on a letter to the support team, with what they will need to know below the
/// player's own text. `source` names the screen that it was written from. The game sends nothing itself.
void Send(const std::string& theme, const std::string& content, const std::string& source);

}  // namespace Quorvane::MailMessageSender
