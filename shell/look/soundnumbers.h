// Sound-effect numbers the sound tool makes and the program plays: each is named once, here. A
// run of numbers (a family of variants) is named by its first number and its size.
#pragma once

#include <cstdint>

namespace sounds {

// Cards and the table.
constexpr int32_t kShuffleBeforeDeal = 4001;
// The sections do not follow the numbers: 4017 and 4019 stand here while 4018 is kTaDum among the
// moments of the games, and 4021, between kCardPlayed and kChips, is kBrightChoice. Search the
// whole list before giving out a new number, since a gap in one section may be taken in another.
constexpr int32_t kCardsShuffled = 4019;
constexpr int32_t kCardDealt = 4002;
constexpr int32_t kCardPlayed = 4020;
constexpr int32_t kTrickSwept = 4016;
constexpr int32_t kCardLands = 4017;
constexpr int32_t kCardTurnedUp = 4011;
constexpr int32_t kCardArrivesInHand = 5033;
constexpr int32_t kCardsTurnFaceDown = 3113007;
constexpr int32_t kSkatPushedOn = 3118003;
constexpr int32_t kChips = 4022;

// Clicks and choices.
constexpr int32_t kClickDoesNothing = 10001;
constexpr int32_t kMoveMade = 4014;
constexpr int32_t kMoveRefused = 4023;
constexpr int32_t kKnock = 4013;
constexpr int32_t kButtonPressed = 8300;
constexpr int32_t kChoiceClicked = 3402002;

// The rewards.
constexpr int32_t kRewardEarned = 2600000;
constexpr int32_t kTagOpening = 2600001;
constexpr int32_t kTagClosing = 2600002;
constexpr int32_t kRewardsOpened = 2600003;
constexpr int32_t kItemBought = 2600004;
constexpr int32_t kPageTurned = 2600005;

// Moments of the games.
constexpr int32_t kTableCleared = 4009;
constexpr int32_t kBrightChoice = 4021;
constexpr int32_t kHeartsBroken = 3100000;
constexpr int32_t kQueenOfSpades = 4026;
constexpr int32_t kDrawTwo = 3069;
// The largest number of the list. An int32_t reaches 2147483647, so the nine-digit numbers fit
// with room to spare.
constexpr int32_t kDirectionReversed = 993406000;
constexpr int32_t kGameWon = 4024;
constexpr int32_t kFineCount = 4027;
constexpr int32_t kSpecialCard = 4029;
constexpr int32_t kMarch = 4028;
constexpr int32_t kOtherSideMarches = 4031;
constexpr int32_t kTaDum = 4018;
constexpr int32_t kMemoryReady = 5034;
constexpr int32_t kCardOutOfFish = 5032;
constexpr int32_t kStrike = 5030;
constexpr int32_t kShot = 6000;
constexpr int32_t kUnitArrives = 4073;
constexpr int32_t kUnitDestroyed = 4063;
constexpr int32_t kUnitDestroyedAndReplaced = 4035;
constexpr int32_t kTwoUnitsDestroyed = 4040;
constexpr int32_t kManyUnitsDestroyed = 4062;
constexpr int32_t kExplosion = 3409035;
constexpr int32_t kBattleWon = 4032;
constexpr int32_t kBattleLost = 4060;
constexpr int32_t kTrollLaughs = 3108000;
constexpr int32_t kTrollChuckles = 3108001;
constexpr int32_t kPuffOfSmoke = 3108002;
constexpr int32_t kTrollAppears = 3108003;
// An animal's call is kAnimal + rank, rank 1 to 10.
constexpr int32_t kAnimal = 3108009;
constexpr int32_t kExcuse = 3117000;
constexpr int32_t kPetit = 3117001;
constexpr int32_t kTrump21 = 3117002;
constexpr int32_t kKingShown = 3122002;
constexpr int32_t kPayoffMatched = 3122003;
constexpr int32_t kThreeAces = 3124000;
constexpr int32_t kBottleUncorked = 3402001;
constexpr int32_t kBottleBubbling = 993402000;
constexpr int32_t kMatchOver = 993113000;
constexpr int32_t kAnnouncement = 993118000;
constexpr int32_t kConceded = 993118001;
constexpr int32_t kCleanSweep = 993118002;

// Solitaire.
constexpr int32_t kSolitaireWon = 8302;
constexpr int32_t kSolitaireLost = 3101013;
constexpr int32_t kChooserSingleDeck = 3101010;
constexpr int32_t kChooserTwoDecks = 3101011;
constexpr int32_t kChooserArcade = 3101012;
constexpr int32_t kTimeRunningOut = 7001;
constexpr int32_t kTimeUp = 7002;
constexpr int32_t kFiveCardHand = 7003;
constexpr int32_t kTwentyOne = 7004;
constexpr int32_t kEleven = 7005;
constexpr int32_t kLayoutCleared = 7006;
constexpr int32_t kClockStarts = 7007;
constexpr int32_t kBust = 7008;
constexpr int32_t kFirstTower = 7009;
constexpr int32_t kSecondTower = 7010;
constexpr int32_t kThirdTower = 7011;
constexpr int32_t kPair = 7012;
constexpr int32_t kSequence = 7013;
constexpr int32_t kArcadeBonus = 7014;

// The win celebrations.
constexpr int32_t kCelebration = 8001;
constexpr int32_t kCelebrationWithName = 8004;
constexpr int32_t kRocketLaunch = 8005;
constexpr int32_t kCelebrationDrumRoll = 8007;
constexpr int32_t kCelebrationShimmer = 8012;
constexpr int32_t kPanelDrumRoll = 8014;
constexpr int32_t kPanelCymbalSwell = 8015;
constexpr int32_t kPanelRoll = 8016;
constexpr int32_t kPanelHit = 8017;
constexpr int32_t kPanelFinale = 8018;
constexpr int32_t kRocketRising = 8019;
constexpr int32_t kTwinkling = 8020;
constexpr int32_t kFireworkBurst = 8021;
constexpr int32_t kJauntyWalk = 8022;
constexpr int32_t kPiecesFlyTogether = 8023;
constexpr int32_t kPiecesJoin = 8024;
constexpr int32_t kLayersFirst = 8025;
constexpr int32_t kLayersSecond = 8026;
constexpr int32_t kLayersThird = 8027;
constexpr int32_t kLayersAll = 8028;
constexpr int32_t kTwoFiguresStart = 8029;
constexpr int32_t kTwoFiguresBonk = 8030;
constexpr int32_t kTwoFiguresBonkHigher = 8031;
constexpr int32_t kTwoFiguresBonkHighest = 8032;
constexpr int32_t kTwoFiguresTaDa = 8033;
constexpr int32_t kLayeredScene = 8034;
constexpr int32_t kBlinking = 8035;
constexpr int32_t kPop = 8036;
constexpr int32_t kFadeIn = 8037;
constexpr int32_t kHarpSweep = 8038;
constexpr int32_t kMagicShimmer = 8039;
constexpr int32_t kSceneEnds = 8040;
constexpr int32_t kConfetti = 8041;

// A figure's reactions to being hit: runs of variants.
constexpr int32_t kPieInTheFace = 2300608;
// The variants are 2300608 to 2300610, and kBoxingGlove starts at 2300611, so this run has no room
// to grow: with a count of 4 the last variant would be a boxing-glove sound.
constexpr int kPieInTheFaceCount = 3;
constexpr int32_t kBoxingGlove = 2300611;
// Five numbers, 2300611 to 2300615, ending right before kElectricShock. An offset into the run
// goes from 0 to kBoxingGloveCount - 1; offset 5 already belongs to the next family.
constexpr int kBoxingGloveCount = 5;
constexpr int32_t kElectricShock = 2300616;
// The last of three adjoining runs, 2300616 to 2300618. No name in this list uses the numbers
// right after it.
constexpr int kElectricShockCount = 3;

// The decorations beside a figure.
constexpr int32_t kChime = 2600330;
// The run is 2600330 to 2600335. No name here uses 2600336 to 2600339, so it could grow by four
// before meeting kBird.
constexpr int kChimeCount = 6;
constexpr int32_t kBird = 2600340;
constexpr int kBirdCount = 3;
constexpr int32_t kSwitchedOn = 2600350;
// On and off are neighbours by number but not variants of one sound, so each has its own name and
// there is no count to pick from.
constexpr int32_t kSwitchedOff = 2600351;
constexpr int32_t kTurnedANotch = 2600355;
constexpr int32_t kMachineRunning = 2600356;
constexpr int32_t kMachineStops = 2600357;
constexpr int32_t kBobbing = 2600358;
constexpr int32_t kMusicBox = 2600359;
constexpr int32_t kLampLit = 2600360;
constexpr int32_t kLampGoingOut = 2600361;
constexpr int32_t kDialTurned = 2600362;
constexpr int32_t kSplash = 2600365;
constexpr int32_t kCuckoo = 2600366;
constexpr int32_t kBuildingUp = 2600300;
// This run, 2600300 to 2600302, and the two after it have lower numbers than kChime above; the
// section is not sorted by number.
constexpr int kBuildingUpCount = 3;
constexpr int32_t kPlink = 2600310;
constexpr int kPlinkCount = 4;
constexpr int32_t kGlass = 2600320;
// Has to stay 3 while kGlassFull holds 2600323: the run is 2600320 to 2600322, and a count of 4
// would let the full glass in among the variants.
constexpr int kGlassCount = 3;
constexpr int32_t kGlassFull = 2600323;

// The main menu's buttons: design n presses with kMenuPress + 2n and rolls over with
// kMenuRollover + 2n.
constexpr int32_t kMenuPress = 3200500;
// Press and rollover sounds alternate, which is why a design advances by 2. Design 3 presses with
// 3200506 and rolls over with 3200507; a step of 1 would make the press of design 1 the rollover
// of design 0.
constexpr int32_t kMenuRollover = 3200501;
// Design numbers run from 0 to 7, so the last one uses 3200514 and 3200515. Another design needs
// the next two numbers free as well as a higher count.
constexpr int kMenuDesigns = 8;

}  // namespace sounds
