// Picture numbers the asset tools draw and the program shows: each is named once, here.
#pragma once

#include <cstdint>

namespace pictures {

// The menu bar: its buttons, the menus' rows and marks, and the strip behind the buttons.
constexpr int32_t kMenuFile = 3300000;
constexpr int32_t kMenuGames = 3300001;
constexpr int32_t kMenuView = 3300002;
constexpr int32_t kMenuGame = 3300003;
constexpr int32_t kMenuHelp = 3300004;
// Menu rows 140, 180, 230 and 300 wide.
constexpr int32_t kMenuRows140 = 3300005;
constexpr int32_t kMenuRows180 = 3300006;
constexpr int32_t kMenuRows230 = 3300007;
constexpr int32_t kMenuRows300 = 3300008;
constexpr int32_t kMenuSubmenuArrow = 3300009;
constexpr int32_t kMenuCheckMark = 3300010;
constexpr int32_t kMenuBarStrip = 3300011;
constexpr int32_t kMenuBarEnd = 3300012;
// The main menu's drop-down entry rows.
constexpr int32_t kMainMenuRows = 3100502;

// Push buttons. Every push button is kButtonHeight high (dialogmetrics.h), so a row lines up.
constexpr int32_t kOkButton = 3300229;          // the confirming one, 84 wide
constexpr int32_t kPushButton = 3300222;        // 80 wide
constexpr int32_t kMiddleButton = 3300223;      // 124 wide
constexpr int32_t kMessageBoxButton = 3300200;  // 70 wide
constexpr int32_t kBiographyOkButton = 3300228;
constexpr int32_t kStandingsButton = 3300230;  // 96 wide
constexpr int32_t kWideButton = 3300239;       // 160 wide
constexpr int32_t kPresetButton = 3300240;     // 140 wide
constexpr int32_t kLastTrickButton = 3100120;
constexpr int32_t kEndReplayButton = 3100121;

// Dialog frames, with their sizes.
constexpr int32_t kMessageBoxFrame = 3100224;    // 400 x 200
constexpr int32_t kSmallDialogFrame = 3100243;   // 258 x 168
constexpr int32_t kFaceDialogFrame = 3100242;    // 334 x 262
constexpr int32_t kTallDialogFrame = 3100253;    // 334 x 432, a standings sheet
constexpr int32_t kBetDialogFrame = 3100263;     // 340 x 192, a bet box or a short standings
constexpr int32_t kSheetDialogFrame = 3100270;   // 525 x 272, a score sheet or a discard box
constexpr int32_t kScorePanel = 3100021;         // 156 x 96, names and scores on the felt
constexpr int32_t kDialogFrame = 3100215;        // 520 x 430
constexpr int32_t kTabbedDialogFrame = 3100221;  // 520 x 430
constexpr int32_t kWideDialogFrame = 3100245;    // 560 x 390
constexpr int32_t kWizardDialogFrame = 3100241;  // 500 x 420
constexpr int32_t kCardsDialogFrame = 3100246;   // 440 x 388
constexpr int32_t kSettingsTabChosen = 3100219;
constexpr int32_t kSettingsTab = 3100220;

// Dialog controls.
constexpr int32_t kCheckBox = 3300201;
constexpr int32_t kRadioButton = 3300202;
constexpr int32_t kArrowUp = 3300203;
constexpr int32_t kArrowDown = 3300204;
constexpr int32_t kArrowLeft = 3300205;
constexpr int32_t kArrowRight = 3300206;
constexpr int32_t kThumbVertical = 3300207;
constexpr int32_t kThumbHorizontal = 3300208;
constexpr int32_t kDropListButton = 3300209;
constexpr int32_t kSliderRuler = 3300211;
constexpr int32_t kSliderThumb = 3300212;
constexpr int32_t kListOfSix = 3300216;
constexpr int32_t kListSelection = 3300217;
constexpr int32_t kStripBackground = 3300218;
constexpr int32_t kPlayerNameField = 3300227;
constexpr int32_t kSaveNameField = 3300233;
constexpr int32_t kListOfTwelve = 3300235;
constexpr int32_t kSaveList = 3300236;
constexpr int32_t kListSelectionWide = 3300238;
constexpr int32_t kThumbnailFrame = 3300244;
constexpr int32_t kListOfFour = 3300256;
constexpr int32_t kSpinField = 3300270;
constexpr int32_t kPagePrevious = 3300259;
constexpr int32_t kPageNext = 3300260;

// The card tables' panels, plates and markers.
constexpr int32_t kPassPanel = 3100013;
constexpr int32_t kReviewCardShade = 3100014;
constexpr int32_t kReviewFrame = 3100280;
constexpr int32_t kReviewTrickArea = 3100101;
constexpr int32_t kReviewLeaderMarker = 3100102;
constexpr int32_t kReviewWinnerMarker = 3100103;
constexpr int32_t kReviewNamePlate = 3100104;
constexpr int32_t kReviewPointsPlate = 3100105;
constexpr int32_t kReplayBadge = 3100112;
constexpr int32_t kSeatPlate = 3103010;
constexpr int32_t kHeartsBrokenIndicator = 3103000;
constexpr int32_t kWinnerBadge = 2300604;
// The sparkle that carries a pair (Old Maid) or a book (Go Fish) away, drawn by the Old Maid
// art; its anchor lies this far left of and above the card it carries away.
constexpr int32_t kPairSparkle = 3108004;
constexpr int32_t kPairSparkleLeft = 40;
constexpr int32_t kPairSparkleAbove = 37;

// The solitaire table: the empty piles' outlines by kind (cels by game) and the playable card's
// highlight (cel 1).
constexpr int32_t kSolFlipOutline = 3100064;
constexpr int32_t kSolFoundationOutline = 3100065;
constexpr int32_t kSolWasteOutline = 3100066;
constexpr int32_t kSolReserveOutline = 3100067;
constexpr int32_t kSolTableauOutline = 3100070;
constexpr int32_t kSolPlayableHighlight = 3101004;

// The setup wizard's page pictures and Getting Started's sections.
constexpr int32_t kWizardPageFirst = 3100250;  // three pages
constexpr int32_t kGettingStartedPlayers = 3100247;
constexpr int32_t kGettingStartedSettings = 3100248;
constexpr int32_t kGettingStartedRules = 3300249;

// The players' plaques (plain and alternate), the turn tag and the plaque's buttons.
constexpr int32_t kPlaque = 2300620;
constexpr int32_t kPlaqueAlternate = 2300621;
constexpr int32_t kPlaqueWidth = 116;
constexpr int32_t kPlaqueHeight = 58;
constexpr int32_t kTurnTag = 3100011;
constexpr int32_t kRevengeButton = 2300607;
// The plaque's revenge and comment buttons, each on and off.
constexpr int32_t kRevengeButtonOn = 2300630;
constexpr int32_t kRevengeButtonOff = 2300631;
constexpr int32_t kCommentButtonOn = 2300632;
constexpr int32_t kCommentButtonOff = 2300633;
constexpr int32_t kSyncViewerList = 3300237;

// The tutorial: its table, topic bar, control buttons and flashes (a picture each from the
// first), and the pointing hand.
constexpr int32_t kTutorialTable = 2300700;
constexpr int32_t kTutorialTopicBar = 2300701;
constexpr int32_t kTutorialControlButtonFirst = 2300710;
constexpr int32_t kTutorialFlashFirst = 2300720;
constexpr int32_t kTutorialPointer = 3400020;
// The demonstration: its table and its steps' pictures.
constexpr int32_t kDemoTable = 3121000;
constexpr int32_t kDemoStepPictures = 3121001;

// The credits room: its background and the tall page of credits.
constexpr int32_t kCreditsBackground = 3101100;
constexpr int32_t kCreditsPage = 3101101;

// The main menu: its background, the plain wheel designs, the back button, the arrows, the
// preview strip with its jewels and the caption's ornaments.
constexpr int32_t kMainMenuBackground = 3100500;
// The halo the main menu loads with its pictures.
constexpr int32_t kMainMenuHalo = 3100503;
// The shell's background, shown while rooms change.
constexpr int32_t kShellBackground = 3100400;
// The About box's emblem.
constexpr int32_t kAboutEmblem = 3100271;
constexpr int32_t kMainMenuDesigns = 3100501;
constexpr int32_t kMainMenuBackButton = 3100505;
constexpr int32_t kMainMenuArrowLeft = 3200510;
constexpr int32_t kMainMenuArrowRight = 3200511;
constexpr int32_t kMainMenuStrip = 3200512;
constexpr int32_t kMainMenuJewelLarge = 3200513;
constexpr int32_t kMainMenuJewelSmall = 3200514;
constexpr int32_t kMainMenuCaptionLeft = 3200515;
constexpr int32_t kMainMenuCaptionRight = 3200516;

// The win animations' pictures; a run of pictures is named by its first.
constexpr int32_t kWinYouWin = 2400015;
constexpr int32_t kWinWreath = 2400010;
constexpr int32_t kWinNameTrophy = 2400013;
constexpr int32_t kWinChampionBackdrop = 2400003;
constexpr int32_t kWinChampion = 2400004;
constexpr int32_t kWinConfettiRain = 2400098;
constexpr int32_t kWinVictoryDrop = 2400099;
constexpr int32_t kWinRocket = 2400032;
constexpr int32_t kWinRocketBurst = 2400033;
constexpr int32_t kWinPanelFirst = 2400034;  // four
constexpr int32_t kWinStageFrame = 2400042;
constexpr int32_t kWinClosedCurtain = 2400043;
constexpr int32_t kWinWalker = 2400048;
constexpr int32_t kWinPodiumStage = 2400054;
constexpr int32_t kWinPodium = 2400055;
constexpr int32_t kWinPodiumWalker = 2400056;
constexpr int32_t kWinPodiumTrophy = 2400057;
constexpr int32_t kWinSunrise = 2400058;
constexpr int32_t kWinFireworksSmall = 2400059;
constexpr int32_t kWinStageBack = 2400060;
constexpr int32_t kWinStageFloor = 2400061;
constexpr int32_t kWinSparkles = 2400062;
constexpr int32_t kWinBulbs = 2400063;
constexpr int32_t kWinBulbsLit = 2400064;
constexpr int32_t kWinRisingCup = 2400065;
constexpr int32_t kWinCurtainLeft = 2400066;
constexpr int32_t kWinCurtainRight = 2400067;
constexpr int32_t kWinSpotlight = 2400068;
constexpr int32_t kWinBalloonFirst = 2400069;  // twelve
constexpr int32_t kWinSparkFirst = 2400081;    // twelve
constexpr int32_t kWinStreamer = 2400093;
constexpr int32_t kWinMedalFigure = 2400094;
constexpr int32_t kWinMedalPieceFirst = 2400095;  // three
constexpr int32_t kWinLetters = 2400100;
constexpr int32_t kWinRays = 2400101;
constexpr int32_t kWinConfettiLeft = 2400102;
constexpr int32_t kWinConfettiRight = 2400103;
constexpr int32_t kWinFireworks = 2400104;
constexpr int32_t kWinWipeFirst = 2400105;  // four

// The table backgrounds, each a picture of its own.
constexpr int32_t kBackgroundBeach = 2300100;
constexpr int32_t kBackgroundInspiration = 2300101;
constexpr int32_t kBackgroundBrushedMetal = 2300102;
constexpr int32_t kBackgroundCityscape = 2300103;
constexpr int32_t kBackgroundOsiris = 2300104;
constexpr int32_t kBackgroundAutumnLeaves = 2300105;
constexpr int32_t kBackgroundBlueFelt = 2300106;
constexpr int32_t kBackgroundGreenFelt = 2300107;
constexpr int32_t kBackgroundRedFelt = 2300108;
constexpr int32_t kBackgroundCoffeeHaus = 2300109;
constexpr int32_t kBackgroundReflections = 2300110;
constexpr int32_t kBackgroundNouveau = 2300111;
constexpr int32_t kBackgroundQuilt = 2300112;
constexpr int32_t kBackgroundRainyPane = 2300113;
constexpr int32_t kBackgroundStarryEmerald = 2300114;
constexpr int32_t kBackgroundTiki = 2300115;
constexpr int32_t kBackgroundTrojanHorse = 2300116;
constexpr int32_t kBackgroundFlowers = 2300117;
constexpr int32_t kBackgroundSpaceDust = 2300120;
constexpr int32_t kBackgroundLightLines = 2300121;
constexpr int32_t kBackgroundNewDeck = 2300122;
constexpr int32_t kBackgroundPurpleFelt = 2300123;
constexpr int32_t kBackgroundGreenSunburst = 2300124;
constexpr int32_t kBackgroundLeopard = 2300125;
constexpr int32_t kBackgroundCheckeredBlue = 2300126;
constexpr int32_t kBackgroundJazzCollage = 2300127;
constexpr int32_t kBackgroundShadowBranches = 2300128;
constexpr int32_t kBackgroundNorthwest = 2300129;
constexpr int32_t kBackgroundEveningSky = 2300130;
constexpr int32_t kBackgroundOcean = 2300131;
constexpr int32_t kBackgroundShagCarpet = 2300132;
constexpr int32_t kBackgroundCandy = 2300133;
constexpr int32_t kBackgroundRipplesWarm = 2300134;
constexpr int32_t kBackgroundRipplesCool = 2300135;
constexpr int32_t kBackgroundStarryBlue = 2300136;
constexpr int32_t kBackgroundStreetWise = 2300137;
constexpr int32_t kBackgroundHorizontalStripes = 2300138;
constexpr int32_t kBackgroundHorizontalStripes2 = 2300139;
constexpr int32_t kBackgroundShell = 2300150;
constexpr int32_t kBackgroundFeltGold = 2300151;
constexpr int32_t kBackgroundPolkaDotCandy = 2300152;
constexpr int32_t kBackgroundStarryAntique = 2300153;
constexpr int32_t kBackgroundStarryRose = 2300154;
constexpr int32_t kBackgroundStarryIndigo = 2300155;
constexpr int32_t kBackgroundStarryPink = 2300156;
constexpr int32_t kBackgroundStripesWrinkled = 2300157;
constexpr int32_t kBackgroundGreenPond = 2300160;
constexpr int32_t kBackgroundRedVelvet = 2300161;
constexpr int32_t kBackgroundOldShip = 2300162;
constexpr int32_t kBackgroundDeck = 2300163;
constexpr int32_t kBackgroundGarden = 2300164;
// The 28 backgrounds the rewards catalogue sells, in its order; the table offers them after its
// own, in the same order.
// clang-format off
inline constexpr int32_t kBackgroundsForSale[] = {
    kBackgroundSpaceDust, kBackgroundLightLines,
    kBackgroundDeck, kBackgroundPurpleFelt,
    kBackgroundGreenSunburst, kBackgroundLeopard,
    kBackgroundCheckeredBlue, kBackgroundJazzCollage,
    kBackgroundShadowBranches, kBackgroundNorthwest,
    kBackgroundEveningSky, kBackgroundOcean,
    kBackgroundShagCarpet, kBackgroundCandy,
    kBackgroundRipplesWarm, kBackgroundRipplesCool,
    kBackgroundStarryBlue, kBackgroundStreetWise,
    kBackgroundHorizontalStripes, kBackgroundHorizontalStripes2,
    kBackgroundShell, kBackgroundFeltGold,
    kBackgroundPolkaDotCandy, kBackgroundStarryAntique,
    kBackgroundStarryRose, kBackgroundStarryIndigo,
    kBackgroundStarryPink, kBackgroundStripesWrinkled,
};
// clang-format on
// The random background's preview, and the table shown while a hand is replayed.
constexpr int32_t kRandomBackgroundPreview = 2300598;
constexpr int32_t kReplayTable = 3100110;

// The face maker: its backdrop, buttons, page arrows, category titles, nudging arrows (up,
// down, left, right from the first), skin swatches, piece cells and frames, the side choices
// and the category buttons; the voice buttons, and the frame around a face.
constexpr int32_t kFaceMakerBackdrop = 2000017;
constexpr int32_t kFaceMakerRandom = 2000035;
constexpr int32_t kFaceMakerNew = 2000010;
constexpr int32_t kFaceMakerLoad = 2000016;
constexpr int32_t kFaceMakerSave = 2000013;
constexpr int32_t kFaceMakerHelp = 2000059;
constexpr int32_t kFaceMakerClose = 2000005;
constexpr int32_t kFaceMakerResetPosition = 2000021;
constexpr int32_t kFaceMakerRemovePiece = 2000036;
constexpr int32_t kFaceMakerPreviousPage = 2000042;
constexpr int32_t kFaceMakerNextPage = 2000043;
constexpr int32_t kFaceMakerPageButton = 2000077;
constexpr int32_t kFaceMakerCategoryTitle = 2000094;
constexpr int32_t kFaceMakerMoveFirst = 2000090;  // four
constexpr int32_t kFaceMakerSkinFirst = 2000025;  // four
constexpr int32_t kFaceMakerPieceCell = 2000037;
constexpr int32_t kFaceMakerLockedPiece = 2600271;
constexpr int32_t kFaceMakerCellFrame = 2000080;
constexpr int32_t kFaceMakerBodyOutline = 2000076;
constexpr int32_t kFaceMakerSideBackdrop = 2000095;
constexpr int32_t kFaceMakerSideFirst = 2000096;  // three: left, right, both
constexpr int32_t kFaceMakerCategoryFirst = 2000301;
constexpr int32_t kVoiceHearButton = 2300640;
constexpr int32_t kVoiceListButton = 2300641;
constexpr int32_t kFaceFrame = 3300232;

// The rewards: the tag in the game's corner (its body, open and shut buttons with their
// sparkles, the balance and trigger wells, the balance's hover, the opening and closing
// slides), the rewards dialog, its bar's buttons (a button's id added to the base), the home
// page's three pictures, the catalogue, checklist and ledger pages, and the items' pictures.
constexpr int32_t kRewardTag = 2600000;
constexpr int32_t kRewardTagOpenButton = 2600001;
constexpr int32_t kRewardTagShutButton = 2600002;
constexpr int32_t kRewardTagOpenSparkle = 2600003;
constexpr int32_t kRewardTagShutSparkle = 2600004;
constexpr int32_t kRewardTagBalance = 2600005;
constexpr int32_t kRewardTagTrigger = 2600006;
constexpr int32_t kRewardTagBalanceHover = 2600007;
constexpr int32_t kRewardTagOpening = 2600008;
constexpr int32_t kRewardTagClosing = 2600009;
constexpr int32_t kRewardsDialog = 2600050;
constexpr int32_t kRewardsBarButtonBase = 2580059;
constexpr int32_t kRewardsHomeFirst = 2600070;
constexpr int32_t kRewardsChecklistPage = 2600100;
constexpr int32_t kRewardsChecklistTabs = 2600101;         // two: the left page's, the right page's
constexpr int32_t kRewardsChecklistTurnButtons = 2600103;  // two
constexpr int32_t kRewardsChecklistCheckMark = 2600105;
constexpr int32_t kRewardsChecklistCounterFrame = 2600106;
constexpr int32_t kRewardsLedgerPage = 2600150;
constexpr int32_t kRewardsLedgerSortButtons = 2600151;  // three
constexpr int32_t kRewardsLedgerPageButtons = 2600154;  // four
constexpr int32_t kRewardsCatalogPage = 2600200;
// The catalogue's empty cells, then (1 to 6) a kind's page frames.
constexpr int32_t kRewardsCatalogFrames = 2600201;
constexpr int32_t kRewardsCatalogBought = 2600208;       // two: the left page's, the right page's
constexpr int32_t kRewardsCatalogKindBadges = 2600209;   // by kind, 1 to 6
constexpr int32_t kRewardsCatalogHeaders = 2600214;      // by kind, 1 to 6
constexpr int32_t kRewardsCatalogTabs = 2600220;         // two a tab: 2 x tab + side
constexpr int32_t kRewardsCatalogTabLabels = 2600240;    // two a tab: 2 x tab + side
constexpr int32_t kRewardsCatalogTurnButtons = 2600260;  // two
constexpr int32_t kRewardsCatalogBuyButton = 2600262;
constexpr int32_t kRewardsCatalogGoToButtons = 2600263;  // by kind, 1 to 5
constexpr int32_t kRewardsCatalogUsedHeader = 2600270;
constexpr int32_t kRewardsCatalogNoPicture = 2600280;
constexpr int32_t kRewardsCatalogMusicPictures = 2600281;  // four, by track
constexpr int32_t kRewardsCatalogLargePlaque = 2600285;    // the large name plaque at half size
// From a background's thumbnail to its picture in the catalogue.
constexpr int32_t kRewardsCatalogThumbnailOffset = 299900;
constexpr int32_t kSpaceMakerDialog = 3100257;
constexpr int32_t kRewardItemPictures = 2600470;
constexpr int32_t kCuckooClockOverlay = 2600609;
constexpr int32_t kCuckooClockPicture = 2600672;
constexpr int32_t kPlaquePictures = 2600700;
constexpr int32_t kLargePlaquePicture = 2600716;
constexpr int32_t kDecorationPictures = 2600800;
constexpr int32_t kClearDecorationPictures = 2600920;
constexpr int32_t kFacePiecePictures = 2600940;

}  // namespace pictures
