/*
 * Carries out the actions on a player's name, stored messages and tops. The name and message rules
 * write through PlayerData, while the tops rules leave the work to the static data's top or to the
 * player's ITops.
 */
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "model/actions/ActionRules.h"

#include "base/Strings.h"

namespace Moravel::Models::ActionRules {
namespace {

int Utf16Length(std::string_view utf8) {
    int units = 0;
    for (const unsigned char byte : utf8) {
        // Counts without decoding: continuation bytes add nothing, and a lead byte from 0xF0 adds
        // a surrogate pair. A letter of one byte, one of two and an emoji of four give 1 + 1 + 2 =
        // 4.
        const bool continues = (byte & 0xC0) == 0x80;
        const bool needsSurrogates = byte >= 0xF0;
        if (!continues) units += needsSurrogates ? 2 : 1;
    }
    return units;
}

}  // namespace

TransactionResult ChangeName(PlayerData& player, const ChangeNameActionData& data) {
    if (data.newName.empty()) return TransactionResult::Fail("Not variant");
    if (Utf16Length(data.newName) > NAME_LENGTH_RESTRICTION) return TransactionResult::Fail("Too long name");
    // Another captain reads it in his own lists: a new line, a NUL or a turn of direction would garble them.
    if (Strings::HasControls(data.newName)) return TransactionResult::Fail("A name holds no control characters");
    return player.Update("name", data.newName);
}

TransactionResult ApplyMessages(PlayerData& player) {
    const auto messages = player.Read<std::vector<MessagePtr>>("messages");
    if (messages.empty()) return TransactionResult::Fail("No messages");
    TransactionResult result = TransactionResult::Ok();
    // Goes on after a failure, so one bad message does not hold back the rest.
    for (const MessagePtr& message : messages) result += message->Apply(player);
    result += player.Update("messages", JsonValue::Array());
    return result;
}

TransactionResult InitTops(PlayerData& player, const TopsActionData& data) {
    const TopData* top = player.Common().TopsData.Find(data.topName);
    // A true Check means refusal here.
    if (!top || top->Check(player)) return TransactionResult::Fail("Top " + data.topName + " Check Failure");
    // Called for its effect on the player; the value is not used.
    top->GetValue(player);
    return TransactionResult::Ok("Top " + data.topName + " Check Success");
}

TransactionResult EnterTops(PlayerData& player, const TopsActionData& data) {
    // Without an ITops the action fails.
    const bool entered = player.Tops() && player.Tops()->Enter(player, data.topName);
    return entered ? TransactionResult::Ok() : TransactionResult::Fail();
}

}  // namespace Moravel::Models::ActionRules
