# The longest seeded runs and their rough processor-seconds under the sanitizers, each timed
# alone. ctest starts the costliest tests first, so that no long run is left alone on one core
# at the end; a fresh build folder has no timings of its own to go by. The unit shards count 60,
# the other seeded runs 30.
set(dravo_long_runs
  EuchreSelfPlayTest.SlowThousandGamesOfEveryMix 296
  TarotRoomTest.SlowManyComputerGamesEndWithoutAHang 240
  KlondikePlayTest.SlowTwoThousandDealsOfEachGameType 223
  SpadesAISelfPlayTest.SlowAThousandGamesOfEverySkillAndOptionMix 203
  FamilySaves.SlowSavesAtEveryTenthStepOfMoreSeedsPlayOnAsTheGameSaved 164
  SkatSelfPlayTest.SlowThousandGamesForEachMixToFiveHundredPoints 145
  SkatSelfPlayTest.SlowThousandGamesForEachMixOfThirtySixHands 138
  PitchSelfPlayTest.SlowAThousandGamesOfEveryMixForExperts 128
  SkatAISelfPlay.SlowThousandGamesOfPoorAndExpertPlayers 117
  PitchSelfPlayTest.SlowAThousandGamesOfEveryMixForIntermediates 115
  SpadesAISelfPlayTest.SlowAThousandGamesOfEverySkillAndOptionMixWithAStandInHumanAtSouth 107
  PitchSelfPlayTest.SlowAThousandGamesOfEveryMixForBeginners 104
  BridgeGameSelfPlaySlow.IntermediateAndExpertDeals 101
  PinochleSelfPlayTest.SlowComputerPlayersPlayEveryVariationToTheEnd 94
  BridgeGameSelfPlaySlow.BeginnerRubberBridge 93
  PinochleSelfPlayTest.SlowGamesOfEveryVariationSavedAtEveryTenthStepPlayOn 91
  BridgeGameSelfPlaySlow.BeginnerFourDealBridge 90
  GinSelfPlayTest.SlowAHundredMatchesOfEveryOptionMix 89
  EuchreSelfPlayTest.SlowGamesOfEveryMixSavedAtEveryStepPlayOnTheSame 66
  SkatAISelfPlay.SlowThousandGamesOfMiddlePlayers 62
  TarotSelfPlayTest.SlowGamesSavedAndRestoredAtRandomSteps 60
  SkatAISelfPlay.SlowThousandGamesWithAStandInHumanPoor 58
  SkatAISelfPlay.SlowThousandGamesWithAStandInHumanMiddle 56
  SpadesSelfPlayTest.SlowAThousandGamesOfEveryOptionMix 56
  SkatAISelfPlay.SlowThousandGamesWithAStandInHumanExpert 51
  CribbageSelfPlayTest.SlowManyMatchesOfEveryMix 46
  TarotSelfPlayTest.SlowGamesOfEachSkillSavedAtEveryTenthStepPlayOnTheSame 45)
list(LENGTH dravo_long_runs dravo_long_count)
math(EXPR dravo_long_last "${dravo_long_count} - 1")
foreach(i RANGE 0 ${dravo_long_last} 2)
  math(EXPR j "${i} + 1")
  list(GET dravo_long_runs ${i} dravo_name)
  list(GET dravo_long_runs ${j} dravo_cost)
  set_tests_properties(${dravo_name} PROPERTIES COST ${dravo_cost})
endforeach()
