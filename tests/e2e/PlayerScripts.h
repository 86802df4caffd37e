#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "ServerRunTest.h"

// Script pieces that more than one run plays: the walks to the beast, a campaign's map and a
// joined tournament, a quest battle and the way back, the bribe, a registration, and the browser's
// stand-in that pays on the payment page.
namespace qv::test {

// From the lobby to the beast page.
inline constexpr const char* kToBeastPage =
    "tap playButton\nwait beastButton\npause 1000\n"
    "tap beastButton\nwait beastFightButton\npause 2500\nshot beast\n";

// From the lobby to the campaign page of the first campaign, its map showing.
inline const std::string kToCampaignMap =
    "tap playButton\nwait singlePlayButton\npause 1500\n"
    "tap singlePlayButton\nwait trainingButton\npause 1500\n"
    "tap heroAvatar1001\nwait dailyCampaignStart 20000\npause 1500\nshot single-play\n"
    "tap campaignButton\nwait campaign1\npause 1500\nshot choose-campaign\n"
    "tap campaign1\nwait ok\npause 1000\nshot campaign-window\ntap ok\n"
    "wait questPin101 30000\npause 2000\nshot campaign-map\ntap closeTip\npause 800\n";

// A quest enemy's battle from its pin: the bubble, attack, the table and the battle to its end.
// The software driver's notice shows at the first table of a run only.
inline std::string battleFrom(const std::string& pin, const std::string& shot, bool firstTable) {
  return "tap " + pin + "\nwait attack\npause 800\nshot " + shot + "-bubble\ntap attack\n" +
         "wait renderLayerView 30000\n" + (firstTable ? "wait ok\ntap ok\n" : "") +
         "wait proceed\npause 2000\nshot " + shot + "-table\ndo battle-to-end 900000\n";
}

// After the victory: its notices closed from the top (each OK the frontmost), the result window,
// the cards played, and back on the campaign page.
inline std::string backToTheMap(const std::string& notices, const std::string& shot) {
  return notices + "tap okButton\npause 3000\n" + kPastCollecting +
         "wait worldMapFrame 60000\npause 2000\nshot " + shot + "\n";
}

// The notices of a run's first quest won, from the top: the achievement of a first win, which
// shows with its medal once its picture (not in the test world) is given up, then the quest's.
inline constexpr const char* kFirstQuestWonNotices =
    "wait newAchievementLabel 60000\npause 1000\nshot first-achievement\ntap ok\npause 1000\n"
    "wait bullet 60000\npause 2000\nshot quest-won\ntap ok\npause 1500\n";

// The bribe from the next quest enemy's bubble with too little gold: the price, the warning,
// the conversion of credits into the missing gold, the bribe bought, and the campaign page again
// with the quest's boss open.
inline const std::string kBribe =
    "tap questPin102\nwait bribe\npause 800\nshot bribe-bubble\ntap bribe\n"
    "wait getMore 20000\npause 1000\nshot bribe-price\ntap ok\n"
    "wait cancel\npause 1000\nshot bribe-warning\ntap getMore\n"
    "wait increment 20000\npause 1000\nshot bribe-conversion\ntap ok\n"
    "gone increment 20000\npause 1500\nshot bribe-enough\ntap ok\n"
    "wait questPin103 30000\npause 2000\nshot bribed\n";

// A beast battle from the beast page with the first hero, given up at once, to its result window
// and past it.
inline const std::string kBeastFightToItsResult =
    std::string(
        "tap heroAvatar1001\npause 1000\ntap beastFightButton\n"
        "wait renderLayerView 20000\n"
        "wait ok\ntap ok\nwait proceed\npause 2000\nshot beast-table\n") +
    kSurrender + "wait okButton 60000\npause 1500\nshot beast-result\ntap okButton\n";
// The same, the cards played, and back on the beast page.
inline const std::string kBeastFightGivenUp = kBeastFightToItsResult + kPastCollecting +
                                              "wait beastFightButton 60000\npause 1500\nshot back-on-beast\n";

// Alice's level-5 hero, which the tournament's first category takes.
inline constexpr int kAliceTournamentHero = 1002;

// From the lobby to a tournament joined with that hero, its tabs on the way.
inline const std::string kTournamentJoined =
    "tap playButton\nwait tournamentButton\npause 1500\n"
    "tap tournamentButton\nwait tournamentJoinButton\npause 1500\n"
    "do close-tips\ntap heroAvatar" +
    std::to_string(kAliceTournamentHero) +
    "\npause 2000\nshot tournament\n"
    "tap tournamentNewsTab\npause 1500\nshot tournament-news\n"
    "tap tournamentChatTab\npause 1500\nshot tournament-chat\n"
    "tap tournamentJoinButton\npause 2000\nshot tournament-joined\nmark joined\n";
// Both notices, the upper one first: the match call over the start report.
inline const std::string kPastTheNotices =
    "wait ok 120000\nmark called\npause 1500\nshot called\ntap ok\npause 1000\ntap ok\npause 1000\n";
// The bracket page's three tabs.
inline const std::string kTheBrackets =
    "wait tournamentBracketsButton 60000\nmark back\npause 1500\ntap tournamentBracketsButton\n"
    "wait rewardsTab 30000\npause 2500\nshot bracket-rewards\n"
    "tap bracketsTab\npause 2000\nshot bracket-brackets\n"
    "tap playersTab\npause 2000\nshot bracket-players\n";
// The called match entered, the bot found, its table, and the result window's OK after the battle
// the given steps play.
inline std::string calledMatchPlayed(const std::string& battle) {
  return "tap tournamentEnterButton\nwait tournamentOpponent 30000\npause 1000\n"
         "shot game-found\nmark found\n"
         "wait renderLayerView 120000\nwait ok\ntap ok\nwait proceed\npause 1000\nshot table\nmark table\n" +
         battle + "wait okButton 120000\nmark result\npause 1500\nshot result\ntap okButton\npause 3000\n" +
         kPastCollecting;
}

// The front door's registration form filled in and sent: the player's names, user name "<user>",
// mail "<user>@example.org" and password "<user>-pass-1".
inline std::string registration(const std::string& first, const std::string& last, const std::string& user) {
  return "wait register 10000\ntap register\nwait confirmPass\npause 1000\n"
         "tap firstName\ntype " +
         first + "\ntap lastName\ntype " + last + "\ntap userName\ntype " + user + "\ntap mail\ntype " +
         user + "@example.org\ntap pass\ntype " + user + "-pass-1\ntap confirmPass\ntype " + user +
         "-pass-1\ntap agreeCheck\ntap ok\n";
}

// The first hero after the race choice: the elves, their archer, the editor with one option
// unlocked and the picture mirrored.
inline constexpr const char* kElfArcherEdited =
    "tap choice_elf\nwait choice_elf_archer 30000\npause 2500\nshot characters\n"
    "tap choice_elf_archer\nwait editHeroDone 30000\npause 3000\nshot editor\n"
    "tap unlock_weapon\npause 500\ntap flipCheck\npause 2500\nshot editor-customized\n";
// The same, made by Done.
inline const std::string kElfArcherMade = std::string(kElfArcherEdited) + "tap editHeroDone\n";

// Payment pages opened from now on confirm 2 s later on the referee's clock, which follows the
// client's: the window's wait is seen on the client's own time, however soon the page was opened.
inline constexpr const char* kPaymentHold = "/control/payment?confirmAfter=2";
// The credits window without a hero: the balance, a packet bought, the wait for the server's
// confirmation (kPaymentHold) and the new balance (120 + 250).
inline constexpr const char* kPacketBought =
    "tap getGold\nwait packet50 20000\nexpect credits 120\nwait closeTip 20000\npause 1000\nshot "
    "credits-window\n"
    "tap packet2\nwait creditPreloader 20000\npause 300\nshot payment-wait\n"
    "expect credits 370 within 60000\ngone creditPreloader\npause 800\nshot payment-confirmed\n";

// In place of the system browser: notes the address in `record` and fetches it at once, as a
// player's browser opens it (which registers the payment on the payment page). The run's wait for
// the confirmation comes from the server's hold on the clients' time (kPaymentHold), not from
// the wall.
inline std::filesystem::path fetchingOpener(const std::string& name, const std::filesystem::path& record) {
  auto program = std::filesystem::path(QUARVYN_BINARY_DIR) / "screens" / "e2e" / (name + "-opener.sh");
  std::filesystem::create_directories(program.parent_path());
  std::filesystem::remove(record);
  std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << record.string()
                         << "'\nexec curl -s -o /dev/null \"$1\"\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  return program;
}

}  // namespace qv::test
