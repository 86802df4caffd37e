#pragma once

namespace qv::PageNames {

// The names of the lobby's pages, for every layer that opens one: each page class takes its kName
// from here, and the start-up wiring test checks that each built page is registered.
inline constexpr const char* kHomePage = "HomePage";
inline constexpr const char* kPlayerProfile = "PlayerProfile";
inline constexpr const char* kHeroProfile = "HeroProfile";
inline constexpr const char* kWelcomePage = "WelcomePage";
inline constexpr const char* kLoginPage = "LoginPage";
inline constexpr const char* kRegistrationPage = "RegistrationPage";
inline constexpr const char* kPlayPage = "PlayPage";
inline constexpr const char* kQuickGamePage = "QuickGamePage";
inline constexpr const char* kSinglePlayPage = "SinglePlayPage";
inline constexpr const char* kChallengeGamePage = "ChallengeGamePage";
inline constexpr const char* kChooseCampaign = "ChooseCampaign";
inline constexpr const char* kCampaignPage = "CampaignPage";
inline constexpr const char* kSlayTheBeastPage = "SlayTheBeastPage";
inline constexpr const char* kSlayTheBeastStatistics = "SlayTheBeastStatistics";
inline constexpr const char* kRankingPage = "RankingPage";
inline constexpr const char* kTournamentPage = "TournamentPage";
inline constexpr const char* kTournamentGamePage = "TournamentGamePage";
inline constexpr const char* kTournamentBracketPage = "TournamentBracketPage";
inline constexpr const char* kCollectCards = "CollectCards";
inline constexpr const char* kOrganizeHeroCards = "OrganizeHeroCards";
inline constexpr const char* kOrganizeHeroCollectorDeck = "OrganizeHeroCollectorDeck";
inline constexpr const char* kSalvageStashedCards = "SalvageStashedCards";
inline constexpr const char* kChooseRace = "ChooseRace";
inline constexpr const char* kChooseCharacterPage = "ChooseCharacterPage";
inline constexpr const char* kEditHero = "EditHero";
inline constexpr const char* kMarketPage = "MarketPage";
inline constexpr const char* kCatalogPage = "CatalogPage";
inline constexpr const char* kHelpPage = "HelpPage";
inline constexpr const char* kSettingsPage = "SettingsPage";
inline constexpr const char* kBuilt[] = {kHomePage,
                                         kWelcomePage,
                                         kLoginPage,
                                         kRegistrationPage,
                                         kPlayPage,
                                         kQuickGamePage,
                                         kSinglePlayPage,
                                         kChallengeGamePage,
                                         kChooseCampaign,
                                         kCampaignPage,
                                         kSlayTheBeastPage,
                                         kTournamentPage,
                                         kTournamentGamePage,
                                         kCollectCards,
                                         kOrganizeHeroCards,
                                         kOrganizeHeroCollectorDeck,
                                         kSalvageStashedCards,
                                         kSlayTheBeastStatistics,
                                         kRankingPage,
                                         kPlayerProfile,
                                         kHeroProfile,
                                         kMarketPage,
                                         kCatalogPage,
                                         kHelpPage,
                                         kSettingsPage,
                                         kChooseRace,
                                         kChooseCharacterPage,
                                         kEditHero,
                                         kTournamentBracketPage};

}  // namespace qv::PageNames
