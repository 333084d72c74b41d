# The longest seeded runs and their rough processor-seconds under the sanitizers, each timed
# alone. ctest starts the costliest tests first, so that no long run is left alone on one core
# at the end; a fresh build folder has no timings of its own to go by. The unit shards count 60,
# the other seeded runs 30.
set(dravo_long_runs
  EuchreSelfPlayTest.SlowThousandGamesOfEveryMix 439
  SkatSelfPlayTest.SlowThousandGamesForEachMixToFiveHundredPoints 320
  TarotRoomTest.SlowManyComputerGamesEndWithoutAHang 306
  SkatAISelfPlay.SlowThousandGamesOfPoorAndExpertPlayers 271
  KlondikePlayTest.SlowTwoThousandDealsOfEachGameType 270
  SpadesAISelfPlayTest.SlowAThousandGamesOfEverySkillAndOptionMix 251
  SkatSelfPlayTest.SlowThousandGamesForEachMixOfThirtySixHands 230
  FamilySaves.SlowSavesAtEveryTenthStepOfMoreSeedsPlayOnAsTheGameSaved 222
  PitchSelfPlayTest.SlowAThousandGamesOfEveryMixForIntermediates 173
  PitchSelfPlayTest.SlowAThousandGamesOfEveryMixForExperts 169
  PitchSelfPlayTest.SlowAThousandGamesOfEveryMixForBeginners 160
  SkatAISelfPlay.SlowThousandGamesWithAStandInHumanPoor 145
  TarotSelfPlayTest.SlowGamesSavedAndRestoredAtRandomSteps 139
  PinochleSelfPlayTest.SlowGamesOfEveryVariationSavedAtEveryTenthStepPlayOn 132
  PinochleSelfPlayTest.SlowComputerPlayersPlayEveryVariationToTheEnd 130
  SkatAISelfPlay.SlowThousandGamesOfMiddlePlayers 125
  TarotSelfPlayTest.SlowGamesOfEachSkillSavedAtEveryTenthStepPlayOnTheSame 118
  EuchreSelfPlayTest.SlowGamesOfEveryMixSavedAtEveryStepPlayOnTheSame 117
  BridgeGameSelfPlaySlow.BeginnerFourDealBridge 112
  BridgeGameSelfPlaySlow.BeginnerRubberBridge 110
  BridgeGameSelfPlaySlow.IntermediateAndExpertDeals 110
  GinSelfPlayTest.SlowAHundredMatchesOfEveryOptionMix 108
  SkatAISelfPlay.SlowThousandGamesWithAStandInHumanExpert 103
  SpadesAISelfPlayTest.SlowAThousandGamesOfEverySkillAndOptionMixWithAStandInHumanAtSouth 95
  SkatAISelfPlay.SlowThousandGamesWithAStandInHumanMiddle 92
  CribbageSelfPlayTest.SlowManyMatchesOfEveryMix 35)
list(LENGTH dravo_long_runs dravo_long_count)
math(EXPR dravo_long_last "${dravo_long_count} - 1")
foreach(i RANGE 0 ${dravo_long_last} 2)
  math(EXPR j "${i} + 1")
  list(GET dravo_long_runs ${i} dravo_name)
  list(GET dravo_long_runs ${j} dravo_cost)
  set_tests_properties(${dravo_name} PROPERTIES COST ${dravo_cost})
endforeach()
