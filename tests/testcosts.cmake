# The longest seeded runs and their rough processor-seconds under the sanitizers, each timed
# alone. ctest starts the costliest tests first, so that no long run is left alone on one core
# at the end; a fresh build folder has no timings of its own to go by. The unit shards count 60,
# the other seeded runs 30.
set(dravo_long_runs
  EuchreSelfPlayTest.SlowThousandGamesOfEveryMix 326
  TarotRoomTest.SlowManyComputerGamesEndWithoutAHang 277
  KlondikePlayTest.SlowTwoThousandDealsOfEachGameType 270
  SpadesAISelfPlayTest.SlowAThousandGamesOfEverySkillAndOptionMix 250
  SkatSelfPlayTest.SlowThousandGamesForEachMixToFiveHundredPoints 204
  SkatSelfPlayTest.SlowThousandGamesForEachMixOfThirtySixHands 203
  FamilySaves.SlowSavesAtEveryTenthStepOfMoreSeedsPlayOnAsTheGameSaved 190
  SkatAISelfPlay.SlowThousandGamesOfPoorAndExpertPlayers 161
  PitchSelfPlayTest.SlowAThousandGamesOfEveryMixForExperts 141
  PitchSelfPlayTest.SlowAThousandGamesOfEveryMixForIntermediates 129
  PitchSelfPlayTest.SlowAThousandGamesOfEveryMixForBeginners 127
  SpadesAISelfPlayTest.SlowAThousandGamesOfEverySkillAndOptionMixWithAStandInHumanAtSouth 126
  BridgeGameSelfPlaySlow.BeginnerFourDealBridge 112
  BridgeGameSelfPlaySlow.BeginnerRubberBridge 110
  BridgeGameSelfPlaySlow.IntermediateAndExpertDeals 110
  GinSelfPlayTest.SlowAHundredMatchesOfEveryOptionMix 103
  PinochleSelfPlayTest.SlowGamesOfEveryVariationSavedAtEveryTenthStepPlayOn 97
  PinochleSelfPlayTest.SlowComputerPlayersPlayEveryVariationToTheEnd 97
  SkatAISelfPlay.SlowThousandGamesWithAStandInHumanPoor 78
  TarotSelfPlayTest.SlowGamesSavedAndRestoredAtRandomSteps 75
  SkatAISelfPlay.SlowThousandGamesOfMiddlePlayers 75
  EuchreSelfPlayTest.SlowGamesOfEveryMixSavedAtEveryStepPlayOnTheSame 70
  SkatAISelfPlay.SlowThousandGamesWithAStandInHumanExpert 65
  SkatAISelfPlay.SlowThousandGamesWithAStandInHumanMiddle 65
  TarotSelfPlayTest.SlowGamesOfEachSkillSavedAtEveryTenthStepPlayOnTheSame 61
  CribbageSelfPlayTest.SlowManyMatchesOfEveryMix 35)
list(LENGTH dravo_long_runs dravo_long_count)
math(EXPR dravo_long_last "${dravo_long_count} - 1")
foreach(i RANGE 0 ${dravo_long_last} 2)
  math(EXPR j "${i} + 1")
  list(GET dravo_long_runs ${i} dravo_name)
  list(GET dravo_long_runs ${j} dravo_cost)
  set_tests_properties(${dravo_name} PROPERTIES COST ${dravo_cost})
endforeach()
