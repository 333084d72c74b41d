# The longest seeded runs and their rough processor-seconds under the sanitizers, each timed
# alone. ctest starts the costliest tests first, so that no long run is left alone on one core
# at the end; a fresh build folder has no timings of its own to go by. The unit shards count 60,
# the other seeded runs 30.
set(dravo_long_runs
  EuchreSelfPlayTest.SlowThousandGamesOfEveryMix 160
  SkatSelfPlayTest.SlowThousandGamesForEachMixToFiveHundredPoints 150
  SkatAISelfPlay.SlowThousandGamesOfPoorAndExpertPlayers 130
  SpadesAISelfPlayTest.SlowAThousandGamesOfEverySkillAndOptionMix 113
  SkatSelfPlayTest.SlowThousandGamesForEachMixOfThirtySixHands 95
  GinSelfPlayTest.SlowAHundredMatchesOfEveryOptionMix 80
  PitchSelfPlayTest.SlowAThousandGamesOfEveryMixForIntermediates 57
  PitchSelfPlayTest.SlowAThousandGamesOfEveryMixForExperts 56
  KlondikePlayTest.SlowTwoThousandDealsOfEachGameType 70
  PitchSelfPlayTest.SlowAThousandGamesOfEveryMixForBeginners 45
  TarotRoomTest.SlowManyComputerGamesEndWithoutAHang 62
  SkatAISelfPlay.SlowThousandGamesWithAStandInHumanPoor 58
  EuchreSelfPlayTest.SlowGamesOfEveryMixSavedAtEveryStepPlayOnTheSame 58
  SkatAISelfPlay.SlowThousandGamesOfMiddlePlayers 57
  SpadesAISelfPlayTest.SlowAThousandGamesOfEverySkillAndOptionMixWithAStandInHumanAtSouth 55
  BridgeGameSelfPlaySlow.IntermediateAndExpertDeals 50
  BridgeGameSelfPlaySlow.BeginnerRubberBridge 48
  BridgeGameSelfPlaySlow.BeginnerFourDealBridge 48
  PinochleSelfPlayTest.SlowComputerPlayersPlayEveryVariationToTheEnd 45
  PinochleSelfPlayTest.SlowGamesOfEveryVariationSavedAtEveryTenthStepPlayOn 42
  SkatAISelfPlay.SlowThousandGamesWithAStandInHumanExpert 44
  SkatAISelfPlay.SlowThousandGamesWithAStandInHumanMiddle 43
  TarotSelfPlayTest.SlowGamesSavedAndRestoredAtRandomSteps 40
  TarotSelfPlayTest.SlowGamesOfEachSkillSavedAtEveryTenthStepPlayOnTheSame 42
  CribbageSelfPlayTest.SlowManyMatchesOfEveryMix 35)
list(LENGTH dravo_long_runs dravo_long_count)
math(EXPR dravo_long_last "${dravo_long_count} - 1")
foreach(i RANGE 0 ${dravo_long_last} 2)
  math(EXPR j "${i} + 1")
  list(GET dravo_long_runs ${i} dravo_name)
  list(GET dravo_long_runs ${j} dravo_cost)
  set_tests_properties(${dravo_name} PROPERTIES COST ${dravo_cost})
endforeach()
